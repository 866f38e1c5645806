// deal.cpp: shuffling the eighteen secret letters over the computer, the player and the panel.
#include <algorithm>
#include <cmath>

#include "state/worvane.h"

namespace worvane {

void Worvane::DealLetters() {
    Text pool = HiddenWords[1] + HiddenWords[2] + HiddenWords[3];
    Text shuffled;
    shuffled.reserve(pool.size());
    // Drawing without putting back makes each of the 18! orders equally likely.
    while (!pool.empty()) {
        const auto n = static_cast<double>(pool.size());
        const auto k = std::clamp(static_cast<std::size_t>(std::floor(port_.Random() * n + 1)),
                                  std::size_t{1}, pool.size());
        shuffled.push_back(pool[k - 1]);
        pool.erase(k - 1, 1);
    }
    for (int i = 1; i <= 6; ++i) {
        MyLetters(i).text = Letter(shuffled, i);
        Text1(i).text = Letter(shuffled, i + 6);
        SwapLetters(i).text = Letter(shuffled, i + 12);
    }
    // The message comes before the lay-out row is emptied, so the player still sees it.
    if (Check1.checked)
        MsgBox(U"Letters Jumbled");
    for (int i = 1; i <= 6; ++i) {
        Text2(i).text.clear();
        SwapLetters(i).enabled = true;
    }
    ComputerSwapCount = 0;
    // A letter held across a deal is not one of the eighteen dealt: a later click would put it
    // back as a nineteenth letter, so the deal lets go of it.
    HeldLetter.clear();
    HeldIndex = 0;
    HoldingLetter = kFalse;
}

}  // namespace worvane

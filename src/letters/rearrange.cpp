// rearrange.cpp: the player's ways of reordering the yellow row: swap two boxes, rotate, mix.
#include <cmath>

#include "state/worvane.h"

namespace worvane {

void Worvane::Text1_Click(int Index) {
    // The first or second click is told by the held letter, not by HoldingLetter, so a first
    // click on an empty box leaves the next click a first click again.
    if (HeldLetter.empty()) {
        HeldLetter = Text1(Index).text;
        Text1(Index).text.clear();
        HoldingLetter = kTrue;
        HeldIndex = static_cast<Integer>(Index);
    } else {
        Text1(HeldIndex).text = Text1(Index).text;
        Text1(Index).text = HeldLetter;
        HeldLetter.clear();
        HoldingLetter = kFalse;
        HeldIndex = 0;
    }
}

// While "+" is pressed and no lay-out is under way, the first lilac box is a seventh place of
// the ring, between the last yellow box and the first.
bool Worvane::RingOfSeven() const {
    return Command9.enabled && !Command16.enabled;
}

void Worvane::Command4_Click() {
    // Rotating would carry the held box away from HeldIndex, and the second click (or a lilac
    // click) would then overwrite a letter; the row stays put until the hold is over.
    if (HoldingLetter == kTrue)
        return;
    const Text first = Text1(1).text;
    for (int i = 1; i <= 5; ++i) Text1(i).text = Text1(i + 1).text;
    Text1(6).text = first;
    if (RingOfSeven())
        std::swap(Text1(6).text, SwapLetters(1).text);
}

void Worvane::Command5_Click() {
    if (HoldingLetter == kTrue)
        return;
    const Text last = Text1(6).text;
    for (int i = 5; i >= 1; --i) Text1(i + 1).text = Text1(i).text;
    Text1(1).text = last;
    if (RingOfSeven())
        std::swap(Text1(1).text, SwapLetters(1).text);
}

void Worvane::Command6_Click() {
    Text letters;
    for (int i = 1; i <= 6; ++i) {
        if (Text1(i).text.empty())
            return;
        letters += Text1(i).text;
    }
    // Drawing without putting back makes every order equally likely, the present one included.
    for (int i = 1; i <= 6 && !letters.empty(); ++i) {
        const auto n = static_cast<double>(letters.size());
        const auto k =
            std::min(static_cast<std::size_t>(std::floor(port_.Random() * n)) + 1, letters.size());
        Text1(i).text = Text(1, letters[k - 1]);
        letters.erase(k - 1, 1);
    }
}

}  // namespace worvane

// game_view.cpp: reading the board into strings.
#include "game_view.h"

namespace worvane::test {

std::string U8(const Text& text) {
    return ToUtf8(text);
}

std::string Row(const ControlArray& row) {
    std::string out;
    for (int i = 1; i <= 6; ++i) {
        const Text& cell = row(i).text;
        out += cell.empty() ? "_" : ToUtf8(cell);
    }
    return out;
}

std::vector<std::string> CandidateList(const Worvane& game) {
    std::vector<std::string> out;
    for (int i = 0; i < game.CandidateCount; ++i) {
        out.push_back(ToUtf8(game.Candidates[static_cast<std::size_t>(i)]));
    }
    return out;
}

std::vector<std::string> ShownGameFrames(const Worvane& game) {
    std::vector<std::string> out;
    for (const Control* frame :
         {&game.Frame2, &game.Frame3, &game.Frame4, &game.Frame5, &game.Frame7, &game.Frame9}) {
        if (frame->visible)
            out.push_back(frame->name);
    }
    return out;
}

}  // namespace worvane::test

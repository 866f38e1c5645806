// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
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
        // A cell holding more than one character is written whole, so the result then grows past
        // six characters.
        out += cell.empty() ? "_" : ToUtf8(cell);
    }
    return out;
}

std::vector<std::string> CandidateList(const Worvane& game) {
    std::vector<std::string> out;
    // CandidateCount sets the end, not the size of Candidates, so entries beyond the count are
    // left out.
    for (int i = 0; i < game.CandidateCount; ++i) {
        out.push_back(ToUtf8(game.Candidates[static_cast<std::size_t>(i)]));
    }
    return out;
}

std::vector<std::string> ShownGameFrames(const Worvane& game) {
    std::vector<std::string> out;
    // Same order as kAllGameFrames, so a test can compare the two lists directly; change them
    // together.
    for (const Control* frame :
         {&game.Frame2, &game.Frame3, &game.Frame4, &game.Frame5, &game.Frame7, &game.Frame9}) {
        if (frame->visible)
            out.push_back(frame->name);
    }
    return out;
}

void Lay(const ControlArray& row, std::string_view letters) {
    // Decoded before indexing, so a letter of several UTF-8 bytes still fills one box.
    const Text text = FromUtf8(letters);
    for (int i = 1; i <= 6; ++i) {
        // Box i takes character i - 1, so letters needs at least six characters; later ones are
        // ignored.
        const char32_t c = text.at(static_cast<std::size_t>(i - 1));
        row(i).text = c == U'_' ? Text() : Text(1, c);
    }
}

const std::vector<std::string> kAllGameFrames = {"Frame2", "Frame3", "Frame4",
                                                 "Frame5", "Frame7", "Frame9"};

void ShowBoard(Worvane& game) {
    // Looks frames up by name, so each entry must match a control on the board.
    for (const std::string& name : kAllGameFrames) game.board().Single(name).visible = true;
    game.Frame1.visible = false;
    game.Command2.visible = false;
}

}  // namespace worvane::test

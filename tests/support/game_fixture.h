// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_fixture.h: the games the core tests start from: one on a word list of the test's own, and
// one with three known secret words dealt; and the maker of a game of its own, for a test that
// needs a second one or makes one part-way through.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "door/game.h"
#include "fake_platform.h"
#include "game_view.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane::test {

// A game through the front door on a fake platform of its own, whose word list lives in a folder
// of its own (the folder holds no list until the test writes one) or at the place given.
struct TestGame {
    TestGame() : door(fake, folder.LexiconPath()) {}
    explicit TestGame(const std::filesystem::path& lexicon) : door(fake, lexicon) {}
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    FakePlatform fake;
    WordListFolder folder;
    Game door;
    Worvane& game = door.State();
};

inline std::unique_ptr<TestGame> MakeGame() {
    return std::make_unique<TestGame>();
}
inline std::unique_ptr<TestGame> MakeGame(const std::filesystem::path& lexicon) {
    return std::make_unique<TestGame>(lexicon);
}

// The fixture most core tests start from: one such game.
class GameOnAWordList : public ::testing::Test, public TestGame {};

// Secret words cobalt, frisky and mellow, dealt in pool order: cobalt to the computer, frisky to
// the player, mellow to the panel. No level, no candidates, "Show Responses" unticked, both
// scores 0, the game frames as the board starts.
class CobaltFriskyMellow : public GameOnAWordList {
  protected:
    void SetUp() override {
        game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        Lay(game.MyLetters, "cobalt");
        Lay(game.Text1, "frisky");
        Lay(game.SwapLetters, "mellow");
    }
};

// Puts the board up as a level-3 game in progress on the secret words already set: letters 1
// and 4 of each given in its cells and guess row, the game frames up, the level choice away,
// "Show Responses" ticked.
inline void ShowGameInProgress(Worvane& game) {
    game.Level = 3;
    const ControlArray* cells[] = {&game.Word1, &game.Word2, &game.Word3};
    const ControlArray* guessRows[] = {&game.Text6, &game.Text7, &game.Text8};
    for (std::size_t k = 0; k < 3; ++k) {
        for (int position = 1; position <= 6; ++position) {
            const Text letter =
                position == 1 || position == 4 ? Letter(game.HiddenWords[k + 1], position) : Text();
            (*cells[k])(position).text = letter;
            (*guessRows[k])(position).text = letter;
        }
    }
    ShowBoard(game);
    game.Check1.checked = true;
}

}  // namespace worvane::test

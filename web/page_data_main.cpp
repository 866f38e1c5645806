// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// page_data_main.cpp: writes the board and the level choice's state, as the page draws them, to
// a file the site serves, so the page can show the level choice while the program compiles.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board_json.h"
#include "door/game.h"
#include "port/platform.h"

namespace {

// The start shows no message box, lets no events run and draws nothing at random.
class StillPlatform : public worvane::Platform {
  public:
    worvane::Answer MessageBox(const worvane::Text&, worvane::Buttons,
                               const worvane::Text&) override {
        return worvane::Answer::Ok;
    }
    void DoEvents() override {}
    [[noreturn]] void EndProgram() override { std::abort(); }
    double Random() override { return 0; }
    void Reseed(double) override {}
    double SecondsSinceMidnight() override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: worvane-page-data OUT.json\n", stderr);
        return 2;
    }
    StillPlatform platform;
    worvane::Game game(platform, worvane::Game::DefaultLexiconPath("/bin"));
    const worvane::BoardJson json(game);
    const std::string board = json.Board();
    game.Load();
    const std::string out = "{\"board\":" + board + ",\"state\":" + json.State() + "}\n";
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() ||
        std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

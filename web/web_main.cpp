// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// web_main.cpp: starts Worvane in a browser page: the game, its platform and the drawn board.
#include <emscripten.h>

#include <filesystem>
#include <string>

#include "board_page.h"
#include "door/game.h"
#include "web_platform.h"

// JavaScript, which the formatter would break.
// clang-format off
// The page writes the bundled list, or the player's own, where the game looks for its list.
EM_JS(void, worvane_place_list, (const char* path),
      { Module.page.placeList(Module, UTF8ToString(path)); });
// clang-format on

namespace {
worvane::BoardPage* thePage = nullptr;
}  // namespace

// The game's own state of the board, fresh, for a test to hold against what the page shows; it
// reads and changes nothing, so it may run while a handler waits for the player.
extern "C" EMSCRIPTEN_KEEPALIVE const char* worvane_state() {
    static std::string json;
    json = thePage != nullptr ? thePage->StateJson() : std::string();
    return json.c_str();
}

int main() {
    // The page's file system holds the program in /bin, so the word list's fixed place is
    // /share/worvane/Lexicon.txt, where the page puts the bundled list or the player's own.
    const std::filesystem::path lexicon = worvane::Game::DefaultLexiconPath("/bin");
    worvane_place_list(lexicon.string().c_str());
    worvane::WebPlatform platform;
    worvane::Game game(platform, lexicon);
    worvane::BoardPage page(game);
    platform.SetPage(&page);
    thePage = &page;

    game.Load();
    page.Redraw();
    page.SettleFocus();
    for (;;) {
        platform.WaitForInput();
        page.RunQueuedInput();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_page.cpp: the board's data handed to the page, and the page's input as the game's.
#include "board_page.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// JavaScript, which the formatter would break.
// clang-format off
// As text: the page may hold the same board already, drawn from the site's copy of it.
EM_JS(void, worvane_build, (const char* json), { Module.page.build(UTF8ToString(json)); });

// The call is synchronous and UTF8ToString copies the text, so the pointer need only last for the
// call; Redraw passes that of a temporary.
EM_JS(void, worvane_draw, (const char* json),
      { Module.page.draw(JSON.parse(UTF8ToString(json))); });

// The next queued input as "click ID", "type ID TEXT" or "check ID 0|1", or null when none is.
EM_JS(char*, worvane_take_input, (), {
    const input = Module.page.takeInput();
    if (input == null)
        return 0;
    const size = lengthBytesUTF8(input) + 1;
    const text = _malloc(size);
    stringToUTF8(input, text, size);
    return text;
});

// The control that has the keyboard focus, or -1.
EM_JS(int, worvane_focused, (), { return Module.page.focused(); });

EM_JS(void, worvane_focus, (int id), { Module.page.focus(id); });

// What the input did, in words, for the page's live region.
EM_JS(void, worvane_announce, (const char* words), { Module.page.announce(UTF8ToString(words)); });
// clang-format on

}  // namespace

namespace worvane {

BoardPage::BoardPage(Game& game) : game_(game), json_(game) {
    worvane_build(json_.Board().c_str());
}

void BoardPage::Redraw() {
    worvane_draw(StateJson().c_str());
}

void BoardPage::SettleFocus() {
    if (const Control* target = game_.FocusAfterPress(nullptr, Focused()))
        worvane_focus(json_.IdOf(*target));
}

std::string BoardPage::StateJson() const {
    return json_.State();
}

void BoardPage::RunQueuedInput() {
    while (char* input = worvane_take_input()) {
        // The bridge allocates each input with malloc and hands it over. Copying and freeing it
        // before Dispatch means that nothing is left allocated if a handler throws.
        const std::string text(input);
        std::free(input);
        Dispatch(text);
    }
}

void BoardPage::Dispatch(const std::string& input) {
    // "VERB ID" and, for typing and the check box, one blank and the rest.
    const std::size_t blank = input.find(' ');
    if (blank == std::string::npos)
        return;
    const std::string verb = input.substr(0, blank);
    char* end = nullptr;
    const unsigned long id = std::strtoul(input.c_str() + blank + 1, &end, 10);
    const Control* named = json_.ById(id);
    if (end == input.c_str() + blank + 1 || named == nullptr)
        return;
    const std::string rest = *end == ' ' ? std::string(end + 1) : std::string();
    const Control& control = *named;
    const Control* before = Focused();
    if (verb == "type") {
        // The rest is the box's whole text.
        game_.Type(control, FromUtf8(rest));
        Redraw();
        return;
    }
    if (verb == "check") {
        game_.SetChecked(control, rest == "1");
    } else if (verb == "click") {
        game_.Press(control);
    } else {
        return;
    }
    Redraw();
    if (const Control* target = game_.FocusAfterPress(before, Focused()))
        worvane_focus(json_.IdOf(*target));
    if (!game_.Announcement().empty())
        worvane_announce(ToUtf8(game_.Announcement()).c_str());
}

std::string BoardPage::EndingWords() const {
    return ToUtf8(game_.EndingWords());
}

const Control* BoardPage::Focused() const {
    const int id = worvane_focused();
    return id >= 0 ? json_.ById(static_cast<unsigned long>(id)) : nullptr;
}

}  // namespace worvane

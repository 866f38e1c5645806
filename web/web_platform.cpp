// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// web_platform.cpp: the platform's calls into the page, awaited through ASYNCIFY.
#include "web_platform.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "board_page.h"

namespace {

// The page's half of each call is Module.page, which page.js hands to the program.

// JavaScript, which the formatter would break.
// clang-format off
// Resolves with 1 for OK or Yes and 0 for No.
// spoken is the text as a screen reader is given it, without the punctuation it reads out.
EM_ASYNC_JS(int, worvane_message_box,
            (const char* text, int yesNo, const char* title, const char* spoken), {
    return await Module.page.messageBox(UTF8ToString(text), yesNo != 0, UTF8ToString(title),
                                        UTF8ToString(spoken));
});

EM_ASYNC_JS(void, worvane_next_frame, (), { await Module.page.nextFrame(); });

EM_ASYNC_JS(void, worvane_input_queued, (), { await Module.page.inputQueued(); });

// words: how the game ended, for the page's last screen; empty where the game did not say.
EM_JS(void, worvane_ended, (const char* words), { Module.page.ended(UTF8ToString(words)); });

// A promise never kept: the ended game stays suspended here for good.
EM_ASYNC_JS(void, worvane_wait_forever, (), { await new Promise(function(){}); });

EM_JS(double, worvane_seconds_since_midnight, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
});
// clang-format on

}  // namespace

namespace worvane {

void WebPlatform::Redraw() {
    if (page_ != nullptr)
        page_->Redraw();
}

Answer WebPlatform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    Redraw();
    const bool yesNo = buttons == Buttons::YesNo;
    const int pressed =
        worvane_message_box(ToUtf8(text).c_str(), yesNo ? 1 : 0, ToUtf8(title).c_str(),
                            ToUtf8(Game::Speakable(text)).c_str());
    if (!yesNo)
        return Answer::Ok;
    return pressed != 0 ? Answer::Yes : Answer::No;
}

void WebPlatform::DoEvents() {
    Redraw();
    worvane_next_frame();
    if (page_ != nullptr)
        page_->RunQueuedInput();
}

void WebPlatform::WaitForInput() {
    worvane_input_queued();
}

void WebPlatform::EndProgram() {
    Redraw();
    worvane_ended(page_ != nullptr ? page_->EndingWords().c_str() : "");
    worvane_wait_forever();
    std::abort();  // never reached: the promise above is never kept
}

double WebPlatform::SecondsSinceMidnight() {
    return worvane_seconds_since_midnight();
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// win32_platform.cpp: MessageBoxW, the messages pending now, ending with its words, the local time.
#include "win32/win32_platform.h"

#include <cstdio>
#include <cstdlib>

#include "win32/board_window.h"
#include "win32/message_box.h"
#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace worvane {

void Win32Platform::Redraw() {
    if (window_ != nullptr)
        window_->Redraw();
}

Answer Win32Platform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    Redraw();
    const HWND owner = window_ != nullptr ? window_->Handle() : nullptr;
    // No icon; the box is modal to the board, which it disables while it is open.
    const UINT type = (buttons == Buttons::YesNo ? MB_YESNO : MB_OK) | MB_APPLMODAL;
    const int pressed = ShowMessageBox(owner, ToWide(text), ToWide(title), type);
    if (window_ != nullptr)
        window_->MessageBoxClosed();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // A question closed without a button counts as No, the answer that changes nothing.
    return pressed == IDYES ? Answer::Yes : Answer::No;
}

void Win32Platform::DoEvents() {
    Redraw();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The main loop ends on it, once the handler that waited here has returned.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Platform::EndProgram() {
    // The game may be deep inside a handler, even a nested one; nothing after this may run, so
    // the process stops here rather than unwinding through the message loop, once the board has
    // said how the game ended.
    if (window_ != nullptr) {
        window_->Redraw();
        window_->SayEnding();
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

double Win32Platform::SecondsSinceMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

}  // namespace worvane

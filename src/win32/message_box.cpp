// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// message_box.cpp: MessageBoxW, widened for its title as it first activates.
#include "win32/message_box.h"

#include <vector>

namespace worvane {

namespace {

// The box being opened on this thread: the hook is set only while MessageBoxW starts.
thread_local HHOOK openingHook = nullptr;
thread_local const std::wstring* openingTitle = nullptr;

// Wanted is the outer width in pixels. The growth is shared between both sides: a box 300 wide
// that needs 400 starts 50 further left and its children move 50 right, so they stay where they
// were on the screen.
void Widen(HWND box, int wanted) {
    RECT outer;
    GetWindowRect(box, &outer);
    const int width = outer.right - outer.left;
    if (width >= wanted)
        return;
    const int grow = wanted - width;
    // The handles are gathered first, so the walk along the siblings is over before any window
    // moves.
    std::vector<HWND> children;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    for (HWND child : children) {
        RECT place;
        GetWindowRect(child, &place);
        // GetWindowRect answers in screen coordinates, but SetWindowPos places a child relative to
        // its parent's client area.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(child, nullptr, place.left + grow / 2, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(box, nullptr, outer.left - grow / 2, outer.top, wanted, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK OnActivate(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = openingHook;
    // HCBT_ACTIVATE arrives just before a window is activated, with its handle in wParam. A null
    // title means the box has already been widened, so later activations change nothing.
    if (code == HCBT_ACTIVATE && openingTitle != nullptr) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        // This is the system's window class for dialogs, message boxes among them; other windows
        // activated on this thread keep their size.
        if (std::wstring(className) == L"#32770") {
            Widen(box, TitleBarWidth(*openingTitle, GetDpiForWindow(box)));
            openingTitle = nullptr;
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int TitleBarWidth(const std::wstring& title, UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    // A font must not be deleted while a device context still has it selected.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    // The icon, the close button and the borders on either side, with a margin for each.
    const int icon = GetSystemMetricsForDpi(SM_CXSMICON, dpi);
    const int button = GetSystemMetricsForDpi(SM_CXSIZE, dpi);
    const int border = GetSystemMetricsForDpi(SM_CXFIXEDFRAME, dpi) +
                       GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    // The margin of 24 pixels at 96 dpi grows with the scale, to 36 at 144 dpi.
    return extent.cx + icon + 2 * button + 2 * border + MulDiv(24, static_cast<int>(dpi), 96);
}

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
    // The title is set before the hook that reads it, and cleared below so that the pointer does
    // not outlive the caller's string.
    openingTitle = &title;
    openingHook = SetWindowsHookExW(WH_CBT, OnActivate, nullptr, GetCurrentThreadId());
    const int pressed = MessageBoxW(owner, text.c_str(), title.c_str(), type);
    if (openingHook != nullptr)
        UnhookWindowsHookEx(openingHook);
    openingHook = nullptr;
    openingTitle = nullptr;
    return pressed;
}

}  // namespace worvane

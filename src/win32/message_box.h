// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// message_box.h: the game's message boxes, owned by the board, with their titles whole.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace worvane {

// MessageBoxW owned by owner, which it disables while it runs its own loop. A box sizes itself
// to its text and buttons and would cut a longer title short: it is widened, its contents kept
// in the middle, until the title fits beside the caption's icon and close button.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);

// The width a window needs for its title bar to show title whole at dpi, borders included.
int TitleBarWidth(const std::wstring& title, UINT dpi);

}  // namespace worvane

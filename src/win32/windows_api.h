// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// windows_api.h: the Windows headers as the window's code includes them, and nowhere else.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h: commctrl.h needs its types.
#include <commctrl.h>
#include <uxtheme.h>

// windows.h makes MessageBox a macro for MessageBoxW, which would rename the platform's own
// method in every file that sees both. The window calls MessageBoxW by its name.
#undef MessageBox

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// frame_extents.h: the frame a window manager will draw around the board, known before it shows.
#pragma once

#include <QMargins>

class QWidget;

namespace worvane {

// Asks an X11 window manager for the frame it would put around the window, which must not be
// shown yet, and waits briefly for the answer. Empty margins elsewhere or without an answer;
// the window learns its frame when it is shown instead.
QMargins FrameBeforeShowing(QWidget& window);

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_widgets.h: one Qt widget per board control, and drawing a control's state on it.
#pragma once

#include <QWidget>

#include "door/game.h"
#include "qt/twips.h"

namespace worvane {

// A widget of the kind the control needs, with its fixed look (fonts, colours, tooltip,
// alignment, read-only). Toolkit behaviour that the game models itself (which option is
// chosen, whether the box is ticked) is left to the game's data.
QWidget* CreateControlWidget(const Control& control, QWidget* parent);

// Brings the widget in line with the control's data: text or caption, place and size, enabled,
// visible, checked, list entries; Tab stops on it only while tabStop holds (it takes Tab and is
// not idle). Only what differs is touched, so redrawing is cheap.
void ShowControl(const Control& control, QWidget& widget, const TwipScale& scale, bool tabStop);

// The nearest installed face for one of the board's fonts, or where none is installed, the faces
// to try, best first.
QStringList FontFamilies(const std::string& face);

}  // namespace worvane

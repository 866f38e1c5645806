// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_look.h: the board's look beyond its table: the default face, the faces' kinds and readable
// letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"

namespace worvane {

// The face the board's design takes for a control that names none.
const Font& DefaultFont();

// What kind of face a named font is, so a platform that lacks it can take the nearest one.
enum class FaceFamily { Serif, Sans };
FaceFamily FamilyOf(std::string_view face);
// A face drawn heavier than bold by its design ("Arial Black").
bool IsHeavy(std::string_view face);

// The faces to try, in order, for a face the platform may lack: the face itself, then faces of
// its kind that Debian's fonts, Windows and every desktop have, then the generic kind ("serif").
std::vector<std::string> FaceAndFallbacks(const std::string& face);

// The contrast ratio of two colours, 1 to 21, as accessibility guidelines define it.
double Contrast(const Colour& a, const Colour& b);

// The least contrast a letter keeps against its box, enabled or not.
inline constexpr double kReadableContrast = 4.5;

struct BoxColours {
    Colour background;
    Colour letter;
};

// The colours a text box shows. The table's colours where they are readable; a letter too light
// for its box is darkened in its own hue. A disabled box has a paler, greyer background and a
// dim but dark letter, so it still reads and still looks out of play.
BoxColours TextBoxColours(const Look& look, bool enabled);

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_look.cpp: the default face, the faces' kinds and the colours that keep letters readable.
#include "controls/board_look.h"

#include <cmath>

namespace worvane {

namespace {

constexpr Colour kBoxWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
// A disabled box goes halfway towards this grey, and its letter takes the dim one.
constexpr Colour kDisabledGrey{224, 224, 224};
constexpr Colour kDimLetter{80, 80, 80};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Colour& c) {
    return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

Colour Halfway(const Colour& a, const Colour& b) {
    return {(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2};
}

Colour Scaled(const Colour& c, double factor) {
    auto scale = [factor](int channel) { return static_cast<int>(std::floor(channel * factor)); };
    return {scale(c.red), scale(c.green), scale(c.blue)};
}

// Darkens the letter step by step, keeping its hue, until it reads on the background. Black
// reads on every background the board uses, so the loop ends.
Colour Readable(const Colour& letter, const Colour& background) {
    Colour c = letter;
    for (double factor = 1.0; factor > 0 && Contrast(c, background) < kReadableContrast;
         factor -= 1.0 / 64) {
        c = Scaled(letter, factor);
    }
    return Contrast(c, background) < kReadableContrast ? kBlack : c;
}

}  // namespace

const Font& DefaultFont() {
    static const Font font{"MS Sans Serif", 8.25, false};
    return font;
}

FaceFamily FamilyOf(std::string_view face) {
    const bool sans = face == "Arial Black" || face == "MS Sans Serif" || face == "Napa SF";
    return sans ? FaceFamily::Sans : FaceFamily::Serif;
}

bool IsHeavy(std::string_view face) {
    return face == "Arial Black";
}

std::vector<std::string> FaceAndFallbacks(const std::string& face) {
    // Debian's faces first, then those every Windows has, so a board under wine draws with the
    // faces the Linux window has and one on Windows with its own. URW's faces, metric copies of
    // Times and Helvetica, stand in where a Liberation face does not draw as it measures.
    if (FamilyOf(face) == FaceFamily::Sans)
        return {face,     "Liberation Sans", "Nimbus Sans", "Arial", "Microsoft Sans Serif",
                "Tahoma", "DejaVu Sans",     "sans-serif"};
    return {face,   "Liberation Serif", "Nimbus Roman", "Times New Roman", "DejaVu Serif", "Times",
            "serif"};
}

double Contrast(const Colour& a, const Colour& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

BoxColours TextBoxColours(const Look& look, bool enabled) {
    const Colour background = look.background.value_or(kBoxWhite);
    if (!enabled) {
        const Colour pale = Halfway(background, kDisabledGrey);
        return {pale, Readable(kDimLetter, pale)};
    }
    return {background, Readable(look.foreground.value_or(kBlack), background)};
}

}  // namespace worvane

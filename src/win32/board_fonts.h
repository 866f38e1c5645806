// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_fonts.h: the board's fonts as Windows draws them, in a face that is installed, at the
// screen's DPI.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "door/look.h"
#include "win32/windows_api.h"

namespace worvane {

// The first face of the board's list for the font that this Windows has as a scalable font and
// draws no wider than it measures at the font's size. A bitmap face (Windows' own "MS Sans
// Serif") is passed by: it has only a few sizes and would be stretched at any DPI but 96. Wine
// draws some hinted faces wider than GDI measures them, which would cut a caption that fits by
// its measure. Where none will do, the face itself, for GDI to stand in for.
std::wstring ChosenFace(const Font& font, UINT dpi);

// The LOGFONT of the font at dpi in the given face.
LOGFONTW FontIn(const Font& font, UINT dpi, const std::wstring& face);

// The fonts the board has made, kept until the DPI changes.
class BoardFonts {
  public:
    BoardFonts() = default;
    ~BoardFonts();
    BoardFonts(const BoardFonts&) = delete;
    BoardFonts& operator=(const BoardFonts&) = delete;

    // The font at dpi; made on first use.
    HFONT Get(const Font& font, UINT dpi);
    // Deletes the fonts made for any other DPI, which no control may hold any longer.
    void KeepOnly(UINT dpi);
    void Clear();

  private:
    std::map<std::tuple<std::string, double, bool, UINT>, HFONT> fonts_;
};

}  // namespace worvane

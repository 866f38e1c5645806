// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_fonts.cpp: choosing an installed face and making the board's fonts.
#include "win32/board_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "door/look.h"
#include "win32/wide_text.h"

namespace worvane {

namespace {

int CALLBACK NoteScalable(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
    if ((type & RASTER_FONTTYPE) == 0) {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
    }
    return 1;
}

bool IsInstalled(const std::wstring& face, HDC dc) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    if (face.size() >= LF_FACESIZE)
        return false;
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, NoteScalable, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Whether text in the font, drawn, ends where GDI's measure of it ends, give or take a pixel. A
// run of the board's own kind of words, capitals and small letters, is drawn on white and its
// rightmost ink found.
bool DrawsAsMeasured(const LOGFONTW& lf, HDC screen) {
    static constexpr wchar_t kSample[] = L"To Buy A Letter - Click On Square Above";
    const int length = static_cast<int>(std::size(kSample) - 1);
    HFONT font = CreateFontIndirectW(&lf);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, kSample, length, &extent);
    const int width = extent.cx * 2 + 16;
    const int height = extent.cy + 4;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, 0, 0, kSample, length);
    GdiFlush();
    int right = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = width - 1; x > right; --x) {
            if ((pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF) != 0xFFFFFF) {
                right = x;
                break;
            }
        }
    }
    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteObject(font);
    return right + 1 <= extent.cx + 1;
}

}  // namespace

LOGFONTW FontIn(const Font& font, UINT dpi, const std::wstring& face) {
    LOGFONTW lf{};
    // A point is 1/72 inch; a negative height asks for the letters' size, not the cell's.
    lf.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    // A heavy face is asked for at its heaviest weight, which the stand-in face comes nearest.
    lf.lfWeight = IsHeavy(font.face) ? FW_BLACK : font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = CLEARTYPE_QUALITY;
    face.copy(lf.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    return lf;
}

std::wstring ChosenFace(const Font& font, UINT dpi) {
    HDC dc = GetDC(nullptr);
    std::wstring chosen;
    for (const std::string& candidate : FaceAndFallbacks(font.face)) {
        const std::wstring wide = ToWide(FromUtf8(candidate));
        if (IsInstalled(wide, dc) && DrawsAsMeasured(FontIn(font, dpi, wide), dc)) {
            chosen = wide;
            break;
        }
    }
    ReleaseDC(nullptr, dc);
    return chosen.empty() ? ToWide(FromUtf8(font.face)) : chosen;
}

BoardFonts::~BoardFonts() {
    Clear();
}

HFONT BoardFonts::Get(const Font& font, UINT dpi) {
    const auto key = std::make_tuple(font.face, font.points, font.bold, dpi);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    const LOGFONTW lf = FontIn(font, dpi, ChosenFace(font, dpi));
    HFONT made = CreateFontIndirectW(&lf);
    fonts_.emplace(key, made);
    return made;
}

void BoardFonts::KeepOnly(UINT dpi) {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<3>(it->first) == dpi) {
            ++it;
        } else {
            DeleteObject(it->second);
            it = fonts_.erase(it);
        }
    }
}

void BoardFonts::Clear() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    fonts_.clear();
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_names.cpp: screen-reader names for the board's controls, from their rows' spoken names
// and captions.
#include "controls/control_names.h"

#include <utility>

namespace worvane {

namespace {

void ReplaceAll(Text& text, std::u32string_view from, std::u32string_view to) {
    for (std::size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Text Speakable(std::u32string_view shown) {
    Text text(shown);
    // Longest first: " : " before ":", ":-" before ":".
    const std::pair<std::u32string_view, std::u32string_view> kSpoken[] = {
        {U" : ", U", "}, {U":-", U" "},   {U":", U" "}, {U" (", U", "},     {U"(", U" "},
        {U")", U" "},    {U" - ", U", "}, {U"-", U" "}, {U" + ", U" and "},
    };
    for (const auto& [from, to] : kSpoken) ReplaceAll(text, from, to);
    // One blank between words, none at either end, none before a comma.
    Text out;
    for (char32_t c : text) {
        if (c == U' ' && (out.empty() || out.back() == U' '))
            continue;
        if (c == U',' && !out.empty() && out.back() == U' ')
            out.pop_back();
        out += c;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

Text AccessibleName(const Control& control) {
    const SpokenName& spoken = control.spoken;
    if (!spoken.words.empty()) {
        return spoken.numbered && control.InArray() ? Text(spoken.words) + Decimal(control.index)
                                                    : Text(spoken.words);
    }
    // A list box is known by the frame around it ("Used Words").
    if (control.kind == ControlKind::ListBox && control.container != nullptr)
        return Speakable(control.container->text);
    return Speakable(control.text);
}

}  // namespace worvane

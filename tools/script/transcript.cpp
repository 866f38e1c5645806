// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// transcript.cpp: formatting the transcript's lines exactly, numbers and quoting included.
#include "script/transcript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace worvane::script {

namespace {

std::string Flag01(bool value) {
    return value ? "1" : "0";
}

std::string AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "OK";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
    }
    return "?";
}

}  // namespace

#if !defined(__cpp_lib_to_chars)
namespace {

// Where the library has no floating-point to_chars: its shortest form built by hand. The fewest
// significant digits that read back exactly, then plain or exponent notation, whichever is
// shorter, plain on a tie, as to_chars chooses.
std::string Shortest(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    std::array<char, 320> buffer{};  // room for the largest double written out whole
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, value);
        if (std::strtod(buffer.data(), nullptr) == value)
            break;
    }
    // buffer holds [-]d[.ddd]e(+|-)xx: split it into its digits and its exponent.
    const std::string text(buffer.data());
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.')
            digits.push_back(text[i]);
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
                  std::to_string(magnitude);

    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // A whole number prints every digit of its exact value, as to_chars does.
        std::snprintf(buffer.data(), buffer.size(), "%.0f", value < 0 ? -value : value);
        plain = buffer.data();
    } else {
        plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return (negative ? "-" : "") + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace
#endif

std::string Number(double value) {
#if defined(__cpp_lib_to_chars)
    // Without a format, to_chars gives the shortest text that reads back exactly.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#else
    return Shortest(value);
#endif
}

std::string Quoted(std::u32string_view text) {
    std::string out = "\"";
    for (const char c : ToUtf8(text)) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string MessageBoxLine(const Text& title, const Text& text, Buttons buttons,
                           std::optional<Answer> answer) {
    std::string line = "msgbox title=" + Quoted(title) + " text=" + Quoted(text);
    if (buttons == Buttons::Ok)
        return line + " buttons=OK";
    line += " buttons=YesNo";
    if (answer)
        line += " answer=" + AnswerName(*answer);
    return line;
}

std::string ControlLine(const Control& control) {
    std::string line = control.DisplayName();
    if (control.kind == ControlKind::ListBox) {
        line += " count=" + std::to_string(control.items.size());
        for (const Text& item : control.items) line += " item=" + Quoted(item);
        return line;
    }
    line += " text=" + Quoted(control.text);
    line += " enabled=" + Flag01(control.enabled);
    line += " visible=" + Flag01(control.visible);
    if (control.kind == ControlKind::CheckBox)
        line += " checked=" + Flag01(control.checked);
    line += " left=" + Number(control.left);
    line += " top=" + Number(control.top);
    line += " width=" + Number(control.width);
    line += " height=" + Number(control.height);
    return line;
}

std::string WindowLine(const Text& caption, double width, double height) {
    return "Worvane caption=" + Quoted(caption) + " width=" + Number(width) +
           " height=" + Number(height);
}

std::string VariableLine(std::string_view name, std::int16_t value) {
    return std::string(name) + " = " + std::to_string(value);
}

std::string VariableLine(std::string_view name, const Text& value) {
    return std::string(name) + " = " + Quoted(value);
}

std::string IgnoredLine(const Control& control) {
    return "ignored " + control.DisplayName();
}

}  // namespace worvane::script

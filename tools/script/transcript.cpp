// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// transcript.cpp: formatting the transcript's lines exactly, numbers and quoting included.
#include "script/transcript.h"

#include <array>
#include <charconv>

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

std::string Number(double value) {
    // Without a format, to_chars gives the shortest text that reads back exactly.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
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

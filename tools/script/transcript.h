// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// transcript.h: the lines the driver prints, one function for each form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "door/game.h"
#include "port/platform.h"

namespace worvane::script {

// The shortest decimal form that reads back as the same double: "3952.5", "1200", "-20".
std::string Number(double value);

// A text in double quotes, with " and \ escaped by \.
std::string Quoted(std::u32string_view text);

// msgbox title="..." text="..." buttons=OK, or buttons=YesNo answer=Yes|No for a question.
std::string MessageBoxLine(const Text& title, const Text& text, Buttons buttons,
                           std::optional<Answer> answer);

// A control's own state; a list box shows its entries instead.
std::string ControlLine(const Control& control);

std::string WindowLine(const Text& caption, double width, double height);

// "Level = 3", "HiddenWords(1) = \"abcdef\"".
std::string VariableLine(std::string_view name, std::int16_t value);
std::string VariableLine(std::string_view name, const Text& value);

// A click, a typed text or a tick that could not reach its control.
std::string IgnoredLine(const Control& control);

}  // namespace worvane::script

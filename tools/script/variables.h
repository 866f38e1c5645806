// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// variables.h: the game's window variables by name, as the var command reads them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "state/worvane.h"

namespace worvane::script {

// A scalar Integer or Flag, a String, or an array of Strings (indexed from 0).
using Variable = std::variant<const Integer*, const Text*, std::span<const Text>>;

// Empty when the game has no window variable of that name.
std::optional<Variable> FindVariable(const Worvane& game, std::string_view name);

}  // namespace worvane::script

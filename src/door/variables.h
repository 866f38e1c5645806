// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// variables.h: the game's window variables by name, read only, as the driver's var command
// reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "base/text.h"
#include "door/game.h"

namespace worvane {

// A scalar Integer or Flag (16 bits), a String, or an array of Strings (indexed from 0).
using Variable = std::variant<const std::int16_t*, const Text*, std::span<const Text>>;

// Empty when the game has no window variable of that name.
std::optional<Variable> FindVariable(const Game& game, std::string_view name);

}  // namespace worvane

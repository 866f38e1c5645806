// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// script_error.h: the fault of a script, as opposed to a fault of the game.
#pragma once

#include <string>
#include <utility>

namespace worvane::script {

// Deliberately not a std::exception: a handler of the game that catches its own failures must
// never swallow a fault of the script that is driving it. The interpreter adds the line number.
class ScriptError {
  public:
    explicit ScriptError(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

}  // namespace worvane::script

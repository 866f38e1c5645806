// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// worvane.cpp: creating the window object, and the platform calls every handler shares.
#include "state/worvane.h"

#include <exception>

#include "lexicon/messages.h"

namespace worvane {

Worvane::Worvane(Platform& platform, std::filesystem::path lexiconPath)
    : port_(platform), lexiconPath_(std::move(lexiconPath)), lexicon_(lexiconPath_) {}

Text Worvane::MissingLexiconMessage() const {
    return worvane::MissingLexiconMessage(lexiconPath_);
}

Text Worvane::TooFewFirstLettersMessage() const {
    return worvane::TooFewFirstLettersMessage(lexiconPath_);
}

Answer Worvane::MsgBox(const Text& text, Buttons buttons, std::u32string_view title) {
    return port_.MessageBox(text, buttons, Text(title));
}

void Worvane::EndAtOnce() {
    port_.EndProgram();
    std::terminate();  // a platform whose EndProgram returns is broken; never run on
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// worvane.cpp: creating the window object, and the platform calls every handler shares.
#include "state/worvane.h"

#include <exception>

#include "lexicon/messages.h"

namespace worvane {

Worvane::Worvane(Platform& platform, std::filesystem::path lexiconPath,
                 const std::vector<ControlSpec>& board)
    : port_(platform),
      lexiconPath_(std::move(lexiconPath)),
      board_(board),
      lexicon_(lexiconPath_) {}

Text Worvane::MissingLexiconMessage() const {
    return worvane::MissingLexiconMessage(lexiconPath_);
}

Text Worvane::TooFewFirstLettersMessage() const {
    return worvane::TooFewFirstLettersMessage(lexiconPath_);
}

Answer Worvane::MsgBox(const Text& text, Buttons buttons, std::u32string_view title) {
    return port_.MessageBox(text, buttons, Text(title));
}

// A handler that lets pending events run lets in the clicks queued meanwhile. The new-game set-up
// does so part-way through: it has emptied the board, which still holds the last game's words and
// none of the next game's letters, so no click may act then. The other handlers let events run
// with the board whole: "Submit Word", "Pass" and "Jumble" before anything but the go lock, under
// which every click that would end the go or the game does nothing (GoIsEnding), and the lilac
// click after all its changes.
void Worvane::LetEventsRunMidChange() {
    const bool outer = boardHalfChanged_;
    boardHalfChanged_ = true;
    port_.DoEvents();
    boardHalfChanged_ = outer;
}

void Worvane::EndAtOnce() {
    port_.EndProgram();
    std::terminate();  // a platform whose EndProgram returns is broken; never run on
}

}  // namespace worvane

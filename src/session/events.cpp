// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// events.cpp: a click on a control: the toolkit's part, then the handler it runs.
#include <new>

#include "lexicon/file.h"
#include "lexicon/messages.h"
#include "session/events.h"
#include "state/worvane.h"

namespace worvane {

bool HasClickHandler(const Control& control) {
    return control.onClick.plain != nullptr || control.onClick.indexed != nullptr;
}

bool Worvane::IgnoresClickNow(const Control& control) const {
    const IdleTest& idle = control.idleWhen;
    if (idle.ofGame != nullptr)
        return (this->*idle.ofGame)();
    if (idle.ofControl != nullptr)
        return (this->*idle.ofControl)(control);
    return false;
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

void Worvane::Click(Control& control) {
    if (boardHalfChanged_)
        return;
    // What the toolkit does with any click, before the game hears of it.
    if (control.kind == ControlKind::OptionButton) {
        for (Control& other : board_.Controls()) {
            if (other.kind == ControlKind::OptionButton && other.container == control.container) {
                other.checked = &other == &control;
            }
        }
    } else if (control.kind == ControlKind::CheckBox) {
        control.checked = !control.checked;
    }

    const ClickHandler& handler = control.onClick;
    if (!HasClickHandler(control))
        return;
    // Every handler is entered here, so nothing it throws reaches the toolkit. A handler cut
    // short has left the board half-changed: the player is told why and the program ends.
    try {
        if (handler.indexed != nullptr) {
            (this->*handler.indexed)(control.index);
        } else {
            (this->*handler.plain)();
        }
    } catch (const LexiconError& error) {
        MsgBox(LexiconErrorMessage(lexiconPath_, error));
        EndAtOnce();
    } catch (const std::bad_alloc&) {
        // The word list is most of what the game holds: let it go, so that the message fits.
        lexicon_.Release();
        MsgBox(OutOfMemoryMessage(lexiconPath_));
        EndAtOnce();
    }
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// input.cpp: the player's input through the front door: a press, typing, the check box.
#include <new>
#include <utility>

#include "door/board_table.h"
#include "door/game.h"
#include "lexicon/file.h"
#include "lexicon/messages.h"
#include "state/worvane.h"

namespace worvane {

namespace {

// What the toolkit does with any click, before the game hears of it.
void ToolkitClick(Board& board, Control& control) {
    if (control.kind == ControlKind::OptionButton) {
        for (Control& other : board.Controls()) {
            if (other.kind == ControlKind::OptionButton && other.container == control.container)
                other.checked = &other == &control;
        }
    } else if (control.kind == ControlKind::CheckBox) {
        control.checked = !control.checked;
    }
}

// Every handler is entered here, so nothing it throws reaches the toolkit. A handler cut short
// has left the board half-changed: the player is told why and the program ends.
void RunHandler(Worvane& game, const ClickHandler& handler, int index) {
    try {
        if (handler.indexed != nullptr) {
            handler.indexed(game, index);
        } else if (handler.plain != nullptr) {
            handler.plain(game);
        }
    } catch (const LexiconError& error) {
        game.MsgBox(LexiconErrorMessage(game.LexiconPath(), error));
        game.EndAtOnce();
    } catch (const std::bad_alloc&) {
        // The word list is most of what the game holds: let it go, so that the message fits.
        game.Lexicon().Release();
        game.MsgBox(OutOfMemoryMessage(game.LexiconPath()));
        game.EndAtOnce();
    }
}

}  // namespace

bool Game::TakesPress(const Control& control) const {
    return Board::Reachable(control) && !IgnoresClickNow(*state_, control);
}

bool Game::Press(const Control& pressed) {
    Control& control = Own(pressed);
    // An input turned away says nothing, and leaves no words of an earlier one to repeat.
    announcement_.clear();
    if (!TakesPress(control))
        return false;
    const BoardBefore before = TakeBoardBefore(*state_);
    // Kept before the handler runs, for a handler that ends the program, and again after it,
    // for the input a click queued meanwhile has made in between.
    Remember(control, before);
    // While the set-up lets events run with the board half-changed, a click does nothing.
    if (!state_->BoardHalfChanged()) {
        ToolkitClick(state_->board(), control);
        RunHandler(*state_, RowOf(control).onClick, control.index);
    }
    Remember(control, before);
    Describe(control);
    return true;
}

bool Game::Type(const Control& typed, Text text) {
    Control& box = Own(typed);
    announcement_.clear();
    if (box.kind != ControlKind::TextBox || box.look.locked || !Board::Reachable(box))
        return false;
    Remember(box, TakeBoardBefore(*state_));
    // The typed text becomes the box's text; no handler hears of it.
    box.text = std::move(text);
    Describe(box);
    return true;
}

bool Game::SetChecked(const Control& set, bool checked) {
    Control& box = Own(set);
    announcement_.clear();
    if (box.kind != ControlKind::CheckBox || !Board::Reachable(box))
        return false;
    // A change of state is a click on the box; setting the state it has already is nothing.
    if (box.checked != checked)
        return Press(box);
    return true;
}

}  // namespace worvane

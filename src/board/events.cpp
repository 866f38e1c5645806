// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// events.cpp: the player's input: which handler a click reaches, typing and the check box.
#include <algorithm>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "board/events.h"
#include "state/worvane.h"
#include "wordlist/lexicon_file.h"
#include "wordlist/lexicon_messages.h"

namespace worvane {

namespace {

struct Route {
    std::string_view control;
    void (Worvane::*plain)() = nullptr;
    void (Worvane::*indexed)(int) = nullptr;
};

// Controls missing here have no click handler: a click on them does nothing.
constexpr Route kRoutes[] = {
    {.control = "Option1", .indexed = &Worvane::Option1_Click},
    {.control = "Command1", .plain = &Worvane::Command1_Click},
    {.control = "Text1", .indexed = &Worvane::Text1_Click},
    {.control = "Command4", .plain = &Worvane::Command4_Click},
    {.control = "Command5", .plain = &Worvane::Command5_Click},
    {.control = "Command6", .plain = &Worvane::Command6_Click},
    {.control = "Command9", .plain = &Worvane::Command9_Click},
    {.control = "Text2", .indexed = &Worvane::Text2_Click},
    {.control = "SwapLetters", .indexed = &Worvane::SwapLetters_Click},
    {.control = "Command15", .plain = &Worvane::Command15_Click},
    {.control = "Command16", .plain = &Worvane::Command16_Click},
    {.control = "Command3", .plain = &Worvane::Command3_Click},
    {.control = "Command13", .plain = &Worvane::Command13_Click},
    {.control = "Command14", .plain = &Worvane::Command14_Click},
    {.control = "Command8", .plain = &Worvane::Command8_Click},
    {.control = "Word1", .indexed = &Worvane::Word1_Click},
    {.control = "Word2", .indexed = &Worvane::Word2_Click},
    {.control = "Word3", .indexed = &Worvane::Word3_Click},
    {.control = "Command7", .plain = &Worvane::Command7_Click},
    {.control = "Command10", .plain = &Worvane::Command10_Click},
};

const Route* RouteOf(const Control& control) {
    const auto* it = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                  [&](const Route& r) { return r.control == control.name; });
    return it == std::end(kRoutes) ? nullptr : it;
}

}  // namespace

bool HasClickHandler(const Control& control) {
    return RouteOf(control) != nullptr;
}

bool IgnoresClicksNow(const Control& control) {
    if (control.name == "Text2")
        return control.text.empty();
    if (control.name == "Word1" || control.name == "Word2" || control.name == "Word3")
        return !control.text.empty();
    return false;
}

// A handler that lets pending events run lets in clicks queued meanwhile. Where it stops with
// the board half changed, a click that would act on that board does nothing:
// - while the new-game set-up lets events run, every click: the board has been emptied but still
//   holds the last game's words, and none of the next game's letters;
// - while a go ends ("YOUR GO" hidden until the computer's turn is over), the clicks that would
//   end the game under it, "Make A Guess" and "Give In". "Submit Word", "Pass" and "Jumble" turn
//   themselves away then.
// The lilac click lets events run only after all its changes, so nothing waits for it.
bool Worvane::ClickWouldMeetHalfChangedBoard(const Control& control) const {
    if (boardMidChange_)
        return true;
    return GoIsEnding() && (&control == &Command7 || &control == &Command10);
}

void Worvane::LetEventsRunMidChange() {
    const bool outer = boardMidChange_;
    boardMidChange_ = true;
    port_.DoEvents();
    boardMidChange_ = outer;
}

void Worvane::Click(Control& control) {
    if (ClickWouldMeetHalfChangedBoard(control))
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

    const Route* route = RouteOf(control);
    if (route == nullptr)
        return;
    // Every handler is entered here, so nothing it throws reaches the toolkit. A handler cut
    // short has left the board half-changed: the player is told why and the program ends.
    try {
        if (route->indexed != nullptr) {
            (this->*route->indexed)(control.index);
        } else {
            (this->*route->plain)();
        }
    } catch (const LexiconError& error) {
        MsgBox(LexiconErrorMessage(lexiconPath_, error));
        EndAtOnce();
    } catch (const std::bad_alloc&) {
        MsgBox(OutOfMemoryMessage(lexiconPath_));
        EndAtOnce();
    } catch (const std::length_error&) {
        MsgBox(OutOfMemoryMessage(lexiconPath_));
        EndAtOnce();
    }
}

bool Worvane::Type(Control& box, Text text) {
    if (box.kind != ControlKind::TextBox || box.look.locked || !Board::Reachable(box))
        return false;
    box.text = std::move(text);
    return true;
}

bool Worvane::SetChecked(Control& box, bool checked) {
    if (box.kind != ControlKind::CheckBox || !Board::Reachable(box))
        return false;
    if (box.checked != checked)
        Click(box);
    return true;
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// spoken_control.cpp: roles, names with letters, and the held and hidden letters for a screen
// reader.
#include "door/spoken_control.h"

#include "controls/control_names.h"
#include "door/board_table.h"
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

namespace {

SpokenRole RoleOf(const Control& control) {
    switch (control.kind) {
        case ControlKind::TextBox:
            if (!control.look.locked)
                return SpokenRole::EditableText;
            return HasClickHandler(control) ? SpokenRole::Button : SpokenRole::ReadOnlyText;
        case ControlKind::Button:
            return HasClickHandler(control) ? SpokenRole::Button : SpokenRole::Decoration;
        case ControlKind::OptionButton:
            return SpokenRole::RadioButton;
        case ControlKind::CheckBox:
            return SpokenRole::CheckBox;
        case ControlKind::ListBox:
            return SpokenRole::List;
        case ControlKind::Frame:
            return SpokenRole::Group;
        case ControlKind::Label:
            return SpokenRole::Label;
    }
    return SpokenRole::Decoration;
}

bool IsSecretCell(const Worvane& game, const Control& control) {
    return game.Word1.Holds(control) || game.Word2.Holds(control) || game.Word3.Holds(control);
}

}  // namespace

SpokenControl Speak(const Worvane& game, const Control& control) {
    SpokenControl spoken;
    spoken.role = RoleOf(control);
    spoken.name = AccessibleName(control);
    spoken.description = control.look.tooltip;
    if (control.kind == ControlKind::TextBox)
        spoken.value = control.text;
    if (control.kind == ControlKind::OptionButton || control.kind == ControlKind::CheckBox)
        spoken.checked = control.checked;
    if (spoken.role != SpokenRole::Button || control.kind != ControlKind::TextBox)
        return spoken;

    // A pressable letter box: the letter goes into its name.
    const bool held =
        game.Text1.Holds(control) && game.HoldingLetter == kTrue && game.HeldIndex == control.index;
    Text shown = held ? game.HeldLetter : control.text;
    if (shown.empty())
        shown = IsSecretCell(game, control) ? U"hidden" : U"empty";
    spoken.name += U", " + shown;
    if (game.Text1.Holds(control)) {
        // The board's tooltip stops short ("...to swap "); a screen reader gets the whole of it.
        spoken.description = U"Click any two boxes to swap their letters";
        // While "+" is pressed the swap letter beside the row, which cannot be pressed then,
        // is the seventh place of the rotation.
        if (control.index == Worvane::kRackSize && !game.Command16.enabled &&
            game.Command9.enabled) {
            spoken.name += U", next in the rotation " + game.SwapLetters(1).text;
        }
    }
    if (held) {
        spoken.name += U", held";
        spoken.selected = true;
        spoken.description = U"In your hand, press a yellow box or a lilac box to put it there";
    } else if (IsSecretCell(game, control) && control.text.empty()) {
        spoken.description =
            U"Hidden letter, press to buy it for " + Decimal(kLetterPrice) + U" points";
    }
    return spoken;
}

}  // namespace worvane

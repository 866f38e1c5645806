// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_link.cpp: the window's calls into the game, all in this one file.
#include "win32/game_link.h"

#include <utility>

#include "controls/board.h"
#include "session/events.h"
#include "session/tab_order.h"
#include "state/worvane.h"

namespace worvane {

GameLink::GameLink(Platform& platform, std::filesystem::path lexiconPath)
    : game_(std::make_unique<Worvane>(platform, std::move(lexiconPath))) {
    for (const Control& control : game_->board().Controls()) controls_.push_back(&control);
    tabOrder_ = worvane::TabOrder(game_->board());
}

GameLink::~GameLink() = default;

void GameLink::Load() {
    game_->Form_Load();
}

void GameLink::Resize(double width, double height) {
    game_->Width = width;
    game_->Height = height;
    game_->Form_Resize();
}

Control& GameLink::Mutable(const Control& control) {
    // The controls are the game's own; the window only ever holds them as const.
    return const_cast<Control&>(control);
}

bool GameLink::Press(const Control& control) {
    if (!Board::Reachable(control))
        return false;
    game_->Click(Mutable(control));
    return true;
}

bool GameLink::Type(const Control& box, Text text) {
    return game_->Type(Mutable(box), std::move(text));
}

bool GameLink::SetChecked(const Control& box, bool checked) {
    return game_->SetChecked(Mutable(box), checked);
}

const Control* GameLink::Find(std::string_view name, int index) const {
    return game_->board().Find(name, index);
}

const Text& GameLink::Caption() const {
    return game_->Caption;
}

double GameLink::Width() const {
    return game_->Width;
}

double GameLink::Height() const {
    return game_->Height;
}

bool GameLink::TakesTab(const Control& control) const {
    return worvane::TakesTab(control);
}

bool GameLink::TakesTabNow(const Control& control) const {
    return worvane::TakesTabNow(*game_, control);
}

const Control* GameLink::FocusAfterPress(const Control* pressed, const Control* focused) const {
    return worvane::FocusAfterPress(*game_, tabOrder_, pressed, focused);
}

bool GameLink::PressesOnKey(const Control& control) const {
    switch (control.kind) {
        case ControlKind::TextBox:
            return control.look.locked && HasClickHandler(control);
        case ControlKind::Button:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
            return true;
        default:
            return false;
    }
}

SpokenControl GameLink::Speak(const Control& control) const {
    return worvane::Speak(*game_, control);
}

}  // namespace worvane

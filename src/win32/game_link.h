// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_link.h: the window's one way into the game: its input, what it draws, the keyboard's
// way round the board and what a screen reader is told.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "controls/control.h"
#include "port/platform.h"
#include "session/spoken_control.h"

namespace worvane {

class Board;
class Worvane;

class GameLink {
  public:
    GameLink(Platform& platform, std::filesystem::path lexiconPath);
    ~GameLink();
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    // The window has been made and is about to show.
    void Load();
    // The window's outer size changed, in twips; the game may set another.
    void Resize(double width, double height);

    // A press, typing or a tick; each is ignored, false, where a player could not do it.
    bool Press(const Control& control);
    bool Type(const Control& box, Text text);
    bool SetChecked(const Control& box, bool checked);

    const std::vector<const Control*>& Controls() const { return controls_; }
    const Control* Find(std::string_view name, int index = Control::kNoIndex) const;
    const Text& Caption() const;
    // The window's outer size in twips.
    double Width() const;
    double Height() const;

    // The keyboard: Tab's order; whether Tab reaches a control at all and as the board stands;
    // where the focus goes after a press (nullptr: it stays).
    const std::vector<const Control*>& TabOrder() const { return tabOrder_; }
    bool TakesTab(const Control& control) const;
    bool TakesTabNow(const Control& control) const;
    const Control* FocusAfterPress(const Control* pressed, const Control* focused) const;
    // Whether Space and Return press the control, as a click does.
    bool PressesOnKey(const Control& control) const;

    SpokenControl Speak(const Control& control) const;

  private:
    Control& Mutable(const Control& control);

    std::unique_ptr<Worvane> game_;
    std::vector<const Control*> controls_;
    std::vector<const Control*> tabOrder_;
};

}  // namespace worvane

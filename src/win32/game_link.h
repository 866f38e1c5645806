// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_link.h: the window's one way into the game, through the front door: its input, what it
// draws, the keyboard's way round the board and what a screen reader is told and hears said.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "door/game.h"
#include "port/platform.h"

namespace worvane {

class GameLink {
  public:
    GameLink(Platform& platform, std::filesystem::path lexiconPath);
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    // The word list's place for a program that runs from programFolder.
    static std::filesystem::path LexiconFor(const std::filesystem::path& programFolder);

    // The window has been made and is about to show.
    void Load() { game_.Load(); }
    // The window's outer size changed, in twips; the game may set another.
    void Resize(double width, double height) { game_.Resize(width, height); }

    // A press, typing or a tick; each is ignored, false, where a player could not do it.
    bool Press(const Control& control) { return game_.Press(control); }
    bool Type(const Control& box, Text text) { return game_.Type(box, std::move(text)); }
    bool SetChecked(const Control& box, bool checked) { return game_.SetChecked(box, checked); }

    // The board's controls in its table's order, which runs front to back and puts every frame
    // before what it holds.
    const std::vector<const Control*>& Controls() const { return controls_; }
    const Control* Find(std::string_view name, int index = Control::kNoIndex) const {
        return game_.board().Find(name, index);
    }
    const Text& Caption() const { return game_.Caption(); }
    // The window's outer size in twips.
    double Width() const { return game_.Width(); }
    double Height() const { return game_.Height(); }

    // The keyboard: Tab's order; whether Tab reaches a control as the board stands; where the
    // focus goes after a press (nullptr: it stays).
    const std::vector<const Control*>& TabOrder() const { return game_.TabOrder(); }
    bool TakesTabNow(const Control& control) const { return game_.TakesTabNow(control); }
    const Control* FocusAfterPress(const Control* pressed, const Control* focused) const {
        return game_.FocusAfterPress(pressed, focused);
    }
    // The level an arrow key moves to from option: the next (step 1) or the previous (-1).
    const Control& NextOption(const Control& option, int step) const {
        return game_.NextOption(option, step);
    }
    // Whether Space and Return press the control, as a click does.
    static bool PressesOnKey(const Control& control) { return Game::PressesOnKey(control); }

    SpokenControl Speak(const Control& control) const { return game_.Speak(control); }
    // What the last input did, in words (empty for nothing); and what to say when it has ended
    // the program, which no such words follow.
    const Text& Announcement() const { return game_.Announcement(); }
    Text EndingWords() const { return game_.EndingWords(); }

  private:
    Game game_;
    std::vector<const Control*> controls_;
};

}  // namespace worvane

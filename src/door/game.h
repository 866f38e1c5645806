// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game.h: the game as a front end sees it: the one way in for input, and what to draw and say.
//
// A front end includes from the game only this folder, the platform it implements (port/) and
// the text type (base/). Every input a player makes comes in here, and is tested here, once for
// every front end, for what a player could really do: reach the control (it and its frames
// visible and enabled) while its click would not be idle.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "controls/board.h"
#include "door/announcement.h"
#include "door/drawn_state.h"
#include "door/spoken_control.h"
#include "port/platform.h"

namespace worvane {

class Worvane;

class Game {
  public:
    Game(Platform& platform, std::filesystem::path lexiconPath);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The word list's fixed place for a program that runs from programFolder.
    static std::filesystem::path DefaultLexiconPath(const std::filesystem::path& programFolder);

    // The window loads (the level choice, centred).
    void Load();
    // The window's outer size has become width by height, in twips; the game may hold it.
    void Resize(double width, double height);

    // The player's input. Each is ignored, and false returned, where a player could not make
    // it: a press on a control that cannot be reached or whose click would do nothing now;
    // typing into anything but an open text box that can be reached; setting anything but a
    // check box that can be reached. A press runs what the toolkit does with a click (an option
    // becomes the chosen one, a check box flips) and then the control's handler.
    bool Press(const Control& control);
    // Whether a press on the control would be taken now.
    bool TakesPress(const Control& control) const;
    bool Type(const Control& box, Text text);
    bool SetChecked(const Control& box, bool checked);

    // What to draw: the board's controls with their data, the window's caption and outer size.
    const Board& board() const;
    const Text& Caption() const;
    double Width() const;
    double Height() const;

    // The controls whose drawing has changed since the last call (every control the first
    // time), so that a front end redraws only those.
    std::vector<const Control*> ChangedSinceLastDraw();

    // The keyboard: the controls Tab reaches at all, in its order; whether one takes Tab as the
    // board stands; where the focus goes after a press, when `pressed` had the focus before and
    // `focused` has it now (nullptr: stays). While a screen reader runs Tab also stops on what
    // is shown to be read: the scores, the bonus, the computer's letters and "YOUR GO".
    static bool TakesTab(const Control& control, bool screenReader = false);
    void SetScreenReaderRunning(bool running);
    bool ScreenReaderRunning() const { return screenReader_; }
    const std::vector<const Control*>& TabOrder() const { return tabOrder_; }
    bool TakesTabNow(const Control& control) const;
    // A control Tab passes by for now: its click would do nothing, or a list with nothing in it.
    bool IdleNow(const Control& control) const;
    const Control* FocusAfterPress(const Control* pressed, const Control* focused) const;
    // The level an arrow key moves to from option, next (step 1) or previous (step -1), as in
    // any group of radio buttons; a front end presses it, which chooses it.
    const Control& NextOption(const Control& option, int step) const;

    // Whether a player can reach the control: it and every frame it sits in are visible and
    // enabled.
    static bool Reachable(const Control& control);
    // Whether the control's row gives it a click handler.
    static bool HasClickHandler(const Control& control);
    // Whether Space and Return press the control as a click would: buttons, option buttons, the
    // check box and the letter boxes that have a click handler.
    static bool PressesOnKey(const Control& control);

    // What a screen reader is told of a control as the board stands.
    SpokenControl Speak(const Control& control) const;
    // A text the board or a message box shows, as a screen reader should speak it: without the
    // punctuation a synthesizer reads out as words ("My Word:amused" gives "My Word amused").
    static Text Speakable(const Text& shown);
    // What to announce after the last input, in words: what it did, as door/announcement.h
    // describes; empty where it says nothing.
    const Text& Announcement() const { return announcement_; }
    // What to say when the last input has ended the program, which no announcement follows:
    // the end of a game, with both final scores and who won, or giving in.
    Text EndingWords() const;

    // The window object itself, for the driver's reading of its variables and for tests; a
    // front end sees only its name.
    const Worvane& State() const { return *state_; }
    Worvane& State() { return *state_; }

  private:
    // The board's own control for one a front end hands in; throws std::invalid_argument for a
    // control of no board of this game.
    Control& Own(const Control& control);
    DrawnBoard Drawn() const;
    // Makes the words for the input just made on control, from the board before it.
    void Remember(const Control& control, const BoardBefore& before);
    void Describe(const Control& control);

    std::unique_ptr<Worvane> state_;
    std::vector<const Control*> tabOrder_;
    DrawnBoard lastDrawn_;
    Text announcement_;
    // The last input the door took and the board before it.
    const Control* lastInput_ = nullptr;
    BoardBefore lastBefore_;
    bool screenReader_ = false;
};

}  // namespace worvane

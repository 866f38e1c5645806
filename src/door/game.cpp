// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game.cpp: the front door: the game's start and size, and what a front end draws and says.
#include "door/game.h"

#include <stdexcept>
#include <utility>

#include "controls/control_names.h"
#include "door/board_table.h"
#include "door/tab_order.h"
#include "lexicon/fixed_path.h"
#include "session/session.h"
#include "state/worvane.h"

namespace worvane {

// Builds the game's state object from the board layout and answers a front end from it, handing
// questions of focus, idleness and speech to free functions along with that state. The tab order,
// the last input and the lists given out hold plain pointers to controls on the state's board, so
// they are good only while this object lives. state_ has to be declared before tabOrder_, which is
// built from its board. An accepted input passes through Own, Remember and Describe in that order,
// while drawing compares the board with a snapshot kept from the previous call.
Game::Game(Platform& platform, std::filesystem::path lexiconPath)
    : state_(std::make_unique<Worvane>(platform, std::move(lexiconPath), BoardLayout())),
      tabOrder_(worvane::TabOrder(state_->board())) {}

// Defined here because the header only forward-declares Worvane, and unique_ptr needs the complete
// type to delete it.
Game::~Game() = default;

std::filesystem::path Game::DefaultLexiconPath(const std::filesystem::path& programFolder) {
    return FixedLexiconPath(programFolder);
}

void Game::Load() {
    Form_Load(*state_);
}

void Game::Resize(double width, double height) {
    state_->Width = width;
    state_->Height = height;
    Form_Resize(*state_);
}

// Name and index find the candidate, but the address decides: a same-named control of another
// game, or a copy, is refused.
Control& Game::Own(const Control& control) {
    // The board is the game's own and not const; a front end only ever holds it as const.
    if (state_->board().Find(control.name, control.index) != &control)
        throw std::invalid_argument(control.DisplayName() + " is not on this game's board");
    return const_cast<Control&>(control);
}

void Game::Remember(const Control& control, const BoardBefore& before) {
    lastInput_ = &control;
    lastBefore_ = before;
}

// Needs Remember first, since the words come from comparing lastBefore_ with the state as it is
// now.
void Game::Describe(const Control& control) {
    announcement_ = worvane::Announcement(lastBefore_, *state_, control);
}

Text Game::EndingWords() const {
    return lastInput_ != nullptr ? worvane::EndingWords(lastBefore_, *state_, *lastInput_) : Text();
}

const Board& Game::board() const {
    return state_->board();
}

const Text& Game::Caption() const {
    return state_->Caption;
}

double Game::Width() const {
    return state_->Width;
}

double Game::Height() const {
    return state_->Height;
}

DrawnBoard Game::Drawn() const {
    DrawnBoard drawn;
    drawn.reserve(board().Controls().size());
    for (const Control& control : board().Controls())
        drawn.push_back(DrawnStateOf(control, IdleNow(control)));
    return drawn;
}

// Each call replaces the snapshot, so a change is reported once; a caller that drops the result
// will not hear of it again.
std::vector<const Control*> Game::ChangedSinceLastDraw() {
    DrawnBoard now = Drawn();
    std::vector<const Control*> changed;
    std::size_t i = 0;
    for (const Control& control : board().Controls()) {
        // With no snapshot yet, size() is 0 and even control 0 counts as changed.
        if (i >= lastDrawn_.size() || !(lastDrawn_[i] == now[i]))
            changed.push_back(&control);
        ++i;
    }
    lastDrawn_ = std::move(now);
    return changed;
}

bool Game::TakesTab(const Control& control, bool screenReader) {
    // Unqualified, the name would find this member and call itself forever.
    return worvane::TakesTab(control, screenReader);
}

void Game::SetScreenReaderRunning(bool running) {
    screenReader_ = running;
    // The order depends on the flag, so both change together; iterators into the old list become
    // invalid.
    tabOrder_ = worvane::TabOrder(state_->board(), running);
}

bool Game::TakesTabNow(const Control& control) const {
    return worvane::TakesTabNow(*state_, control, screenReader_);
}

bool Game::IdleNow(const Control& control) const {
    return worvane::IdleNow(*state_, control);
}

const Control* Game::FocusAfterPress(const Control* pressed, const Control* focused) const {
    return worvane::FocusAfterPress(*state_, tabOrder_, pressed, focused, screenReader_);
}

const Control& Game::NextOption(const Control& option, int step) const {
    return worvane::NextOption(*state_, option, step);
}

bool Game::Reachable(const Control& control) {
    return Board::Reachable(control);
}

bool Game::HasClickHandler(const Control& control) {
    return worvane::HasClickHandler(control);
}

bool Game::PressesOnKey(const Control& control) {
    switch (control.kind) {
        case ControlKind::TextBox:
            // An unlocked box takes typing, so there Space must stay a character.
            return control.look.locked && HasClickHandler(control);
        case ControlKind::Button:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
            return true;
        default:
            return false;
    }
}

SpokenControl Game::Speak(const Control& control) const {
    return worvane::Speak(*state_, control);
}

Text Game::Speakable(const Text& shown) {
    return worvane::Speakable(shown);
}

}  // namespace worvane

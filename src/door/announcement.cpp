// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcement.cpp: the words a screen reader speaks after an input, from the board before it
// and the game after it.
#include "door/announcement.h"

#include <algorithm>
#include <cstddef>

#include "letters/letters.h"
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

namespace {

// The sentences of one announcement, joined by a blank.
class Sentences {
  public:
    // An empty sentence is skipped, so no stray full stop is spoken. Adding "You passed" and then
    // "Your go" gives "You passed. Your go."
    void Add(const Text& sentence) {
        if (sentence.empty())
            return;
        if (!out_.empty())
            out_ += U' ';
        out_ += sentence;
        out_ += U'.';
    }
    const Text& Str() const { return out_; }

  private:
    Text out_;
};

// The state before the input of a control of the game's board.
class Was {
  public:
    Was(const BoardBefore& before, const Worvane& game) : before_(before), game_(game) {}

    // The earlier state is found by position: the control's address is looked up on the live
    // board, and the copy at the same place in before.controls is returned. So now must be the
    // board's own control, not a copy of one, and the reference returned lives as long as the
    // BoardBefore.
    const Control& operator()(const Control& now) const {
        std::size_t i = 0;
        for (const Control& c : game_.board().Controls()) {
            if (&c == &now)
                return before_.controls.at(i);
            ++i;
        }
        // A control that is not on the board counts as its own earlier state, so a comparison
        // finds no change.
        return now;
    }
    // Joins the texts as they stood before the input. Compared with Joined, which reads the live
    // boxes, it shows whether a row was altered.
    Text Row(const ControlArray& row) const {
        Text letters;
        for (int i = row.First(); i <= row.Last(); ++i) letters += (*this)(row(i)).text;
        return letters;
    }

  private:
    const BoardBefore& before_;
    const Worvane& game_;
};

// A letter as it is spoken; an empty box says so.
Text Spoken(const Text& letter) {
    return letter.empty() ? Text(U"empty") : letter;
}

// A row's letters one by one, "g, a, r, d, e, n", so that a synthesizer spells them instead of
// trying to pronounce them as a word.
Text Spelt(const ControlArray& row, int first = 1, int last = Worvane::kRackSize) {
    Text out;
    for (int i = first; i <= last; ++i) {
        // The comma goes in front of a letter that follows another one, so the list neither starts
        // nor ends with one.
        if (!out.empty())
            out += U", ";
        out += Spoken(row(i).text);
    }
    return out;
}

// Reads members 1 to kRackSize, so the array must have them all; ControlArray throws
// std::out_of_range otherwise.
Text Joined(const ControlArray& row) {
    Text word;
    for (int i = 1; i <= Worvane::kRackSize; ++i) word += row(i).text;
    return word;
}

// Starts in lower case because it mostly follows a comma; where it opens a sentence, the caller
// passes it through Capitalised.
Text YourLetters(const Worvane& game) {
    Text out = U"your letters " + Spelt(game.Text1);
    if (RingOfSeven(game))
        out += U", and " + Spoken(game.SwapLetters(1).text) + U" beside them";
    return out;
}

Text Scores(const Worvane& game) {
    return U"Your score " + game.YourScore.text + U", computer's score " + game.MyScore.text;
}

// Changes just the letters a to z; another first character, or an empty text, comes back as it
// was.
Text Capitalised(Text sentence) {
    if (!sentence.empty() && sentence[0] >= U'a' && sentence[0] <= U'z')
        sentence[0] = sentence[0] - U'a' + U'A';
    return sentence;
}

// The frame with the player's letters doubles as the sign that a game is on.
bool InAGame(const Worvane& game) {
    return game.Frame4.visible;
}

Text NewGame(const Worvane& game) {
    return U"New game at level " + Decimal(game.Level) + U", " + YourLetters(game);
}

// On a match k becomes the word's number, 1 to 3, as the player hears it; with nullptr it is left
// untouched.
const ControlArray* SecretWordOf(const Worvane& game, const Control& control, std::size_t& k) {
    const ControlArray* rows[] = {&game.Word1, &game.Word2, &game.Word3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (rows[i]->Holds(control)) {
            k = i + 1;
            return rows[i];
        }
    }
    return nullptr;
}

Text GaveIn(const Worvane& game) {
    return U"You gave in, the computer won, your score " + game.YourScore.text +
           U", computer's score " + game.MyScore.text;
}

// What the player's own input did, before anything the computer did in answer.
void PlayersPart(const BoardBefore& before, const Worvane& game, const Control& control,
                 Sentences& out) {
    const Was was(before, game);
    const bool rowChanged = was.Row(game.Text1) != Joined(game.Text1);
    const bool holding = game.HoldingLetter == kTrue;
    std::size_t word = 0;

    // The branches exclude each other, so one input gives the sentences of one control. A level
    // that was already chosen says nothing when it is clicked again.
    if (game.Option1.Holds(control)) {
        if (control.checked && !was(control).checked)
            out.Add(control.text + U" chosen");
    } else if (&control == &game.Command1) {
        // The frame must have appeared through this very click; otherwise no new game was started.
        if (InAGame(game) && !was(game.Frame4).visible)
            out.Add(NewGame(game));
    } else if (game.Text1.Holds(control)) {
        const Text where = U"your letter " + Decimal(control.index);
        // The game tells a first press from a second by the letter in the hand.
        if (before.heldLetter.empty()) {
            out.Add(game.HeldLetter.empty() ? Capitalised(where) + U" is empty, nothing picked up"
                                            : U"Picked up " + game.HeldLetter + U" from " + where);
        } else if (game.HeldLetter.empty()) {
            // A second press on the box the letter came from puts it back; another box means a
            // swap.
            if (control.index == before.heldIndex) {
                out.Add(U"Put " + before.heldLetter + U" back in " + where);
            } else {
                // After the swap the other letter lies in the box the held one came from. With "a"
                // held from box 2 and "t" in the pressed box 5, Text1(2) now reads "t", so this
                // says "Swapped a and t".
                out.Add(U"Swapped " + before.heldLetter + U" and " +
                        Spoken(game.Text1(before.heldIndex).text) + U", " + YourLetters(game));
            }
        }
    } else if (game.SwapLetters.Holds(control)) {
        // The hand going from full to empty shows that the exchange took place. The swap letter is
        // then read from the player's own box, where it has landed.
        if (before.holding && !holding) {
            out.Add(U"Exchanged " + before.heldLetter + U" for the swap letter " +
                    Spoken(game.Text1(before.heldIndex).text) + U", " + YourLetters(game) +
                    U", the swap panel is used");
        }
    } else if (&control == &game.Command4 || &control == &game.Command5) {
        // The first swap letter is compared as well, since it can belong to the ring that turns
        // with the row.
        if (rowChanged || was(game.SwapLetters(1)).text != game.SwapLetters(1).text) {
            out.Add(Text(&control == &game.Command4 ? U"Rotated left, " : U"Rotated right, ") +
                    YourLetters(game));
        }
    } else if (&control == &game.Command6) {
        // Does not ask for a changed row: a mix may come out in the old order and is still
        // announced.
        if (!RowHasAGap(game))
            out.Add(U"Mixed, " + YourLetters(game));
    } else if (&control == &game.Command15) {
        if (was.Row(game.SwapLetters) != Joined(game.SwapLetters))
            out.Add(U"Swap letters rotated, now " + Spelt(game.SwapLetters));
    } else if (&control == &game.Command16) {
        // The button going from enabled to disabled is the sign that the letter joined the
        // rotation; a click without that effect stays silent.
        if (was(control).enabled && !control.enabled) {
            out.Add(U"The swap letter " + Spoken(game.SwapLetters(1).text) +
                    U" joins the rotation of your letters, the swap panel is used");
        }
    } else if (&control == &game.Command9) {
        if (!game.Command9.enabled && was(game.Command9).enabled) {
            out.Add(U"Laid out " + Spelt(game.Text2) + U", press them in the order of your word");
        }
    } else if (game.Text2.Holds(control)) {
        // LayoutPos has already moved on to the next box, so the letter just placed is one before
        // it: 4 now means box 3 was filled. Text1.Has keeps a position outside the row from
        // throwing.
        const int placed = game.LayoutPos - 1;
        if (!was(control).text.empty() && control.text.empty() && game.Text1.Has(placed)) {
            Text sentence =
                U"Placed " + game.Text1(placed).text + U" in your letter " + Decimal(placed);
            // A position past the last box means the word is complete, so the whole row is read
            // out once.
            if (game.LayoutPos > Worvane::kRackSize)
                sentence += U", " + YourLetters(game);
            out.Add(sentence);
        }
    } else if (const ControlArray* cells = SecretWordOf(game, control, word)) {
        (void)cells;
        // A cell that was empty and now has a letter was bought; one still empty was refused. A
        // cell that already showed its letter says nothing.
        if (was(control).text.empty() && !control.text.empty()) {
            out.Add(U"Bought " + control.text + U" for secret word " +
                    Decimal(static_cast<long long>(word)) + U", letter " + Decimal(control.index) +
                    U", paid " + Decimal(kLetterPrice) + U" points, your score " +
                    game.YourScore.text);
        } else if (control.text.empty()) {
            out.Add(U"Not bought, your score is " + game.YourScore.text);
        }
    } else if (&control == &game.Command3) {
        // The word's points are the difference between the score boxes: from 250 to 330 gives 80.
        const long long gained =
            LeadingNumber(game.YourScore.text) - LeadingNumber(was(game.YourScore).text);
        if (game.LastGameEnd.count == before.gamesEnded && gained > 0) {
            // The word is read from the earlier board because the row may hold newly dealt letters
            // by now.
            out.Add(U"Your word " + was.Row(game.Text1) + U" scored " + Decimal(gained));
        } else if (game.LastComputerGo.count != before.computerGoes && gained == 0) {
            out.Add(U"Your word " + was.Row(game.Text1) + U" scored nothing");
        }
    } else if (&control == &game.Command13) {
        // A computer's go after the click shows that the pass was accepted.
        if (game.LastComputerGo.count != before.computerGoes)
            out.Add(U"You passed");
    } else if (&control == &game.Command14) {
        if (game.LastComputerGo.count != before.computerGoes)
            out.Add(U"You jumbled the letters");
    } else if (&control == &game.Command10) {
        // Changed secret words show that giving in went through and a new game was set up. This
        // form of std::equal also compares the lengths, so lists of different size count as
        // changed.
        if (!std::equal(game.HiddenWords.begin(), game.HiddenWords.end(),
                        before.hiddenWords.begin(), before.hiddenWords.end())) {
            out.Add(GaveIn(game));
            out.Add(NewGame(game));
        }
    } else if (&control == &game.Check1) {
        out.Add(Text(U"Show Responses ") + (control.checked ? U"on" : U"off"));
    }
}

// Describes the last recorded go whether it is new or not, so the caller first checks that the
// count has moved.
void ComputersPart(const Worvane& game, Sentences& out) {
    const Worvane::ComputerGo& go = game.LastComputerGo;
    switch (go.kind) {
        case Worvane::ComputerGo::Kind::Word:
            out.Add(U"The computer played " + go.word);
            break;
        case Worvane::ComputerGo::Kind::Exchange:
            out.Add(U"The computer swapped its " + go.gave + U" for the swap letter " + go.took);
            break;
        case Worvane::ComputerGo::Kind::Jumble:
            out.Add(U"The computer jumbled the letters");
            break;
        case Worvane::ComputerGo::Kind::Nothing:
            out.Add(U"The computer let its go pass");
            break;
    }
}

void EndOfGame(const Worvane& game, Sentences& out) {
    const Worvane::GameEnd& end = game.LastGameEnd;
    // Compared as numbers because as text "90" would rank above "120".
    const long long yours = LeadingNumber(end.yourScore);
    const long long mine = LeadingNumber(end.myScore);
    const Text result = yours > mine   ? Text(U"you won")
                        : yours < mine ? Text(U"the computer won")
                                       : Text(U"a draw");
    out.Add(U"Game over, your score " + end.yourScore + U", computer's score " + end.myScore +
            U", " + result);
}

}  // namespace

Text EndingWords(const BoardBefore& before, const Worvane& game, const Control& control) {
    Sentences out;
    // A finished game comes first, even when the input was the give-in button, so the result is
    // told once.
    if (game.LastGameEnd.count != before.gamesEnded)
        EndOfGame(game, out);
    else if (&control == &game.Command10)
        out.Add(GaveIn(game));
    return out.Str();
}

// Must run before the input is handled. The controls are copied whole and in board order, which
// Was relies on. Their container pointers still lead to the live controls, so a copy's own fields
// are old but its container's are not.
BoardBefore TakeBoardBefore(const Worvane& game) {
    BoardBefore before;
    before.controls.assign(game.board().Controls().begin(), game.board().Controls().end());
    before.heldLetter = game.HeldLetter;
    before.heldIndex = game.HeldIndex;
    before.holding = game.HoldingLetter == kTrue;
    before.hiddenWords.assign(game.HiddenWords.begin(), game.HiddenWords.end());
    before.computerGoes = game.LastComputerGo.count;
    before.gamesEnded = game.LastGameEnd.count;
    return before;
}

Text Announcement(const BoardBefore& before, const Worvane& game, const Control& control) {
    const Was was(before, game);
    Sentences out;
    PlayersPart(before, game, control, out);
    // Counts are compared rather than the records themselves, so a go or an ending that repeats
    // the one before is still noticed.
    const bool computerWent = game.LastComputerGo.count != before.computerGoes;
    const bool ended = game.LastGameEnd.count != before.gamesEnded;
    if (computerWent)
        ComputersPart(game, out);
    // The ending already gives both scores, so the function returns here instead of adding them
    // again with "Your go".
    if (ended) {
        EndOfGame(game, out);
        if (game.Frame1.visible)
            out.Add(U"Choose a level for the next game");
        return out.Str();
    }
    if (computerWent && InAGame(game)) {
        out.Add(Scores(game));
        // A deal, the player's or the computer's, brought new letters.
        if (was.Row(game.Text1) != Joined(game.Text1))
            out.Add(Capitalised(YourLetters(game)));
        // The label is shown on the board for the player's turn, so the spoken cue follows what a
        // sighted player sees.
        if (game.Label5.visible)
            out.Add(U"Your go");
    }
    return out.Str();
}

}  // namespace worvane

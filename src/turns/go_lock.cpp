// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// go_lock.cpp: the lock that keeps a second go-ending click from acting while a go ends.
#include "turns/turns.h"

namespace worvane {

// "YOUR GO" is the lock: hidden from the moment a go-ending button lets events run until the
// computer's turn is over. A second such click queued in that moment (a double click on "Submit
// Word") would otherwise score the same word twice and give the computer two turns; "Make A
// Guess" and "Give In" would end the game under the computer's turn still to come.
bool GoIsEnding(const Worvane& g) {
    return !g.Label5.visible;
}

void LockTheGo(Worvane& g) {
    g.Label5.visible = false;
}

void UnlockTheGo(Worvane& g) {
    g.Label5.visible = true;
}

void BeginToEndTheGo(Worvane& g) {
    LockTheGo(g);
    g.Port().DoEvents();
}

}  // namespace worvane

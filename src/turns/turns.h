// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// turns.h: ending the player's go, the computer's go with its search for a word, what a played
// word scores, the claim of the secret words and the go lock.
#pragma once

#include "base/text.h"
#include "state/worvane.h"

namespace worvane {

// "Submit Word", "Pass" and "Jumble": each ends the player's go and runs the computer's.
void Command3_Click(Worvane& g);
void Command13_Click(Worvane& g);
void Command14_Click(Worvane& g);
// The computer's go: 36 trial exchanges, each searched, then a word, a random exchange or now
// and then a jumble.
void Command8_Click(Worvane& g);

// The go lock: true from the moment a go starts to end until the computer's go is over, and a
// click that would end the go or the game does nothing meanwhile.
bool GoIsEnding(const Worvane& g);
// The lock's two moves, and the start of ending a go: the lock, then pending events run, so the
// board shows the go handed over before anything else happens.
void LockTheGo(Worvane& g);
void UnlockTheGo(Worvane& g);
void BeginToEndTheGo(Worvane& g);

// The computer's search of its candidates for an anagram of its letters, and playing the word it
// finds (word_search.cpp).
void FindComputerWord(Worvane& g);
// The search in two steps, as the computer's go uses it: playing the rack's first unplayed
// anagram (true when there is one), and the scratch values a search that finds none leaves, which
// a go of trial searches that finds none needs only once, after the last. A trial exchange of my
// letter `mine` (none when 0) for the swap panel's letter `swap` is searched as if it were made,
// and made only when there is a word to play: a trial that finds none leaves the boxes as they
// were.
bool PlayAnagramOfRack(Worvane& g, int mine = 0, int swap = 0);
void EndFailedSearch(Worvane& g);
void CheckWordUsed(Worvane& g);
void SortLetters(Worvane& g);
// A word's anagram key: two texts share it exactly when their first six characters are a
// rearrangement of each other.
AnagramKey KeyOf(const Text& word);
// Files the places of the first CandidateCount candidates not yet played by anagram key for the
// searches. The set-up does it once its first pass has listed the matches, before it repeats
// them: a repeat stands after its first copy and is played with it.
void IndexCandidates(Worvane& g);
// Writes a word the computer plays into the next entry of UsedWords, while there is room, and
// takes it out of the candidates filed for the searches.
void RecordPlayedWord(Worvane& g, const Text& word);
// Whether word stands in one of the entries 0 to last of UsedWords.
bool PlayedWithin(const Worvane& g, const Text& word, int last);

// A played word scores its points and the bonus onto score, and joins "Used Words"; returns the
// new score. ShowBonus then shows the bonus for the words now listed.
long long ScorePlayedWord(Worvane& g, Control& score, const Text& word);
void ShowBonus(Worvane& g);

// The computer pays for naming the secret words when that still wins it the game.
void ClaimSecretWords(Worvane& g);

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// wordlist.h: the set-up's uses of the word list: counting its entries, drawing a secret word and
// listing the computer's candidates.
#pragma once

#include <cstddef>

#include "lexicon/entries.h"
#include "state/worvane.h"

namespace worvane {

// Reads the list afresh and sets WordCount, leaving the last entry in LexiconLine.
void CountEntries(Worvane& g);
// Leaves entry floor(u * WordCount) + 1 in LexiconLine.
void PickRandomWord(Worvane& g);
// One pass over the counted entries: appends every one the secret letters can spell.
void BuildCandidateList(Worvane& g);
// Empties the list and fills it to at least 300 as repeated passes would, then files it for the
// computer's searches.
void FillCandidateList(Worvane& g);

// The entries the set-up counted, of which the caller reads the first `needed`: throws the
// word-list error when there are fewer, as the list holds fewer entries than were counted.
const LexiconEntries& CountedEntries(Worvane& g, std::size_t needed);

}  // namespace worvane

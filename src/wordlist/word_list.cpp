// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list.cpp: counting the word list's entries and drawing one at random.
#include "lexicon/file.h"
#include "port/draw.h"
#include "wordlist/wordlist.h"

namespace worvane {

// The set-up reads the file once here and keeps its entries for its own draws and candidate
// passes: every one of them sees the same entries in file order, and a list changed on disk
// half-way through a set-up cannot leave a draw reading past its end.
void CountEntries(Worvane& g) {
    g.WordCount = 0;
    const LexiconEntries& entries = g.Lexicon().ReadAfresh();
    g.WordCount = static_cast<Integer>(entries.size());
    if (!entries.empty())
        entries.EntryInto(entries.size() - 1, g.LexiconLine);
}

const LexiconEntries& CountedEntries(Worvane& g, std::size_t needed) {
    const LexiconEntries& entries = g.Lexicon().Last();
    if (needed > entries.size()) {
        throw LexiconError(LexiconError::Cause::PastTheEnd,
                           "the word list has fewer entries than counted");
    }
    return entries;
}

void PickRandomWord(Worvane& g) {
    // The product is formed in single precision, so that a given u draws the entry the rules
    // name, even where a double product would land on the other side of a whole number.
    const auto r = static_cast<std::size_t>(DrawOneOf<float>(g.Port(), g.WordCount));
    CountedEntries(g, r).EntryInto(r - 1, g.LexiconLine);
}

}  // namespace worvane

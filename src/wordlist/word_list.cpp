// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list.cpp: counting the word list's entries and drawing one at random.
#include <algorithm>
#include <cmath>

#include "lexicon/file.h"
#include "state/worvane.h"

namespace worvane {

// The set-up reads the file once here and keeps its entries for its own draws and candidate
// passes: every one of them sees the same entries in file order, and a list changed on disk
// half-way through a set-up cannot leave a draw reading past its end.
void Worvane::CountEntries() {
    WordCount = 0;
    const LexiconEntries& entries = Lexicon().ReadAfresh();
    WordCount = static_cast<Integer>(entries.size());
    if (!entries.empty())
        entries.EntryInto(entries.size() - 1, LexiconLine);
}

void Worvane::PickRandomWord() {
    // The product is formed in single precision, so that a given u draws the entry the rules
    // name, even where a double product would land on the other side of a whole number. A u
    // that rounds up to 1 in single precision must still give the last entry, not one past it.
    const float product = static_cast<float>(port_.Random()) * static_cast<float>(WordCount);
    const long r = std::clamp(static_cast<long>(std::floor(product)) + 1, 1L,
                              static_cast<long>(std::max<Integer>(WordCount, 1)));
    const LexiconEntries& entries = Lexicon().Last();
    if (static_cast<std::size_t>(r) > entries.size()) {
        throw LexiconError(LexiconError::Cause::PastTheEnd,
                           "the word list has fewer entries than counted");
    }
    entries.EntryInto(static_cast<std::size_t>(r - 1), LexiconLine);
}

}  // namespace worvane

// candidates.cpp: the computer's vocabulary, every entry that can be spelt from the secret letters.
#include <algorithm>

#include "state/worvane.h"
#include "wordlist/lexicon_file.h"

namespace worvane {

namespace {

constexpr std::size_t kPoolLength = 18;
constexpr std::size_t kKeyLength = 6;

// True when each of the first six letters of entry can be matched to a different letter of the
// pool; a letter that the entry needs twice must be in the pool twice.
bool CanSpell(const Text& entry, const Text& pool) {
    Text work = pool.substr(0, kPoolLength);
    for (std::size_t k = 0; k < kKeyLength; ++k) {
        if (k >= entry.size())
            return false;  // an entry shorter than six letters never matches
        const auto m = work.find(entry[k]);
        if (m == Text::npos)
            return false;
        work[m] = U'*';
    }
    return true;
}

}  // namespace

void Worvane::BuildCandidateList() {
    const Text pool = HiddenWords[1] + HiddenWords[2] + HiddenWords[3];
    if (static_cast<std::size_t>(WordCount) > setupEntries_.size()) {
        throw LexiconError("the word list has fewer entries than counted");
    }
    for (int j = 1; j <= WordCount; ++j) {
        const Text& w = setupEntries_[static_cast<std::size_t>(j - 1)];
        if (!CanSpell(w, pool))
            continue;
        // The list has room for kMaxCandidates; later matches are dropped.
        if (CandidateCount >= kMaxCandidates)
            continue;
        Candidates[static_cast<std::size_t>(CandidateCount)] = w;
        ++CandidateCount;
    }
}

// Every pass over the same file with the same letters appends the same matches in the same
// order, so the first pass's matches are appended again instead of reading the file again.
void Worvane::FillCandidateList() {
    CandidateCount = 0;
    BuildCandidateList();
    const Integer matches = CandidateCount;
    // With no match at all (secret words too short to spell themselves) more passes would add
    // nothing, and the list stays empty rather than looping for ever.
    if (matches == 0) {
        Candidates.Reindex();
        return;
    }
    while (CandidateCount < kMinCandidates) {
        for (int i = 0; i < matches && CandidateCount < kMaxCandidates; ++i) {
            Candidates[static_cast<std::size_t>(CandidateCount)] =
                Candidates[static_cast<std::size_t>(i)];
            ++CandidateCount;
        }
    }
    // The keys are worked out once per game, so the computer's turns only look them up.
    Candidates.Reindex();
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// candidates.cpp: the computer's vocabulary, every entry that can be spelt from the secret letters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "lexicon/file.h"
#include "state/worvane.h"

namespace worvane {

namespace {

constexpr std::size_t kPoolLength = 18;

// The first eighteen secret letters, counted, so that each entry is tested against counts
// instead of a fresh copy of the pool. A matched letter of the pool turns into the marker "*",
// so a "*" in an entry can take the place of any letter matched before it as well as of a "*"
// in the pool.
class LetterPool {
  public:
    explicit LetterPool(const Text& letters) {
        for (std::size_t m = 0; m < letters.size() && m < kPoolLength; ++m) {
            const char32_t c = letters[m];
            if (c == U'*') {
                ++stars_;
            } else if (c < ascii_.size()) {
                ++ascii_[c];
                asciiClasses_ |= ClassOf(static_cast<unsigned char>(c));
            } else {
                std::size_t w = 0;
                while (w < wideSize_ && wide_[w] != c) ++w;
                if (w == wideSize_) {
                    wide_[w] = c;
                    ++wideSize_;
                }
                ++wideCount_[w];
            }
        }
    }

    // True when each of the first six letters of the entry can be matched to a different letter
    // of the pool; a letter that the entry needs twice must be in the pool twice.
    bool CanSpell(std::string_view bytes, Encoding encoding) {
        // Six letters take at least six bytes in either encoding.
        if (bytes.size() < kAnagramKeyLength)
            return false;
        std::array<unsigned char, kAnagramKeyLength> b;
        std::memcpy(b.data(), bytes.data(), kAnagramKeyLength);
        unsigned char high = 0;
        bool star = false;
        for (unsigned char c : b) {
            high |= c;
            star |= c == '*';
        }
        if (high < 0x80 && !star) {
            // Most entries hold a letter the pool lacks altogether, which their classes show
            // at once.
            std::uint64_t classes = 0;
            for (unsigned char c : b) classes |= ClassOf(c);
            if ((classes & ~asciiClasses_) != 0)
                return false;
            // Six plain letters, the usual entry: all six counts are taken and given back
            // without a branch on any of them, so the letters of one entry do not decide the
            // path of the next. Counts are at most eighteen; one taken below zero shows in its
            // sign.
            int negative = 0;
            for (unsigned char c : b) negative |= --ascii_[c];
            for (unsigned char c : b) ++ascii_[c];
            return negative >= 0;
        }
        std::array<std::int8_t*, kAnagramKeyLength> taken;
        std::size_t matched = 0;
        bool spelt = true;
        std::size_t i = 0;
        for (std::size_t k = 0; k < kAnagramKeyLength; ++k) {
            if (i >= bytes.size()) {
                spelt = false;  // an entry shorter than six letters never matches
                break;
            }
            const auto byte = static_cast<unsigned char>(bytes[i]);
            const char32_t c = byte < 0x80 ? (++i, byte) : NextLetter(bytes, i, encoding);
            if (c == U'*') {
                if (stars_ + matched == 0) {
                    spelt = false;
                    break;
                }
                continue;  // the marker it takes is put back as a marker
            }
            std::int8_t* count = CountOf(c);
            if (count == nullptr || *count == 0) {
                spelt = false;
                break;
            }
            --*count;
            taken[matched++] = count;
        }
        for (std::size_t t = 0; t < matched; ++t) ++*taken[t];
        return spelt;
    }

  private:
    // One of 64 classes of a plain letter; upper and lower case fall in different ones.
    static std::uint64_t ClassOf(unsigned char c) { return std::uint64_t{1} << (c & 63); }

    std::int8_t* CountOf(char32_t c) {
        if (c < ascii_.size())
            return &ascii_[c];
        for (std::size_t w = 0; w < wideSize_; ++w) {
            if (wide_[w] == c)
                return &wideCount_[w];
        }
        return nullptr;
    }

    std::array<std::int8_t, 128> ascii_{};
    std::uint64_t asciiClasses_ = 0;  // the classes of the pool's plain letters
    std::array<char32_t, kPoolLength> wide_{};
    std::array<std::int8_t, kPoolLength> wideCount_{};
    std::size_t wideSize_ = 0;
    std::size_t stars_ = 0;
};

}  // namespace

void Worvane::BuildCandidateList() {
    LetterPool pool(HiddenWords[1] + HiddenWords[2] + HiddenWords[3]);
    const LexiconEntries& entries = Lexicon().Last();
    if (static_cast<std::size_t>(WordCount) > entries.size()) {
        throw LexiconError(LexiconError::Cause::PastTheEnd,
                           "the word list has fewer entries than counted");
    }
    for (int j = 1; j <= WordCount; ++j) {
        const auto entry = static_cast<std::size_t>(j - 1);
        if (!pool.CanSpell(entries.Bytes(entry), entries.encoding()))
            continue;
        // The list has room for kMaxCandidates; later matches are dropped.
        if (CandidateCount >= kMaxCandidates)
            continue;
        entries.EntryInto(entry, Candidates[static_cast<std::size_t>(CandidateCount)]);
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
        IndexCandidates();
        return;
    }
    while (CandidateCount < kMinCandidates) {
        for (int i = 0; i < matches && CandidateCount < kMaxCandidates; ++i) {
            Candidates[static_cast<std::size_t>(CandidateCount)] =
                Candidates[static_cast<std::size_t>(i)];
            ++CandidateCount;
        }
    }
    IndexCandidates();
}

// The keys are worked out once per game, so the computer's turns only look them up.
void Worvane::IndexCandidates() {
    const auto count = static_cast<std::size_t>(std::clamp<int>(CandidateCount, 0, kMaxCandidates));
    indexedCandidates_.assign(Candidates.begin(), Candidates.begin() + count);
    UsedWords.List(indexedCandidates_);
}

}  // namespace worvane

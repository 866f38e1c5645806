// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// candidates.cpp: the computer's vocabulary, every entry that can be spelt from the secret letters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "turns/turns.h"
#include "wordlist/wordlist.h"

namespace worvane {

namespace {

constexpr std::size_t kPoolLength = 18;
// An entry is spelt on its first six letters: a word of the game is six letters long.
constexpr auto kSpelt = static_cast<std::size_t>(Worvane::kRackSize);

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
        if (bytes.size() < kSpelt)
            return false;
        std::array<unsigned char, kSpelt> b;
        std::memcpy(b.data(), bytes.data(), kSpelt);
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
        std::array<std::int8_t*, kSpelt> taken;
        std::size_t matched = 0;
        bool spelt = true;
        std::size_t i = 0;
        for (std::size_t k = 0; k < kSpelt; ++k) {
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

void BuildCandidateList(Worvane& g) {
    LetterPool pool(g.HiddenWords[1] + g.HiddenWords[2] + g.HiddenWords[3]);
    const LexiconEntries& entries = CountedEntries(g, static_cast<std::size_t>(g.WordCount));
    for (int j = 1; j <= g.WordCount; ++j) {
        const auto entry = static_cast<std::size_t>(j - 1);
        if (!pool.CanSpell(entries.Bytes(entry), entries.encoding()))
            continue;
        // The list has room for kMaxCandidates; later matches are dropped.
        if (g.CandidateCount >= Worvane::kMaxCandidates)
            continue;
        entries.EntryInto(entry, g.Candidates[static_cast<std::size_t>(g.CandidateCount)]);
        ++g.CandidateCount;
    }
}

// Every pass over the same file with the same letters appends the same matches in the same
// order, so the first pass's matches are appended again instead of reading the file again. The
// search files them before they are repeated.
void FillCandidateList(Worvane& g) {
    g.CandidateCount = 0;
    BuildCandidateList(g);
    IndexCandidates(g);
    const Integer matches = g.CandidateCount;
    // With no match at all (secret words too short to spell themselves) more passes would add
    // nothing, and the list stays empty rather than looping for ever.
    if (matches == 0)
        return;
    while (g.CandidateCount < Worvane::kMinCandidates) {
        for (int i = 0; i < matches && g.CandidateCount < Worvane::kMaxCandidates; ++i) {
            g.Candidates[static_cast<std::size_t>(g.CandidateCount)] =
                g.Candidates[static_cast<std::size_t>(i)];
            ++g.CandidateCount;
        }
    }
}

}  // namespace worvane

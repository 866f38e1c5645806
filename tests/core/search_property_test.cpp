// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// search_property_test.cpp: the computer's search against the literal search on many made-up
// games: the same word played, or none, and the same scratch values left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "door/board_table.h"
#include "fake_platform.h"
#include "game_view.h"
#include "literal_search.h"
#include "state/worvane.h"
#include "turns/turns.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::U8;

// What one search came to, as the literal search shows it.
enum class Outcome {
    Played,
    // At least one in-range anagram listed before the played word was already in the used record.
    PlayedPastAPlayedAnagram,
    // Set when an anagram lay in range and the literal search still returned none; Classify does
    // not look at the used record again for it.
    NoneAllAnagramsPlayed,
    NoneAnagramOnlyPastTheRange,
    NoneNoAnagram,
    EmptyRange,
};

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a missing case. The "?" after it serves only a value outside the enumerators.
const char* Name(Outcome o) {
    switch (o) {
        case Outcome::Played:
            return "played";
        case Outcome::PlayedPastAPlayedAnagram:
            return "played past a played anagram";
        case Outcome::NoneAllAnagramsPlayed:
            return "none, every anagram in range played";
        case Outcome::NoneAnagramOnlyPastTheRange:
            return "none, anagrams only past the range";
        case Outcome::NoneNoAnagram:
            return "none, no anagram";
        case Outcome::EmptyRange:
            return "empty range";
    }
    return "?";
}

struct World {
    const char* name;
    unsigned seed;
    int games;
    int searchesPerGame;
    std::u32string_view alphabet;
    int letterSets;  // the words are rearrangements of this many sets of six letters
    int minListed, maxListed;
    bool repeatedPasses;  // a few matches listed again and again up to 300, as the set-up does
    int maxUsed;
    bool oddShapes;    // words of other lengths, and boxes empty or holding two letters
    bool plainWrites;  // candidates written over, and words played, between searches
    // Each outcome named here has to come up at least five times over all the world's searches, or
    // the test fails.
    std::vector<Outcome> mustSee;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its reports instead of
// the raw bytes of the struct.
void PrintTo(const World& w, std::ostream* os) {
    *os << w.name;
}

class Games {
  public:
    explicit Games(const World& world) : world_(world), rng_(world.seed) {}

    // A fresh game with a made-up candidate list and used record.
    void NewGame() {
        fake_ = std::make_unique<FakePlatform>();
        fake_->numberSource = [this] { return std::uniform_real_distribution<>(0, 1)(rng_); };
        game_ = std::make_unique<Worvane>(*fake_, "no-word-list-needed", BoardLayout());
        sets_.clear();
        for (int s = 0; s < world_.letterSets; ++s) sets_.push_back(Letters(6));
        Worvane& g = *game_;
        g.HiddenWords = {U"", sets_[0], sets_[Pick(sets_.size())], sets_[Pick(sets_.size())]};
        g.Check1.checked = false;
        g.Level = static_cast<Integer>(1 + Pick(6));

        std::vector<Text> listed;
        if (world_.repeatedPasses) {
            const std::size_t matches = 1 + Pick(60);
            for (std::size_t m = 0; m < matches; ++m) listed.push_back(Word());
            while (listed.size() < static_cast<std::size_t>(Worvane::kMinCandidates))
                for (std::size_t m = 0; m < matches; ++m) listed.push_back(listed[m]);
        } else {
            const auto count = world_.minListed + static_cast<int>(Pick(static_cast<std::size_t>(
                                                      world_.maxListed - world_.minListed + 1)));
            for (int i = 0; i < count; ++i) listed.push_back(Word());
        }
        listed.resize(std::min<std::size_t>(listed.size(), Worvane::kMaxCandidates));
        g.CandidateCount = static_cast<Integer>(listed.size());
        std::copy(listed.begin(), listed.end(), g.Candidates.begin());
        // Words past the list's end, which no search may reach.
        for (std::size_t i = listed.size(); i < Worvane::kMaxCandidates && Chance(0.5); ++i)
            g.Candidates[i] = Word();
        IndexCandidates(g);

        // Played words, listed ones and others, some more than once.
        const auto used = static_cast<int>(Pick(static_cast<std::size_t>(world_.maxUsed) + 1));
        for (int k = 1; k <= used; ++k)
            RecordPlayedWord(g,
                             listed.empty() || Chance(0.3) ? Word() : listed[Pick(listed.size())]);
        g.LetterKey = Word();
        g.WordToCheck = Word();
        g.WordIsUsed = Chance(0.5) ? kTrue : kFalse;
    }

    // One search with a fresh rack, first the literal one and then the game's from the same
    // state; returns what it came to.
    Outcome Search() {
        Worvane& g = *game_;
        if (world_.plainWrites)
            WriteOver();
        LayRack();
        // Whole texts moved in: GCC 12 warns falsely (-Wrestrict) on assigning the literal at -O2.
        g.MyScore.text = Text(U"0");
        g.Text9.text = Text(U" 0");
        g.List1.items.clear();
        fake_->messages.clear();

        const Text letterKey = g.LetterKey;
        const Text wordToCheck = g.WordToCheck;
        const Flag wordIsUsed = g.WordIsUsed;
        const int n = literal::SearchRange(g);
        const int expected = literal::FindComputerWord(g);
        const Text expectedKey = std::exchange(g.LetterKey, letterKey);
        const Text expectedWord = std::exchange(g.WordToCheck, wordToCheck);
        const Flag expectedUsed = std::exchange(g.WordIsUsed, wordIsUsed);
        const Outcome outcome = Classify(g, n, expected);
        const Integer usedBefore = g.UsedWordCount;

        FindComputerWord(g);

        SCOPED_TRACE(std::string("rack ") + U8(expectedKey) + ", " + Name(outcome));
        if (expected >= 0) {
            const Text word = std::as_const(g.Candidates)[static_cast<std::size_t>(expected)];
            EXPECT_EQ(g.ComputerFoundWord, kTrue);
            EXPECT_EQ(test::MessageTexts(*fake_), std::vector<std::string>{"My Word:" + U8(word)});
            if (usedBefore < Worvane::kMaxUsedWords) {
                EXPECT_EQ(g.UsedWordCount, usedBefore + 1);
                EXPECT_EQ(std::as_const(g.UsedWords)[static_cast<std::size_t>(usedBefore + 1)],
                          word);
            }
        } else {
            EXPECT_EQ(g.ComputerFoundWord, kFalse);
            EXPECT_TRUE(fake_->messages.empty());
        }
        EXPECT_EQ(U8(g.LetterKey), U8(expectedKey));
        EXPECT_EQ(U8(g.WordToCheck), U8(expectedWord));
        EXPECT_EQ(g.WordIsUsed, expectedUsed);
        return outcome;
    }

    // One computer's turn with a fresh rack and swap panel: the literal search through the
    // trial exchanges first, each made and undone, and then the game's turn from the same state.
    // Returns whether a trial found a word.
    bool Turn() {
        Worvane& g = *game_;
        LayRack();
        const Text panel = Word();
        for (int i = 1; i <= 6; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            g.SwapLetters(i).text = k < panel.size() ? Text(1, panel[k]) : Text();
        }
        fake_->messages.clear();

        const Text letterKey = g.LetterKey;
        const Text wordToCheck = g.WordToCheck;
        const Flag wordIsUsed = g.WordIsUsed;
        // The rack and the panel as the player sees them while the word found is shown.
        const auto boxes = [&g] {
            std::string shown;
            for (int i = 1; i <= 6; ++i) shown += U8(g.MyLetters(i).text) + ",";
            for (int i = 1; i <= 6; ++i) shown += U8(g.SwapLetters(i).text) + ",";
            return shown;
        };
        int expected = -1;
        std::string expectedBoxes;
        for (int i = 1; i <= 6 && expected < 0; ++i) {
            for (int j = 1; j <= 6 && expected < 0; ++j) {
                std::swap(g.MyLetters(i).text, g.SwapLetters(j).text);
                expected = literal::FindComputerWord(g);
                expectedBoxes = boxes();
                std::swap(g.MyLetters(i).text, g.SwapLetters(j).text);
            }
        }
        const Text expectedKey = std::exchange(g.LetterKey, letterKey);
        const Text expectedWord = std::exchange(g.WordToCheck, wordToCheck);
        const Flag expectedUsed = std::exchange(g.WordIsUsed, wordIsUsed);

        std::string shownBoxes;
        fake_->onMessage = [&](const test::ShownMessage& m) {
            if (m.text.starts_with(U"My Word:"))
                shownBoxes = boxes();
        };
        Command8_Click(g);
        fake_->onMessage = nullptr;

        SCOPED_TRACE(std::string("rack key ") + U8(expectedKey));
        const std::vector<std::string> shown = test::MessageTexts(*fake_);
        if (expected >= 0) {
            const Text word = std::as_const(g.Candidates)[static_cast<std::size_t>(expected)];
            EXPECT_EQ(g.ComputerFoundWord, kTrue);
            EXPECT_EQ(shown.empty() ? "" : shown.front(), "My Word:" + U8(word));
            EXPECT_EQ(shownBoxes, expectedBoxes);
        } else {
            EXPECT_EQ(g.ComputerFoundWord, kFalse);
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(U8(g.LetterKey), U8(expectedKey));
        EXPECT_EQ(U8(g.WordToCheck), U8(expectedWord));
        EXPECT_EQ(g.WordIsUsed, expectedUsed);
        return expected >= 0;
    }

  private:
    // An index from 0 to n - 1. n must be at least 1: with 0, n - 1 wraps round to the largest
    // size_t.
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Letters are drawn independently, so a set may hold the same letter several times.
    Text Letters(std::size_t length) {
        Text t;
        for (std::size_t k = 0; k < length; ++k)
            t.push_back(world_.alphabet[Pick(world_.alphabet.size())]);
        return t;
    }

    // A rearrangement of one of the letter sets, now and then cut short or made longer.
    Text Word() {
        Text w = sets_[Pick(sets_.size())];
        std::shuffle(w.begin(), w.end(), rng_);
        // In an odd-shapes world about 10% of words are cut to 0 to 5 letters and 9% grow to 7 or
        // 8. Other worlds stop at the flag and draw no number here.
        if (world_.oddShapes && Chance(0.1))
            w.resize(Pick(6));
        else if (world_.oddShapes && Chance(0.1))
            w += Letters(1 + Pick(2));
        return w;
    }

    // Mostly a rearrangement of a listed word, so that the rack has anagrams to find.
    void LayRack() {
        Worvane& g = *game_;
        Text rack = Letters(6);
        if (g.CandidateCount > 0 && Chance(0.7)) {
            const Text& w =
                std::as_const(g.Candidates)[Pick(static_cast<std::size_t>(g.CandidateCount))];
            // A listed word longer than six letters loses its tail, and then the rack is no
            // anagram of it; a shorter one leaves the last boxes empty.
            rack = w.substr(0, 6);
            std::shuffle(rack.begin(), rack.end(), rng_);
        }
        for (int i = 1; i <= 6; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            g.MyLetters(i).text = k < rack.size() ? Text(1, rack[k]) : Text();
            // About one box in twenty is emptied and nearly as many gain a letter, which makes two
            // in a filled box but only one in an empty box.
            if (world_.oddShapes && Chance(0.05))
                g.MyLetters(i).text.clear();
            else if (world_.oddShapes && Chance(0.05))
                g.MyLetters(i).text += Letters(1);
        }
    }

    void WriteOver() {
        Worvane& g = *game_;
        for (std::size_t w = Pick(4); w > 0; --w)
            g.Candidates[Pick(static_cast<std::size_t>(std::max<int>(g.CandidateCount, 1)))] =
                Word();
        // A changed list is indexed again, as the set-up indexes the list it fills.
        IndexCandidates(g);
        if (Chance(0.3))
            RecordPlayedWord(g, Word());
        if (Chance(0.2))
            g.Level = static_cast<Integer>(1 + Pick(6));
    }

    static Outcome Classify(const Worvane& g, int n, int played) {
        if (n == 0)
            return Outcome::EmptyRange;
        Text rack;
        for (int i = 1; i <= 6; ++i) rack += g.MyLetters(i).text;
        const AnagramKey key = KeyOf(rack);
        bool playedAnagramBefore = false;
        bool anagramInRange = false;
        bool anagramPastRange = false;
        for (int i = 0; i < g.CandidateCount; ++i) {
            const Text& w = std::as_const(g.Candidates)[static_cast<std::size_t>(i)];
            if (KeyOf(w) != key)
                continue;
            if (i >= n) {
                anagramPastRange = true;
                continue;
            }
            anagramInRange = true;
            if ((played < 0 || i < played) && literal::InUsedRecord(g, w))
                playedAnagramBefore = true;
        }
        if (played >= 0)
            return playedAnagramBefore ? Outcome::PlayedPastAPlayedAnagram : Outcome::Played;
        if (anagramInRange)
            return Outcome::NoneAllAnagramsPlayed;
        return anagramPastRange ? Outcome::NoneAnagramOnlyPastTheRange : Outcome::NoneNoAnagram;
    }

    // A reference, so the World must outlive this object; the test passes its own parameter, which
    // does.
    const World& world_;
    std::mt19937 rng_;
    std::vector<Text> sets_;
    std::unique_ptr<FakePlatform> fake_;
    std::unique_ptr<Worvane> game_;
};

class SearchAgainstLiteral : public ::testing::TestWithParam<World> {};

TEST_P(SearchAgainstLiteral, PlaysTheSameWordAndLeavesTheSameScratchValues) {
    const World& world = GetParam();
    Games games(world);
    // Reading an outcome that never came up gives 0, so the mustSee check at the end fails for it.
    std::map<Outcome, int> seen;
    // Both loops stop at the first failure, so the report is about one search and not the many
    // that would follow from its state.
    for (int game = 0; game < world.games && !HasFailure(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        games.NewGame();
        for (int s = 0; s < world.searchesPerGame && !HasFailure(); ++s) {
            SCOPED_TRACE("search " + std::to_string(s + 1));
            ++seen[games.Search()];
        }
    }
    std::cout << world.name << ":";
    for (const auto& [outcome, count] : seen)
        std::cout << " " << Name(outcome) << " " << count << ";";
    std::cout << "\n";
    // The made-up games must reach the paths they are there for, or the comparison shows little.
    for (const Outcome o : world.mustSee) EXPECT_GE(seen[o], 5) << Name(o);
}

class TurnAgainstLiteral : public ::testing::TestWithParam<World> {};

// The computer's turn tries 36 exchanges, each searched as if made, and makes the first that
// finds a word: the literal search through the exchanges, made and undone, plays the same.
TEST_P(TurnAgainstLiteral, PlaysTheWordOfTheFirstExchangeThatFindsOne) {
    const World& world = GetParam();
    Games games(world);
    int found = 0;
    int turns = 0;
    // A turn that finds nothing searches 36 times: a quarter of the games are plenty.
    for (int game = 0; game < world.games / 4 && !HasFailure(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        games.NewGame();
        for (int t = 0; t < world.searchesPerGame && !HasFailure(); ++t, ++turns) {
            SCOPED_TRACE("turn " + std::to_string(t + 1));
            found += games.Turn() ? 1 : 0;
        }
    }
    std::cout << world.name << ": " << found << " of " << turns << " turns found a word\n";
    EXPECT_GE(found, 5);
    EXPECT_GE(turns - found, 5);
}

// Each world makes up its games its own way; mustSee names what its searches have to reach.
const World kWorlds[] = {
    {.name = "RepeatedPassesOfFewMatches",
     .seed = 11,
     .games = 300,
     .searchesPerGame = 6,
     .alphabet = U"abcdefgh",
     .letterSets = 4,
     .minListed = 0,
     .maxListed = 0,
     .repeatedPasses = true,
     .maxUsed = 20,
     .oddShapes = false,
     .plainWrites = false,
     .mustSee = {Outcome::Played, Outcome::PlayedPastAPlayedAnagram, Outcome::NoneAllAnagramsPlayed,
                 Outcome::NoneNoAnagram}},
    {.name = "FullListOf2000",
     .seed = 12,
     .games = 60,
     .searchesPerGame = 6,
     .alphabet = U"abcdefghij",
     .letterSets = 8,
     .minListed = 2000,
     .maxListed = 2000,
     .repeatedPasses = false,
     .maxUsed = 250,
     .oddShapes = false,
     .plainWrites = false,
     .mustSee = {Outcome::Played, Outcome::PlayedPastAPlayedAnagram, Outcome::NoneNoAnagram}},
    {.name = "ShortListsAndTinyRanges",
     .seed = 13,
     .games = 400,
     .searchesPerGame = 6,
     .alphabet = U"abcdef",
     .letterSets = 3,
     .minListed = 0,
     .maxListed = 40,
     .repeatedPasses = false,
     .maxUsed = 10,
     .oddShapes = false,
     .plainWrites = false,
     .mustSee = {Outcome::Played, Outcome::EmptyRange, Outcome::NoneAnagramOnlyPastTheRange,
                 Outcome::NoneAllAnagramsPlayed}},
    {.name = "OddLengthsCasesAndBoxes",
     .seed = 14,
     .games = 160,
     .searchesPerGame = 6,
     .alphabet = U"abcABC",
     .letterSets = 5,
     .minListed = 100,
     .maxListed = 600,
     .repeatedPasses = false,
     .maxUsed = 60,
     .oddShapes = true,
     .plainWrites = false,
     .mustSee = {Outcome::Played, Outcome::PlayedPastAPlayedAnagram, Outcome::NoneNoAnagram,
                 Outcome::NoneAnagramOnlyPastTheRange}},
    {.name = "WritesBetweenSearches",
     .seed = 15,
     .games = 240,
     .searchesPerGame = 6,
     .alphabet = U"abcdefg",
     .letterSets = 5,
     .minListed = 50,
     .maxListed = 300,
     .repeatedPasses = false,
     .maxUsed = 100,
     .oddShapes = false,
     .plainWrites = true,
     .mustSee = {Outcome::Played, Outcome::PlayedPastAPlayedAnagram, Outcome::NoneAllAnagramsPlayed,
                 Outcome::NoneAnagramOnlyPastTheRange}},
};

INSTANTIATE_TEST_SUITE_P(Worlds, SearchAgainstLiteral, ::testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Worlds, TurnAgainstLiteral, ::testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worvane

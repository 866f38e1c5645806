// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// random_play_test.cpp: 150,000 random clicks, typing and answers, some queued while a handler
// lets events run, never crash the game, never hang it, never lose or make up a letter, never
// show a secret letter of another word and never leave its state out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board_snapshot.h"
#include "door/board_table.h"
#include "door/game.h"
#include "fake_platform.h"
#include "port/random_source.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::ProgramEnded;
using test::WordListFolder;

// The controls that move letters about or end the go. The player favours them, so that a
// lay-out is often under way, and often left unfinished by "Pass", when something else happens.
bool MovesLetters(const Control& c) {
    static const std::vector<std::string_view> names = {
        "Text1",    "Text2",     "SwapLetters", "Command4",  "Command5",  "Command6",
        "Command9", "Command13", "Command14",   "Command15", "Command16", "Command3"};
    return std::find(names.begin(), names.end(), c.name) != names.end();
}

// In the middle of a lay-out: "Lay Out Word" has emptied the row and letters still wait in the
// lay-out row.
bool LayingOut(const Worvane& g) {
    if (g.Command9.enabled)
        return false;
    for (int i = 1; i <= 6; ++i) {
        if (!g.Text2(i).text.empty())
            return true;
    }
    return false;
}

constexpr long long kRichScore = 1000;

// A player who clicks whatever can be clicked, types into the guess rows, answers questions at
// random and now and then clicks again while a handler lets events run, even inside a click
// queued there.
class RandomPlayer {
  public:
    // A rich player never has fewer than kRichScore points before a move, so a click on a hidden
    // secret letter always buys it, however little the player has scored.
    RandomPlayer(const std::filesystem::path& lexicon, double seed, bool rich)
        : lexicon_(lexicon), choices_(seed), rich_(rich) {
        fake_.numberSource = [this] { return gameNumbers_.Next(); };
        fake_.onMessage = [this](const ShownMessage&) {
            fake_.answers.push_back(choices_.Next() < 0.5 ? Answer::Yes : Answer::No);
        };
        fake_.onDoEvents = [this] {
            if (queuedDepth_ < kMaxQueuedDepth && choices_.Next() < 0.5) {
                ++queuedDepth_;
                ++queuedActions_;
                Act(/*queued=*/true);
                --queuedDepth_;
            }
        };
        gameNumbers_.Reseed(seed + 0.5);
        StartProgram();
    }

    // One action of the player; a "No" that ends the program starts it again.
    void Step() {
        try {
            Act(/*queued=*/false);
        } catch (const ProgramEnded&) {
            ++programsEnded_;
            StartProgram();
        }
    }

    const Worvane& game() const { return *game_; }
    int programsEnded() const { return programsEnded_; }
    // Every new game seeds the random source once.
    std::size_t gamesStarted() const { return fake_.seeds.size(); }
    int passesInALayOut() const { return passesInALayOut_; }
    long queuedActions() const { return queuedActions_; }

    // What the player last typed into the box, if the box still holds it.
    const Text* TypedInto(const Control& box) const {
        const auto found = typed_.find(&box);
        return found == typed_.end() || found->second != box.text ? nullptr : &found->second;
    }
    // Clicks on a control whose idle test held, and those of them that the front door took or
    // that changed the board or showed a message all the same.
    long idleClicks() const { return idleClicks_; }
    long idleClicksThatActed() const { return idleClicksThatActed_; }

  private:
    using ShownMessage = test::ShownMessage;

    void StartProgram() {
        typed_.clear();
        door_ = std::make_unique<Game>(fake_, lexicon_);
        game_ = &door_->State();
        door_->Load();
        door_->Resize(game_->Width, game_->Height);
    }

    // The player favours the letters, a click queued while a handler lets events run less so: it
    // lands on the secret words and "Give In" as well.
    void Act(bool queued) {
        if (rich_ && LeadingNumber(game_->YourScore.text) < kRichScore)
            game_->YourScore.text = Decimal(kRichScore);
        std::vector<Control*> reachable;
        for (Control& c : game_->board().Controls()) {
            if (Board::Reachable(c))
                reachable.push_back(&c);
        }
        // While the set-up swaps the level choice for the board, nothing can be clicked.
        if (reachable.empty())
            return;
        std::vector<Control*> favoured;
        std::copy_if(reachable.begin(), reachable.end(), std::back_inserter(favoured),
                     [](const Control* c) { return MovesLetters(*c); });
        const std::vector<Control*>& from =
            !favoured.empty() && choices_.Next() < (queued ? 0.35 : 0.7) ? favoured : reachable;
        Control& c = *from[Pick(from.size())];
        if (&c == &game_->Command13 && LayingOut(*game_))
            ++passesInALayOut_;
        if (c.kind == ControlKind::TextBox && !c.look.locked) {
            static const std::vector<Text> typed = {U"", U"a", U"e", U"s", U"t", U"ab", U" "};
            const Text& text = typed[Pick(typed.size())];
            if (door_->Type(c, text))
                typed_[&c] = text;
        } else {
            // The question the handler may ask is answered through onMessage; prime one answer
            // so the first question of a handler finds it.
            fake_.answers.push_back(choices_.Next() < 0.5 ? Answer::Yes : Answer::No);
            // What the keyboard passes by the front door turns away, in any state, and leaves
            // everything as it was.
            std::optional<test::BoardSnapshot> idleBefore;
            const std::size_t messages = fake_.messages.size();
            if (IgnoresClickNow(*game_, c))
                idleBefore.emplace(game_->board());
            const bool taken = door_->Press(c);
            if (idleBefore) {
                ++idleClicks_;
                if (taken || !idleBefore->ChangedIn(game_->board()).empty() ||
                    fake_.messages.size() != messages) {
                    ++idleClicksThatActed_;
                }
            }
        }
    }

    std::size_t Pick(std::size_t n) {
        return std::min(static_cast<std::size_t>(choices_.Next() * static_cast<double>(n)), n - 1);
    }

    std::filesystem::path lexicon_;
    FakePlatform fake_;
    RandomSource choices_;
    RandomSource gameNumbers_;
    bool rich_;
    std::unique_ptr<Game> door_;
    Worvane* game_ = nullptr;  // the door's own window object
    // A click queued in a handler may itself let events run: a "Pass" queued behind a lilac
    // click runs its own pending events.
    static constexpr int kMaxQueuedDepth = 3;
    int queuedDepth_ = 0;
    long queuedActions_ = 0;
    std::map<const Control*, Text> typed_;
    int programsEnded_ = 0;
    int passesInALayOut_ = 0;
    long idleClicks_ = 0;
    long idleClicksThatActed_ = 0;
};

// Every letter on the board, the held one included, sorted.
Text LettersInPlay(const Worvane& g) {
    Text letters = g.HeldLetter;
    for (const ControlArray* row : {&g.Text1, &g.MyLetters, &g.SwapLetters, &g.Text2}) {
        for (int i = 1; i <= 6; ++i) letters += (*row)(i).text;
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

Text SecretLetters(const Worvane& g) {
    Text letters = g.HiddenWords[1] + g.HiddenWords[2] + g.HiddenWords[3];
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The letters of `from` that `in` lacks, each as often as it lacks it.
std::size_t Missing(const Text& from, const Text& in) {
    Text missing;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(),
                        std::back_inserter(missing));
    return missing.size();
}

// How far the board is from holding exactly the eighteen secret letters.
struct LetterCount {
    std::size_t lost = 0;
    std::size_t madeUp = 0;
};

LetterCount CountLetters(const Worvane& g) {
    const Text inPlay = LettersInPlay(g);
    const Text secret = SecretLetters(g);
    return {Missing(secret, inPlay), Missing(inPlay, secret)};
}

void ExpectSound(const Worvane& g) {
    EXPECT_TRUE(g.Level >= 0 && g.Level <= 6) << g.Level;
    EXPECT_TRUE(g.HeldIndex >= 0 && g.HeldIndex <= 6) << g.HeldIndex;
    EXPECT_TRUE(g.HoldingLetter == kTrue || g.HoldingLetter == kFalse);
    // A hold names its box and keeps it empty; a letter in the hand always belongs to a hold.
    EXPECT_EQ(g.HeldIndex >= 1, g.HoldingLetter == kTrue) << g.HeldIndex;
    EXPECT_TRUE(g.HeldLetter.empty() || g.HeldIndex >= 1) << ToUtf8(g.HeldLetter);
    if (g.HeldIndex >= 1) {
        EXPECT_TRUE(g.Text1(g.HeldIndex).text.empty()) << "held box " << g.HeldIndex;
    }
    EXPECT_TRUE(g.LayoutPos >= 0 && g.LayoutPos <= 7) << g.LayoutPos;
    EXPECT_TRUE(g.ComputerSwapCount >= 0 && g.ComputerSwapCount <= 4) << g.ComputerSwapCount;
    EXPECT_TRUE(g.CandidateCount >= 0 && g.CandidateCount <= Worvane::kMaxCandidates);
    EXPECT_TRUE(g.UsedWordCount >= 0 && g.UsedWordCount <= Worvane::kMaxUsedWords);
    for (const ControlArray* row : {&g.Text1, &g.MyLetters, &g.SwapLetters, &g.Text2}) {
        for (int i = 1; i <= 6; ++i) EXPECT_LE((*row)(i).text.size(), 1u);
    }
}

// Each secret-word cell holds nothing or its own word's letter; each guess box that, or what the
// player typed into it.
void ExpectSecretLettersInPlace(const RandomPlayer& player) {
    const Worvane& g = player.game();
    const std::array<const ControlArray*, 3> cells{&g.Word1, &g.Word2, &g.Word3};
    const std::array<const ControlArray*, 3> guessRows{&g.Text6, &g.Text7, &g.Text8};
    for (std::size_t k = 0; k < 3; ++k) {
        for (int i = 1; i <= 6; ++i) {
            const Text own = Letter(g.HiddenWords[k + 1], i);
            const Control& cell = (*cells[k])(i);
            EXPECT_TRUE(cell.text.empty() || cell.text == own)
                << cell.DisplayName() << " holds \"" << ToUtf8(cell.text) << "\" of "
                << ToUtf8(g.HiddenWords[k + 1]);
            const Control& box = (*guessRows[k])(i);
            EXPECT_TRUE(box.text.empty() || box.text == own || player.TypedInto(box) != nullptr)
                << box.DisplayName() << " holds \"" << ToUtf8(box.text) << "\" of "
                << ToUtf8(g.HiddenWords[k + 1]);
        }
    }
}

// The commands of the whole random-play suite, shared out over its runs: 150,000 unless
// WORVANE_RANDOM_PLAY_COMMANDS asks for more (or fewer).
long CommandsInAll() {
    const char* asked = std::getenv("WORVANE_RANDOM_PLAY_COMMANDS");
    if (asked == nullptr || *asked == '\0')
        return 150000;
    char* end = nullptr;
    const long n = std::strtol(asked, &end, 10);
    if (*end != '\0' || n <= 0) {
        ADD_FAILURE() << "WORVANE_RANDOM_PLAY_COMMANDS must be a positive count, not " << asked;
        return 150000;
    }
    return n;
}

struct PlayCase {
    std::string name;
    std::vector<std::string> words;  // empty: the bundled word list
    double seed;
    bool rich;  // see RandomPlayer
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

// "Every word is an anagram of another": the computer plays often and soon passes 1200, so
// claims and the end of a game come up.
const std::vector<std::string> kAnagrams = {"carets", "caster", "caters", "crates", "reacts",
                                            "recast", "traces", "bright", "tropic", "listen",
                                            "silent", "tinsel", "enlist", "inlets"};

// Eight seeds for each word list, and eight for a rich player on the bundled one; each run is its
// own test, so the runs share the machine.
std::vector<PlayCase> PlayCases() {
    std::vector<PlayCase> cases;
    for (const auto& [list, words] :
         {std::pair{"bundled", std::vector<std::string>{}}, std::pair{"anagrams", kAnagrams}}) {
        for (int seed = 1; seed <= 8; ++seed) {
            cases.push_back({std::string(list) + "_" + std::to_string(seed), words,
                             static_cast<double>(seed), /*rich=*/false});
        }
    }
    for (int seed = 1; seed <= 8; ++seed) {
        cases.push_back({"rich_" + std::to_string(seed), {}, static_cast<double>(seed), true});
    }
    return cases;
}

const std::vector<PlayCase> kPlayCases = PlayCases();

class RandomPlay : public ::testing::TestWithParam<PlayCase> {
  protected:
    static void TearDownTestSuite() {
        std::cout << "random play in all: " << totalCommands_ << " commands, " << totalGames_
                  << " games, " << totalQueued_ << " queued while events ran, "
                  << totalPassesInALayOut_ << " passes in a lay-out, " << totalLost_
                  << " letters lost, " << totalMadeUp_ << " made up\n";
    }

    static inline long totalCommands_ = 0;
    static inline std::size_t totalGames_ = 0;
    static inline long totalPassesInALayOut_ = 0;
    static inline long totalQueued_ = 0;
    static inline std::size_t totalLost_ = 0;
    static inline std::size_t totalMadeUp_ = 0;
};

TEST_P(RandomPlay, NeverCrashesHangsLosesALetterOrLeavesItsRanges) {
    const PlayCase& c = GetParam();
    WordListFolder folder;
    std::filesystem::path lexicon = WORVANE_BUNDLED_LEXICON;
    if (!c.words.empty()) {
        folder.Write(c.words);
        lexicon = folder.LexiconPath();
    }
    const long steps = std::max(1L, CommandsInAll() / static_cast<long>(kPlayCases.size()));
    RandomPlayer player(lexicon, c.seed, c.rich);
    // How much of the run was spent in a game, and whether the computer played at all: the run
    // must reach the game, not just click about the level choice.
    long stepsInGame = 0;
    int computerWords = 0;
    // Letters lost or made up are counted as they go (a later deal brings them back), so the run
    // goes on and tells how many.
    LetterCount was;
    std::size_t lost = 0;
    std::size_t madeUp = 0;
    long firstWrongStep = -1;
    for (long step = 0; step < steps; ++step) {
        player.Step();
        ExpectSound(player.game());
        ExpectSecretLettersInPlace(player);
        if (::testing::Test::HasFailure()) {
            FAIL() << c.name << ", step " << step;
        }
        const LetterCount now = CountLetters(player.game());
        lost += now.lost > was.lost ? now.lost - was.lost : 0;
        madeUp += now.madeUp > was.madeUp ? now.madeUp - was.madeUp : 0;
        if ((now.lost > 0 || now.madeUp > 0) && firstWrongStep < 0)
            firstWrongStep = step;
        was = now;
        if (player.game().Frame2.visible)
            ++stepsInGame;
        computerWords = std::max<int>(computerWords, player.game().UsedWordCount);
    }
    std::cout << c.name << ": " << steps << " commands, " << player.gamesStarted() << " games, "
              << player.queuedActions() << " queued while events ran, " << player.passesInALayOut()
              << " passes in a lay-out, " << lost << " letters lost, " << madeUp << " made up\n";
    totalCommands_ += steps;
    totalGames_ += player.gamesStarted();
    totalPassesInALayOut_ += player.passesInALayOut();
    totalQueued_ += player.queuedActions();
    totalLost_ += lost;
    totalMadeUp_ += madeUp;

    EXPECT_EQ(lost, 0u) << "first at step " << firstWrongStep;
    EXPECT_EQ(madeUp, 0u) << "first at step " << firstWrongStep;
    // The run is long enough to be worth its name only if it played, passed in the middle of
    // lay-outs and ended programs.
    EXPECT_GT(stepsInGame, steps * 2 / 3);
    EXPECT_GT(computerWords, 0);
    EXPECT_GT(player.passesInALayOut(), steps / 200);
    EXPECT_GT(player.programsEnded(), 0);
    EXPECT_EQ(player.idleClicksThatActed(), 0) << "of " << player.idleClicks() << " idle clicks";
    EXPECT_GT(player.idleClicks(), steps / 100);
}

INSTANTIATE_TEST_SUITE_P(WordLists, RandomPlay, ::testing::ValuesIn(kPlayCases),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace worvane

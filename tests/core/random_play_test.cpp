// random_play_test.cpp: thousands of random clicks, typing and answers never crash the game,
// never hang it, never lose or make up a letter and never leave its state out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "port/random_source.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::ProgramEnded;
using test::WordListFolder;

// A player who clicks whatever can be clicked, types into the guess rows, answers questions at
// random and now and then clicks again while a handler lets events run.
class RandomPlayer {
  public:
    RandomPlayer(const std::filesystem::path& lexicon, double seed)
        : lexicon_(lexicon), choices_(seed) {
        fake_.numberSource = [this] { return gameNumbers_.Next(); };
        fake_.onMessage = [this](const ShownMessage&) {
            fake_.answers.push_back(choices_.Next() < 0.5 ? Answer::Yes : Answer::No);
        };
        fake_.onDoEvents = [this] {
            if (!inQueuedClick_ && choices_.Next() < 0.2) {
                inQueuedClick_ = true;
                Act();
                inQueuedClick_ = false;
            }
        };
        gameNumbers_.Reseed(seed + 0.5);
        StartProgram();
    }

    // One action of the player; a "No" that ends the program starts it again.
    void Step() {
        try {
            Act();
        } catch (const ProgramEnded&) {
            ++programsEnded_;
            StartProgram();
        }
    }

    const Worvane& game() const { return *game_; }
    int programsEnded() const { return programsEnded_; }

  private:
    using ShownMessage = test::ShownMessage;

    void StartProgram() {
        game_ = std::make_unique<Worvane>(fake_, lexicon_);
        game_->Form_Load();
        game_->Form_Resize();
    }

    void Act() {
        std::vector<Control*> reachable;
        for (Control& c : game_->board().Controls()) {
            if (Board::Reachable(c))
                reachable.push_back(&c);
        }
        // While the set-up swaps the level choice for the board, nothing can be clicked.
        if (reachable.empty())
            return;
        Control& c = *reachable[Pick(reachable.size())];
        if (c.kind == ControlKind::TextBox && !c.look.locked) {
            static const std::vector<Text> typed = {U"", U"a", U"e", U"s", U"t", U"ab", U" "};
            game_->Type(c, typed[Pick(typed.size())]);
        } else {
            // The question the handler may ask is answered through onMessage; prime one answer
            // so the first question of a handler finds it.
            fake_.answers.push_back(choices_.Next() < 0.5 ? Answer::Yes : Answer::No);
            game_->Click(c);
        }
    }

    std::size_t Pick(std::size_t n) {
        return std::min(static_cast<std::size_t>(choices_.Next() * static_cast<double>(n)), n - 1);
    }

    std::filesystem::path lexicon_;
    FakePlatform fake_;
    RandomSource choices_;
    RandomSource gameNumbers_;
    std::unique_ptr<Worvane> game_;
    bool inQueuedClick_ = false;
    int programsEnded_ = 0;
};

// Every letter on the board, the held one included, sorted: after any action these are the
// eighteen letters of the secret words, none lost and none made up.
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

void ExpectSound(const Worvane& g) {
    EXPECT_EQ(ToUtf8(LettersInPlay(g)), ToUtf8(SecretLetters(g)));
    EXPECT_TRUE(g.Level >= 0 && g.Level <= 6) << g.Level;
    EXPECT_TRUE(g.HeldIndex >= 0 && g.HeldIndex <= 6) << g.HeldIndex;
    EXPECT_TRUE(g.HoldingLetter == kTrue || g.HoldingLetter == kFalse);
    EXPECT_TRUE(g.LayoutPos >= 0 && g.LayoutPos <= 7) << g.LayoutPos;
    EXPECT_TRUE(g.ComputerSwapCount >= 0 && g.ComputerSwapCount <= 4) << g.ComputerSwapCount;
    EXPECT_TRUE(g.CandidateCount >= 0 && g.CandidateCount <= Worvane::kMaxCandidates);
    EXPECT_TRUE(g.UsedWordCount >= 0 && g.UsedWordCount <= Worvane::kMaxUsedWords);
    for (const ControlArray* row : {&g.Text1, &g.MyLetters, &g.SwapLetters, &g.Text2}) {
        for (int i = 1; i <= 6; ++i) EXPECT_LE((*row)(i).text.size(), 1u);
    }
}

struct PlayCase {
    const char* name;
    std::vector<std::string> words;  // empty: the bundled word list
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RandomPlay, NeverCrashesHangsLosesALetterOrLeavesItsRanges) {
    WordListFolder folder;
    std::filesystem::path lexicon = WORVANE_BUNDLED_LEXICON;
    if (!GetParam().words.empty()) {
        folder.Write(GetParam().words);
        lexicon = folder.LexiconPath();
    }
    for (double seed : {1.0, 2.0, 3.0}) {
        RandomPlayer player(lexicon, seed);
        // How much of the run was spent in a game, and whether the computer played at all: the
        // run must reach the game, not just click about the level choice.
        int stepsInGame = 0;
        int computerWords = 0;
        for (int step = 0; step < 1500; ++step) {
            player.Step();
            ExpectSound(player.game());
            if (player.game().Frame2.visible)
                ++stepsInGame;
            computerWords = std::max<int>(computerWords, player.game().UsedWordCount);
            if (::testing::Test::HasFailure()) {
                FAIL() << "seed " << seed << ", step " << step;
            }
        }
        EXPECT_GT(stepsInGame, 1000) << "seed " << seed;
        EXPECT_GT(computerWords, 0) << "seed " << seed;
        EXPECT_GT(player.programsEnded(), 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WordLists, RandomPlay,
    ::testing::Values(PlayCase{"bundled", {}},
                      // Every word is an anagram of another: the computer plays often and soon
                      // passes 1200, so claims and the end of a game come up.
                      PlayCase{
                          "anagrams",
                          {"carets", "caster", "caters", "crates", "reacts", "recast", "traces",
                           "bright", "tropic", "listen", "silent", "tinsel", "enlist", "inlets"}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// turns_test.cpp: ending the player's go (submit, pass, jumble) and the computer's turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "board_snapshot.h"
#include "case_names.h"
#include "turns_fixture.h"

namespace worvane::test {
namespace {

// The computer's turn after the fixture's plain deal: no candidates, so no word; then it
// exchanges its first letter with the panel's first (c for m).
std::vector<double> QuietComputerTurn() {
    // Three numbers in the order the turn asks for them: the coin, the computer's box, the lilac
    // box. The coin is drawn even when the swap count leaves it nothing to decide, so leaving it
    // out would shift the two box numbers by one place.
    return {Coin(0), Box(1), Box(1)};
}

// A test name and the six boxes of the yellow row, with an underscore for an empty box.
// IncompleteWord and WordNotInTheList share it.
struct RowCase {
    const char* name;
    const char* row;
};

class IncompleteWord : public MidGame, public ::testing::WithParamInterface<RowCase> {};

TEST_P(IncompleteWord, IsRefusedAndTheGoGoesOn) {
    Lay(game.Text1, GetParam().row);
    const BoardSnapshot before(game.board());

    Command3_Click(game);

    // ASSERT stops the test unless exactly this one message was shown, which the reads of
    // messages[0] below depend on.
    ASSERT_EQ(MessageTexts(fake), std::vector<std::string>{"You can't submit an incomplete word"});
    EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    // No events run and no numbers drawn: the refusal comes before the go is handed over, so
    // neither a deal nor the computer's turn has begun.
    EXPECT_EQ(fake.doEventsCount, 0);
    EXPECT_EQ(fake.numbersDrawn, 0u);
}

// A box is empty while a letter is held or a lay-out is unfinished; the message comes once.
INSTANTIATE_TEST_SUITE_P(Rows, IncompleteWord,
                         ::testing::Values(RowCase{"FirstBoxEmpty", "_risky"},
                                           RowCase{"MiddleBoxEmpty", "fri_ky"},
                                           RowCase{"LastBoxEmpty", "frisk_"},
                                           RowCase{"SeveralBoxesEmpty", "f_i_k_"},
                                           RowCase{"AllBoxesEmpty", "______"}),
                         test::CaseName());

struct UsedCase {
    int entry;  // where the computer's word stands in UsedWords
    bool refused;
};

// GoogleTest calls this to print the parameter; without it a failing case would show the struct as
// raw bytes.
void PrintTo(const UsedCase& c, std::ostream* os) {
    *os << "entry " << c.entry;
}

class WordPlayedByTheComputer : public MidGame, public ::testing::WithParamInterface<UsedCase> {};

// Only entries 0 to 50 of the computer's record are looked at.
TEST_P(WordPlayedByTheComputer, IsRefusedAmongTheFirstFiftyEntries) {
    const UsedCase& c = GetParam();
    Lay(game.Text1, "lowest");
    // Entries are filled from 1 upwards, so entry - 1 fillers put lowest exactly at entry. For 51
    // the loop writes zither to entries 1 to 50 and the next line writes lowest to 51; for 1 it
    // writes none.
    for (int k = 1; k < c.entry; ++k) RecordPlayedWord(game, U"zither");
    RecordPlayedWord(game, U"lowest");
    const BoardSnapshot before(game.board());
    // A refused word draws no numbers. An accepted one needs a deal first and then the computer's
    // turn.
    if (!c.refused)
        fake.Script(Join({PlainDeal(), QuietComputerTurn()}));

    Command3_Click(game);

    ASSERT_FALSE(fake.messages.empty());
    if (c.refused) {
        EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"Word Has Been Used"});
        EXPECT_TRUE(before.ChangedIn(game.board()).empty());
        EXPECT_EQ(fake.doEventsCount, 0);
    } else {
        EXPECT_EQ(U8(fake.messages[0].text), "Word Accepted");
        EXPECT_EQ(U8(game.YourScore.text), "50");
    }
}

// 50 and 51 sit on either side of the limit; 1 is the first entry that RecordPlayedWord fills.
INSTANTIATE_TEST_SUITE_P(Entries, WordPlayedByTheComputer,
                         ::testing::Values(UsedCase{1, true}, UsedCase{50, true},
                                           UsedCase{51, false}),
                         [](const auto& info) {
                             // GoogleTest needs a unique suffix of letters, digits and underscores
                             // for each case, here Entry1, Entry50 and Entry51.
                             return "Entry" + std::to_string(info.param.entry);
                         });

// Scores and bonuses are the texts of their boxes, compared character by character. The bonus
// written back carries a leading space and the score has none, so the space in newBonus matters.
// listBefore need not agree with bonus, because the two are used at different steps.
struct ScoringCase {
    const char* name;
    const char* score;
    const char* bonus;
    std::vector<Text> listBefore;
    const char* newScore;
    const char* newBonus;
};

class AcceptedWord : public MidGame, public ::testing::WithParamInterface<ScoringCase> {};

// 50 plus the bonus shown; the bonus then becomes 10 for every word in the list.
TEST_P(AcceptedWord, ScoresListsReDealsAndHandsOver) {
    const ScoringCase& c = GetParam();
    Lay(game.Text1, "lowest");
    game.YourScore.text = FromUtf8(c.score);
    game.Text9.text = FromUtf8(c.bonus);
    game.List1.items = c.listBefore;
    fake.Script(Join({PlainDeal(), QuietComputerTurn()}));
    std::string scoreAtMessage;
    // Runs while the message is being shown, so it keeps the score of that moment; after the
    // handler returns only the final score can be seen.
    fake.onMessage = [&](const ShownMessage&) { scoreAtMessage = U8(game.YourScore.text); };

    Command3_Click(game);

    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"Word Accepted"});
    EXPECT_EQ(scoreAtMessage, c.score) << "scored after the message";
    EXPECT_EQ(U8(game.YourScore.text), c.newScore);
    EXPECT_EQ(U8(game.Text9.text), c.newBonus);
    // The word goes to the end of the list even if it is there already: in ThePlayersOwnWordAgain
    // the list ends up as lowest, lowest and the bonus as 2 * 10 = 20.
    std::vector<Text> list = c.listBefore;
    list.push_back(U"lowest");
    EXPECT_EQ(game.List1.items, list);
    EXPECT_EQ(game.UsedWordCount, 0) << "the player's words are not the computer's record";
    // Dealt anew, then the computer exchanged c for m.
    EXPECT_EQ(Row(game.Text1), "frisky");
    EXPECT_EQ(Row(game.MyLetters), "mobalt");
    EXPECT_EQ(Row(game.SwapLetters), "cellow");
    EXPECT_TRUE(game.Label5.visible);
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// Traced for BonusReadFromItsBox: 100 + 50 + 40 = 190, then two words in the list make the bonus
// 20. A debt is added to like any score, -50 + 50 + 10 = 10. 32760 + 50 = 32810 lies above 32767,
// the largest signed 16-bit number, so the sum needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Scores, AcceptedWord,
    ::testing::Values(ScoringCase{"FirstWordOfAGame", "0", "0", {}, "50", " 10"},
                      ScoringCase{
                          "AfterTwoWords", "150", " 20", {U"cobalt", U"mellow"}, "220", " 30"},
                      // The box is read as shown, and the new bonus counted from the list.
                      ScoringCase{"BonusReadFromItsBox", "100", " 40", {U"cobalt"}, "190", " 20"},
                      ScoringCase{"FromADebt", "-50", " 10", {U"owlets"}, "10", " 20"},
                      // Only the computer's words are refused; the player's own may come again.
                      ScoringCase{"ThePlayersOwnWordAgain", "60", " 10", {U"lowest"}, "120", " 20"},
                      ScoringCase{"PastSixteenBits", "32760", "0", {}, "32810", " 10"}),
    test::CaseName());

class WordNotInTheList : public MidGame, public ::testing::WithParamInterface<RowCase> {};

// The go is lost: "+" is enabled and the computer plays; nothing else is touched first.
TEST_P(WordNotInTheList, CostsTheGoAndNothingElse) {
    const char* const row = GetParam().row;
    Lay(game.Text1, row);
    // Off beforehand, so that switching it on shows up as a change in the snapshot comparison.
    game.Command16.enabled = false;
    game.YourScore.text = U"60";
    game.Text9.text = U" 10";
    game.List1.items = {U"cobalt"};
    const BoardSnapshot before(game.board());
    std::vector<std::string> changedByTheComputersFirstDraw;
    // The hook runs before the count of drawn numbers goes up, so numbersDrawn is 0 just on the
    // first draw. That moment lies before the computer has moved any letter, which separates the
    // cost of the wrong word from the effects of the computer's turn.
    fake.onRandom = [&] {
        if (fake.numbersDrawn == 0)
            changedByTheComputersFirstDraw = before.ChangedIn(game.board());
    };
    fake.Script(QuietComputerTurn());

    Command3_Click(game);

    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"Word Not In DataBase"});
    // Label5 is in the list because it is hidden while the computer plays. The extra parentheses
    // keep the macro from splitting the braces at the comma.
    EXPECT_EQ(changedByTheComputersFirstDraw, (std::vector<std::string>{"Command16", "Label5"}));
    EXPECT_TRUE(game.Command16.enabled);
    EXPECT_EQ(U8(game.YourScore.text), "60");
    EXPECT_EQ(U8(game.Text9.text), " 10");
    EXPECT_EQ(game.List1.items, std::vector<Text>{U"cobalt"});
    EXPECT_EQ(Row(game.Text1), row) << "not dealt anew";
    EXPECT_EQ(Row(game.MyLetters), "mobalt") << "the computer had its go";
    EXPECT_TRUE(game.Label5.visible);
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// tlowes has the very letters of lowest, so having the right letters is not enough; Lowest differs
// from the listed word in one capital.
INSTANTIATE_TEST_SUITE_P(Words, WordNotInTheList,
                         ::testing::Values(RowCase{"NotAWord", "tlowes"},
                                           RowCase{"LetterCaseCounts", "Lowest"}),
                         test::CaseName());

// A list that cannot be read is kept apart from a word that is not in it: the message is another
// one, "+" stays off and the computer gets no turn.
TEST_F(MidGame, WithoutTheWordListTheGoIsKept) {
    std::filesystem::remove(folder.LexiconPath());
    Lay(game.Text1, "lowest");
    game.Command16.enabled = false;
    const BoardSnapshot before(game.board());

    Command3_Click(game);

    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{U8(game.MissingLexiconMessage())});
    EXPECT_TRUE(game.Label5.visible);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    EXPECT_EQ(fake.numbersDrawn, 0u) << "the computer did not play";
}

// The handler is a plain function pointer, so a single test body can press each of the three
// buttons. numbers holds what the button's deal, if it has one, and the computer's turn will draw.
struct GoEndingCase {
    const char* name;
    void (*handler)(Worvane&);
    std::vector<double> numbers;
};

class EndingTheGo : public MidGame, public ::testing::WithParamInterface<GoEndingCase> {};

// YOUR GO leaves the screen before anything else happens, and is back when the click returns.
TEST_P(EndingTheGo, HidesYourGoBeforeTheEventsRunAndShowsItAfter) {
    const GoEndingCase& c = GetParam();
    Lay(game.Text1, "lowest");
    fake.Script(c.numbers);
    // Counted because the checks inside the hook would be skipped unnoticed if the hook never ran.
    int runs = 0;
    fake.onDoEvents = [&] {
        ++runs;
        EXPECT_FALSE(game.Label5.visible);
        EXPECT_TRUE(fake.messages.empty());
        // The deal and the computer's turn both draw numbers, so a count of 0 here places the
        // event run before either of them.
        EXPECT_EQ(fake.numbersDrawn, 0u);
    };

    c.handler(game);

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(game.Label5.visible);
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EndingTheGo,
                         ::testing::Values(GoEndingCase{"SubmitWord", &Command3_Click,
                                                        Join({PlainDeal(), QuietComputerTurn()})},
                                           GoEndingCase{"Pass", &Command13_Click,
                                                        QuietComputerTurn()},
                                           GoEndingCase{"Jumble", &Command14_Click,
                                                        Join({PlainDeal(), QuietComputerTurn()})}),
                         test::CaseName());

struct PassCase {
    const char* name;
    void (*handler)(Worvane&);
    std::vector<double> numbers;
    const char* yellowAfter;
    const char* layOutRowAfter;
};

class PassOrJumble : public MidGame, public ::testing::WithParamInterface<PassCase> {};

// Pressed half-way through a lay-out: afterwards every rearranging control works again.
TEST_P(PassOrJumble, ScoresNothingAndFreesRearranging) {
    const PassCase& c = GetParam();
    // Two letters of frisky are laid in the yellow row and the other four still wait in Text2.
    // LayoutPos 3 goes with that, the third box being the first empty one.
    Lay(game.Text1, "fr____");
    Lay(game.Text2, "__isky");
    game.LayoutPos = 3;
    // These controls and the six yellow boxes are switched off by hand, so the handler has to
    // switch each of them on again for the checks below to pass.
    for (Control* button :
         {&game.Command16, &game.Command9, &game.Command4, &game.Command5, &game.Command6}) {
        button->enabled = false;
    }
    for (int i = 1; i <= 6; ++i) game.Text1(i).enabled = false;
    game.YourScore.text = U"60";
    game.Text9.text = U" 10";
    game.List1.items = {U"cobalt"};
    fake.Script(c.numbers);

    c.handler(game);

    EXPECT_EQ(Row(game.Text1), c.yellowAfter);
    EXPECT_EQ(Row(game.Text2), c.layOutRowAfter);
    EXPECT_EQ(game.LayoutPos, 3) << "the lay-out can be carried on";
    for (const Control* button :
         {&game.Command16, &game.Command9, &game.Command4, &game.Command5, &game.Command6}) {
        EXPECT_TRUE(button->enabled) << button->name;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(game.Text1(i).enabled) << i;
    EXPECT_EQ(Row(game.MyLetters), "mobalt") << "the computer had its go";
    EXPECT_EQ(U8(game.YourScore.text), "60");
    EXPECT_EQ(U8(game.Text9.text), " 10");
    EXPECT_EQ(game.List1.items, std::vector<Text>{U"cobalt"});
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// After a pass both rows still hold the half-done lay-out. A jumble deals frisky back into the
// yellow row and empties Text2, so no letter is in two places.
INSTANTIATE_TEST_SUITE_P(Buttons, PassOrJumble,
                         ::testing::Values(PassCase{"PassKeepsTheLetters", &Command13_Click,
                                                    QuietComputerTurn(), "fr____", "__isky"},
                                           PassCase{"JumbleDealsThemAnew", &Command14_Click,
                                                    Join({PlainDeal(), QuietComputerTurn()}),
                                                    "frisky", "______"}),
                         test::CaseName());

struct TrialCase {
    int mine;  // the computer's box
    int swap;  // the lilac box
};

void PrintTo(const TrialCase& c, std::ostream* os) {
    *os << "(" << c.mine << ", " << c.swap << ")";
}

class TrialExchange : public MidGame, public ::testing::WithParamInterface<TrialCase> {};

// Only exchanging the computer's box i with lilac box j spells lowest: the q at i must go, and
// only lilac box j holds the letter it needs.
TEST_P(TrialExchange, PlaysAWordOnlyOneExchangeMakes) {
    // Worked for mine = 4, swap = 2: the e of lowest becomes q, giving the rack lowqst, and the e
    // goes into the panel abcdfg at box 2, giving aecdfg. After the exchange the panel reads
    // aqcdfg. The panel's other letters do not occur in lowest, so no other exchange can complete
    // the word. Box numbers start at 1 and string positions at 0, hence the - 1.
    const TrialCase& c = GetParam();
    const std::string word = "lowest";
    std::string rack = word;
    rack[static_cast<std::size_t>(c.mine - 1)] = 'q';
    std::string panel = "abcdfg";
    panel[static_cast<std::size_t>(c.swap - 1)] = word[static_cast<std::size_t>(c.mine - 1)];
    std::string panelAtWord = panel;
    panelAtWord[static_cast<std::size_t>(c.swap - 1)] = 'q';
    Lay(game.MyLetters, rack);
    Lay(game.SwapLetters, panel);
    SetCandidates({"lowest"});
    // All off, so the ones found on at the message show how far the trials had come.
    SetSwapBoxesEnabled(false);
    game.Check1.checked = true;
    // Only a deal, with no coin or box numbers: a word found in the trials ends the turn before
    // the random exchange.
    fake.Script(PlainDeal());
    std::string rackAtWord;
    std::string panelShownAtWord;
    std::string enabledAtWord;
    fake.onMessage = [&](const ShownMessage& m) {
        // The deal that follows the word brings a second message, Letters Jumbled, when the rows
        // have already changed; it must not overwrite what was captured.
        if (U8(m.text) != "My Word:lowest")
            return;
        rackAtWord = Row(game.MyLetters);
        panelShownAtWord = Row(game.SwapLetters);
        for (int i = 1; i <= 6; ++i) enabledAtWord += game.SwapLetters(i).enabled ? "y" : "n";
    };

    Command8_Click(game);

    // Earlier trials were undone; the lilac boxes up to the computer's box i are enabled.
    EXPECT_EQ(rackAtWord, word);
    EXPECT_EQ(panelShownAtWord, panelAtWord);
    // For mine = 4 this is yyyynn, whatever swap is: the boxes are switched on as the trials move
    // to the next computer's box.
    EXPECT_EQ(enabledAtWord, std::string(static_cast<std::size_t>(c.mine), 'y') +
                                 std::string(static_cast<std::size_t>(6 - c.mine), 'n'));
    // No swap message: the word ends the turn, after the deal it brings.
    EXPECT_EQ(MessageTexts(fake), (std::vector<std::string>{"My Word:lowest", "Letters Jumbled"}));
    EXPECT_EQ(game.ComputerFoundWord, kTrue);
    EXPECT_EQ(Row(game.MyLetters), "cobalt");
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// With the computer's box in the outer loop and the lilac box in the inner one, (1, 1) is the
// first of the 36 trials, (1, 6) the sixth, (4, 2) the twentieth, (6, 1) the thirty-first and (6,
// 6) the last.
INSTANTIATE_TEST_SUITE_P(Trials, TrialExchange,
                         ::testing::Values(TrialCase{1, 1}, TrialCase{1, 6}, TrialCase{4, 2},
                                           TrialCase{6, 1}, TrialCase{6, 6}),
                         [](const auto& info) {
                             return "Box" + std::to_string(info.param.mine) + "WithLilac" +
                                    std::to_string(info.param.swap);
                         });

// bowelt gives lowest at trial (1, 3) and bowels at (6, 3): the trial order decides, not the
// candidates' order.
TEST_F(MidGame, TheFirstTrialThatSpellsAWordWins) {
    Lay(game.MyLetters, "bowelt");
    Lay(game.SwapLetters, "acsdfg");
    // bowels stands first here, so a search that went through the candidates before the trials
    // would play it and fail the test.
    SetCandidates({"bowels", "lowest"});
    fake.Script(PlainDeal());

    Command8_Click(game);

    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"My Word:lowest"});
}

// Every trial changes the rack unless the two letters are equal.
TEST_F(MidGame, TheRackAsItStandsIsNeverSearched) {
    // None of the panel's letters occurs in lowest, so each of the 36 trials takes a needed letter
    // away and the word on the rack is missed.
    Lay(game.MyLetters, "lowest");
    Lay(game.SwapLetters, "abcdfg");
    SetCandidates({"lowest"});
    fake.Script({Coin(0), Box(1), Box(1)});

    Command8_Click(game);

    EXPECT_EQ(game.ComputerFoundWord, kFalse);
    EXPECT_EQ(Row(game.MyLetters), "aowest");
    EXPECT_TRUE(game.List1.items.empty());
}

TEST_F(MidGame, ATrialWithTwoEqualLettersSearchesTheRackAsItStands) {
    Lay(game.MyLetters, "lowest");
    Lay(game.SwapLetters, "abwdfg");  // the w of lilac box 3 meets the w of box 3
    SetCandidates({"lowest"});
    fake.Script(PlainDeal());

    Command8_Click(game);

    // Trial (3, 3) swaps w for w, so the rack still reads lowest when it is searched.
    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"My Word:lowest"});
}

struct SwapCountCase {
    int before;
    int r;
    bool jumbles;
    int after;
};

void PrintTo(const SwapCountCase& c, std::ostream* os) {
    *os << "count " << c.before << ", r = " << c.r;
}

class ComputerSwapCount : public MidGame, public ::testing::WithParamInterface<SwapCountCase> {};

// Without a word the computer exchanges a random pair; on the fourth such turn since the deal
// it jumbles instead when the coin says so.
TEST_P(ComputerSwapCount, DecidesBetweenAnExchangeAndAJumble) {
    const SwapCountCase& c = GetParam();
    game.ComputerSwapCount = static_cast<Integer>(c.before);
    game.Check1.checked = true;
    // The coin comes first in either branch. After it a jumble draws a whole deal and an exchange
    // draws two box numbers.
    fake.Script({Coin(c.r)});
    fake.Script(c.jumbles ? ReversedDeal() : std::vector<double>{Box(1), Box(1)});

    Command8_Click(game);

    EXPECT_EQ(game.ComputerSwapCount, c.after);
    if (c.jumbles) {
        EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"Letters Jumbled"});
        EXPECT_EQ(Row(game.MyLetters), "wollem");
        EXPECT_EQ(Row(game.SwapLetters), "tlaboc");
    } else {
        EXPECT_EQ(MessageTexts(fake),
                  std::vector<std::string>{"I have Swapped a Letter : c for the:-m"});
        EXPECT_EQ(Row(game.MyLetters), "mobalt");
        EXPECT_EQ(Row(game.SwapLetters), "cellow");
    }
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// The coin matters only from a count of 3: with 1 the computer jumbles and the count returns to 0,
// with 0 it exchanges and the count becomes 4. From 4 the count starts again at 1 for either coin.
INSTANTIATE_TEST_SUITE_P(
    Counts, ComputerSwapCount,
    ::testing::Values(SwapCountCase{0, 0, false, 1}, SwapCountCase{0, 1, false, 1},
                      SwapCountCase{1, 0, false, 2}, SwapCountCase{2, 1, false, 3},
                      SwapCountCase{3, 1, true, 0}, SwapCountCase{3, 0, false, 4},
                      SwapCountCase{4, 0, false, 1}, SwapCountCase{4, 1, false, 1}),
    [](const auto& info) {
        return "From" + std::to_string(info.param.before) + "Coin" + std::to_string(info.param.r);
    });

struct RedrawCase {
    const char* name;
    const char* rack;
    const char* panel;
    std::vector<double> boxes;  // the draws after the coin: computer's box, lilac box, ...
    const char* rackAfter;
    const char* panelAfter;
    const char* message;
};

class RandomExchange : public MidGame, public ::testing::WithParamInterface<RedrawCase> {};

// Both boxes are drawn again, computer's first, for as long as their letters are equal.
TEST_P(RandomExchange, NeverSwapsTwoEqualLetters) {
    const RedrawCase& c = GetParam();
    Lay(game.MyLetters, c.rack);
    Lay(game.SwapLetters, c.panel);
    game.Check1.checked = true;
    fake.Script({Coin(0)});
    fake.Script(c.boxes);

    Command8_Click(game);

    EXPECT_EQ(Row(game.MyLetters), c.rackAfter);
    EXPECT_EQ(Row(game.SwapLetters), c.panelAfter);
    EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{c.message});
    // All the numbers must be gone: the first case uses three pairs, two rejected and one played,
    // so stopping at an earlier pair would leave some over.
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// The message names the letter given away first and the letter taken second. C and c have
// different codes, so the first pair drawn is already good.
INSTANTIATE_TEST_SUITE_P(Draws, RandomExchange,
                         ::testing::Values(
                             // (1,1) c = c and (2,2) o = o are drawn again; (4,3) gives a for x.
                             RedrawCase{"EqualLettersAreDrawnAgain",
                                        "cobalt",
                                        "coxyzw",
                                        {Box(1), Box(1), Box(2), Box(2), Box(4), Box(3)},
                                        "cobxlt",
                                        "coayzw",
                                        "I have Swapped a Letter : a for the:-x"},
                             RedrawCase{"ACapitalIsNotItsSmallLetter",
                                        "Cobalt",
                                        "cmello",
                                        {Box(1), Box(1)},
                                        "cobalt",
                                        "Cmello",
                                        "I have Swapped a Letter : C for the:-c"}),
                         test::CaseName());

class ShowResponses : public MidGame, public ::testing::WithParamInterface<bool> {};

// The exchange itself is the same in both cases; the tick only decides about the message.
TEST_P(ShowResponses, DecidesWhetherTheRandomExchangeIsAnnounced) {
    game.Check1.checked = GetParam();
    fake.Script(QuietComputerTurn());

    Command8_Click(game);

    EXPECT_EQ(Row(game.MyLetters), "mobalt");
    if (GetParam()) {
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(U8(fake.messages[0].text), "I have Swapped a Letter : c for the:-m");
        EXPECT_EQ(U8(fake.messages[0].title), "Computer Swap");
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    } else {
        EXPECT_TRUE(fake.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ticked, ShowResponses, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ticked" : "Unticked"; });

// Twelve equal letters leave nothing to exchange: the turn ends quietly after the coin.
TEST_F(MidGame, WithNothingToExchangeTheComputerLetsTheTurnPass) {
    // Drawing again while the letters are equal could never end here, so this case has to be
    // recognised before any box is drawn.
    Lay(game.MyLetters, "aaaaaa");
    Lay(game.SwapLetters, "aaaaaa");
    game.Check1.checked = true;
    game.ComputerSwapCount = 1;
    fake.Script({Coin(0)});

    Command8_Click(game);

    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(Row(game.MyLetters), "aaaaaa");
    EXPECT_EQ(fake.numbersDrawn, 1u);
    EXPECT_TRUE(game.Label5.visible);
}

// swapCount is the count before the turn; only the Jumble case sets it to 3, where the coin may
// call for a deal.
struct PathCase {
    const char* name;
    const char* rack;
    const char* panel;
    int swapCount;
    std::vector<double> numbers;
};

class EveryWayATurnEnds : public MidGame, public ::testing::WithParamInterface<PathCase> {};

TEST_P(EveryWayATurnEnds, LeavesLilacBoxesPlusAndYourGoOn) {
    const PathCase& c = GetParam();
    Lay(game.MyLetters, c.rack);
    Lay(game.SwapLetters, c.panel);
    SetCandidates({"lowest"});
    game.ComputerSwapCount = static_cast<Integer>(c.swapCount);
    // The lilac boxes and "+" start switched off, so each path has to switch them on itself for
    // the checks to pass.
    SetSwapBoxesEnabled(false);
    game.Command16.enabled = false;
    game.Check1.checked = true;
    fake.Script(c.numbers);
    int hiddenWhileWorking = 0;
    // Adds 1 for each draw or message that finds YOUR GO hidden.
    const auto watch = [&] { hiddenWhileWorking += game.Label5.visible ? 0 : 1; };
    fake.onRandom = watch;
    fake.onMessage = [&](const ShownMessage&) { watch(); };

    Command8_Click(game);

    EXPECT_TRUE(AllSwapBoxesEnabled());
    EXPECT_TRUE(game.Command16.enabled);
    EXPECT_TRUE(game.Label5.visible);
    // If the label showed at even one draw or message, the sum would fall short. In the
    // RandomExchange case there are three draws and one message, so it must be 4.
    EXPECT_EQ(hiddenWhileWorking, static_cast<int>(fake.numbersDrawn + fake.messages.size()))
        << "YOUR GO showed while the computer was still at work";
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// (1, 1) swaps q for l and (6, 6) swaps q for t, the first and the last trial. cobalt and mellow
// are more than one exchange away from lowest, so those cases reach the coin.
INSTANTIATE_TEST_SUITE_P(
    Paths, EveryWayATurnEnds,
    ::testing::Values(PathCase{"WordAtTheFirstTrial", "qowest", "lbcdfg", 0, PlainDeal()},
                      PathCase{"WordAtTheLastTrial", "lowesq", "abcdft", 0, PlainDeal()},
                      PathCase{"RandomExchange", "cobalt", "mellow", 0, QuietComputerTurn()},
                      PathCase{"Jumble", "cobalt", "mellow", 3, Join({{Coin(1)}, PlainDeal()})},
                      PathCase{"NothingToExchange", "aaaaaa", "aaaaaa", 0, {Coin(0)}}),
    test::CaseName());

}  // namespace
}  // namespace worvane::test

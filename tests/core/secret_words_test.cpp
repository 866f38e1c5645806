// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// secret_words_test.cpp: buying letters, guessing the three words, the end of a game, giving in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "board_snapshot.h"
#include "case_names.h"
#include "game_fixture.h"
#include "game_view.h"
#include "secretwords/secretwords.h"

namespace worvane::test {
namespace {

// Drives the buying of letters, the guess at the three secret words and the resignation on a board
// already in play, through the click handlers or a press at the door. A test sets scores and guess
// boxes, scripts an answer for the yes/no questions ahead, and takes a board snapshot last, so
// that only the handler's own work shows as a change. The handler then runs against the fake
// platform, which records its messages and random draws. Names of changed controls are sorted on
// both sides before they are compared, so the order in which a handler touches controls does not
// matter.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A level-3 game in progress with the secret words cobalt, frisky and mellow: letters 1 and 4
// given in the cells and the guess rows, the game frames up, the level choice away.
class SecretWords : public CobaltFriskyMellow {
  protected:
    // The base set-up has to come first, as the steps after it write to the game it makes. The
    // list entry and Text9 are given contents so that a handler that clears them by mistake shows
    // up in a snapshot; the test of a restart after resigning also needs the list to hold
    // something that can be cleared.
    void SetUp() override {
        CobaltFriskyMellow::SetUp();
        test::ShowGameInProgress(game);
        game.List1.items = {U"lowest"};
        game.Text9.text = U" 10";
    }

    // Lays one character in each box of the three guess rows, for words 1, 2 and 3 in that order.
    // An underscore stands for an empty box, so texts such as a blank or two letters in one box
    // have to be written to the box directly afterwards.
    void TypeGuess(const std::string& row1, const std::string& row2, const std::string& row3) {
        Lay(game.Text6, row1);
        Lay(game.Text7, row2);
        Lay(game.Text8, row3);
    }
};

// For a refused purchase scoreAfter equals score, since a refusal takes nothing.
struct PriceCase {
    const char* score;
    bool sold;
    const char* scoreAfter;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << "score " << c.score;
}

class BuyingALetter : public SecretWords, public ::testing::WithParamInterface<PriceCase> {};

// A hidden letter costs 100 points; with fewer the purchase is refused and nothing changes.
TEST_P(BuyingALetter, CostsAHundredPoints) {
    // The score is written before the snapshot; otherwise YourScore would be listed as changed
    // even when the purchase is refused.
    const PriceCase& c = GetParam();
    game.YourScore.text = FromUtf8(c.score);
    const BoardSnapshot before(game.board());

    door.Press(game.Word2(3));

    EXPECT_EQ(U8(game.YourScore.text), c.scoreAfter);
    if (c.sold) {
        EXPECT_TRUE(fake.messages.empty());
        // The third letter of frisky is i, so the cells go from f__s__ to f_is__, and the guess
        // row gets the same letter.
        EXPECT_EQ(Row(game.Word2), "f_is__");
        EXPECT_EQ(Row(game.Text7), "f_is__");
        EXPECT_EQ(Sorted(before.ChangedIn(game.board())),
                  Sorted({"Word2(3)", "Text7(3)", "YourScore"}));
    } else {
        // Has to be an ASSERT: the lines below index the first message, which would not exist if
        // none was shown.
        ASSERT_EQ(MessageTexts(fake), std::vector<std::string>{"You can't buy letters"});
        EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
        EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
        EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    }
}

// 100 and 99 stand on either side of the limit: 100 - 100 leaves 0 and is allowed, while 99 is
// refused. The negative score must be refused too, and must not be mistaken for a large number.
INSTANTIATE_TEST_SUITE_P(Scores, BuyingALetter,
                         ::testing::Values(PriceCase{"100", true, "0"},
                                           PriceCase{"150", true, "50"},
                                           PriceCase{"2500", true, "2400"},
                                           PriceCase{"99", false, "99"}, PriceCase{"0", false, "0"},
                                           PriceCase{"-50", false, "-50"}),
                         [](const auto& info) {
                             // A test name may not hold a minus sign, so -50 becomes ScoreMinus50.
                             const std::string score = info.param.score;
                             return "Score" + (score[0] == '-' ? "Minus" + score.substr(1) : score);
                         });

// Letters given at the start, or bought already, cannot be bought again, whatever the score.
TEST_F(SecretWords, AShownLetterIsNotForSale) {
    game.Word3(2).text = U"e";  // bought earlier
    // 50 is too little for a letter and 500 is enough. With 50 the refusal message must stay away
    // as well, so whether the letter is already shown has to be settled before the price is looked
    // at.
    for (const char* score : {"50", "500"}) {
        game.YourScore.text = FromUtf8(score);
        for (Control* cell : {&game.Word1(1), &game.Word1(4), &game.Word3(2)}) {
            SCOPED_TRACE(std::string(score) + " points, " + cell->DisplayName());
            const BoardSnapshot before(game.board());
            door.Press(*cell);
            EXPECT_TRUE(before.ChangedIn(game.board()).empty());
            EXPECT_TRUE(fake.messages.empty());
        }
    }
}

TEST_F(SecretWords, ABoughtLetterReplacesWhatWasTypedInItsGuessBox) {
    game.YourScore.text = U"300";
    game.Text6(2).text = U"x";
    // The neighbouring box holds two letters to show that a purchase writes only to the box of its
    // own place.
    game.Text6(3).text = U"yy";

    Word1_Click(game, 2);

    EXPECT_EQ(U8(game.Text6(2).text), "o");
    EXPECT_EQ(U8(game.Text6(3).text), "yy");
    EXPECT_EQ(U8(game.Word1(2).text), "o");
}

// Each row of cells sells the letters of its own word into its own guess row; buying the same
// place in two words costs twice.
TEST_F(SecretWords, EachWordsCellsSellItsOwnLetters) {
    // One row of cells with what belongs to it. The pointers refer to the fixture's game, so the
    // handler's changes are seen through them.
    struct Family {
        void (*handler)(Worvane&, int);
        const ControlArray* cells;
        const ControlArray* guessRow;
        const char* letter;
        const char* scoreAfter;
    };
    const Family families[] = {{&Word1_Click, &game.Word1, &game.Text6, "l", "200"},
                               {&Word2_Click, &game.Word2, &game.Text7, "k", "100"},
                               {&Word3_Click, &game.Word3, &game.Text8, "o", "0"}};
    // Set once, ahead of the loop, so the purchases add up: 300 goes to 200, 100 and then 0. The
    // expected scores therefore depend on the order of the families. Place 5 is l in cobalt, k in
    // frisky and o in mellow.
    game.YourScore.text = U"300";
    for (const Family& f : families) {
        const Control& cell = (*f.cells)(5);
        const Control& guessBox = (*f.guessRow)(5);
        SCOPED_TRACE(cell.DisplayName());
        const BoardSnapshot before(game.board());
        f.handler(game, 5);
        // Exactly three controls may change; a letter that also landed in another word's cells or
        // guess row would appear here as an extra name.
        EXPECT_EQ(Sorted(before.ChangedIn(game.board())),
                  Sorted({cell.DisplayName(), guessBox.DisplayName(), "YourScore"}));
        EXPECT_EQ(U8(cell.text), f.letter);
        EXPECT_EQ(U8(guessBox.text), f.letter);
        EXPECT_EQ(U8(game.YourScore.text), f.scoreAfter);
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Row and box count from 1, as the controls do; the test subtracts 1 from the row to index its
// array of rows.
struct BoxText {
    int row;  // 1 to 3
    int box;  // 1 to 6
    const char* text;
};

struct WrongGuessCase {
    const char* name;
    std::array<const char*, 3> rows;
    std::vector<BoxText> changes;  // boxes typed differently after the rows
    const char* message;
};

// The two refusals a guess can meet in these cases. An empty box anywhere brings the first, even
// when the other letters are right; the words are judged only when every box holds something.
const char* const kFillAll = "Please fill all the letter Boxes Below!";
const char* const kWrong = "Sorry, but one or more of your words is wrong";

class NotARightGuess : public SecretWords, public ::testing::WithParamInterface<WrongGuessCase> {};

// One message, and the game goes on exactly as it was.
TEST_P(NotARightGuess, ShowsOneMessageChangesNothing) {
    const WrongGuessCase& c = GetParam();
    TypeGuess(c.rows[0], c.rows[1], c.rows[2]);
    const std::array<const ControlArray*, 3> rows{&game.Text6, &game.Text7, &game.Text8};
    for (const BoxText& b : c.changes) {
        (*rows[static_cast<std::size_t>(b.row - 1)])(b.box).text = FromUtf8(b.text);
    }
    // Two different scores other than 0, so that doubling, resetting or swapping them would show
    // in the snapshot.
    game.YourScore.text = U"80";
    game.MyScore.text = U"90";
    const BoardSnapshot before(game.board());

    Command7_Click(game);

    ASSERT_EQ(MessageTexts(fake), std::vector<std::string>{c.message});
    EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
}

// The rows are compared each with its own word and exactly: the right words in another order, a
// capital F, or frisky with yy in its last box, which reads friskyy, are all wrong.
INSTANTIATE_TEST_SUITE_P(
    Guesses, NotARightGuess,
    ::testing::Values(
        WrongGuessCase{"OneEmptyBox", {"cobalt", "frisky", "mellow"}, {{3, 6, ""}}, kFillAll},
        WrongGuessCase{"SeveralEmptyBoxes",
                       {"cobalt", "frisky", "mellow"},
                       {{1, 2, ""}, {2, 5, ""}, {3, 1, ""}},
                       kFillAll},
        WrongGuessCase{"NothingTypedYet", {"c__a__", "f__s__", "m__l__"}, {}, kFillAll},
        // A blank fills a box; the guess is then judged, and wrong.
        WrongGuessCase{"BlanksCountAsFilled",
                       {"c_bal_", "frisky", "mellow"},
                       {{1, 2, " "}, {1, 6, " "}},
                       kWrong},
        WrongGuessCase{"RightWordsInWrongRows", {"frisky", "cobalt", "mellow"}, {}, kWrong},
        WrongGuessCase{"LetterCaseCounts", {"cobalt", "Frisky", "mellow"}, {}, kWrong},
        WrongGuessCase{
            "TwoLettersInOneBox", {"cobalt", "frisky", "mellow"}, {{2, 6, "yy"}}, kWrong},
        WrongGuessCase{"OneWrongLetter", {"cobalt", "frisky", "mellaw"}, {}, kWrong}),
    test::CaseName());

// The scores are texts, as the controls hold them: the player's before the guess, the computer's,
// the player's once doubled, and the result message in full.
struct ResultCase {
    const char* name;
    const char* yours;
    const char* mine;
    const char* doubled;
    const char* result;
};

class RightGuess : public SecretWords, public ::testing::WithParamInterface<ResultCase> {};

// The player's score is doubled and the scores compared as numbers.
TEST_P(RightGuess, DoublesTheScoreAndNamesTheWinner) {
    const ResultCase& c = GetParam();
    TypeGuess("cobalt", "frisky", "mellow");
    game.YourScore.text = FromUtf8(c.yours);
    game.MyScore.text = FromUtf8(c.mine);
    // One answer is enough for three messages, because only the play-again question has Yes and No
    // buttons.
    fake.answers = {Answer::Yes};
    std::vector<std::string> yoursAtMessage;
    // The score has to be caught while each message is up, as playing again sets it back to 0
    // before the handler returns. The first message still sees the old score and the next two the
    // doubled one, so the doubling falls between the first and the second.
    fake.onMessage = [&](const ShownMessage&) {
        yoursAtMessage.push_back(U8(game.YourScore.text));
    };

    Command7_Click(game);

    ASSERT_EQ(MessageTexts(fake),
              (std::vector<std::string>{"CORRECT!! Well Done", c.result, "Play Again"}));
    EXPECT_EQ(yoursAtMessage, (std::vector<std::string>{c.yours, c.doubled, c.doubled}));
    for (int i : {0, 1}) {
        EXPECT_EQ(U8(fake.messages[static_cast<std::size_t>(i)].title), "Worvane");
        EXPECT_EQ(fake.messages[static_cast<std::size_t>(i)].buttons, Buttons::Ok);
    }
}

// The first two cases would come out the other way if the scores were compared as text: 160 sorts
// before 90, and 980 after 1200. In DoublingWinsIt the player trails 300 to 500 and leads only
// with 600, so the comparison has to follow the doubling. A debt of -50 becomes -100 and loses to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Scores, RightGuess,
    ::testing::Values(
        ResultCase{"MoreDigitsIsNotMorePoints", "80", "90", "160", "You win with a Score Of: 160"},
        ResultCase{"TheComputerStaysAhead", "490", "1200", "980", "I win with a Score Of: 1200"},
        ResultCase{"DoublingWinsIt", "300", "500", "600", "You win with a Score Of: 600"},
        ResultCase{"NothingEach", "0", "0", "0", "It's a draw:  0 points each"},
        ResultCase{"LevelAfterDoubling", "490", "980", "980", "It's a draw:  980 points each"},
        ResultCase{"ADebtDoublesToo", "-50", "0", "-100", "I win with a Score Of: 0"}),
    test::CaseName());

// Play again: the level choice comes back centred, the scores are 0, the game is put away and
// the guess rows emptied; nothing else is touched until the next game is set up.
TEST_F(SecretWords, ARightGuessEndsTheGameWithTheLevelChoice) {
    // Fills all 18 guess boxes, so each one counts as changed once it is emptied. The scores below
    // are not 0 for the same reason.
    TypeGuess("cobalt", "frisky", "mellow");
    game.YourScore.text = U"80";
    game.MyScore.text = U"90";
    fake.answers = {Answer::Yes};
    const BoardSnapshot before(game.board());

    Command7_Click(game);

    ASSERT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(U8(fake.messages[2].text), "Play Again");
    EXPECT_EQ(fake.messages[2].buttons, Buttons::YesNo);
    EXPECT_EQ(U8(fake.messages[2].title), "New Game");

    EXPECT_TRUE(game.Frame1.visible);
    EXPECT_TRUE(game.Command2.visible);
    EXPECT_EQ(game.Frame1.left, 3952.5);
    EXPECT_EQ(game.Frame1.top, 1934.5);
    EXPECT_EQ(game.Command2.left, 3832.5);
    EXPECT_EQ(game.Command2.top, 1754.5);
    EXPECT_EQ(U8(game.YourScore.text), "0");
    EXPECT_EQ(U8(game.MyScore.text), "0");
    EXPECT_TRUE(ShownGameFrames(game).empty());
    EXPECT_EQ(Row(game.Text6), "______");
    EXPECT_EQ(Row(game.Text7), "______");
    EXPECT_EQ(Row(game.Text8), "______");

    // The full list of controls that may change. The cells of the secret words are not in it, so
    // they keep their letters until a new game is set up.
    std::vector<std::string> expected = {"Frame1", "Command2", "YourScore", "MyScore"};
    expected.insert(expected.end(), kAllGameFrames.begin(), kAllGameFrames.end());
    for (const char* row : {"Text6", "Text7", "Text8"}) {
        for (int i = 1; i <= 6; ++i)
            expected.push_back(std::string(row) + "(" + std::to_string(i) + ")");
    }
    EXPECT_EQ(Sorted(before.ChangedIn(game.board())), Sorted(expected));
    // No draw means that no words were picked and no letters dealt yet; that waits for the level
    // choice.
    EXPECT_EQ(fake.numbersDrawn, 0u);
}

TEST_F(SecretWords, NoToPlayAgainAfterARightGuessEndsTheProgramThere) {
    TypeGuess("cobalt", "frisky", "mellow");
    game.YourScore.text = U"80";
    fake.answers = {Answer::No};

    // The exception leaves the handler at the point where the program ends, so nothing after it
    // runs. The score stays at 160, doubled but not reset, and the frames and guess rows are still
    // as they were.
    EXPECT_THROW(Command7_Click(game), ProgramEnded);

    EXPECT_EQ(fake.endProgramCount, 1);
    EXPECT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(U8(game.YourScore.text), "160");
    EXPECT_FALSE(game.Frame1.visible);
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
    EXPECT_EQ(Row(game.Text6), "cobalt");
}

const char* const kResign = "Do You Resign? and Make Me The Winner!!";

TEST_F(SecretWords, NotResigningChangesNothing) {
    game.YourScore.text = U"150";
    // A half-typed guess, which a refused resignation must leave in its boxes.
    Lay(game.Text8, "m__lxx");
    const BoardSnapshot before(game.board());
    fake.answers = {Answer::No};

    Command10_Click(game);

    ASSERT_EQ(MessageTexts(fake), std::vector<std::string>{kResign});
    EXPECT_EQ(fake.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(U8(fake.messages[0].title), "Do I win?");
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    // The secret words are not controls on the board, so the snapshot does not vouch for them and
    // they are checked separately.
    EXPECT_EQ(U8(game.HiddenWords[2]), "frisky");
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_EQ(fake.doEventsCount, 0);
}

// The words are shown in full, while the half-hidden cells stay as they are.
TEST_F(SecretWords, ResigningShowsTheWordsAndNoToPlayAgainEndsTheProgram) {
    const BoardSnapshot before(game.board());
    // Answers are used up in order by the yes/no questions: Yes to resigning, then No to another
    // game. The message with the words between them has only an OK button and takes none.
    fake.answers = {Answer::Yes, Answer::No};

    EXPECT_THROW(Command10_Click(game), ProgramEnded);

    ASSERT_EQ(MessageTexts(fake),
              (std::vector<std::string>{kResign, "The Words Were: cobalt : frisky : mellow",
                                        "Play Again?"}));
    EXPECT_EQ(fake.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(U8(fake.messages[1].title), "Worvane");
    EXPECT_EQ(fake.messages[2].buttons, Buttons::YesNo);
    EXPECT_EQ(U8(fake.messages[2].title), "New Game");
    EXPECT_EQ(fake.endProgramCount, 1);
    // Resigning alone neither doubles nor resets a score, so even the scores match the snapshot.
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
}

// Playing again after resigning starts the next game at once, at the same level, scores kept.
TEST_F(SecretWords, ResigningAndPlayingAgainStartsTheNextGameAtOnce) {
    // The draws below pick entries 2, 3 and 4 of these 5, counted from 1: abcdef, ghijkl and
    // mnopqr. Their letters are all different, so a letter in the wrong row or rack would be
    // noticed.
    folder.Write({"quartz", "abcdef", "ghijkl", "mnopqr", "cobalt"});
    fake.Script({DrawEntry(2, 5), DrawEntry(3, 5), DrawEntry(4, 5)});
    // One draw for each of the 18 letters of the three words. With 1 taken every time the letters
    // come out in word order, which is why the computer's rack reads abcdef.
    fake.Script(DealTaking(std::vector<int>(18, 1)));
    game.YourScore.text = U"150";
    game.MyScore.text = U"200";
    fake.answers = {Answer::Yes, Answer::Yes};

    Command10_Click(game);

    EXPECT_EQ(MessageTexts(fake),
              (std::vector<std::string>{kResign, "The Words Were: cobalt : frisky : mellow",
                                        "Play Again?", "Letters Jumbled"}));
    EXPECT_EQ(game.Level, 3);
    // Only five words are in the folder, yet the count is 300, because the set-up lists its few
    // matches again and again until it gets there.
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 3   No. Of words with these letters:  300");
    EXPECT_EQ(U8(game.HiddenWords[1]), "abcdef");
    EXPECT_EQ(U8(game.HiddenWords[2]), "ghijkl");
    EXPECT_EQ(U8(game.HiddenWords[3]), "mnopqr");
    EXPECT_EQ(Row(game.Word1), "a__d__");
    EXPECT_EQ(Row(game.Text8), "m__p__");
    EXPECT_EQ(Row(game.MyLetters), "abcdef");
    EXPECT_FALSE(game.Frame1.visible);
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
    // Unlike the way on from a right guess, this one does not set the scores to 0.
    EXPECT_EQ(U8(game.YourScore.text), "150");
    EXPECT_EQ(U8(game.MyScore.text), "200");
    EXPECT_TRUE(game.List1.items.empty());
    EXPECT_EQ(fake.seeds.size(), 1u);
    // Nothing left over shows that the set-up drew exactly the scripted numbers, three for the
    // words and the rest for the deal.
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

}  // namespace
}  // namespace worvane::test

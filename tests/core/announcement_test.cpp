// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcement_test.cpp: the words a screen reader speaks after each kind of input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/announcement.h"
#include "session/session.h"
#include "turns_fixture.h"

namespace worvane {
namespace {

using test::Box;
using test::Coin;
using test::Join;
using test::Lay;
using test::PlainDeal;
using test::U8;

// The board before the input as prepare leaves it, the control pressed, the numbers its
// handler draws, and the words it must give.
struct AnnouncementCase {
    // PrintTo and the name generator at the end of the suite both use it, so it becomes part of
    // the test's name. GoogleTest wants such names unique within the suite and made of letters,
    // digits and underscores; a space or a hyphen here fails the run at registration.
    const char* name;
    // Runs before the script is set and before the snapshot is taken, so presses made in it are
    // neither announced nor counted against numbers. It is a plain function pointer, which means
    // that a lambda given here cannot capture anything. The test calls it without a check, so a
    // case with nothing to prepare passes Nothing, not a null pointer.
    void (*prepare)(Game&, Worvane&, test::FakePlatform&);
    // A function and not a reference, because the cases are built before a test's game exists. The
    // test calls it with its own game once that has been prepared.
    Control& (*control)(Worvane&);
    // In the order the input uses them, and exactly as many, since a leftover fails the test. For
    // MixingLetters, 0, 0.9, 0, 0.9, 0, 0 agrees with taking place floor(u * left) + 1 of the
    // letters still left: from f r i s k y comes f, then the fifth of r i s k y, which is y, then
    // r, then the third of i s k, which is k, then i and s.
    std::vector<double> numbers;
    // The whole announcement, compared character for character. An empty string is an expectation
    // too: the input must give the screen reader nothing to say.
    const char* words;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it, a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const AnnouncementCase& c, std::ostream* os) {
    *os << c.name;
}

// Secret words cobalt, frisky and mellow; the computer holds cobalt, the player frisky, the
// swap panel mellow, in a level-1 game with "Show Responses" ticked and both scores 0. The
// computer has no candidates, so its go is a random exchange unless a case gives it some.
class Announcements : public test::MidGame, public ::testing::WithParamInterface<AnnouncementCase> {
  protected:
    // Runs anew for each case, so what one case does to the board, the scores or the level does
    // not reach the next. The base set-up comes first because the lines after it work on the game
    // and door it provides.
    void SetUp() override {
        MidGame::SetUp();
        test::ShowGameInProgress(game);
        // Set last, so that it holds whatever the two calls above leave. The expected words depend
        // on it: BuyingALetter expects a price of 100 in this position.
        game.Level = 1;
    }
};

// One body serves all the cases. The order matters: prepare the board, replace the script, take
// the snapshot, press once, then compare. Moving the snapshot above the preparation would make the
// announcement cover the preparing presses as well.
TEST_P(Announcements, SayWhatTheInputDid) {
    const AnnouncementCase& c = GetParam();
    c.prepare(door, game, fake);
    // Drops whatever the fixture or the preparation left in the queue. Otherwise the input would
    // draw those numbers first, and the count at the end would not be the case's own.
    fake.numbers.clear();
    fake.Script(c.numbers);
    // Looked up after the preparation and kept as a reference, so that the control pressed and the
    // control passed to Announcement are the same object.
    Control& control = c.control(game);
    // Announcement is given this copy and the game after the press, and words the difference. It
    // therefore has to be taken right before the press, while the old letters and scores still
    // stand.
    const BoardBefore before = TakeBoardBefore(game);

    // The one input under test. It goes through the door as the preparing presses do, and any go
    // of the computer that it sets off is over by the time the words are compared.
    door.Press(control);

    // The control is passed along with both states because the words name it, as in "your letter
    // 3", and because a press that changes nothing can still need words, as with an empty box.
    EXPECT_EQ(U8(Announcement(before, game, control)), c.words);
    // Catches an input that drew fewer numbers than the case claims, even when the words happen to
    // match. As an EXPECT it still runs after a mismatch in the words, so both failures are
    // reported together.
    EXPECT_EQ(fake.NumbersLeft(), 0u) << "the case scripts what the input draws";
}

void Nothing(Game&, Worvane&, test::FakePlatform&) {}

// The three words in the guess rows, both scores as given, and Yes to "Play Again".
template <int yours, int mine>
void ThreeWordsGuessed(Game&, Worvane& g, test::FakePlatform& fake) {
    // The row a word stands in matters: AWrongGuess lays the same three words with the last two
    // exchanged and expects silence.
    Lay(g.Text6, "cobalt");
    Lay(g.Text7, "frisky");
    Lay(g.Text8, "mellow");
    // The scores are template parameters so that each pair makes a separate plain function, which
    // fits the prepare pointer; a lambda capturing them would not. A right guess is expected to
    // double the player's score and leave the computer's alone: 60 against 100 ends as 120 to 100,
    // and 0 against 0 stays a draw.
    g.YourScore.text = Decimal(yours);
    g.MyScore.text = Decimal(mine);
    fake.answers = {Answer::Yes};
}

// The computer's go that the cases without candidates end in: Coin(0) and boxes 1 and 1, its
// c for the swap panel's m.
const std::vector<double> kComputerSwapsFirstLetters = {Coin(0), Box(1), Box(1)};

// Wraps an expression in a lambda without captures, so that it converts to the control pointer and
// is evaluated later, on the running test's game. The expression has to call that game g, the
// lambda's parameter. The spelt-out return type keeps the result a reference to the control
// itself; a deduced one would be a copy.
#define CONTROL(expr) [](Worvane& g) -> Control& { return expr; }

// The tests run as EachKindOfInput/Announcements.SayWhatTheInputDid/ followed by the case's name.
// The commas in the braced lists and lambdas below do not split the macro's arguments because they
// stand inside the parentheses of Values.
INSTANTIATE_TEST_SUITE_P(EachKindOfInput, Announcements,
                         ::testing::Values(
                             AnnouncementCase{"PickingUpALetter",
                                              Nothing,
                                              CONTROL(g.Text1(3)),
                                              {},
                                              "Picked up i from your letter 3."},
                             AnnouncementCase{"SwappingTwoLetters",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // The first press picks up f from box 1 and stays
                                                  // outside the snapshot. The press under test, on box
                                                  // 4, then trades f with s, turning f r i s k y into
                                                  // s r i f k y.
                                                  door.Press(g.Text1(1));
                                              },
                                              CONTROL(g.Text1(4)),
                                              {},
                                              "Swapped f and s, your letters s, r, i, f, k, y."},
                             AnnouncementCase{"PuttingALetterBack",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // The same box is pressed twice: here to pick r up,
                                                  // and again as the input, which must put it back and
                                                  // not count as a swap.
                                                  door.Press(g.Text1(2));
                                              },
                                              CONTROL(g.Text1(2)),
                                              {},
                                              "Put r back in your letter 2."},
                             AnnouncementCase{"PressingAnEmptyBoxFirstPicksUpNothing",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Emptied directly and not by a press, so that
                                                  // nothing is in the hand when the empty box is
                                                  // pressed.
                                                  g.Text1(2).text.clear();
                                              },
                                              CONTROL(g.Text1(2)),
                                              {},
                                              "Your letter 2 is empty, nothing picked up."},
                             AnnouncementCase{"ExchangingWithTheSwapPanel",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // Takes r into the hand. Place 4 of the swap panel's
                                                  // m e l l o w is an l, so the row becomes f l i s k
                                                  // y. The next case presses the same swap box with
                                                  // nothing in the hand and expects silence.
                                                  door.Press(g.Text1(2));
                                              },
                                              CONTROL(g.SwapLetters(4)),
                                              {},
                                              "Exchanged r for the swap letter l, "
                                              "your letters f, l, i, s, "
                                              "k, y, the swap panel "
                                              "is used."},
                             AnnouncementCase{"ALilacBoxWithNothingHeld",
                                              Nothing,
                                              CONTROL(g.SwapLetters(4)),
                                              {},
                                              ""},
                             AnnouncementCase{"RotatingLeft",
                                              Nothing,
                                              CONTROL(g.Command4),
                                              {},
                                              "Rotated left, your letters r, i, s, k, y, f."},
                             AnnouncementCase{"RotatingRightAsARingOfSeven",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // Puts the swap letter m into the ring behind the
                                                  // six letters. One turn to the right of f r i s k y
                                                  // m gives m f r i s k y, so the row reads m f r i s
                                                  // k and y takes the seventh place beside it.
                                                  door.Press(g.Command16);
                                              },
                                              CONTROL(g.Command5),
                                              {},
                                              "Rotated right, your letters m, f, r, "
                                              "i, s, k, and y beside "
                                              "them."},
                             AnnouncementCase{"MixingLetters",
                                              Nothing,
                                              CONTROL(g.Command6),
                                              {0, 0.9, 0, 0.9, 0, 0},
                                              "Mixed, your letters f, y, r, k, i, s."},
                             AnnouncementCase{"MixingWithALetterInTheHand",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // With f in the hand the press must do nothing. The
                                                  // case scripts no numbers, so the expected silence
                                                  // goes with no mixing draws.
                                                  door.Press(g.Text1(1));
                                              },
                                              CONTROL(g.Command6),
                                              {},
                                              ""},
                             AnnouncementCase{"RotatingTheSwapLetters",
                                              Nothing,
                                              CONTROL(g.Command15),
                                              {},
                                              "Swap letters rotated, now e, l, l, o, w, m."},
                             AnnouncementCase{"AddingTheSwapLetterToTheRow",
                                              Nothing,
                                              CONTROL(g.Command16),
                                              {},
                                              "The swap letter m joins the rotation of your "
                                              "letters, the swap panel is "
                                              "used."},
                             AnnouncementCase{"LayingOutAWord",
                                              Nothing,
                                              CONTROL(g.Command9),
                                              {},
                                              "Laid out f, r, i, s, k, y, press them in the "
                                              "order of your word."},
                             AnnouncementCase{"PlacingALaidOutLetter",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // Lays out f r i s k y in the order of the row. The
                                                  // third laid-out letter is i, and as the first one
                                                  // pressed it goes to place 1 of the row.
                                                  door.Press(g.Command9);
                                              },
                                              CONTROL(g.Text2(3)),
                                              {},
                                              "Placed i in your letter 1."},
                             AnnouncementCase{"PlacingTheLastLaidOutLetter",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // Laying out and the first five placings happen
                                                  // before the snapshot, so the announcement is about
                                                  // the sixth alone.
                                                  door.Press(g.Command9);
                                                  // Places y, k, s, i and r in boxes 1 to 5. The press
                                                  // under test adds f in box 6, and since that
                                                  // completes the row, the words also read out the
                                                  // whole of it.
                                                  for (int i : {6, 5, 4, 3, 2})
                                                      door.Press(g.Text2(i));
                                              },
                                              CONTROL(g.Text2(1)),
                                              {},
                                              "Placed f in your letter 6, your "
                                              "letters y, k, s, i, r, f."},
                             AnnouncementCase{"BuyingALetter",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Enough for the price of 100, leaving 50. The
                                                  // letter bought is the third of frisky, the second
                                                  // secret word, hence the i.
                                                  g.YourScore.text = U"150";
                                              },
                                              CONTROL(g.Word2(3)),
                                              {},
                                              "Bought i for secret word 2, letter 3, paid 100 "
                                              "points, your score 50."},
                             AnnouncementCase{"BuyingWithoutTheMoney",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Ten short of the 100 that the case before pays.
                                                  // The score must still be 90 afterwards, and the
                                                  // words give it as the reason.
                                                  g.YourScore.text = U"90";
                                              },
                                              CONTROL(g.Word3(2)),
                                              {},
                                              "Not bought, your score is 90."},
                             AnnouncementCase{"PressingAShownSecretLetter",
                                              Nothing,
                                              CONTROL(g.Word1(4)),
                                              {},
                                              ""},
                             AnnouncementCase{"AWordAccepted",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Laid straight into the row, whatever letters were
                                                  // there. The script has the deal before the
                                                  // computer's numbers because the player's new
                                                  // letters are drawn first, and the computer goes
                                                  // after that.
                                                  Lay(g.Text1, "lowest");
                                                  // Differs from the player's score, so that mixing up
                                                  // the two in the words would show. It is still 30 at
                                                  // the end, as an exchange earns the computer
                                                  // nothing.
                                                  g.MyScore.text = U"30";
                                              },
                                              CONTROL(g.Command3),
                                              Join({PlainDeal(), kComputerSwapsFirstLetters}),
                                              "Your word lowest scored 50. The computer "
                                              "swapped its c for the swap letter m. Your "
                                              "score 50, computer's score 30. Your letters f, "
                                              "r, i, s, k, y. Your go."},
                             AnnouncementCase{"AWordNotInTheList",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // This is frisky backwards, which the word list
                                                  // lacks. A refused word brings no new letters: the
                                                  // script holds no deal, and the words do not read
                                                  // out the row.
                                                  Lay(g.Text1, "yksirf");
                                              },
                                              CONTROL(g.Command3), kComputerSwapsFirstLetters,
                                              "Your word yksirf scored nothing. The "
                                              "computer swapped its c "
                                              "for the swap "
                                              "letter m. Your score 0, computer's "
                                              "score 0. Your go."},
                             AnnouncementCase{"AnIncompleteWord",
                                              [](Game& door, Worvane& g, test::FakePlatform&) {
                                                  // Leaves one of the six letters in the hand, so the
                                                  // row is not a full word. The computer must not get
                                                  // a go either, which is why no numbers are scripted.
                                                  door.Press(g.Text1(1));
                                              },
                                              CONTROL(g.Command3),
                                              {},
                                              ""},
                             AnnouncementCase{"PassingAndTheComputerPlaysAWord",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // PlainDeal leaves the player with f r i s k y, the
                                                  // very row the fixture starts with. Reversing it
                                                  // first makes the new deal a visible change, so the
                                                  // words have to read the letters out.
                                                  Lay(g.Text1, "yksirf");
                                                  // One letter away from both candidates below: with
                                                  // an s in place of t it makes bowels, and with an s
                                                  // in place of b it makes lowest.
                                                  Lay(g.MyLetters, "bowelt");
                                                  // Supplies the s that both candidates need, in place
                                                  // 3.
                                                  Lay(g.SwapLetters, "acsdfg");
                                                  // Has to match the slots filled below, which are
                                                  // counted from 0.
                                                  g.CandidateCount = 2;
                                                  g.Candidates[0] = U"bowels";
                                                  // The word the computer is expected to play although
                                                  // it stands second, so taking the first candidate
                                                  // that fits would fail the case.
                                                  g.Candidates[1] = U"lowest";
                                                  // Comes after the count and the words because it is
                                                  // handed nothing but the game and files what it
                                                  // finds there. Candidates changed later would need
                                                  // filing again.
                                                  IndexCandidates(g);
                                              },
                                              CONTROL(g.Command13), PlainDeal(),
                                              "You passed. The computer played lowest. Your "
                                              "score 0, computer's score "
                                              "50. Your letters f, r, i, s, k, y. Your go."},
                             AnnouncementCase{"PassingAndTheComputerJumbles",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Reversed for the same reason as in the case
                                                  // before. Here the script has the computer's coin
                                                  // ahead of the deal, because the player passed and
                                                  // the new letters come with the computer's jumble.
                                                  Lay(g.Text1, "yksirf");
                                                  // Together with Coin(1) in place of the Coin(0) used
                                                  // elsewhere, this leads the computer to jumble and
                                                  // not to exchange a letter. There are no candidates,
                                                  // so it has no word to play.
                                                  g.ComputerSwapCount = 3;
                                              },
                                              CONTROL(g.Command13), Join({{Coin(1)}, PlainDeal()}),
                                              "You passed. The computer jumbled the letters. Your "
                                              "score 0, "
                                              "computer's "
                                              "score 0. Your letters f, r, i, s, k, y. Your go."},
                             AnnouncementCase{"Jumbling",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // Reversed so that the new letters show. The deal
                                                  // leads the script this time, since the player's own
                                                  // jumble draws before the computer's go.
                                                  Lay(g.Text1, "yksirf");
                                              },
                                              CONTROL(g.Command14),
                                              Join({PlainDeal(), kComputerSwapsFirstLetters}),
                                              "You jumbled the letters. The computer swapped its "
                                              "c for the "
                                              "swap letter "
                                              "m. Your score 0, computer's score 0. Your letters "
                                              "f, r, i, "
                                              "s, k, y. Your "
                                              "go."},
                             AnnouncementCase{"ARightGuessThatWins",
                                              ThreeWordsGuessed<60, 100>,
                                              CONTROL(g.Command7),
                                              {},
                                              "Game over, your score 120, computer's score "
                                              "100, you won. Choose a level "
                                              "for the next game."},
                             AnnouncementCase{"ARightGuessThatLoses",
                                              ThreeWordsGuessed<60, 130>,
                                              CONTROL(g.Command7),
                                              {},
                                              "Game over, your score 120, computer's score "
                                              "130, the computer won. "
                                              "Choose a level for the next game."},
                             AnnouncementCase{"ARightGuessThatDraws",
                                              ThreeWordsGuessed<0, 0>,
                                              CONTROL(g.Command7),
                                              {},
                                              "Game over, your score 0, computer's score 0, a "
                                              "draw. Choose a level for "
                                              "the next game."},
                             AnnouncementCase{"AWrongGuess",
                                              [](Game&, Worvane& g, test::FakePlatform&) {
                                                  // All three secret words are here, but mellow and
                                                  // frisky have changed rows, so the guess is wrong.
                                                  // No answer is queued, as the game goes on and does
                                                  // not ask about another one.
                                                  Lay(g.Text6, "cobalt");
                                                  Lay(g.Text7, "mellow");
                                                  Lay(g.Text8, "frisky");
                                              },
                                              CONTROL(g.Command7),
                                              {},
                                              ""},
                             AnnouncementCase{"TheComputersClaimEndsTheGame",
                                              [](Game&, Worvane& g, test::FakePlatform& fake) {
                                                  // The same letters and swap panel as in
                                                  // PassingAndTheComputerPlaysAWord, with lowest as
                                                  // the single candidate, so the word played is
                                                  // certain.
                                                  Lay(g.MyLetters, "bowelt");
                                                  Lay(g.SwapLetters, "acsdfg");
                                                  g.CandidateCount = 1;
                                                  g.Candidates[0] = U"lowest";
                                                  IndexCandidates(g);
                                                  // The 50 points for lowest bring this to 1340, and
                                                  // the computer then claims the game in the same go.
                                                  // The 280 in the expected words is what it has after
                                                  // the claim, so the words must take the score from
                                                  // the end of the press and not from the moment the
                                                  // word was played.
                                                  g.MyScore.text = U"1290";
                                                  g.YourScore.text = U"200";
                                                  // The game ends inside the computer's go, and the
                                                  // question about another game has to be answered
                                                  // there for the press to return.
                                                  fake.answers = {Answer::Yes};
                                              },
                                              CONTROL(g.Command13), PlainDeal(),
                                              "You passed. The computer played lowest. Game "
                                              "over, your score 200, "
                                              "computer's score 280, the computer won. Choose "
                                              "a level for the next "
                                              "game."},
                             AnnouncementCase{"TickingShowResponses",
                                              Nothing,
                                              CONTROL(g.Check1),
                                              {},
                                              "Show Responses off."}),
                         [](const ::testing::TestParamInfo<AnnouncementCase>& info) {
                             // Without this generator the cases would be numbered 0, 1, 2 and so
                             // on, and adding one in the middle would rename those after it.
                             // GoogleTest expects a std::string, hence the conversion.
                             return std::string(info.param.name);
                         });

// The level choice and a new game, from the start of the program.
class AnnouncementsAtTheStart : public test::GameOnAWordList {
  protected:
    void SetUp() override {
        // The order counts, because the tests below draw entries by their place, from 1 for cobalt
        // to 6 for bowels. It is written before the program starts, so that the list is in place
        // from the first use.
        folder.Write({"cobalt", "frisky", "mellow", "lowest", "owlets", "bowels"});
        Form_Load(game);
    }
    // The same snapshot, press and comparison as in the parameterised test, for tests that need
    // several announcements in a row. It leaves the script alone, so the caller queues numbers
    // before the press that draws them.
    std::string Press(Control& control) {
        const BoardBefore before = TakeBoardBefore(game);
        door.Press(control);
        return U8(Announcement(before, game, control));
    }
};

// Follows one game from the level choice to the first deal, with the state carried over from press
// to press.
TEST_F(AnnouncementsAtTheStart, ALevelAndANewGame) {
    EXPECT_EQ(Press(game.Option1(3)), "Level 3 chosen.");
    // Choosing the same level again changes nothing, so there is nothing to say.
    EXPECT_EQ(Press(game.Option1(3)), "") << "the level was chosen already";
    // Scripts the three secret words, which a new game draws before it deals. An entry is floor(u
    // * 6) + 1, so u = 0.25 would give floor(1.5) + 1 = 2, which is frisky.
    for (int r : {1, 2, 3}) fake.numbers.push_back(test::DrawEntry(r, 6));
    fake.Script(PlainDeal());
    // The player's letters are those of the second entry drawn, frisky.
    EXPECT_EQ(Press(game.Command1), "New game at level 3, your letters f, r, i, s, k, y.");
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// One press ends a game and starts another, and a single announcement has to cover both.
TEST_F(AnnouncementsAtTheStart, GivingInStartsTheNextGame) {
    // Chosen once, before the first game. The expected words name level 2 for the second game too,
    // so giving in must keep it.
    door.Press(game.Option1(2));
    for (int r : {1, 2, 3}) fake.numbers.push_back(test::DrawEntry(r, 6));
    fake.Script(PlainDeal());
    // Uses up the first script. It is pressed through the door directly because this game's
    // announcement is tested above.
    door.Press(game.Command1);
    // Queued before the press, as giving in starts the next game within that same press. Entries
    // 4, 5 and 6 differ from the first three, so the letters o w l e t s, from the second of them,
    // prove that a new game was dealt.
    for (int r : {4, 5, 6}) fake.numbers.push_back(test::DrawEntry(r, 6));
    fake.Script(PlainDeal());
    // Giving in takes two answers, one more than the end of a game by a right guess.
    fake.answers = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(Press(game.Command10),
              "You gave in, the computer won, your score 0, computer's score 0. New game at "
              "level 2, your letters o, w, l, e, t, s.");
}

}  // namespace
}  // namespace worvane

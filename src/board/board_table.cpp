// board_table.cpp: every control of the board window: kind, container, caption, place and look.
#include "board/board.h"

namespace worvane {

namespace {

using K = ControlKind;

constexpr Colour kRedBorder{192, 0, 0};
constexpr Colour kLevelBrown{192, 64, 0};
constexpr Colour kPeach{255, 192, 128};
constexpr Colour kOrange{255, 128, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kPaleYellow{255, 255, 128};
constexpr Colour kLilac{255, 192, 255};
constexpr Colour kCyan{128, 255, 255};
constexpr Colour kGreen{128, 255, 128};

// Bold unless told otherwise, while Hobbit below has no default and makes each caller choose.
Font Times(double points, bool bold = true) {
    return {"Times New Roman", points, bold};
}
Font Hobbit(double points, bool bold) {
    return {"Hobbit SF", points, bold};
}
Font Baskerville() {
    return {"Baskerville Old Face", 18, true};
}
Font ArialBlack() {
    return {"Arial Black", 14.25, false};
}

// Shared by Frame3 and both SwapLetters rows, so the panel and its boxes show the same tip
// wherever the pointer rests.
const Text kSwapTip = U"Click a yellow box, then a lilac box to swap.";

// The common look of the boxes that hold one letter. Because it is locked, Worvane::Type refuses
// these boxes, and their text changes only through the game's own code.
Look LetterBox(Colour background) {
    return {.background = background, .font = Times(18), .locked = true, .centred = true};
}
// Sets no background, so both score boxes keep the default of Look. They are locked like the
// letter boxes, so a score can't be typed over.
Look ScoreBox() {
    return {.font = Baskerville(), .locked = true, .centred = true};
}
// The default size suits nearly all the buttons that use it; "Make A Guess" asks for 12 points
// instead.
Look TimesButton(double points = 9.75) {
    return {.font = Times(points)};
}

Look WordCell(Colour background) {
    return LetterBox(background);
}

// Unlike LetterBox and ScoreBox this look doesn't set locked, because the guess rows are where the
// player types.
Look GuessBox() {
    return {.font = Times(12), .tooltip = U"Enter your guess in these boxes.", .centred = true};
}

// Builds the rows in the order Board needs. A container's row must be pushed before the rows that
// name it, or the Board constructor throws, and among siblings the earlier row lies in front.
// Moving a row can therefore change what covers what, or stop the board from being built.
std::vector<ControlSpec> MakeTable() {
    std::vector<ControlSpec> t;
    auto single = [&t](ControlSpec s) { t.push_back(std::move(s)); };
    // Takes the spec by value and fills in the index range, so the rows below give first, last and
    // origin after the braces. Origin is separate from first because a row may start in the middle
    // of an array and still use the array's position formula.
    auto array = [&t](ControlSpec s, int first, int last, int origin) {
        s.first = first;
        s.last = last;
        s.origin = origin;
        t.push_back(std::move(s));
    };

    // Top level, front to back.
    single({.name = "Frame9",
            .kind = K::Frame,
            .captions = {"Bonus Score"},
            .left = 7680,
            .top = 0,
            .width = 1935,
            .height = 1695,
            .look = {.font = Hobbit(8.25, false)},
            .visible = false});
    // Stands before Command2 and Frame7 because it overlaps both: Frame7 covers 1800 to 6855 from
    // the top and this frame starts at 3480. Placed later, the level choice would lie behind them.
    // Command1_Click hides it once a level has been chosen.
    single({.name = "Frame1",
            .kind = K::Frame,
            .captions = {"Choose Level"},
            .left = 7680,
            .top = 3480,
            .width = 2055,
            .height = 3615,
            .look = {.background = kLevelBrown, .foreground = kPeach, .font = Times(12)}});
    // A button without caption or click route that serves as a border. It starts 120 units left of
    // and above Frame1 and ends 120 units to its right and 240 below it, so its red shows around
    // the frame. It has to follow Frame1 to lie behind it, and Command1_Click hides the two
    // together.
    single({.name = "Command2",
            .kind = K::Button,
            .left = 7560,
            .top = 3360,
            .width = 2295,
            .height = 3975,
            .look = {.background = kRedBorder}});
    // Holds members 2 to 6 of SwapLetters; member 1 sits in Frame4, beside the player's own
    // letters.
    single({.name = "Frame3",
            .kind = K::Frame,
            .captions = {"Swap Letters"},
            .left = 3960,
            .top = 0,
            .width = 3615,
            .height = 1815,
            .look = {.font = Hobbit(9.75, true), .tooltip = kSwapTip}});
    single({.name = "Frame7",
            .kind = K::Frame,
            .captions = {"Used Words"},
            .left = 7680,
            .top = 1800,
            .width = 1935,
            .height = 5055,
            .look = {.font = Hobbit(9.75, true)}});
    single({.name = "Frame5",
            .kind = K::Frame,
            .captions = {"My Letters + Score"},
            .left = 120,
            .top = 4800,
            .width = 3735,
            .height = 2055,
            .look = {.font = Hobbit(9.75, false)}});
    single({.name = "Frame4",
            .kind = K::Frame,
            .captions = {"Your Letters + Score"},
            .left = 120,
            .top = 0,
            .width = 3735,
            .height = 4695,
            .look = {.font = Hobbit(9.75, true)}});
    single({.name = "Frame2",
            .kind = K::Frame,
            .captions = {"The Words (Buy Letters)"},
            .left = 3960,
            .top = 1920,
            .width = 3615,
            .height = 4935,
            .look = {.font = Hobbit(9.75, true)}});

    // Frame1, the level choice.
    array({.name = "Option1",
           .kind = K::OptionButton,
           .container = "Frame1",
           .captions = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"},
           .left = 240,
           .top = 360,
           .topStep = 360,
           .width = 855,
           .height = 255,
           .look = {.background = kLevelBrown, .foreground = kWhite}},
          1, 6, 1);
    // Completes the Option1 array downwards, so that Board::Array returns the unbroken run 0 to 6.
    // It lies exactly where member 1 does, at left 240 and top 360, but is hidden and disabled, so
    // Board::Reachable answers false for it. As an option button of the same frame it is still
    // unchecked when another level is clicked.
    array({.name = "Option1",
           .kind = K::OptionButton,
           .container = "Frame1",
           .captions = {"Level 1"},
           .left = 240,
           .top = 360,
           .width = 855,
           .height = 255,
           .look = {.background = kPeach},
           .visible = false,
           .enabled = false},
          0, 0, 0);
    // Its handler, Command1_Click, starts the game, but returns before hiding the level choice
    // while Level is still 0.
    single({.name = "Command1",
            .kind = K::Button,
            .container = "Frame1",
            .captions = {"OK"},
            .left = 1320,
            .top = 1200,
            .width = 615,
            .height = 495,
            .look = {.background = kPeach, .font = Font{"Napa SF", 14.25, true}}});

    // Frame4, the player's letters.
    single({.name = "Frame6",
            .kind = K::Frame,
            .container = "Frame4",
            .left = 120,
            .top = 240,
            .width = 3375,
            .height = 975});
    // The step of 480 is 15 less than the width of 495, so neighbouring boxes overlap by 15 units.
    // Member 6 starts at 120 + 480 * 5 = 2520 and ends at 3015.
    array({.name = "Text1",
           .kind = K::TextBox,
           .container = "Frame4",
           .left = 120,
           .leftStep = 480,
           .top = 1200,
           .width = 495,
           .height = 525,
           .look =
               [] {
                   // Starts from the shared look and adds the tip; the lambda is called on the
                   // spot, so the row receives the finished Look.
                   Look look = LetterBox(kYellow);
                   look.tooltip = U"Click any two boxes to swap ";
                   return look;
               }()},
          1, 6, 1);
    // The first member of SwapLetters has its own row because a row has one container and one
    // look, and this box differs from the others in both. Its left of 3000 continues the Text1
    // row: 120 + 480 * 6.
    array({.name = "SwapLetters",
           .kind = K::TextBox,
           .container = "Frame4",
           .left = 3000,
           .top = 1200,
           .width = 495,
           .height = 525,
           .look =
               [] {
                   Look look = LetterBox(kLilac);
                   look.foreground = kRed;
                   look.tooltip = kSwapTip;
                   return look;
               }()},
          1, 1, 1);
    single({.name = "Command4",
            .kind = K::Button,
            .container = "Frame4",
            .captions = {"<"},
            .left = 120,
            .top = 1800,
            .width = 375,
            .height = 315,
            .look = {.font = ArialBlack()}});
    // The four buttons at top 1800 form one strip from 120 to 3495, each starting 15 units before
    // the previous one ends. A change to one width means moving the buttons to its right.
    single({.name = "Command6",
            .kind = K::Button,
            .container = "Frame4",
            .captions = {"Mix Letters"},
            .left = 480,
            .top = 1800,
            .width = 2175,
            .height = 315,
            .look = TimesButton()});
    single({.name = "Command5",
            .kind = K::Button,
            .container = "Frame4",
            .captions = {">"},
            .left = 2640,
            .top = 1800,
            .width = 375,
            .height = 315,
            .look = {.font = ArialBlack()}});
    single({.name = "Command16",
            .kind = K::Button,
            .container = "Frame4",
            .captions = {"+"},
            .left = 3000,
            .top = 1800,
            .width = 495,
            .height = 315,
            .look = {.font = Font{"MS Sans Serif", 13.5, false}}});
    // As wide as the strip of four buttons above it: 120 + 3375 = 3495.
    single({.name = "Command15",
            .kind = K::Button,
            .container = "Frame4",
            .captions = {"Rotate Swap Letters"},
            .left = 120,
            .top = 2160,
            .width = 3375,
            .height = 255,
            .look = TimesButton()});
    single(
        {.name = "Label5",
         .kind = K::Label,
         .container = "Frame4",
         .captions = {"YOUR GO"},
         .left = 120,
         .top = 2520,
         .width = 3495,
         .height = 495,
         .look = {
             .background = kPaleYellow, .foreground = kRed, .font = Times(18), .centred = true}});
    // For a text box the caption becomes its starting text, so the score shows 0 before any game
    // code writes to it.
    single({.name = "YourScore",
            .kind = K::TextBox,
            .container = "Frame4",
            .captions = {"0"},
            .left = 1080,
            .top = 3120,
            .width = 1575,
            .height = 375,
            .look = ScoreBox()});
    // Lies inside Frame4 and contains buttons itself, so Board::Reachable checks the button, this
    // frame and Frame4 in turn. Its row has to stay ahead of Command3, Command13 and Command14.
    single({.name = "Frame10",
            .kind = K::Frame,
            .container = "Frame4",
            .captions = {"These buttons end your go"},
            .left = 120,
            .top = 3600,
            .width = 3495,
            .height = 975,
            .look = {.font = Hobbit(9.75, false)}});

    // Frame6, the lay-out row.
    array({.name = "Text2",
           .kind = K::TextBox,
           .container = "Frame6",
           .left = 600,
           .leftStep = 360,
           .top = 240,
           .width = 375,
           .height = 315,
           .look = {.font = Times(11.25), .locked = true, .centred = true}},
          1, 6, 1);
    single({.name = "Command9",
            .kind = K::Button,
            .container = "Frame6",
            .captions = {"Lay Out Word"},
            .left = 720,
            .top = 600,
            .width = 1935,
            .height = 255,
            .look = TimesButton()});

    // Frame10, the buttons that end the player's go.
    single({.name = "Command3",
            .kind = K::Button,
            .container = "Frame10",
            .captions = {"Submit Word"},
            .left = 120,
            .top = 240,
            .width = 1695,
            .height = 315,
            .look = TimesButton()});
    single({.name = "Command13",
            .kind = K::Button,
            .container = "Frame10",
            .captions = {"Pass"},
            .left = 1800,
            .top = 240,
            .width = 1575,
            .height = 315,
            .look = TimesButton()});
    // Spans the two buttons above it: it ends at 120 + 3255 = 3375, as "Pass" does at 1800 + 1575.
    single({.name = "Command14",
            .kind = K::Button,
            .container = "Frame10",
            .captions = {"Jumble"},
            .left = 120,
            .top = 600,
            .width = 3255,
            .height = 315,
            .look = TimesButton()});

    // Frame5, the computer's letters.
    array({.name = "MyLetters",
           .kind = K::TextBox,
           .container = "Frame5",
           .left = 360,
           .leftStep = 480,
           .top = 360,
           .width = 495,
           .height = 570,
           .look = LetterBox(kCyan)},
          1, 6, 1);
    // Same place, size and look as YourScore, but measured inside Frame5.
    single({.name = "MyScore",
            .kind = K::TextBox,
            .container = "Frame5",
            .captions = {"0"},
            .left = 1080,
            .top = 1320,
            .width = 1575,
            .height = 375,
            .look = ScoreBox()});
    // Has a click route but starts hidden, so Board::Reachable answers false until something shows
    // it. It also overlaps the left end of MyScore, which begins at 1080 while this button runs to
    // 1215.
    single({.name = "Command8",
            .kind = K::Button,
            .container = "Frame5",
            .captions = {"Computer Go"},
            .left = 0,
            .top = 1200,
            .width = 1215,
            .height = 255,
            .visible = false});

    // Frame3, the rest of the swap panel.
    array({.name = "SwapLetters",
           .kind = K::TextBox,
           .container = "Frame3",
           .left = 360,
           .leftStep = 600,
           .top = 1200,
           .width = 495,
           .height = 495,
           .look =
               [] {
                   // The same lilac box as SwapLetters 1, without the red letter. This row counts
                   // from origin 2, so member 2 stands at 360 and member 6 at 360 + 600 * 4 =
                   // 2760, ending at 3255. Counting from 1 would push the last box to 3855, past
                   // the frame's width of 3615.
                   Look look = LetterBox(kLilac);
                   look.tooltip = kSwapTip;
                   return look;
               }()},
          2, 6, 2);

    // Frame2, the secret words. Cells 1 and 4 are the ones revealed free, in the stronger orange.
    for (std::string_view word : {"Word1", "Word2", "Word3"}) {
        // The rows stand 600 apart and the boxes are 570 high, which leaves 30 units between
        // words.
        const double top = word == "Word1" ? 360 : word == "Word2" ? 960 : 1560;
        // Each cell gets a row of its own, since a row has only one look and the cells of a word
        // come in two colours. Board::Array later joins the six rows of each word into one array.
        for (int cell = 1; cell <= 6; ++cell) {
            // These positions must agree with Command1_Click, which fills in letters 1 and 4 of
            // each word when a game starts. Changing only one of the two places would colour the
            // wrong cells.
            const bool revealed = cell == 1 || cell == 4;
            // First and last are both the cell, but origin stays 1, so the position still counts
            // from the start of the word: cell 4 stands at 360 + 480 * 3 = 1800. With the cell as
            // origin, all six would lie on top of each other at 360.
            array({.name = word,
                   .kind = K::TextBox,
                   .container = "Frame2",
                   .left = 360,
                   .leftStep = 480,
                   .top = top,
                   .width = 495,
                   .height = 570,
                   .look = WordCell(revealed ? kOrange : kPeach)},
                  cell, cell, 1);
        }
    }
    single({.name = "Command7",
            .kind = K::Button,
            .container = "Frame2",
            .captions = {"Make A Guess"},
            .left = 360,
            .top = 2160,
            .width = 1935,
            .height = 375,
            .look = TimesButton(12)});
    // Ends at 2280 + 975 = 3255, level with the right edge of the sixth cell above.
    single({.name = "Command10",
            .kind = K::Button,
            .container = "Frame2",
            .captions = {"Give In"},
            .left = 2280,
            .top = 2160,
            .width = 975,
            .height = 375,
            .look = TimesButton()});
    // The squares it speaks of are the Word1 to Word3 cells, which carry the click routes; the
    // label itself has none.
    single({.name = "Label1",
            .kind = K::Label,
            .container = "Frame2",
            .captions = {"To Buy A Letter - Click On Square Above"},
            .left = 120,
            .top = 2520,
            .width = 3255,
            .height = 255,
            .look = {.font = Times(8.25), .centred = true}});
    single({.name = "Label2",
            .kind = K::Label,
            .container = "Frame2",
            .captions = {"Cost 100 Points per letter"},
            .left = 600,
            .top = 2760,
            .width = 2415,
            .height = 255,
            .look = {.font = Times(8.25), .centred = true}});
    // Nested in Frame2, so it must follow that frame and come before Label4 and the three guess
    // rows.
    single({.name = "Frame8",
            .kind = K::Frame,
            .container = "Frame2",
            .captions = {"Enter 3 Word Guess Here"},
            .left = 120,
            .top = 3000,
            .width = 3375,
            .height = 1815,
            .look = {.foreground = kRed, .font = Times(12)}});

    // Frame8, the guess rows.
    array({.name = "Label4",
           .kind = K::Label,
           .container = "Frame8",
           .captions = {"1)", "2)", "3)"},
           .left = 120,
           .top = 360,
           .topStep = 480,
           .width = 375,
           .height = 375,
           .look = {.font = Times(14.25), .centred = true}},
          0, 2, 0);
    // Gives tops of 360, 840 and 1320, the same as Label4 with its top of 360 and topStep of 480.
    // The two must change together, or the numbers no longer stand beside their rows.
    int rowTop = 360;
    for (std::string_view row : {"Text6", "Text7", "Text8"}) {
        // The names are views of string literals, so they stay valid in the table after the loop
        // has ended.
        array({.name = row,
               .kind = K::TextBox,
               .container = "Frame8",
               .left = 480,
               .leftStep = 480,
               .top = static_cast<double>(rowTop),
               .width = 375,
               .height = 375,
               .look = GuessBox()},
              1, 6, 1);
        rowTop += 480;
    }

    // Frame7 and Frame9.
    single({.name = "List1",
            .kind = K::ListBox,
            .container = "Frame7",
            .left = 120,
            .top = 360,
            .width = 1695,
            .height = 4350});
    // Command1_Click writes the 0 again at the start of each game and then shows the hidden frame
    // around this box.
    single({.name = "Text9",
            .kind = K::TextBox,
            .container = "Frame9",
            .captions = {"0"},
            .left = 240,
            .top = 360,
            .width = 1455,
            .height = 375,
            .look = {.background = kGreen, .font = Times(14.25), .locked = true, .centred = true}});
    // Has no click route, so a click only toggles the tick. Command1_Click sets the tick when a
    // game starts.
    single({.name = "Check1",
            .kind = K::CheckBox,
            .container = "Frame9",
            .captions = {"Show Responses"},
            .left = 120,
            .top = 1080,
            .width = 1695,
            .height = 255});
    return t;
}

}  // namespace

const std::vector<ControlSpec>& BoardTable() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const std::vector<ControlSpec> table = MakeTable();
    return table;
}

}  // namespace worvane

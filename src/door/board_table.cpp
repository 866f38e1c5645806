// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_table.cpp: every control of the board window: kind, container, caption, place, look,
// click handler, idle test and screen-reader name.
#include "door/board_table.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "letters/letters.h"
#include "secretwords/secretwords.h"
#include "session/session.h"
#include "shared/shared.h"
#include "state/worvane.h"
#include "turns/turns.h"

namespace worvane {

namespace {

using K = ControlKind;

// These are the table's wishes, not always the colours on screen: TextBoxColours darkens a letter
// with too little contrast and pales a disabled box.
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

// Bold unless told otherwise, so a row that says just Times(9.75) gets a bold caption.
Font Times(double points, bool bold = true) {
    return {"Times New Roman", points, bold};
}
// FamilyOf does not list this face as sans, so where it is lacking FaceAndFallbacks offers serif
// faces. Bold has no default here and has to be stated.
Font Hobbit(double points, bool bold) {
    return {"Hobbit SF", points, bold};
}
Font Baskerville() {
    return {"Baskerville Old Face", 18, true};
}
// Not marked bold because the face is heavy by design, which IsHeavy reports.
Font ArialBlack() {
    return {"Arial Black", 14.25, false};
}

// The properties a row may set, each named by its type, in any order, as a designer lists them.
struct In {
    // The name of a frame listed earlier in the table; a row without this property sits on the
    // window itself.
    std::string_view container;
};
struct Caption {
    std::string_view text;
};
struct Captions {
    // Takes a braced list, so a row can write its captions in place. The views point at string
    // literals, which outlive the table.
    Captions(std::initializer_list<std::string_view> each) : each(each) {}
    std::vector<std::string_view> each;  // one per member, in index order
};
struct At {
    // Twips from the container's inside edge. For an array row this is the place of the row's
    // first member, whatever its index.
    double left = 0;
    double top = 0;
};
struct StepRight {
    // The distance from one member's left edge to the next one's, not the gap between them.
    // Without a step in either direction the members of a row lie on top of each other.
    double twips = 0;
};
struct StepDown {
    double twips = 0;
};
struct Size {
    double width = 0;
    double height = 0;
};
struct Looks {
    Looks(std::initializer_list<Look> each) : each(each) {}
    std::vector<Look> each;  // one per member, in index order
};
// The handler a click runs.
struct OnClick {
    // The handler's parameters choose the constructor: one taking just the game is for a single
    // control, one taking an index as well is for an array. The other pointer keeps its default,
    // and CheckHandlers later tests which of the two is set. Neither constructor is explicit, but
    // a row still names OnClick, since Set is chosen by the property's type.
    OnClick(void (*plain)(Worvane&)) : handler{.plain = plain} {}
    OnClick(void (*indexed)(Worvane&, int)) : handler{.indexed = indexed} {}
    ClickHandler handler;
};
// When a click would do nothing; the front door turns it away then.
struct IdleWhen {
    // Again the signature decides: a test of the game alone, or one that also needs to know which
    // control was clicked, as for the cells of a secret word.
    IdleWhen(bool (*ofGame)(const Worvane&)) : test{.ofGame = ofGame} {}
    IdleWhen(bool (*ofControl)(const Worvane&, const Control&)) : test{.ofControl = ofControl} {}
    IdleTest test;
};
// A screen-reader name in place of the caption.
struct Spoken {
    std::u32string_view words;
};
// A screen-reader name that the member's index follows: "Your letter " and 3.
struct SpokenWithIndex {
    std::u32string_view words;
};
// Shown to be read, not clicked: a screen reader's Tab stops on it too.
struct Readout {};
// Empty types that carry their meaning in the type alone: naming kHidden or kDisabled in a row
// selects the Set overload that clears the flag.
struct Hidden {};
struct Disabled {};
constexpr Hidden kHidden;
constexpr Disabled kDisabled;

// Each Set overload writes the fields of one property and leaves the rest at ControlSpec's
// defaults. That is why a row can list its properties in any order. Two properties that write the
// same field, such as a Look and a Font, do not add up: the later one replaces the earlier.
void Set(ControlSpec& row, Indices indices) {
    row.indices = indices;
}
void Set(ControlSpec& row, In in) {
    row.container = in.container;
}
void Set(ControlSpec& row, Caption caption) {
    // A list of one entry stands for every member of an array; a list with more has one entry per
    // member.
    row.captions = {caption.text};
}
void Set(ControlSpec& row, const Captions& captions) {
    row.captions = captions.each;
}
void Set(ControlSpec& row, At at) {
    row.left = at.left;
    row.top = at.top;
}
void Set(ControlSpec& row, StepRight step) {
    row.leftStep = step.twips;
}
void Set(ControlSpec& row, StepDown step) {
    row.topStep = step.twips;
}
void Set(ControlSpec& row, Size size) {
    row.width = size.width;
    row.height = size.height;
}
void Set(ControlSpec& row, const Look& look) {
    row.looks = {look};
}
// A look that is only a font.
void Set(ControlSpec& row, const Font& font) {
    // The colours stay unset, so the control keeps the toolkit's own, or white and black in a text
    // box coloured by TextBoxColours.
    row.looks = {Look{.font = font}};
}
void Set(ControlSpec& row, const Looks& looks) {
    row.looks = looks.each;
}
void Set(ControlSpec& row, Spoken spoken) {
    row.spoken.words = spoken.words;
}
void Set(ControlSpec& row, SpokenWithIndex spoken) {
    // The words need their trailing blank, because AccessibleName appends the index directly:
    // "Your letter " and 3 give "Your letter 3".
    row.spoken.words = spoken.words;
    row.spoken.numbered = true;
}
void Set(ControlSpec& row, Readout) {
    row.spoken.readout = true;
}
void Set(ControlSpec& row, Hidden) {
    row.visible = false;
}
void Set(ControlSpec& row, Disabled) {
    row.enabled = false;
}

// Handlers and idle tests are kept in the BoardRow, outside the ControlSpec, so the controls layer
// needs to know nothing of the game.
void Set(BoardRow& row, OnClick onClick) {
    row.onClick = onClick.handler;
}
void Set(BoardRow& row, IdleWhen idle) {
    row.idleWhen = idle.test;
}
// Every other property is the control's.
template <typename Property>
void Set(BoardRow& row, const Property& property) {
    // For OnClick and IdleWhen the two overloads above win, because a plain function is preferred
    // to a template that matches equally well. A type with no Set for a ControlSpec fails to
    // compile here, so a property cannot be dropped silently.
    Set(row.control, property);
}

// The fold over the comma operator applies the properties from left to right, so the last one to
// write a field decides it. A new property needs just its own type and a Set overload.
template <typename... Property>
BoardRow Row(std::string_view name, ControlKind kind, const Property&... properties) {
    BoardRow row;
    row.control.name = name;
    row.control.kind = kind;
    (Set(row, properties), ...);
    return row;
}

// Builds the rows afresh at each call and checks nothing; BoardTable calls it once and keeps the
// checked result. The looks used by more than one row are made first, so that the boxes of a kind
// change together.
std::vector<BoardRow> MakeTable() {
    const Text swapTip = U"Click a yellow box, then a lilac box to swap.";
    // Locked keeps the player from typing into the box, but the box still receives the clicks that
    // pick up, swap or buy letters.
    auto letterBox = [](Colour background) {
        return Look{.background = background, .font = Times(18), .locked = true, .centred = true};
    };
    Look yellowBox = letterBox(kYellow);
    yellowBox.tooltip = U"Click any two boxes to swap ";
    Look lilacBox = letterBox(kLilac);
    lilacBox.tooltip = swapTip;
    // The swap box beside the yellow ones shows its letter in red.
    Look besideLilacBox = lilacBox;
    // Red on this lilac has a contrast of about 2.7, below kReadableContrast, so TextBoxColours
    // shows a darker red that reaches 4.5.
    besideLilacBox.foreground = kRed;
    // Cells 1 and 4 are the ones revealed free, in the stronger orange.
    const Look freeCell = letterBox(kOrange);
    const Look boughtCell = letterBox(kPeach);
    // One look per member in index order, so the first and fourth entries belong to cells 1 and 4.
    // The three secret words share the list, and its length has to match their Indices{1, 6}.
    const Looks wordCells{freeCell, boughtCell, boughtCell, freeCell, boughtCell, boughtCell};
    const Look scoreBox{.font = Baskerville(), .locked = true, .centred = true};
    // Not locked, unlike the letter boxes, because the player types the guess here.
    const Look guessBox{
        .font = Times(12), .tooltip = U"Enter your guess in these boxes.", .centred = true};
    const Look smallPrint{.font = Times(8.25), .centred = true};
    const Look levelButton{.background = kLevelBrown, .foreground = kWhite};
    // Six captions for members 1 to 6 of Option1. The spare member 0 has a row of its own and so
    // needs its own caption.
    const Captions levels{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"};
    const Look yourGo{
        .background = kPaleYellow, .foreground = kRed, .font = Times(18), .centred = true};
    const Look guessNumber{.font = Times(14.25), .centred = true};

    // Order matters: siblings run front to back, and a container comes before its contents.
    // Command2 must therefore follow Frame1, behind which it shows as a border: it starts 120
    // twips further left and up, at 7560 and 3360 against 7680 and 3480. Steps count from a row's
    // first member: Text1(4) is at 120 + 480 * 3 = 1560, while SwapLetters(2), first of its row,
    // is at 360 and SwapLetters(3) at 960. SwapLetters and Option1 take two rows each, as their
    // members differ in place or look; both rows must repeat the same handler and idle test.
    return {
        // Top level, front to back.
        Row("Frame9", K::Frame, Caption{"Bonus Score"}, At{7680, 0}, Size{1935, 1695},
            Hobbit(8.25, false), kHidden),
        Row("Frame1", K::Frame, Caption{"Choose Level"}, At{7680, 3480}, Size{2055, 3615},
            Look{.background = kLevelBrown, .foreground = kPeach, .font = Times(12)}),
        Row("Command2", K::Button, At{7560, 3360}, Size{2295, 3975},
            Look{.background = kRedBorder}),
        Row("Frame3", K::Frame, Caption{"Swap Letters"}, At{3960, 0}, Size{3615, 1815},
            Look{.font = Hobbit(9.75, true), .tooltip = swapTip}),
        Row("Frame7", K::Frame, Caption{"Used Words"}, At{7680, 1800}, Size{1935, 5055},
            Hobbit(9.75, true)),
        Row("Frame5", K::Frame, Caption{"My Letters + Score"}, At{120, 4800}, Size{3735, 2055},
            Hobbit(9.75, false)),
        Row("Frame4", K::Frame, Caption{"Your Letters + Score"}, At{120, 0}, Size{3735, 4695},
            Hobbit(9.75, true)),
        Row("Frame2", K::Frame, Caption{"The Words (Buy Letters)"}, At{3960, 1920},
            Size{3615, 4935}, Hobbit(9.75, true)),

        // Frame1, the level choice. Option1(0) is a hidden spare that is never chosen.
        Row("Option1", K::OptionButton, Indices{1, 6}, In{"Frame1"}, levels, At{240, 360},
            StepDown{360}, Size{855, 255}, levelButton, OnClick{&Option1_Click}),
        Row("Option1", K::OptionButton, Indices{0, 0}, In{"Frame1"}, Caption{"Level 1"},
            At{240, 360}, Size{855, 255}, Look{.background = kPeach}, kHidden, kDisabled,
            OnClick{&Option1_Click}),
        Row("Command1", K::Button, In{"Frame1"}, Caption{"OK"}, At{1320, 1200}, Size{615, 495},
            Look{.background = kPeach, .font = Font{"Napa SF", 14.25, true}},
            OnClick{&Command1_Click}),

        // Frame4, the player's letters, with the first swap box at the right end of the row.
        Row("Frame6", K::Frame, In{"Frame4"}, At{120, 240}, Size{3375, 975}),
        Row("Text1", K::TextBox, Indices{1, 6}, In{"Frame4"}, At{120, 1200}, StepRight{480},
            Size{495, 525}, yellowBox, OnClick{&Text1_Click}, SpokenWithIndex{U"Your letter "}),
        Row("SwapLetters", K::TextBox, Indices{1, 1}, In{"Frame4"}, At{3000, 1200}, Size{495, 525},
            besideLilacBox, OnClick{&SwapLetters_Click}, IdleWhen{&NothingToExchange},
            SpokenWithIndex{U"Swap letter "}),
        Row("Command4", K::Button, In{"Frame4"}, Caption{"<"}, At{120, 1800}, Size{375, 315},
            ArialBlack(), OnClick{&Command4_Click}, IdleWhen{&LetterIsHeld},
            Spoken{U"Rotate your letters left"}),
        Row("Command6", K::Button, In{"Frame4"}, Caption{"Mix Letters"}, At{480, 1800},
            Size{2175, 315}, Times(9.75), OnClick{&Command6_Click}, IdleWhen{&RowHasAGap}),
        Row("Command5", K::Button, In{"Frame4"}, Caption{">"}, At{2640, 1800}, Size{375, 315},
            ArialBlack(), OnClick{&Command5_Click}, IdleWhen{&LetterIsHeld},
            Spoken{U"Rotate your letters right"}),
        Row("Command16", K::Button, In{"Frame4"}, Caption{"+"}, At{3000, 1800}, Size{495, 315},
            Font{"MS Sans Serif", 13.5, false}, OnClick{&Command16_Click},
            Spoken{U"Add the first swap letter to the rotation"}),
        Row("Command15", K::Button, In{"Frame4"}, Caption{"Rotate Swap Letters"}, At{120, 2160},
            Size{3375, 255}, Times(9.75), OnClick{&Command15_Click}, IdleWhen{&SwapPanelIsUsed}),
        Row("Label5", K::Label, In{"Frame4"}, Caption{"YOUR GO"}, At{120, 2520}, Size{3495, 495},
            yourGo, Spoken{U"Your go"}, Readout{}),
        Row("YourScore", K::TextBox, In{"Frame4"}, Caption{"0"}, At{1080, 3120}, Size{1575, 375},
            scoreBox, Spoken{U"Your score"}, Readout{}),
        Row("Frame10", K::Frame, In{"Frame4"}, Caption{"These buttons end your go"}, At{120, 3600},
            Size{3495, 975}, Hobbit(9.75, false)),

        // Frame6, the lay-out row.
        Row("Text2", K::TextBox, Indices{1, 6}, In{"Frame6"}, At{600, 240}, StepRight{360},
            Size{375, 315}, Look{.font = Times(11.25), .locked = true, .centred = true},
            OnClick{&Text2_Click}, IdleWhen{&LayOutLetterStays},
            SpokenWithIndex{U"Layout letter "}),
        Row("Command9", K::Button, In{"Frame6"}, Caption{"Lay Out Word"}, At{720, 600},
            Size{1935, 255}, Times(9.75), OnClick{&Command9_Click}, IdleWhen{&LayOutCannotStart}),

        // Frame10, the buttons that end the player's go.
        Row("Command3", K::Button, In{"Frame10"}, Caption{"Submit Word"}, At{120, 240},
            Size{1695, 315}, Times(9.75), OnClick{&Command3_Click}, IdleWhen{&GoIsEnding}),
        Row("Command13", K::Button, In{"Frame10"}, Caption{"Pass"}, At{1800, 240}, Size{1575, 315},
            Times(9.75), OnClick{&Command13_Click}, IdleWhen{&GoIsEnding}),
        Row("Command14", K::Button, In{"Frame10"}, Caption{"Jumble"}, At{120, 600}, Size{3255, 315},
            Times(9.75), OnClick{&Command14_Click}, IdleWhen{&GoIsEnding}),

        // Frame5, the computer's letters.
        Row("MyLetters", K::TextBox, Indices{1, 6}, In{"Frame5"}, At{360, 360}, StepRight{480},
            Size{495, 570}, letterBox(kCyan), SpokenWithIndex{U"Computer's letter "}, Readout{}),
        Row("MyScore", K::TextBox, In{"Frame5"}, Caption{"0"}, At{1080, 1320}, Size{1575, 375},
            scoreBox, Spoken{U"Computer's score"}, Readout{}),
        Row("Command8", K::Button, In{"Frame5"}, Caption{"Computer Go"}, At{0, 1200},
            Size{1215, 255}, kHidden, OnClick{&Command8_Click}),

        // Frame3, the rest of the swap panel.
        Row("SwapLetters", K::TextBox, Indices{2, 6}, In{"Frame3"}, At{360, 1200}, StepRight{600},
            Size{495, 495}, lilacBox, OnClick{&SwapLetters_Click}, IdleWhen{&NothingToExchange},
            SpokenWithIndex{U"Swap letter "}),

        // Frame2, the secret words.
        Row("Word1", K::TextBox, Indices{1, 6}, In{"Frame2"}, At{360, 360}, StepRight{480},
            Size{495, 570}, wordCells, OnClick{&Word1_Click}, IdleWhen{&SecretLetterIsShown},
            SpokenWithIndex{U"Secret word 1, letter "}),
        Row("Word2", K::TextBox, Indices{1, 6}, In{"Frame2"}, At{360, 960}, StepRight{480},
            Size{495, 570}, wordCells, OnClick{&Word2_Click}, IdleWhen{&SecretLetterIsShown},
            SpokenWithIndex{U"Secret word 2, letter "}),
        Row("Word3", K::TextBox, Indices{1, 6}, In{"Frame2"}, At{360, 1560}, StepRight{480},
            Size{495, 570}, wordCells, OnClick{&Word3_Click}, IdleWhen{&SecretLetterIsShown},
            SpokenWithIndex{U"Secret word 3, letter "}),
        Row("Command7", K::Button, In{"Frame2"}, Caption{"Make A Guess"}, At{360, 2160},
            Size{1935, 375}, Times(12), OnClick{&Command7_Click}, IdleWhen{&GoIsEnding}),
        Row("Command10", K::Button, In{"Frame2"}, Caption{"Give In"}, At{2280, 2160},
            Size{975, 375}, Times(9.75), OnClick{&Command10_Click}, IdleWhen{&GoIsEnding}),
        Row("Label1", K::Label, In{"Frame2"}, Caption{"To Buy A Letter - Click On Square Above"},
            At{120, 2520}, Size{3255, 255}, smallPrint),
        Row("Label2", K::Label, In{"Frame2"}, Caption{"Cost 100 Points per letter"}, At{600, 2760},
            Size{2415, 255}, smallPrint),
        Row("Frame8", K::Frame, In{"Frame2"}, Caption{"Enter 3 Word Guess Here"}, At{120, 3000},
            Size{3375, 1815}, Look{.foreground = kRed, .font = Times(12)}),

        // Frame8, the guess rows.
        Row("Label4", K::Label, Indices{0, 2}, In{"Frame8"}, Captions{"1)", "2)", "3)"},
            At{120, 360}, StepDown{480}, Size{375, 375}, guessNumber),
        Row("Text6", K::TextBox, Indices{1, 6}, In{"Frame8"}, At{480, 360}, StepRight{480},
            Size{375, 375}, guessBox, SpokenWithIndex{U"Guess 1, letter "}),
        Row("Text7", K::TextBox, Indices{1, 6}, In{"Frame8"}, At{480, 840}, StepRight{480},
            Size{375, 375}, guessBox, SpokenWithIndex{U"Guess 2, letter "}),
        Row("Text8", K::TextBox, Indices{1, 6}, In{"Frame8"}, At{480, 1320}, StepRight{480},
            Size{375, 375}, guessBox, SpokenWithIndex{U"Guess 3, letter "}),

        // Frame7 and Frame9.
        Row("List1", K::ListBox, In{"Frame7"}, At{120, 360}, Size{1695, 4350}),
        Row("Text9", K::TextBox, In{"Frame9"}, Caption{"0"}, At{240, 360}, Size{1455, 375},
            Look{.background = kGreen, .font = Times(14.25), .locked = true, .centred = true},
            Spoken{U"Bonus score"}, Readout{}),
        Row("Check1", K::CheckBox, In{"Frame9"}, Caption{"Show Responses"}, At{120, 1080},
            Size{1695, 255}),
    };
}

}  // namespace

// Catches slips in the table that the compiler accepts, and throws std::logic_error naming the
// control at the first one found. Rows without a handler, such as frames and labels, pass as long
// as they have no idle test.
void CheckHandlers(const std::vector<BoardRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BoardRow& row = rows[i];
        const std::string name(row.control.name);
        // What counts is whether the row has indices, not how many members it has: Option1's row
        // {0, 0} is an array of one and needs an indexed handler.
        const bool single = row.control.indices.first == Control::kNoIndex;
        // Looks for the pointer of the wrong kind: an indexed handler on a single control would
        // have no index to receive, and a plain one on an array could not tell which member was
        // clicked.
        if (single ? row.onClick.indexed != nullptr : row.onClick.plain != nullptr) {
            throw std::logic_error("board table: " + name +
                                   (single ? " is one control with an array's handler"
                                           : " is an array with a single control's handler"));
        }
        const bool idles = row.idleWhen.ofGame != nullptr || row.idleWhen.ofControl != nullptr;
        // An idle test says when a click does nothing, which has no meaning where a click runs
        // nothing at all.
        if (idles && row.onClick.plain == nullptr && row.onClick.indexed == nullptr)
            throw std::logic_error("board table: " + name + " has an idle test but no handler");
        // The rows of one array are one control to the player: one handler, one idle test.
        for (std::size_t j = 0; j < i; ++j) {
            // Comparing with the earlier rows is enough, since every pair of rows meets once, when
            // the later of the two is reached.
            const BoardRow& earlier = rows[j];
            if (earlier.control.name != row.control.name)
                continue;
            // Function pointers are compared, null ones included, so a row that lacks the idle
            // test its namesake has is reported as well.
            const bool same = row.onClick.plain == earlier.onClick.plain &&
                              row.onClick.indexed == earlier.onClick.indexed &&
                              row.idleWhen.ofGame == earlier.idleWhen.ofGame &&
                              row.idleWhen.ofControl == earlier.idleWhen.ofControl;
            if (!same)
                throw std::logic_error("board table: the rows of " + name +
                                       " differ in handler or idle test");
        }
    }
}

// The table is built and checked at the first call, and the same one is returned from then on, so
// references to its rows stay valid while the program runs. If the check throws, nothing is stored
// and the next call tries again.
const std::vector<BoardRow>& BoardTable() {
    static const std::vector<BoardRow> table = [] {
        std::vector<BoardRow> rows = MakeTable();
        CheckHandlers(rows);
        return rows;
    }();
    return table;
}

// The part of the table a Board is created from. It keeps one entry per row in the same order, so
// a row number means the same here and in BoardTable, which RowOf depends on.
const std::vector<ControlSpec>& BoardLayout() {
    static const std::vector<ControlSpec> layout = [] {
        std::vector<ControlSpec> controls;
        for (const BoardRow& row : BoardTable()) controls.push_back(row.control);
        return controls;
    }();
    return layout;
}

// The members of an array row share one BoardRow. The control must come from this table: a Control
// built by default has row 0 and would get the first row, and a number past the end throws
// std::out_of_range.
const BoardRow& RowOf(const Control& control) {
    return BoardTable().at(control.row);
}

// Says whether a click could run something at all, not whether it would now: hidden or disabled
// controls are the business of Board::Reachable, and idle ones of IgnoresClickNow.
bool HasClickHandler(const Control& control) {
    const ClickHandler& handler = RowOf(control).onClick;
    return handler.plain != nullptr || handler.indexed != nullptr;
}

// Asks the row's idle test without running the handler. A row without a test gives false even when
// it has no handler either, so false alone does not mean that a click has an effect.
bool IgnoresClickNow(const Worvane& game, const Control& control) {
    const IdleTest& idle = RowOf(control).idleWhen;
    // A test of the game alone is enough for a single button. Where the answer differs between
    // members, as with secret letters already shown, the clicked control is passed on too.
    if (idle.ofGame != nullptr)
        return idle.ofGame(game);
    if (idle.ofControl != nullptr)
        return idle.ofControl(game, control);
    return false;
}

}  // namespace worvane

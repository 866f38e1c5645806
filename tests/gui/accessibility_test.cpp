// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// accessibility_test.cpp: the board as a screen reader meets it, through Qt's accessibility
// interface alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "game_view.h"
#include "qt/qt_text.h"

namespace worvane {
namespace {

// Gives the interface Qt hands to an assistive client for this widget. Qt keeps and owns it, so
// callers must not delete it, and it is null where no interface exists for the widget. The other
// helpers here dereference it unchecked, so a test that doubts it asserts on it first.
QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// A control that offers no action interface counts as offering no actions, so an expected empty
// list covers both cases. The names keep the interface's own order, and the tests compare that
// order too. The interface passed in must not be null.
QStringList Actions(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList{};
}

// These three are built at start-up in the order written. kPressActions further down copies two of
// them, so it has to stay below them in this file.
const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();
const QString kFocus = QAccessibleActionInterface::setFocusAction();

// The states a screen reader announces for the board's controls.
struct States {
    // Each state defaults to false, so a case names only the ones that are on. Designated
    // initialisers must follow the declaration order, and StatesOf fills the struct by position,
    // so reordering these fields means changing both.
    bool focusable = false;
    bool disabled = false;
    bool readOnly = false;
    bool checkable = false;
    bool checked = false;
    bool selected = false;
    // Compares all six flags, so a control that announces one state too many fails just as one
    // that lacks a state does.
    friend bool operator==(const States&, const States&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a
// mismatch shows named flags instead of raw bytes.
void PrintTo(const States& s, std::ostream* os) {
    *os << "{focusable " << s.focusable << ", disabled " << s.disabled << ", readOnly "
        << s.readOnly << ", checkable " << s.checkable << ", checked " << s.checked << ", selected "
        << s.selected << "}";
}

// Qt packs its states into one-bit fields. The explicit bool conversions are needed because braces
// reject the narrowing, and their order must match the fields of States. Other Qt states, such as
// invisible or editable, are left out and checked separately where they matter.
States StatesOf(QAccessibleInterface* iface) {
    const QAccessible::State s = iface->state();
    return {bool(s.focusable), bool(s.disabled), bool(s.readOnly),
            bool(s.checkable), bool(s.checked),  bool(s.selected)};
}

// A control as the board stands after prepare, and what the interface must say of it.
struct SpokenCase {
    // Also becomes the last part of the test's name, so it must be unique within the table and
    // hold no blanks or punctuation.
    const char* name;
    // True plays the case after a game has been started at level 2; false leaves the board at the
    // level choice.
    bool inGame;
    // Changes the game directly, behind the window's back. SetUp redraws afterwards, so a case
    // need not do so itself.
    void (*prepare)(Game&, Worvane&);
    // Looks the control up when the test runs. The table is built before any board exists, so it
    // cannot hold a reference, and the lambdas must capture nothing to convert to this plain
    // pointer.
    Control& (*control)(Worvane&);
    QAccessible::Role role;
    const char* accessibleName;
    const char* value;
    const char* description;
    States states;
    // Compared as an ordered list: the same actions in another order fail.
    QStringList actions;
};

// Without this GoogleTest would print the parameter as a dump of the struct's bytes.
void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs each row of the table on a fresh board: SetUp brings the board to the row's situation, and
// the single test body only reads the interface.
class SpokenControls : public BoardWindowTest, public ::testing::WithParamInterface<SpokenCase> {
  protected:
    // The base fixture comes first because the game, its door and the window used below are its
    // members. A failed assertion here leaves SetUp at once, and GoogleTest then skips the test
    // body.
    void SetUp() override {
        BoardWindowTest::SetUp();
        if (GetParam().inGame) {
            ClickOn(game_->Option1(2));
            ClickOn(game_->Command1);
            ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
        }
        // The order matters: prepare may rely on the started game, and the redraw must come after
        // it, since a text assigned straight to a control has to be carried to its widget before
        // the interface is read.
        GetParam().prepare(*door_, *game_);
        window_->Redraw();
    }
};

// Only a missing interface stops the test, as nothing could be read from it. The six comparisons
// after it are independent, so one run reports each property that differs.
TEST_P(SpokenControls, HaveTheRoleNameValueStatesAndActionsAScreenReaderExpects) {
    const SpokenCase& c = GetParam();
    QAccessibleInterface* iface = Interface(Widget(c.control(*game_)));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8(c.value));
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    EXPECT_EQ(StatesOf(iface), c.states);
    EXPECT_EQ(Actions(iface), c.actions);
}

// The prepare step for a case that looks at the board just as SetUp leaves it.
void Nothing(Game&, Worvane&) {}

// Stands for "focusable and nothing else". The guess box uses it too, although its only action is
// to take the focus.
constexpr States kPressable{.focusable = true};
// Controls that are pressed and can hold the focus offer these two. In the table the focus action
// appears exactly where focusable is set, and the toggle action exactly where checkable is.
const QStringList kPressActions{kPress, kFocus};

INSTANTIATE_TEST_SUITE_P(
    Board, SpokenControls,
    ::testing::Values(
        SpokenCase{"YellowBox", true, [](Game&, Worvane& g) { g.Text1(3).text = U"r"; },
                   [](Worvane& g) -> Control& { return g.Text1(3); }, QAccessible::Button,
                   "Your letter 3, r", "r", "Click any two boxes to swap their letters", kPressable,
                   kPressActions},
        SpokenCase{"HeldYellowBox", true,
                   [](Game& door, Worvane& g) {
                       // The letter goes in before the press, so there is one to pick up. The case
                       // then expects the name to go on telling the held q while the value is
                       // empty.
                       g.Text1(2).text = U"q";
                       door.Press(g.Text1(2));
                   },
                   [](Worvane& g) -> Control& { return g.Text1(2); }, QAccessible::Button,
                   "Your letter 2, q, held", "",
                   "In your hand, press a yellow box or a lilac box to put it there",
                   States{.focusable = true, .selected = true}, kPressActions},
        SpokenCase{"LilacBoxWhileALetterIsHeld", true,
                   [](Game& door, Worvane& g) {
                       // Holding any yellow box's letter is what makes a lilac box a target. The
                       // same box without the press, in the next case, is neither focusable nor
                       // offers the focus action, though a press is still offered.
                       g.SwapLetters(4).text = U"e";
                       door.Press(g.Text1(1));
                   },
                   [](Worvane& g) -> Control& { return g.SwapLetters(4); }, QAccessible::Button,
                   "Swap letter 4, e", "e", "Click a yellow box, then a lilac box to swap.",
                   kPressable, kPressActions},
        SpokenCase{"IdleLilacBox", true, [](Game&, Worvane& g) { g.SwapLetters(4).text = U"e"; },
                   [](Worvane& g) -> Control& { return g.SwapLetters(4); }, QAccessible::Button,
                   "Swap letter 4, e", "e", "Click a yellow box, then a lilac box to swap.",
                   States{}, QStringList{kPress}},
        SpokenCase{"UsedLilacBox", true,
                   [](Game& door, Worvane& g) {
                       // Box 1 is expected to be disabled and without actions after Command16, yet
                       // its name and value must still tell its letter.
                       g.SwapLetters(1).text = U"e";
                       door.Press(g.Command16);
                   },
                   [](Worvane& g) -> Control& { return g.SwapLetters(1); }, QAccessible::Button,
                   "Swap letter 1, e", "e", "Click a yellow box, then a lilac box to swap.",
                   States{.disabled = true}, QStringList{}},
        SpokenCase{"EmptyLayOutBox", true, Nothing,
                   [](Worvane& g) -> Control& { return g.Text2(1); }, QAccessible::Button,
                   "Layout letter 1, empty", "", "", States{}, QStringList{kPress}},
        SpokenCase{"HiddenSecretCell", true, Nothing,
                   [](Worvane& g) -> Control& { return g.Word2(3); }, QAccessible::Button,
                   "Secret word 2, letter 3, hidden", "",
                   "Hidden letter, press to buy it for 100 points", kPressable, kPressActions},
        SpokenCase{"ShownSecretCell", true, [](Game&, Worvane& g) { g.Word2(1).text = U"f"; },
                   [](Worvane& g) -> Control& { return g.Word2(1); }, QAccessible::Button,
                   "Secret word 2, letter 1, f", "f", "", States{}, QStringList{kPress}},
        SpokenCase{"Button", true, Nothing, [](Worvane& g) -> Control& { return g.Command13; },
                   QAccessible::Button, "Pass", "", "", kPressable, kPressActions},
        SpokenCase{"ArrowButton", true, Nothing, [](Worvane& g) -> Control& { return g.Command4; },
                   QAccessible::Button, "Rotate your letters left", "", "", kPressable,
                   kPressActions},
        SpokenCase{"CheckBox",
                   true,
                   Nothing,
                   [](Worvane& g) -> Control& { return g.Check1; },
                   QAccessible::CheckBox,
                   "Show Responses",
                   "",
                   "",
                   States{.focusable = true, .checkable = true, .checked = true},
                   {kPress, kToggle, kFocus}},
        SpokenCase{"ComputersLetter",
                   true,
                   [](Game&, Worvane& g) { g.MyLetters(2).text = U"k"; },
                   [](Worvane& g) -> Control& { return g.MyLetters(2); },
                   QAccessible::EditableText,
                   "Computer's letter 2",
                   "k",
                   "",
                   States{.readOnly = true},
                   {}},
        SpokenCase{"Score",
                   true,
                   Nothing,
                   [](Worvane& g) -> Control& { return g.YourScore; },
                   QAccessible::EditableText,
                   "Your score",
                   "0",
                   "",
                   States{.readOnly = true},
                   {}},
        SpokenCase{"GuessBox",
                   true,
                   [](Game&, Worvane& g) { g.Text6(2).text = U"x"; },
                   [](Worvane& g) -> Control& { return g.Text6(2); },
                   QAccessible::EditableText,
                   "Guess 1, letter 2",
                   "x",
                   "Enter your guess in these boxes.",
                   kPressable,
                   {kFocus}},
        SpokenCase{"LevelOption",
                   false,
                   Nothing,
                   [](Worvane& g) -> Control& { return g.Option1(3); },
                   QAccessible::RadioButton,
                   "Level 3",
                   "",
                   "",
                   States{.focusable = true, .checkable = true},
                   {kPress, kToggle, kFocus}},
        SpokenCase{"ChosenLevelOption",
                   false,
                   [](Game& door, Worvane& g) { door.Press(g.Option1(5)); },
                   [](Worvane& g) -> Control& { return g.Option1(5); },
                   QAccessible::RadioButton,
                   "Level 5",
                   "",
                   "",
                   States{.focusable = true, .checkable = true, .checked = true},
                   {kPress, kToggle, kFocus}},
        SpokenCase{"LevelFrame",
                   false,
                   Nothing,
                   [](Worvane& g) -> Control& { return g.Frame1; },
                   QAccessible::Grouping,
                   "Choose Level",
                   "",
                   "",
                   States{},
                   {}},
        SpokenCase{"RedBackdrop",
                   false,
                   Nothing,
                   [](Worvane& g) -> Control& { return g.Command2; },
                   QAccessible::Client,
                   "",
                   "",
                   "",
                   States{},
                   {}}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.name); });

// What the accessibility interface lets a client write into a box that only shows the game's
// data: nothing, by setText or by editable text, and the box says it is read-only.
TEST_F(BoardWindowTest, TheBoxesThatOnlyShowTheGamesDataTakeNoTextFromAClient) {
    // These boxes belong to a running game, so one is started first and its frame checked, or the
    // later checks would look at a hidden board.
    ClickOn(game_->Option1(2));
    ClickOn(game_->Command1);
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    std::vector<Control*> shownOnly = {&game_->YourScore, &game_->MyScore, &game_->Text9};
    for (int i = 1; i <= 6; ++i) shownOnly.push_back(&game_->MyLetters(i));
    for (Control* control : shownOnly) {
        auto* box = qobject_cast<QLineEdit*>(Widget(*control));
        ASSERT_NE(box, nullptr) << control->DisplayName();
        // Both copies are taken before the write: a client's text could change the widget alone or
        // reach the game's control as well, and each is compared afterwards.
        const QString shown = box->text();
        const Text held = control->text;
        QAccessibleInterface* iface = Interface(box);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().readOnly) << control->DisplayName();
        EXPECT_FALSE(iface->state().editable) << control->DisplayName();
        // Read-only has to hold at each way in: the state flags, the missing editable interface
        // here, and the setText call below, which must have no effect.
        EXPECT_EQ(iface->editableTextInterface(), nullptr) << control->DisplayName();
        iface->setText(QAccessible::Value, QStringLiteral("9999"));
        EXPECT_EQ(box->text(), shown) << control->DisplayName();
        EXPECT_EQ(control->text, held) << control->DisplayName();
        // It still reads as it shows, whole and letter by letter.
        EXPECT_EQ(iface->text(QAccessible::Value), shown) << control->DisplayName();
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr) << control->DisplayName();
        EXPECT_EQ(text->text(0, text->characterCount()), shown) << control->DisplayName();
    }
    // A guess box is typed into, and takes what a client writes: the write above had a way in.
    QAccessibleInterface* guess = Interface(Widget(game_->Text6(2)));
    ASSERT_NE(guess->editableTextInterface(), nullptr);
    // Replaces from 0 to the current length, so whatever the box held is overwritten and the
    // result is exactly "z".
    guess->editableTextInterface()->replaceText(0, guess->textInterface()->characterCount(),
                                                QStringLiteral("z"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget(game_->Text6(2)))->text(), QStringLiteral("z"));
}

// Walks the level frame's children, then the window's, since a client reads them in child order.
// Each child must also lead back to its index and its parent, or moving through the tree would
// lose its place.
TEST_F(BoardWindowTest, TheLevelOptionsAreOneGroupInReadingOrder) {
    QAccessibleInterface* frame = Interface(Widget(game_->Frame1));
    QStringList options;
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        EXPECT_EQ(frame->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), frame->object());
        // Radio buttons that are marked invisible are skipped, so the list holds just the options
        // a player can choose.
        if (child->role() == QAccessible::RadioButton && !child->state().invisible)
            options << child->text(QAccessible::Name);
    }
    EXPECT_EQ(options,
              QStringList({"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"}));
    // The window itself reads its frames in the board's order too, the level frame before its
    // backdrop.
    QAccessibleInterface* window = Interface(window_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Worvane"));
    // Both start at -1 for "not found". The check on frameAt needs it to be 0 or more, and
    // backdropAt must exceed it, so a missing backdrop fails as well.
    int frameAt = -1;
    int backdropAt = -1;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->object() == Widget(game_->Frame1))
            frameAt = i;
        if (window->child(i)->object() == Widget(game_->Command2))
            backdropAt = i;
    }
    EXPECT_GE(frameAt, 0);
    EXPECT_GT(backdropAt, frameAt);
}

// At the level choice a screen reader finds the whole board, the game's frames hidden with all
// they hold, though the window builds a frame's widgets only as the frame first shows: the
// tree is walked before anything asks the window for a widget.
TEST_F(BoardWindowTest, TheTreeHoldsTheWholeBoardWithTheGameHiddenAtTheLevelChoice) {
    std::map<const QObject*, bool> invisible;
    // Held in a std::function captured by reference because a plain lambda cannot call itself by
    // name. It visits parents before children and records each object's invisible flag.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        invisible[iface->object()] = iface->state().invisible;
        for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i));
    };
    // Must run before the loop below, whose Widget calls could themselves cause a frame's widgets
    // to be built and so hide a gap in the tree.
    walk(Interface(window_.get()));
    for (const Control& c : game_->board().Controls()) {
        // A control shows only if it and each container around it are visible. A yellow box with
        // its own flag set still counts as hidden while the frame holding it is hidden.
        bool shown = true;
        for (const Control* around = &c; around != nullptr; around = around->container)
            shown = shown && around->visible;
        const auto found = invisible.find(Widget(c));
        ASSERT_NE(found, invisible.end()) << c.DisplayName();
        EXPECT_EQ(found->second, !shown) << c.DisplayName();
    }
}

// The mouse moves the keyboard focus to what it clicks, so a following Space presses the same
// control.
TEST_F(BoardWindowTest, AClickMovesTheFocusToWhatItClicks) {
    // Qt reports a focus widget only for an active window, so the window is activated and the
    // events handled before any focus is read.
    window_->activateWindow();
    QApplication::processEvents();
    // Puts the focus on another option first, so the click on level 3 has something to move.
    Widget(game_->Option1(1))->setFocus(Qt::TabFocusReason);
    ClickOn(game_->Option1(3));
    EXPECT_EQ(QApplication::focusWidget(), Widget(game_->Option1(3)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(game_->Level, 3);

    ClickOn(game_->Command1);
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    for (const Control* c : {&game_->Text1(2), &game_->Check1, &game_->Text6(1), &game_->List1,
                             &game_->Text1(5), &game_->Command4, &game_->Command6}) {
        if (c == &game_->List1) {
            // The list gets its entry just before its turn, and the redraw brings it to the
            // widget, so the click meets a list that has a row.
            game_->List1.items = {U"castle"};
            window_->Redraw();
        }
        ClickOn(*c);
        EXPECT_EQ(QApplication::focusWidget(), Widget(*c)) << c->DisplayName();
    }
}

// Presses every message box's button through the interface as the box opens: Yes to a
// question, OK otherwise; and notes what each box said.
class AccessibleAnswerer {
  public:
    // A message box blocks its caller in a nested event loop, so the answer has to come from
    // inside that loop. The timer keeps firing there every 10 ms. The connection ends with timer_,
    // a member, so the captured pointer cannot outlive this object.
    AccessibleAnswerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    // Hands over the notes and empties them, so each call returns just the boxes that opened since
    // the one before.
    QStringList Said() {
        QStringList said;
        said.swap(said_);
        return said;
    }

  private:
    // One tick of the timer. It does nothing when no modal widget is up, when that widget is not a
    // message box, or when this box has had its answer already.
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The animated click takes a while, so later ticks still find the same box open. Without
        // this check it would be noted and pressed again.
        if (box == nullptr || box == answered_)
            return;
        answered_ = box;
        said_ << box->windowTitle() + QStringLiteral(": ") + box->text();
        // Returns null when the box has no Yes button; the first button, OK in a plain message, is
        // then taken.
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (button == nullptr)
            button = box->buttons().front();
        // A button's press is Qt's own animated click, which the box's event loop delivers.
        Interface(button)->actionInterface()->doAction(kPress);
    }

    QTimer timer_;
    // Clears itself when the box is destroyed, so a later box that happens to get the same address
    // is still answered.
    QPointer<QMessageBox> answered_;
    QStringList said_;
};

class WholeGameTest : public BoardWindowTest {
  protected:
    // A press through the interface, and the events that deliver it.
    void Press(const Control& control, const QString& action = kPress) {
        QAccessibleInterface* iface = Interface(Widget(control));
        // A failure here leaves only Press, not the test that called it. The check comes first so
        // that an action the control does not offer is reported, not silently ignored.
        ASSERT_TRUE(Actions(iface).contains(action)) << control.DisplayName();
        iface->actionInterface()->doAction(action);
        QApplication::processEvents();
    }
    QString NameOf(const Control& control) {
        return Interface(Widget(control))->text(QAccessible::Name);
    }
    // Every box on the board shows what the game holds.
    void ExpectBoardDrawn() {
        for (const Control& c : game_->board().Controls()) {
            if (c.kind == ControlKind::TextBox) {
                EXPECT_EQ(Interface(Widget(c))->text(QAccessible::Value), ToQString(c.text))
                    << c.DisplayName();
            }
            // isHidden is the widget's own flag and takes no account of hidden parents, so it is
            // compared with the control's own visible flag and not with those of its containers.
            EXPECT_EQ(Widget(c)->isHidden(), !c.visible) << c.DisplayName();
        }
    }
};

// From the level choice to a correct guess with nothing but the interface's actions and its
// text interface: no mouse, no keys.
TEST_F(WholeGameTest, IsPlayedThroughTheAccessibilityInterfaceAlone) {
    window_->activateWindow();
    QApplication::processEvents();
    AccessibleAnswerer answerer;

    // Level 2 is chosen by toggle and level 4 by press: both actions must reach the game, and
    // choosing one option must clear the other.
    Press(game_->Option1(2), kToggle);
    EXPECT_EQ(game_->Level, 2);
    EXPECT_TRUE(Interface(Widget(game_->Option1(2)))->state().checked);
    EXPECT_EQ(QApplication::focusWidget(), Widget(game_->Option1(2)));
    Press(game_->Option1(4));
    EXPECT_EQ(game_->Level, 4);
    EXPECT_FALSE(Interface(Widget(game_->Option1(2)))->state().checked);
    EXPECT_TRUE(Interface(Widget(game_->Option1(4)))->state().checked);
    ExpectBoardDrawn();

    Press(game_->Command1);
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    EXPECT_FALSE(Widget(game_->Frame1)->isVisible());
    EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("Worvane - Level: 4")));
    ExpectBoardDrawn();

    // Copies, because the swap below overwrites both boxes. After it box 1 must hold the old
    // fourth letter and box 4 the old first one.
    const Text first = game_->Text1(1).text;
    const Text fourth = game_->Text1(4).text;
    Press(game_->Text1(1));
    EXPECT_TRUE(Interface(Widget(game_->Text1(1)))->state().selected);
    EXPECT_EQ(NameOf(game_->Text1(1)), "Your letter 1, " + ToQString(first) + ", held");
    ExpectBoardDrawn();
    Press(game_->Text1(4));
    EXPECT_FALSE(Interface(Widget(game_->Text1(1)))->state().selected);
    EXPECT_EQ(game_->Text1(1).text, fourth);
    EXPECT_EQ(game_->Text1(4).text, first);
    EXPECT_EQ(NameOf(game_->Text1(4)), "Your letter 4, " + ToQString(first));
    ExpectBoardDrawn();

    // "Pass": the computer's whole turn, which "Show Responses" has announce what it did.
    const std::string mine = test::Row(game_->MyLetters) + test::Row(game_->SwapLetters);
    Press(game_->Command13);
    // The computer's boxes opened and were answered while the press was being delivered, so their
    // texts are ready to read here.
    const QStringList passed = answerer.Said();
    ASSERT_FALSE(passed.isEmpty());
    // Which of the two the computer does depends on the letters, so either title is accepted. In
    // both cases its own row or the swap row must have changed.
    EXPECT_TRUE(passed.front().startsWith(QStringLiteral("Computer Swap: ")) ||
                passed.front().startsWith(QStringLiteral("Word Found: ")))
        << passed.join('\n').toStdString();
    EXPECT_NE(test::Row(game_->MyLetters) + test::Row(game_->SwapLetters), mine);
    EXPECT_TRUE(Widget(game_->Label5)->isVisible());
    ExpectBoardDrawn();

    // "Show Responses" clears and ticks as the game says, not only as the box shows.
    Press(game_->Check1, kToggle);
    // The tick is checked in the game and in the interface, since the widget could change alone.
    // The second action puts it back, this time by press.
    EXPECT_FALSE(game_->Check1.checked);
    EXPECT_FALSE(Interface(Widget(game_->Check1))->state().checked);
    Press(game_->Check1);
    EXPECT_TRUE(game_->Check1.checked);
    ExpectBoardDrawn();

    // The guess goes in through each box's text interface, as a screen reader types it.
    const std::array<const ControlArray*, 3> rows{&game_->Text6, &game_->Text7, &game_->Text8};
    for (std::size_t k = 1; k <= 3; ++k) {
        for (int i = 1; i <= 6; ++i) {
            // The array of rows counts from 0 while k and HiddenWords count from 1 here: k = 1
            // pairs Text6 with the first hidden word, and k = 3 pairs Text8 with the third.
            const Control& box = (*rows[k - 1])(i);
            const Text letter = Letter(game_->HiddenWords[k], i);
            QAccessibleInterface* iface = Interface(Widget(box));
            // Only empty boxes are typed into, as inserting would add to a letter already there. A
            // filled box is not skipped by the check: it must hold the right letter as well.
            if (box.text.empty())
                iface->editableTextInterface()->insertText(0, ToQString(letter));
            // Reads the game's control, not the widget, which shows that the text written through
            // the interface arrived in the game.
            EXPECT_EQ(box.text, letter) << box.DisplayName();
        }
    }
    ExpectBoardDrawn();

    Press(game_->Command7);
    const QStringList guessed = answerer.Said();
    ASSERT_FALSE(guessed.isEmpty());
    // The first box reports the guess and the last asks about another game. Between them others
    // may open, so only the two ends are fixed.
    EXPECT_EQ(guessed.front(), QStringLiteral("Worvane: CORRECT!! Well Done"));
    EXPECT_EQ(guessed.back(), QStringLiteral("New Game: Play Again"));
    EXPECT_TRUE(Widget(game_->Frame1)->isVisible());
    EXPECT_FALSE(Widget(game_->Frame4)->isVisible());
    // Back at the level choice the game has been cleared: the score is 0 and Row writes an
    // underscore for each of the six empty guess boxes.
    EXPECT_EQ(game_->YourScore.text, U"0");
    EXPECT_EQ(test::Row(game_->Text6), "______");
    ExpectBoardDrawn();
}

}  // namespace
}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window_test.cpp: the real board window, driven with the mouse on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "board_window_fixture.h"
#include "controls/board_look.h"
#include "controls/control_names.h"
#include "door/board_table.h"
#include "door/tab_order.h"
#include "game_view.h"
#include "qt/board_window.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "scratch_folder.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

// Answers each message box as it opens with its first button, after handing it to `seen`, for as
// long as it lives.
class MessageBoxAnswerer {
  public:
    explicit MessageBoxAnswerer(std::function<void(const QMessageBox&)> seen)
        : seen_(std::move(seen)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen_(*box);
            box->buttons().front()->click();
        });
        timer_.start();
    }

  private:
    std::function<void(const QMessageBox&)> seen_;
    QTimer timer_;
};

TEST_F(BoardWindowTest, StartsWithOnlyTheLevelChoiceOnItsRedBackdrop) {
    EXPECT_TRUE(Widget(game_->Frame1)->isVisible());
    EXPECT_TRUE(Widget(game_->Command2)->isVisible());
    for (const Control* frame : {&game_->Frame2, &game_->Frame3, &game_->Frame4, &game_->Frame5,
                                 &game_->Frame7, &game_->Frame9}) {
        EXPECT_FALSE(Widget(*frame)->isVisible()) << frame->name;
    }
    // The backdrop shows as a border around the level frame: same centre, larger on each side.
    const QRect frame = Widget(game_->Frame1)->geometry();
    const QRect backdrop = Widget(game_->Command2)->geometry();
    EXPECT_TRUE(backdrop.contains(frame));
    EXPECT_NEAR(frame.center().x(), backdrop.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), backdrop.center().y(), 1);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Worvane"));
}

// Each frame's widgets are built as the frame first shows: the level choice is whole the moment
// the window shows, before anything has asked the window for a widget.
TEST_F(BoardWindowTest, TheLevelChoiceIsWholeAsTheWindowFirstShows) {
    QStringList shown;
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            shown << button->text();
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({"", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                                  "Level 6", "OK"}));
}

TEST_F(BoardWindowTest, ALevelAndOkWithTheMouseStartAGame) {
    ClickOn(game_->Option1(2));
    EXPECT_EQ(game_->Level, 2);
    ClickOn(game_->Command1);

    EXPECT_FALSE(Widget(game_->Frame1)->isVisible());
    EXPECT_FALSE(Widget(game_->Command2)->isVisible());
    for (const Control* frame : {&game_->Frame2, &game_->Frame3, &game_->Frame4, &game_->Frame5,
                                 &game_->Frame7, &game_->Frame9}) {
        EXPECT_TRUE(Widget(*frame)->isVisible()) << frame->name;
    }
    EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("Worvane - Level: 2   ")));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Widget(game_->Check1))->isChecked());

    // What the boxes show is what the game dealt.
    for (int i = 1; i <= 6; ++i) {
        const auto* yellow = qobject_cast<QLineEdit*>(Widget(game_->Text1(i)));
        ASSERT_NE(yellow, nullptr);
        EXPECT_EQ(yellow->text(), ToQString(game_->Text1(i).text));
        EXPECT_EQ(yellow->text().size(), 1);
    }
    const auto* cell = qobject_cast<QLineEdit*>(Widget(game_->Word1(1)));
    EXPECT_EQ(cell->text(), ToQString(Letter(game_->HiddenWords[1], 1)));
}

TEST_F(BoardWindowTest, TypingInAGuessBoxReachesTheGame) {
    ClickOn(game_->Option1(1));
    ClickOn(game_->Command1);
    auto* guess = qobject_cast<QLineEdit*>(Widget(game_->Text7(3)));
    ASSERT_NE(guess, nullptr);
    guess->setFocus();
    QTest::keyClicks(guess, QStringLiteral("q"));
    EXPECT_EQ(game_->Text7(3).text, U"q");
    // Locked boxes take no typing.
    auto* yellow = qobject_cast<QLineEdit*>(Widget(game_->Text1(1)));
    const QString before = yellow->text();
    QTest::keyClicks(yellow, QStringLiteral("z"));
    EXPECT_EQ(game_->Text1(1).text, FromQString(before));
}

// The frame a window manager announces is taken out of the inside at once, before the window
// shows as after; once the window knows the frame it has, that one counts.
TEST_F(BoardWindowTest, AnAnnouncedFrameKeepsTheOuterSizeHeld) {
    BoardWindow unshown(*door_);
    const QSize held = unshown.HeldOuterSize();
    unshown.FrameAnnounced(QMargins(1, 20, 1, 1));
    EXPECT_EQ(unshown.size(), held - QSize(2, 21));
    unshown.FrameAnnounced(QMargins(4, 24, 4, 4));
    EXPECT_EQ(unshown.size(), held - QSize(8, 28));
    unshown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&unshown));
    EXPECT_EQ(unshown.frameGeometry().size(), held);
}

TEST_F(BoardWindowTest, TheResizeRuleHoldsTheOuterSize) {
    const double dpiX = window_->screen()->logicalDotsPerInchX();
    const double dpiY = window_->screen()->logicalDotsPerInchY();
    const QSize fixed(qRound(Worvane::kFixedWidth * dpiX / 1440),
                      qRound(Worvane::kFixedHeight * dpiY / 1440));
    EXPECT_EQ(window_->frameGeometry().size(), fixed);

    window_->resize(window_->size() + QSize(120, 80));
    QApplication::processEvents();
    EXPECT_EQ(game_->Width, Worvane::kFixedWidth);
    EXPECT_EQ(game_->Height, Worvane::kFixedHeight);
    EXPECT_EQ(window_->frameGeometry().size(), fixed);

    // Minimising and maximising neither fail nor leave the board at another size.
    window_->showMinimized();
    QApplication::processEvents();
    window_->showMaximized();
    QApplication::processEvents();
    window_->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(game_->Width, Worvane::kFixedWidth);
    EXPECT_EQ(game_->Height, Worvane::kFixedHeight);
    EXPECT_EQ(window_->frameGeometry().size(), fixed);
}

// What a message box showed, and whether the board behind it showed the game's data then.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool boardMatchedData;
};

TEST_F(BoardWindowTest, MessageBoxesAreModalIconlessAndShowTheBoardAsItIsNow) {
    ClickOn(game_->Option1(3));
    ClickOn(game_->Command1);
    ASSERT_TRUE(game_->Check1.checked);

    std::vector<SeenBox> seen;
    {
        const MessageBoxAnswerer answerer([&](const QMessageBox& box) {
            bool matches = true;
            for (int i = 1; i <= 6; ++i) {
                const auto* yellow = qobject_cast<QLineEdit*>(Widget(game_->Text1(i)));
                matches = matches && yellow->text() == ToQString(game_->Text1(i).text);
            }
            seen.push_back({box.windowTitle(), box.text(), box.icon(), matches});
        });
        // "Jumble" deals anew and, with "Show Responses" ticked, says so before the computer
        // moves.
        ClickOn(game_->Command14);
    }

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().title, QStringLiteral("Worvane"));
    EXPECT_EQ(seen.front().text, QStringLiteral("Letters Jumbled"));
    for (const SeenBox& box : seen) {
        EXPECT_EQ(box.icon, QMessageBox::NoIcon) << box.text.toStdString();
        EXPECT_TRUE(box.boardMatchedData) << box.text.toStdString();
    }
    EXPECT_TRUE(Widget(game_->Label5)->isVisible());
}

// The missing word list is told in a real message box; then the program stops inside the
// handler, so nothing after the click runs and the exit code is 0.
TEST_F(BoardWindowTest, AMissingWordListIsToldAndTheProgramEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child that runs the statement ends with _Exit, which removes no folder: the whole
    // folder goes beforehand, in the child too.
    std::filesystem::remove_all(folder_.Folder());
    EXPECT_EXIT(
        {
            const MessageBoxAnswerer answerer([](const QMessageBox& box) {
                std::fprintf(stderr, "message: %s\n", qPrintable(box.text()));
            });
            ClickOn(game_->Option1(1));
            ClickOn(game_->Command1);
            std::fprintf(stderr, "the handler returned\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        "message: The file Lexicon.txt must be in the .* Directory \\(Folder\\)");
}

// The colour drawn at a widget's point, in the widget's own coordinates.
QColor PixelAt(QWidget& widget, QPoint at) {
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(at.x() * ratio), qRound(at.y() * ratio));
}

Colour ToColour(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

// The darkest colour drawn inside a box: its letter, where the letter is dark.
Colour DarkestInside(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    QColor darkest(Qt::white);
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    }
    return ToColour(darkest);
}

class StartedGameTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        ClickOn(game_->Option1(2));
        ClickOn(game_->Command1);
        ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    }
};

// Every kind of letter box, enabled and disabled: the background drawn is the board's, the
// letter keeps its contrast, and the disabled box is drawn differently.
TEST_F(StartedGameTest, LetterBoxesDrawTheirStateAndStayReadable) {
    // Boxes that are empty in a new game get a letter to look at.
    game_->Text2(2).text = Text(1, U'm');
    game_->Word2(2).text = Text(1, U'q');
    for (Control* box : {&game_->Text1(1), &game_->SwapLetters(1), &game_->SwapLetters(3),
                         &game_->Text2(2), &game_->Word1(1), &game_->Word2(2)}) {
        SCOPED_TRACE(box->DisplayName());
        for (bool enabled : {true, false}) {
            box->enabled = enabled;
            window_->Redraw();
            QWidget& widget = *Widget(*box);
            EXPECT_EQ(widget.isEnabled(), enabled);
            const BoxColours expected = TextBoxColours(box->look, enabled);
            const Colour background = ToColour(PixelAt(widget, {4, widget.height() / 2}));
            EXPECT_EQ(background, expected.background) << "enabled " << enabled;
            EXPECT_GE(Contrast(DarkestInside(widget), background), kReadableContrast)
                << "enabled " << enabled;
        }
        box->enabled = true;
    }
    window_->Redraw();
}

TEST_F(StartedGameTest, HiddenControlsAreNotDrawn) {
    // The red backdrop of the level choice is hidden in a game: no red where it stood.
    const QRect backdrop = Widget(game_->Command2)->geometry();
    EXPECT_FALSE(Widget(game_->Command2)->isVisible());
    EXPECT_NE(PixelAt(*window_, backdrop.topLeft() + QPoint(2, 2)), QColor(192, 0, 0));
    // "YOUR GO" shows until its data hides it.
    QWidget& yourGo = *Widget(game_->Label5);
    const QPoint inside = yourGo.geometry().topLeft() + QPoint(2, 2);
    const QPoint inWindow = yourGo.parentWidget()->mapTo(window_.get(), inside);
    EXPECT_EQ(PixelAt(*window_, inWindow), QColor(255, 255, 128));
    game_->Label5.visible = false;
    window_->Redraw();
    EXPECT_NE(PixelAt(*window_, inWindow), QColor(255, 255, 128));
}

TEST_F(StartedGameTest, TheUsedWordsListShowsTheGamesEntries) {
    auto* list = qobject_cast<QListWidget*>(Widget(game_->List1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0);
    game_->List1.items = {U"castle", U"bridge"};
    window_->Redraw();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("castle"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("bridge"));
    game_->List1.items.clear();
    window_->Redraw();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(StartedGameTest, CaptionsAreDrawnAndColouredOnlyWhereTheBoardSaysSo) {
    for (const Control& control : game_->board().Controls()) {
        if (auto* frame = qobject_cast<QGroupBox*>(Widget(control))) {
            EXPECT_EQ(frame->title(), ToQString(control.text)) << control.DisplayName();
        }
    }
    // The guess-row frame's caption is red; the row labels inside it are not.
    auto redPixels = [](QWidget& widget) {
        const QImage image = widget.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        return red;
    };
    EXPECT_GT(redPixels(*Widget(game_->Frame8)), 20);
    auto* label = qobject_cast<QLabel*>(Widget(game_->Label4(0)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("1)"));
    EXPECT_EQ(redPixels(*label), 0);
    EXPECT_LT(DarkestInside(*label).red, 80);
}

TEST_F(BoardWindowTest, TheArrowsUseTheHeaviestWeightOfTheirFace) {
    for (const Control* arrow : {&game_->Command4, &game_->Command5}) {
        const QFontInfo info(Widget(*arrow)->font());
        int heaviest = 0;
        for (const QString& style : QFontDatabase::styles(info.family())) {
            heaviest = std::max(heaviest, QFontDatabase::weight(info.family(), style));
        }
        EXPECT_GE(info.weight(), heaviest) << qPrintable(info.family());
        EXPECT_GE(info.weight(), QFont::Bold);
    }
}

TEST_F(BoardWindowTest, TheWindowShowsTheGamesIcon) {
    const QIcon icon = window_->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(64, 64).toImage();
    ASSERT_EQ(image.width(), 64);
    // The red border and the yellow tile of the installed icon.
    EXPECT_EQ(image.pixelColor(4, 32).red(), 192);
    EXPECT_EQ(image.pixelColor(4, 32).green(), 0);
    EXPECT_EQ(image.pixelColor(12, 12), QColor(255, 255, 0));
}

// The controls a click reaches and does something on, as the keyboard should find them.
std::set<const Control*> ClickableNow(const Worvane& game) {
    std::set<const Control*> clickable;
    for (const Control& c : game.board().Controls()) {
        const bool takesClicks = (HasClickHandler(c) && !IgnoresClickNow(game, c)) ||
                                 c.kind == ControlKind::OptionButton ||
                                 c.kind == ControlKind::CheckBox ||
                                 (c.kind == ControlKind::ListBox && !c.items.empty()) ||
                                 (c.kind == ControlKind::TextBox && !c.look.locked);
        if (takesClicks && Board::Reachable(c))
            clickable.insert(&c);
    }
    return clickable;
}

class KeyboardTest : public BoardWindowTest {
  protected:
    const Control* Focused() const {
        for (const Control& c : game_->board().Controls()) {
            if (Widget(c) == QApplication::focusWidget())
                return &c;
        }
        return nullptr;
    }
    void Key(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : window_.get(), key);
    }
    // Tabs once round the window and notes every control the focus lands on.
    std::set<const Control*> TabRound() {
        std::set<const Control*> seen;
        for (int i = 0; i < 200; ++i) {
            Key(Qt::Key_Tab);
            if (const Control* c = Focused(); c != nullptr && !seen.insert(c).second)
                break;
        }
        return seen;
    }
    void TabTo(const Control& control) {
        for (int i = 0; i < 200 && Focused() != &control; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), &control) << control.DisplayName();
    }
    // A level and "OK" from the keyboard.
    void StartAGameAtLevel2() {
        window_->activateWindow();
        QApplication::processEvents();
        TabTo(game_->Option1(2));
        Key(Qt::Key_Space);
        TabTo(game_->Command1);
        Key(Qt::Key_Return);
    }
};

TEST_F(KeyboardTest, TabReachesWhatAClickReachesAndSpaceAndReturnPressIt) {
    window_->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(TabRound(), ClickableNow(*game_));

    TabTo(game_->Option1(3));
    Key(Qt::Key_Space);
    EXPECT_EQ(game_->Level, 3);
    TabTo(game_->Command1);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());

    const std::set<const Control*> inGame = TabRound();
    EXPECT_EQ(inGame, ClickableNow(*game_));
    EXPECT_FALSE(inGame.contains(&game_->Command2));
    EXPECT_FALSE(inGame.contains(&game_->MyLetters(1)));
    EXPECT_FALSE(inGame.contains(&game_->YourScore));
    EXPECT_FALSE(inGame.contains(&game_->SwapLetters(4))) << "no yellow letter to exchange yet";

    // A yellow box and then a lilac box, pressed from the keyboard, swap their letters. While
    // the letter is held, Tab reaches the lilac boxes and passes by the rotations.
    const Text yellow = game_->Text1(2).text;
    const Text lilac = game_->SwapLetters(4).text;
    TabTo(game_->Text1(2));
    Key(Qt::Key_Space);
    const std::set<const Control*> holding = TabRound();
    EXPECT_EQ(holding, ClickableNow(*game_));
    EXPECT_TRUE(holding.contains(&game_->SwapLetters(4)));
    EXPECT_FALSE(holding.contains(&game_->Command4));
    TabTo(game_->SwapLetters(4));
    Key(Qt::Key_Return);
    EXPECT_EQ(game_->Text1(2).text, lilac);
    EXPECT_EQ(game_->SwapLetters(4).text, yellow);
    EXPECT_FALSE(game_->SwapLetters(4).enabled);
}

// Up and Down, Left and Right choose the previous or the next level, round the group, as in
// any group of radio buttons; the hidden option is passed by.
TEST_F(KeyboardTest, TheArrowKeysChooseALevelAsInAnyRadioGroup) {
    window_->activateWindow();
    QApplication::processEvents();
    TabTo(game_->Option1(1));
    Key(Qt::Key_Down);
    EXPECT_EQ(game_->Level, 2);
    EXPECT_EQ(Focused(), &game_->Option1(2));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(game_->Level, 6);
    EXPECT_EQ(Focused(), &game_->Option1(6));
    EXPECT_TRUE(game_->Option1(6).checked);
    EXPECT_FALSE(game_->Option1(2).checked);
    Key(Qt::Key_Right);
    EXPECT_EQ(game_->Level, 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(game_->Level, 6);
}

// Reached with Tab, Used Words stands at its first word, chosen, so a screen reader says it;
// the first Down goes on to the second.
TEST_F(KeyboardTest, UsedWordsStartsAtItsFirstWord) {
    StartAGameAtLevel2();
    game_->List1.items = {U"castle", U"bridge"};
    window_->Redraw();
    TabTo(game_->List1);
    auto& list = *qobject_cast<QListWidget*>(Widget(game_->List1));
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("castle"));
    EXPECT_TRUE(list.currentItem()->isSelected());
    Key(Qt::Key_Down);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("bridge"));
}

// Tells the window a screen reader has started, as the accessibility bridge does, and that it
// has stopped when the test ends.
class ScreenReaderRunning {
  public:
    ScreenReaderRunning() { QAccessible::setActive(true); }
    ~ScreenReaderRunning() { QAccessible::setActive(false); }
    ScreenReaderRunning(const ScreenReaderRunning&) = delete;
    ScreenReaderRunning& operator=(const ScreenReaderRunning&) = delete;
};

// With a screen reader running Tab also stops on what a sighted player reads at a glance, each
// with its name and its value; without one the ring is what a click reaches.
TEST_F(KeyboardTest, WithAScreenReaderTabAlsoReachesTheScoresTheComputersLettersAndYourGo) {
    StartAGameAtLevel2();
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    game_->YourScore.text = U"70";
    window_->Redraw();
    const std::set<const Control*> sighted = TabRound();
    ASSERT_EQ(sighted, ClickableNow(*game_));

    struct Readout {
        const Control* control;
        QString name;
    };
    std::vector<Readout> readouts = {{&game_->Label5, "Your go"},
                                     {&game_->YourScore, "Your score"},
                                     {&game_->MyScore, "Computer's score"},
                                     {&game_->Text9, "Bonus score"}};
    for (int i = 1; i <= 6; ++i)
        readouts.push_back({&game_->MyLetters(i), QStringLiteral("Computer's letter %1").arg(i)});
    std::set<const Control*> expected = sighted;
    for (const Readout& r : readouts) expected.insert(r.control);
    {
        const ScreenReaderRunning reader;
        EXPECT_EQ(TabRound(), expected);
        for (const Readout& r : readouts) {
            SCOPED_TRACE(r.control->DisplayName());
            TabTo(*r.control);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Widget(*r.control));
            EXPECT_EQ(iface->text(QAccessible::Name), r.name);
            if (r.control->kind == ControlKind::TextBox) {
                EXPECT_EQ(iface->text(QAccessible::Value), ToQString(r.control->text));
                EXPECT_FALSE(r.control->text.empty());
            }
        }
    }
    EXPECT_EQ(TabRound(), sighted);
}

// The lay-out row reads before the letters below it, and as each letter goes down the focus goes
// to the first one left, then back to "Lay Out Word": six presses of Space lay the row out as
// it stood.
TEST_F(KeyboardTest, LayingOutAWordTakesTheFocusThroughTheLayOutRow) {
    StartAGameAtLevel2();
    const std::string row = test::Row(game_->Text1);
    TabTo(game_->Command9);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), &game_->Text1(1)) << "the lay-out row is empty and passed by";

    TabTo(game_->Command9);
    Key(Qt::Key_Space);
    EXPECT_EQ(Focused(), &game_->Text2(1));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), &game_->Text2(2));
    Key(Qt::Key_Backtab);
    for (int placed = 1; placed <= 6; ++placed) {
        SCOPED_TRACE(placed);
        EXPECT_EQ(Focused(), &game_->Text2(placed));
        Key(Qt::Key_Space);
    }
    EXPECT_EQ(test::Row(game_->Text1), row);
    EXPECT_EQ(Focused(), &game_->Command9);
}

// Tab and Backtab go round in the board's order, at the level choice and in the game, however
// the game's frames came to be built. The focus is told from the window's own widgets only:
// asking the window for a control's widget would build it.
class TabRoundTest : public KeyboardTest {
  protected:
    const Control* Focused() const { return window_->ControlOf(QApplication::focusWidget()); }
    static std::string Name(const Control* c) { return c != nullptr ? c->DisplayName() : "-"; }
    void ExpectRound() {
        std::vector<std::string> order;
        for (const Control* c : TabOrder(game_->board())) {
            if (TakesTabNow(*game_, *c))
                order.push_back(c->DisplayName());
        }
        const auto start = std::find(order.begin(), order.end(), Name(Focused()));
        ASSERT_NE(start, order.end()) << Name(Focused());
        std::rotate(order.begin(), start, order.end());
        std::vector<std::string> forth;
        std::vector<std::string> back;
        for (std::size_t i = 0; i < order.size(); ++i) {
            forth.push_back(Name(Focused()));
            Key(Qt::Key_Tab);
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            Key(Qt::Key_Backtab);
            back.insert(back.begin(), Name(Focused()));
        }
        EXPECT_EQ(forth, order);
        EXPECT_EQ(back, order);
    }
    void TabTo(const Control& control) {
        for (int i = 0; i < 20 && Focused() != &control; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), &control);
    }
    // Rounds at the level choice, in a new game and with a letter held.
    void RoundTheLevelChoiceAndAGame() {
        window_->activateWindow();
        QApplication::processEvents();
        if (Focused() == nullptr)
            Key(Qt::Key_Tab);
        ExpectRound();
        TabTo(game_->Option1(3));
        Key(Qt::Key_Space);
        TabTo(game_->Command1);
        Key(Qt::Key_Return);
        ASSERT_TRUE(game_->Frame4.visible);
        ExpectRound();
        // A held letter wakes the swap panel, which was idle when its frame was built.
        TabTo(game_->Text1(2));
        Key(Qt::Key_Space);
        ASSERT_TRUE(TakesTabNow(*game_, game_->SwapLetters(4)));
        ExpectRound();
    }
};

TEST_F(TabRoundTest, ThroughFramesBuiltAsTheyShow) {
    RoundTheLevelChoiceAndAGame();
}

// A screen reader at the level choice reads the hidden frames one at a time, the board's last
// first, and so has them built in an order of its own while some of the board's controls are
// idle.
TEST_F(TabRoundTest, ThroughFramesAScreenReaderHadBuiltOneByOne) {
    for (const Control* frame : {&game_->Frame7, &game_->Frame9, &game_->Frame2, &game_->Frame3,
                                 &game_->Frame5, &game_->Frame4}) {
        EXPECT_GT(QAccessible::queryAccessibleInterface(Widget(*frame))->childCount(), 0)
            << frame->name;
    }
    RoundTheLevelChoiceAndAGame();
}

class FocusSettles;

// What is pressed in a started game, and where the focus should then be.
struct FocusCase {
    const char* name;
    void (*press)(FocusSettles&, Worvane&);
    Control& (*expected)(Worvane&);
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusSettles : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {
  public:
    void Press(const Control& control) {
        TabTo(control);
        Key(Qt::Key_Space);
    }
};

// The pressed control is disabled or hidden by its own press; the focus stays on the board,
// in the frame around it where that frame still has a control to press.
TEST_P(FocusSettles, InTheNearestFrameThatStillHasAControlToPress) {
    window_->activateWindow();
    QApplication::processEvents();
    Press(game_->Option1(2));
    Press(game_->Command1);
    GetParam().press(*this, *game_);
    EXPECT_EQ(Focused(), &GetParam().expected(*game_));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, FocusSettles,
    ::testing::Values(FocusCase{"OkStartsTheGame", [](FocusSettles&, Worvane&) {},
                                [](Worvane& g) -> Control& { return g.Command9; }},
                      FocusCase{"LayOutWord",
                                [](FocusSettles& t, Worvane& g) { t.Press(g.Command9); },
                                [](Worvane& g) -> Control& { return g.Text2(1); }},
                      FocusCase{"ExchangeWithTheSwapPanel",
                                [](FocusSettles& t, Worvane& g) {
                                    t.Press(g.Text1(3));
                                    t.Press(g.SwapLetters(5));
                                },
                                [](Worvane& g) -> Control& { return g.Command9; }},
                      FocusCase{"Plus", [](FocusSettles& t, Worvane& g) { t.Press(g.Command16); },
                                [](Worvane& g) -> Control& { return g.Command9; }},
                      FocusCase{"BuyingALetterMovesToTheFirstHiddenOne",
                                [](FocusSettles& t, Worvane& g) {
                                    g.YourScore.text = U"100";
                                    t.Press(g.Word2(3));
                                },
                                [](Worvane& g) -> Control& { return g.Word1(2); }}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// A letter box takes the focus with its whole text selected; a locked one never shows it.
TEST_F(StartedGameTest, LockedLettersNeverShowSelected) {
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    auto highlighted = [&](QWidget& widget) {
        const QImage image = widget.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == highlight;
        }
        return count;
    };
    window_->activateWindow();
    QApplication::processEvents();
    for (const Control* c : {&game_->Text1(2), &game_->SwapLetters(3), &game_->Word1(1)}) {
        auto& box = *qobject_cast<QLineEdit*>(Widget(*c));
        box.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box.selectAll();
        EXPECT_EQ(highlighted(box), 0) << c->DisplayName();
    }
    // A guess box, which the player types over, shows its selection as any text box does: its
    // text is selected once the box has the focus, so that typing replaces it.
    auto& guess = *qobject_cast<QLineEdit*>(Widget(game_->Text6(1)));
    guess.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(guess.hasSelectedText());
    EXPECT_GT(highlighted(guess), 0);
    QTest::keyClick(&guess, Qt::Key_X);
    EXPECT_EQ(guess.text(), QStringLiteral("x"));
}

TEST_F(StartedGameTest, TheFocusShowsOnEveryKindOfBox) {
    game_->List1.items = {U"castle"};
    window_->Redraw();
    for (const Control* c : {&game_->Text1(1), &game_->SwapLetters(2), &game_->Word1(2),
                             &game_->Command6, &game_->Check1, &game_->List1}) {
        QWidget& widget = *Widget(*c);
        const QImage before = widget.grab().toImage();
        widget.setFocus(Qt::TabFocusReason);
        const QImage after = widget.grab().toImage();
        EXPECT_NE(before, after) << c->DisplayName();
        window_->setFocus();
    }
}

TEST_F(BoardWindowTest, EveryBoxAndButtonHasItsNameForAScreenReader) {
    EXPECT_EQ(Widget(game_->Text1(3))->accessibleName(), QStringLiteral("Your letter 3"));
    EXPECT_EQ(Widget(game_->Word2(4))->accessibleName(), QStringLiteral("Secret word 2, letter 4"));
    EXPECT_EQ(Widget(game_->Text8(6))->accessibleName(), QStringLiteral("Guess 3, letter 6"));
    for (const Control& c : game_->board().Controls()) {
        if (Widget(c)->focusPolicy() & Qt::TabFocus) {
            EXPECT_EQ(Widget(c)->accessibleName(), ToQString(AccessibleName(c)));
            EXPECT_FALSE(Widget(c)->accessibleName().isEmpty()) << c.DisplayName();
        }
    }
}

TEST_F(StartedGameTest, MessageBoxesAreDialogsWideEnoughForTheirTitle) {
    struct Seen {
        Qt::WindowFlags flags;
        int width = 0;
        int titleWidth = 0;
        Qt::TextFormat format = Qt::AutoText;
        QString text;
    };
    std::vector<Seen> seen;
    {
        const MessageBoxAnswerer answerer([&](const QMessageBox& box) {
            seen.push_back({box.windowFlags(), box.width(),
                            QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()),
                            box.textFormat(), box.text()});
        });
        platform_.MessageBox(U"<b>not bold</b>", Buttons::Ok, U"A Title Far Wider Than Its Text");
    }
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_FALSE(seen[0].flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(seen[0].flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(seen[0].flags & Qt::WindowCloseButtonHint);
    EXPECT_GT(seen[0].width, seen[0].titleWidth);
    EXPECT_EQ(seen[0].format, Qt::PlainText);
    EXPECT_EQ(seen[0].text, QStringLiteral("<b>not bold</b>"));
}

// Run at scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR): every control sits where the board puts
// it, inside its frame, and the Used Words list keeps its border all round.
TEST_F(StartedGameTest, TheBoardKeepsItsGeometryAtThisScaleFactor) {
    const TwipScale scale(window_->screen()->logicalDotsPerInchX(),
                          window_->screen()->logicalDotsPerInchY());
    for (const Control& c : game_->board().Controls()) {
        QWidget* widget = Widget(c);
        EXPECT_EQ(widget->geometry(), scale.Rect(c.left, c.top, c.width, c.height))
            << c.DisplayName();
        if (c.visible && c.container != nullptr && &c != &game_->Command8) {
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
                << c.DisplayName();
        }
    }
    EXPECT_EQ(window_->frameGeometry().size(), scale.Size(game_->Width, game_->Height));

    QWidget& list = *Widget(game_->List1);
    const QImage image = list.grab().toImage();
    const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() - 1), inside);
    EXPECT_NE(image.pixelColor(image.width() / 2, 0), inside);
    EXPECT_NE(image.pixelColor(0, image.height() / 2), inside);
    EXPECT_NE(image.pixelColor(image.width() - 1, image.height() / 2), inside);
}

}  // namespace
}  // namespace worvane

int main(int argc, char** argv) {
    // The one place that puts these tests on the offscreen platform: no display is needed,
    // however they are started.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt makes one in the temporary folder and leaves it there. Death
    // tests start this program again and find the variable already set.
    std::optional<worvane::test::ScratchFolder> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        std::filesystem::permissions(runtime->Path(), std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime->Path().string()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

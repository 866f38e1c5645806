// board_window_test.cpp: the real board window, driven with the mouse on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "qt/board_window.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "scratch_folder.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

class BoardWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write({"animal", "bridge", "castle", "dinner"});
        game_ = std::make_unique<Worvane>(platform_, folder_.LexiconPath());
        window_ = std::make_unique<BoardWindow>(*game_);
        platform_.SetWindow(window_.get());
        game_->Form_Load();
        window_->Redraw();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        game_.reset();
    }

    QWidget* Widget(const Control& control) const { return window_->WidgetOf(control); }
    void ClickOn(const Control& control) {
        QWidget* widget = Widget(control);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    test::WordListFolder folder_;
    QtPlatform platform_;
    std::unique_ptr<Worvane> game_;
    std::unique_ptr<BoardWindow> window_;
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

// Answers every message box as it opens, after noting what it showed and what the board showed
// behind it at that moment.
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
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        bool matches = true;
        for (int i = 1; i <= 6; ++i) {
            const auto* yellow = qobject_cast<QLineEdit*>(Widget(game_->Text1(i)));
            matches = matches && yellow->text() == ToQString(game_->Text1(i).text);
        }
        seen.push_back({box->windowTitle(), box->text(), box->icon(), matches});
        box->buttons().front()->click();
    });
    answerer.start();

    // "Jumble" deals anew and, with "Show Responses" ticked, says so before the computer moves.
    ClickOn(game_->Command14);
    answerer.stop();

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
            QTimer answerer;
            answerer.setInterval(10);
            QObject::connect(&answerer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
                    box->buttons().front()->click();
                }
            });
            answerer.start();
            ClickOn(game_->Option1(1));
            ClickOn(game_->Command1);
            std::fprintf(stderr, "the handler returned\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        "message: The file Lexicon.txt must be in the .* Directory \\(Folder\\)");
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

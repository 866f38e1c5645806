// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_option_test.cpp: the command line's word list is the one the started game plays,
// read as the bundled one is, and Qt's window options are no stray arguments.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qt/command_line.h"
#include "qt/game_start.h"
#include "scratch_folder.h"

namespace worvane {
namespace {

void Press(QWidget& window, const QString& caption) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return;
        }
    }
    ADD_FAILURE() << "no button " << qPrintable(caption);
}

TEST(WordListOption, NamesTheListPlayedAndLeavesQtsOptionsToQt) {
    const std::filesystem::path bundled = ProgramsLexicon();
    const std::filesystem::path here = std::filesystem::current_path();
    struct Case {
        QStringList arguments;
        std::filesystem::path lexicon;
        bool platformNamed;
    };
    const Case cases[] = {
        {{}, bundled, false},
        {{"--word-list", "mine/words.txt"}, here / "mine/words.txt", false},
        {{"--word-list=/lists/words.txt"}, "/lists/words.txt", false},
        {{"-word-list", "/lists/words.txt"}, "/lists/words.txt", false},
        // Qt's options with a value keep it: neither is taken for an argument of the game's.
        {{"-platform", "offscreen", "-style", "fusion", "-reverse", "--word-list", "/w.txt"},
         "/w.txt",
         true},
        {{"-display", ":9", "-qwindowgeometry", "10x10", "-title", "T"}, bundled, false},
    };
    for (const Case& c : cases) {
        const CommandLine line = ReadCommandLine(QStringList{"worvane"} + c.arguments);
        const QString shown = c.arguments.join(' ');
        EXPECT_FALSE(line.exitStatus) << qPrintable(shown);
        EXPECT_EQ(line.lexicon, c.lexicon) << qPrintable(shown);
        EXPECT_EQ(line.platformNamed, c.platformNamed) << qPrintable(shown);
    }
}

// The game started on the command line's list deals that list's letters: upper-case ones, which
// the bundled list has none of.
TEST(WordListOption, TheStartedGamePlaysThePlayersList) {
    const test::ScratchFolder folder;
    const std::filesystem::path mine = folder.Path() / "my words.txt";
    std::ofstream(mine) << "PLANET\nGARDEN\nSILVER\n";
    const CommandLine line =
        ReadCommandLine({"worvane", "--word-list", QString::fromStdString(mine.string())});
    ASSERT_EQ(line.lexicon, mine);

    StartedGame game(line.lexicon);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.Window()));
    Press(game.Window(), QStringLiteral("Level 6"));
    Press(game.Window(), QStringLiteral("OK"));

    const QString letters = QStringLiteral("PLANETGARDENSILVER");
    int shown = 0;
    for (const QLineEdit* box : game.Window().findChildren<QLineEdit*>()) {
        // The letter boxes; the scores and the bonus show digits.
        if (!box->isVisible() || box->text().size() != 1 || !box->text()[0].isLetter())
            continue;
        ++shown;
        EXPECT_TRUE(letters.contains(box->text()))
            << qPrintable(box->objectName()) << " shows " << qPrintable(box->text());
    }
    // At least the yellow row, the swap panel and two letters of each secret word.
    EXPECT_GE(shown, 18);
}

// A missing list of the player's is told as the bundled one is, naming its own folder from the
// root, and the program ends.
TEST(WordListOption, AMissingListOfThePlayersIsToldAsTheBundledOneIs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Relative, so the child that runs the statement names the same place.
    const std::filesystem::path missing = "no such folder/words.txt";
    ASSERT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_EXIT(
        {
            StartedGame game(
                ReadCommandLine({"worvane", "--word-list", "no such folder/words.txt"}).lexicon);
            QTimer timer;
            timer.setInterval(10);
            QObject::connect(&timer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
                    box->buttons().front()->click();
                }
            });
            timer.start();
            Press(game.Window(), QStringLiteral("Level 1"));
            Press(game.Window(), QStringLiteral("OK"));
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        "message: The file words.txt must be in the " +
            (std::filesystem::current_path() / missing.parent_path() / "").string() +
            " Directory \\(Folder\\)");
}

}  // namespace
}  // namespace worvane

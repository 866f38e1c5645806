// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window_fixture.h: the real board window at its level choice, on a four-word list.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "door/game.h"
#include "qt/board_window.h"
#include "qt/qt_platform.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {

// Builds a game on a small word list before each test and shows its window, so that tests can
// press real widgets and compare them with the state behind game_.
class BoardWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write({"animal", "bridge", "castle", "dinner"});
        door_ = std::make_unique<Game>(platform_, folder_.LexiconPath());
        game_ = &door_->State();
        window_ = std::make_unique<BoardWindow>(*door_);
        platform_.SetWindow(window_.get());
        door_->Load();
        window_->Redraw();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        // The window was built on *door_, so it goes first; game_ points into the door and is
        // cleared before that goes too.
        window_.reset();
        game_ = nullptr;
        door_.reset();
    }

    QWidget* Widget(const Control& control) const { return window_->WidgetOf(control); }
    void ClickOn(const Control& control) {
        QWidget* widget = Widget(control);
        // A failure here leaves only this function: the calling test runs on without the click.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Declared ahead of door_, which is given the platform and the list's path, so both outlive
    // it.
    test::WordListFolder folder_;
    QtPlatform platform_;
    std::unique_ptr<Game> door_;
    Worvane* game_ = nullptr;  // the door's own window object
    std::unique_ptr<BoardWindow> window_;
};

}  // namespace worvane

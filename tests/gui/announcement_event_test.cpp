// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcement_event_test.cpp: what an input did reaches the screen reader as a notification
// shown anew after the press, while the focus stays where it was.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>

#include "board_window_fixture.h"
#include "qt/qt_text.h"

namespace worvane {
namespace {

// The notifications a screen reader is shown: the accessible name of the window's notification
// each time it shows. Qt turns each show into the accessible event that the bridge passes on
// (state "showing", which screen readers present for a notification); on the offscreen
// platform, which has no bridge, Qt sends no accessible events at all, so the show is what is
// heard here, and scripts/check-accessibility hears the real event through AT-SPI.
class HeardNotifications : public QObject {
  public:
    explicit HeardNotifications(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
            if (iface != nullptr && iface->role() == QAccessible::Notification) {
                notification_ = child;
                child->installEventFilter(this);
            }
        }
    }
    bool Found() const { return notification_ != nullptr; }
    QStringList Take() {
        QStringList said;
        said.swap(said_);
        return said;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == notification_ && event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notification_);
            said_ << iface->text(QAccessible::Name);
            EXPECT_EQ(notification_->focusPolicy(), Qt::NoFocus);
        }
        return false;
    }

  private:
    QWidget* notification_ = nullptr;
    QStringList said_;
};

class AnnouncementEvents : public BoardWindowTest {
  protected:
    void Press(const Control& control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Widget(control));
        ASSERT_NE(iface, nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
    }
};

TEST_F(AnnouncementEvents, EachPressShowsANotificationOfWhatItDidAndTheFocusStays) {
    window_->activateWindow();
    QApplication::processEvents();
    HeardNotifications heard(*window_);
    ASSERT_TRUE(heard.Found());
    Press(game_->Option1(2));
    EXPECT_EQ(heard.Take(), QStringList{"Level 2 chosen."});
    // A new game changes most of the board: its words wait a moment, for the screen reader to
    // have heard of those changes first.
    Press(game_->Command1);
    ASSERT_TRUE(Widget(game_->Frame4)->isVisible());
    EXPECT_TRUE(heard.Take().isEmpty());
    QStringList dealt;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(dealt += heard.Take()).isEmpty(); }, 3000));
    ASSERT_EQ(dealt.size(), 1);
    EXPECT_TRUE(dealt.front().startsWith("New game at level 2, your letters "));

    const QString first = ToQString(game_->Text1(1).text);
    const QString fourth = ToQString(game_->Text1(4).text);
    Press(game_->Text1(1));
    EXPECT_EQ(heard.Take(), QStringList{"Picked up " + first + " from your letter 1."});
    EXPECT_EQ(QApplication::focusWidget(), Widget(game_->Text1(1)));
    // The same words again are shown again: each press is heard.
    Press(game_->Text1(1));
    Press(game_->Text1(1));
    EXPECT_EQ(heard.Take(), QStringList({"Put " + first + " back in your letter 1.",
                                         "Picked up " + first + " from your letter 1."}));
    Press(game_->Text1(4));
    const QStringList swapped = heard.Take();
    ASSERT_EQ(swapped.size(), 1);
    EXPECT_TRUE(swapped.front().startsWith("Swapped " + first + " and " + fourth +
                                           ", your letters " + fourth + ", "))
        << swapped.front().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Widget(game_->Text1(4)));

    // A press that changes nothing says nothing.
    Press(game_->Word1(1));
    EXPECT_TRUE(heard.Take().isEmpty());
}

}  // namespace
}  // namespace worvane

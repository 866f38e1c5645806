// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_accessibility.h: the board's controls as Qt's accessibility interface presents them.
#pragma once

#include <QAccessibleWidget>

#include "door/game.h"

namespace worvane {

class BoardWindow;

// A control the player presses (a button, a letter box, a level option, the check box) or the
// backdrop, with the role, name, states and actions the game gives it. A press through the
// interface is a click on the control, delivered once the caller has had its answer.
class BoardControlInterface : public QAccessibleWidget {
  public:
    BoardControlInterface(QWidget* widget, BoardWindow& window, const Control& control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    bool Pressable() const;

    BoardWindow& window_;
    const Control& control_;
};

// The window or a frame: its children in the board's reading order, which is the order of the
// board's table, where Qt would give the order in which they are stacked (the last first). A
// frame that has not been shown yet has its children built when they are asked for.
class BoardContainerInterface : public QAccessibleWidget {
  public:
    BoardContainerInterface(QWidget* widget, BoardWindow& window, QAccessible::Role role,
                            QString name);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<QWidget*> Children() const;

    BoardWindow& window_;
    QString name_;
};

// Lets the board's own interfaces stand in for Qt's on the window's controls. Call it before
// the window's widgets are first asked for theirs; a window registers itself while it lives.
void RegisterForAccessibility(BoardWindow& window);
void UnregisterForAccessibility(BoardWindow& window);

// Whether the control gets one of the board's own interfaces (a read-only box gets its own,
// from read_only_box_accessibility.h); Qt's own serves the boxes that are typed into, the list
// and the labels, and the frames get theirs as containers.
bool HasBoardInterface(const Game& game, const Control& control);

}  // namespace worvane

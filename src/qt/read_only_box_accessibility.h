// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// read_only_box_accessibility.h: a box that only shows the game's data, as a screen reader reads
// it and cannot write it.
#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

#include "door/game.h"

class QLineEdit;

namespace worvane {

class BoardWindow;

// A score, the bonus or one of the computer's letters. Qt's own interface for a line edit takes
// text from any client, read-only or not; this one reads the box's text and its parts, and has
// no editable text at all, so a client's write has nowhere to go. It says it is read-only.
class ReadOnlyBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ReadOnlyBoxInterface(QLineEdit* box, BoardWindow& window, const Control& control);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // The box's text, for reading letter by letter.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QLineEdit* Box() const;

    BoardWindow& window_;
    const Control& control_;
};

}  // namespace worvane

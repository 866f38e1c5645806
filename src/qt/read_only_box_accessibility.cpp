// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// read_only_box_accessibility.cpp: the read-only boxes' text for a screen reader, without a way
// to change it.
#include "qt/read_only_box_accessibility.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "qt/board_window.h"
#include "qt/qt_text.h"

namespace worvane {

// Keeps references to the window and the control, so both must outlive this interface.
ReadOnlyBoxInterface::ReadOnlyBoxInterface(QLineEdit* box, BoardWindow& window,
                                           const Control& control)
    : QAccessibleWidget(box, QAccessible::EditableText), window_(window), control_(control) {}

QLineEdit* ReadOnlyBoxInterface::Box() const {
    return static_cast<QLineEdit*>(widget());
}

// The text interface is a second base class, so the cast comes before the pointer turns into
// void*: the caller gets the address of that base, not of the whole object. Other requests go to
// QAccessibleWidget.
void* ReadOnlyBoxInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyBoxInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

// The name is asked of the game on each call, so it follows the control's present state; the value
// is whatever the box shows now.
QString ReadOnlyBoxInterface::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return ToQString(window_.game().Speak(control_).name);
        case QAccessible::Value:
            return Box()->text();
        default:
            return QAccessibleWidget::text(t);
    }
}

QString ReadOnlyBoxInterface::text(int startOffset, int endOffset) const {
    const QString all = Box()->text();
    // Offsets come from the client and may lie outside the text. With "120", -1 and 10 become 0
    // and 3, the whole text. The end is held at or above the clamped start, so 2 and 1 give an
    // empty string, not a negative length.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int ReadOnlyBoxInterface::characterCount() const {
    return static_cast<int>(Box()->text().size());
}

int ReadOnlyBoxInterface::cursorPosition() const {
    return Box()->cursorPosition();
}

void ReadOnlyBoxInterface::setCursorPosition(int position) {
    Box()->setCursorPosition(position);
}

void ReadOnlyBoxInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // A line edit has at most one selection, index 0. Another index, or nothing selected, leaves
    // both offsets at 0.
    if (selectionIndex == 0 && Box()->hasSelectedText()) {
        *startOffset = Box()->selectionStart();
        *endOffset = *startOffset + Box()->selectionLength();
    }
}

int ReadOnlyBoxInterface::selectionCount() const {
    return Box()->hasSelectedText() ? 1 : 0;
}

// The box holds a single selection, so adding one replaces what was selected.
void ReadOnlyBoxInterface::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyBoxInterface::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Box()->deselect();
}

// The offsets name a start and an end, but QLineEdit wants a start and a length: 1 to 3 becomes
// start 1, length 2.
void ReadOnlyBoxInterface::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Box()->setSelection(startOffset, endOffset - startOffset);
}

// The text stands centred in the box, as the board draws it, in the box's font.
QRect ReadOnlyBoxInterface::characterRect(int offset) const {
    const QString all = Box()->text();
    // The offset just past the last letter has no rectangle either: for "120", offset 3 gives an
    // empty one.
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics metrics(Box()->font());
    const QRect inside = Box()->contentsRect();
    const QRect line =
        QStyle::alignedRect(Box()->layoutDirection(), Box()->alignment(),
                            QSize(metrics.horizontalAdvance(all), metrics.height()), inside);
    // The letter begins where the text before it ends; at offset 0 that text is empty and the
    // letter starts at the line's left edge.
    const int left = line.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect letter(left, line.top(), metrics.horizontalAdvance(all.at(offset)), line.height());
    // Accessibility clients work in screen coordinates, so the corner is mapped out of the box's
    // own; offsetAtPoint maps the other way.
    return QRect(Box()->mapToGlobal(letter.topLeft()), letter.size());
}

int ReadOnlyBoxInterface::offsetAtPoint(const QPoint& point) const {
    const QPoint inBox = Box()->mapFromGlobal(point);
    if (!Box()->rect().contains(inBox))
        return -1;
    return Box()->cursorPositionAt(inBox);
}

void ReadOnlyBoxInterface::scrollToSubstring(int, int) {
    // The box is as wide as the board draws it and its text always fits: nothing to scroll.
}

// Reports the whole text as the run, whatever the offset.
QString ReadOnlyBoxInterface::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text, without attributes of its own.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace worvane

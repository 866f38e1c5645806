// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// qt_platform.cpp: modal QMessageBoxes, processing pending events, ending at once, the time of day.
#include "qt/qt_platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "qt/board_window.h"
#include "qt/qt_text.h"

namespace worvane {

namespace {

// A message box sizes itself to its text, and a frame cuts a title wider than that. A strut
// across the box's layout makes room for the whole title.
void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    int width = 0;
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        // On Wayland Qt draws the frame itself: the title, 14 pixels high, is centred on the
        // whole width and cut where its buttons begin, 77 pixels from the right edge (it draws
        // minimise and maximise too, whatever the box's flags), so the title needs that much
        // room on either side.
        // It measures the title in the application's font and draws it in that at 14 pixels.
        QFont caption = QGuiApplication::font();
        const int measured = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
        caption.setPixelSize(14);
        const int drawn = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
        width = std::max(measured, drawn) + 2 * 77;
    } else {
        // Elsewhere the window manager draws it, in a bold caption face, with its icon and close
        // button on either side.
        QFont caption = box.font();
        caption.setBold(true);
        const QFontMetrics metrics(caption);
        width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtPlatform::Redraw() {
    if (window_ != nullptr)
        window_->Redraw();
}

Answer QtPlatform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    Redraw();
    QMessageBox box(
        QMessageBox::NoIcon, ToQString(title), ToQString(text),
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    // The text as the game gives it, never read as markup; a screen reader is given it without
    // the colons and dashes a synthesizer would read out.
    box.setTextFormat(Qt::PlainText);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(ToQString(Game::Speakable(text)));
    // A dialog's own buttons only: no minimise, no maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // No icon anywhere: some styles decorate the standard buttons with one.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    KeepTitleWhole(box);
    const int pressed = box.exec();
    if (window_ != nullptr)
        window_->MessageBoxClosed();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Closing the question without a button counts as No, the answer that changes nothing.
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtPlatform::DoEvents() {
    Redraw();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::EndProgram() {
    // The game may be deep inside a handler, even a nested one; nothing after this may run, so
    // the process stops here rather than unwinding through Qt's event loop.
    std::fflush(nullptr);
    std::_Exit(0);
}

double QtPlatform::SecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace worvane

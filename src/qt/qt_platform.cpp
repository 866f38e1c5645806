// qt_platform.cpp: modal QMessageBoxes, processing pending events, ending at once, the time of day.
#include "qt/qt_platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTime>
#include <cstdio>
#include <cstdlib>

#include "qt/board_window.h"
#include "qt/qt_text.h"

namespace worvane {

void QtPlatform::Redraw() {
    if (window_ != nullptr)
        window_->Redraw();
}

Answer QtPlatform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    Redraw();
    QMessageBox box(
        QMessageBox::NoIcon, ToQString(title), ToQString(text),
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    // No icon anywhere: some styles decorate the standard buttons with one.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    const int pressed = box.exec();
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

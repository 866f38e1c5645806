// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// graphical_session.cpp: telling a missing graphical session in the game's own words.
#include "qt/graphical_session.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace worvane {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// What Qt says while the application opens, held until it is known whether a platform started.
// The context's strings are Qt's literals, which outlive the opening.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt gives up on every platform it tried; what it found first says why ("could not connect
    // to display :9"), its last words only that none could start.
    const QString why = held.empty() ? text : held.front().text;
    std::fprintf(stderr, "worvane: cannot open the window: %s\n",
                 why.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::string MissingGraphicalSession(bool platformNamed) {
    if (platformNamed || IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return {};
    return "worvane: no graphical session to open the window in: neither DISPLAY (X11) nor "
           "WAYLAND_DISPLAY (Wayland) is set";
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    passOn = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& m : std::exchange(held, {})) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// graphical_session.h: whether the window has a graphical session to open on.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

namespace worvane {

// The one line to print when the window has nowhere to open, before Qt would abort: no platform
// named (-platform or QT_QPA_PLATFORM, whose own faults are Qt's to tell) and neither DISPLAY nor
// WAYLAND_DISPLAY set. Empty when the window can try.
std::string MissingGraphicalSession(bool platformNamed);

// The application, opened on its platform. Where no platform starts, as with a DISPLAY or a
// WAYLAND_DISPLAY that no server answers at, it says so in one line, with what Qt found first,
// and exits with 1, where Qt would abort; Qt's messages while a platform does start pass on as
// they came.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// graphical_session.h: whether the window has a graphical session to open on.
#pragma once

#include <string>

namespace worvane {

// The one line to print when the window has nowhere to open, before Qt would abort: no platform
// named (-platform or QT_QPA_PLATFORM, whose own faults are Qt's to tell) and neither DISPLAY nor
// WAYLAND_DISPLAY set. Empty when the window can try.
std::string MissingGraphicalSession(bool platformNamed);

}  // namespace worvane

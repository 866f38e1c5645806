// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// graphical_session.cpp: telling a missing graphical session in the game's own words.
#include "qt/graphical_session.h"

#include <cstdlib>

namespace worvane {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingGraphicalSession(bool platformNamed) {
    if (platformNamed || IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return {};
    return "worvane: no graphical session to open the window in: neither DISPLAY (X11) nor "
           "WAYLAND_DISPLAY (Wayland) is set";
}

}  // namespace worvane

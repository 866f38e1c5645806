// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// qt_text.h: converting the game's text to and from Qt's.
#pragma once

#include <QString>

#include "base/text.h"

namespace worvane {

inline QString ToQString(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return Text(codes.begin(), codes.end());
}

}  // namespace worvane

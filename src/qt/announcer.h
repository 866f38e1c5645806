// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcer.h: speaks what an input did through the screen reader, without moving the focus.
#pragma once

#include <QWidget>

namespace worvane {

// A notification a screen reader presents as it shows: an empty, unfocusable widget whose
// accessible name is the words, hidden and shown again for each. The name-change event of
// Qt 6.4 carries the object rather than the new name, which screen readers drop, so a change
// of name alone would go unheard; a notification that shows is read out whole.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    // Says words; nothing for none.
    void Announce(const QString& words);
};

}  // namespace worvane

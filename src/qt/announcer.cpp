// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcer.cpp: the notification widget that speaks what an input did.
#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace worvane {

namespace {

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: one pixel in the corner, drawing nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Announce(const QString& words) {
    if (words.isEmpty())
        return;
    hide();
    setAccessibleName(words);
    show();
}

}  // namespace worvane

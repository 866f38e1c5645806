// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_accessibility.cpp: roles, names, states and press actions of the board's controls for a
// screen reader, mapped from what the game says of each.
#include "qt/board_accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMetaObject>
#include <algorithm>
#include <utility>
#include <vector>

#include "qt/board_window.h"
#include "qt/qt_text.h"
#include "qt/read_only_box_accessibility.h"

namespace worvane {

namespace {

// Gives screen readers the board's own view of its widgets. A registered window joins a shared
// list, which the factory searches to turn a widget into its control; the control's kind and
// spoken role then choose a container, a read-only box, a control interface, or null, which leaves
// the widget to Qt. A control interface stores no answers but asks the game on each query, so it
// follows the game's present state. Presses travel the other way, queued to the window.
std::vector<BoardWindow*>& Windows() {
    static std::vector<BoardWindow*> windows;
    return windows;
}

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    for (BoardWindow* window : Windows()) {
        if (object == window) {
            return new BoardContainerInterface(window, *window, QAccessible::Window, QString());
        }
        const Control* control = window->ControlOf(object);
        // Either another window's widget or one not yet recorded. Make creates a widget before it
        // enters it in the table, so a question in between gets Qt's interface, which Wire later
        // deletes.
        if (control == nullptr)
            continue;
        auto* widget = static_cast<QWidget*>(object);
        if (control->kind == ControlKind::Frame) {
            // A frame's name is copied here once, whereas a control's name is asked for each time.
            return new BoardContainerInterface(widget, *window, QAccessible::Grouping,
                                               ToQString(window->game().Speak(*control).name));
        }
        // Tested before HasBoardInterface, which is also true for this role and would give the box
        // a plain control interface.
        if (window->game().Speak(*control).role == SpokenRole::ReadOnlyText) {
            if (auto* box = qobject_cast<QLineEdit*>(widget))
                return new ReadOnlyBoxInterface(box, *window, *control);
        }
        if (HasBoardInterface(window->game(), *control))
            return new BoardControlInterface(widget, *window, *control);
    }
    return nullptr;
}

QAccessible::Role ToQtRole(SpokenRole role) {
    switch (role) {
        case SpokenRole::Button:
            return QAccessible::Button;
        case SpokenRole::RadioButton:
            return QAccessible::RadioButton;
        case SpokenRole::CheckBox:
            return QAccessible::CheckBox;
        case SpokenRole::EditableText:
        case SpokenRole::ReadOnlyText:
            return QAccessible::EditableText;
        case SpokenRole::List:
            return QAccessible::List;
        case SpokenRole::Group:
            return QAccessible::Grouping;
        case SpokenRole::Label:
            return QAccessible::StaticText;
        case SpokenRole::Decoration:
            break;
    }
    // A plain widget's role: screen readers pass it by.
    return QAccessible::Client;
}

}  // namespace

// The factory and BoardWindow::Wire both rely on this answer: Wire deletes Qt's interface where it
// is true, and the factory then supplies the board's. Frames are not covered, so both callers test
// for them separately.
bool HasBoardInterface(const Game& game, const Control& control) {
    switch (game.Speak(control).role) {
        case SpokenRole::Button:
        case SpokenRole::RadioButton:
        case SpokenRole::CheckBox:
        case SpokenRole::Decoration:
        case SpokenRole::ReadOnlyText:
            return true;
        default:
            return false;
    }
}

// Keeps references, so the window and the control must outlive the interface.
BoardControlInterface::BoardControlInterface(QWidget* widget, BoardWindow& window,
                                             const Control& control)
    : QAccessibleWidget(widget), window_(window), control_(control) {}

QAccessible::Role BoardControlInterface::role() const {
    return ToQtRole(window_.game().Speak(control_).role);
}

QString BoardControlInterface::text(QAccessible::Text t) const {
    const SpokenControl spoken = window_.game().Speak(control_);
    switch (t) {
        case QAccessible::Name:
            return ToQString(spoken.name);
        case QAccessible::Description:
            return ToQString(spoken.description);
        case QAccessible::Value:
            return ToQString(spoken.value);
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State BoardControlInterface::state() const {
    // Starting from Qt's state keeps the flags the game does not decide, such as focus and
    // disabled.
    QAccessible::State state = QAccessibleWidget::state();
    const SpokenControl spoken = window_.game().Speak(control_);
    switch (spoken.role) {
        case SpokenRole::RadioButton:
        case SpokenRole::CheckBox:
            state.checkable = true;
            state.checked = spoken.checked;
            break;
        case SpokenRole::Button:
            // A button is selectable only while selected, so an unselected one reports neither
            // flag.
            state.selectable = spoken.selected;
            state.selected = spoken.selected;
            break;
        default:
            break;
    }
    return state;
}

// The role comes from the game, but whether it is enabled comes from the widget. The backdrop has
// an interface yet offers no press.
bool BoardControlInterface::Pressable() const {
    switch (window_.game().Speak(control_).role) {
        case SpokenRole::Button:
        case SpokenRole::RadioButton:
        case SpokenRole::CheckBox:
            return widget()->isEnabled();
        default:
            return false;
    }
}

QStringList BoardControlInterface::actionNames() const {
    QStringList names;
    if (Pressable()) {
        names << pressAction();
        // Toggle is what a screen reader looks for on a check box or an option; it is the same
        // click.
        if (control_.kind == ControlKind::OptionButton || control_.kind == ControlKind::CheckBox)
            names << toggleAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void BoardControlInterface::doAction(const QString& actionName) {
    if (!(actionName == pressAction() || actionName == toggleAction())) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Only an action the control offers now: a disabled control, or Toggle on a button, does
    // nothing.
    if (!actionNames().contains(actionName))
        return;
    // The click runs after the caller has its answer: a handler may open a message box, which
    // waits for the player, and the screen reader must not wait with it.
    BoardWindow* window = &window_;
    // The lambda takes these pointers rather than this, since the interface may be deleted before
    // the queued call runs. With the window as context, Qt drops the call if the window goes
    // first. Press checks again that the game takes the click, as things may have changed
    // meanwhile.
    const Control* control = &control_;
    QMetaObject::invokeMethod(
        window, [window, control] { window->Press(*control); }, Qt::QueuedConnection);
}

BoardContainerInterface::BoardContainerInterface(QWidget* widget, BoardWindow& window,
                                                 QAccessible::Role role, QString name)
    : QAccessibleWidget(widget, role), window_(window), name_(std::move(name)) {}

QString BoardContainerInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    // The window's caption changes with each game.
    return widget()->isWindow() ? ToQString(Game::Speakable(FromQString(widget()->windowTitle())))
                                : name_;
}

QList<QWidget*> BoardContainerInterface::Children() const {
    // Even a count may create widgets: a frame still unbuilt is filled first, or it would seem
    // empty. For the window itself this does nothing.
    window_.BuildInside(widget());
    QList<QWidget*> children;
    const QObjectList& objects = widget()->children();
    // Make lowers each new widget to the front of Qt's list, so controls made as A, B, C are
    // stored as C, B, A; walking backwards restores A, B, C.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (child != nullptr && !child->isWindow())
            children.append(child);
    }
    return children;
}

// The count, child and indexOfChild all use Children, so their indexes agree.
int BoardContainerInterface::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* BoardContainerInterface::child(int index) const {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int BoardContainerInterface::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    // An interface without a widget casts to null, which the list never holds, giving -1 as for a
    // stranger.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}

void RegisterForAccessibility(BoardWindow& window) {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
    // The list holds bare pointers that the factory follows, so the window must unregister before
    // it is destroyed.
    Windows().push_back(&window);
}

void UnregisterForAccessibility(BoardWindow& window) {
    auto& windows = Windows();
    // Removes every entry for this window, and changes nothing if there is none. The factory stays
    // installed for other windows.
    windows.erase(std::remove(windows.begin(), windows.end(), &window), windows.end());
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window.cpp: building the board's widgets, redrawing them and turning input into handlers.
#include "qt/board_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "qt/announcer.h"
#include "qt/board_accessibility.h"
#include "qt/control_widgets.h"
#include "qt/frame_extents.h"
#include "qt/qt_text.h"
#include "qt/read_only_box_accessibility.h"

namespace worvane {

namespace {

bool IsPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// +1 for Down and Right, -1 for Up and Left, 0 for any other key.
int ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

// The control on the window that a control sits in, or the control itself.
const Control& Outermost(const Control& control) {
    const Control* outer = &control;
    while (outer->container != nullptr) outer = outer->container;
    return *outer;
}

}  // namespace

BoardWindow::BoardWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    // A fixed-size board: no maximise button; the resize rule holds the size otherwise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // First, so the window manager answers while the board is being built.
    AskForFrame();
    setWindowIcon(QIcon(QStringLiteral(":/worvane/worvane.png")));
    RegisterForAccessibility(*this);
    announcer_ = new Announcer(this);
    game_.SetScreenReaderRunning(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
    Build();
    Redraw();
}

BoardWindow::~BoardWindow() {
    QAccessible::removeActivationObserver(this);
    UnregisterForAccessibility(*this);
}

bool BoardWindow::TabStop(const Control& control) const {
    return Game::TakesTab(control, game_.ScreenReaderRunning()) && !game_.IdleNow(control);
}

void BoardWindow::accessibilityActiveChanged(bool active) {
    if (active == game_.ScreenReaderRunning())
        return;
    game_.SetScreenReaderRunning(active);
    SetTabOrder();
    // Every control again: what Tab reaches has changed, not what the controls show.
    drawnScale_.reset();
    Redraw();
}

void BoardWindow::Build() {
    std::vector<const Control*> made;
    for (const Control& control : game_.board().Controls()) {
        if (control.container == nullptr) {
            Make(control);
            made.push_back(&control);
            unbuilt_.push_back(&control);
        }
    }
    SetTabOrder();
    Wire(made);
}

void BoardWindow::BuildInside(const Control& outer) {
    const auto pending = std::find(unbuilt_.begin(), unbuilt_.end(), &outer);
    if (pending == unbuilt_.end())
        return;
    unbuilt_.erase(pending);
    std::vector<const Control*> made;
    for (const Control& control : game_.board().Controls()) {
        if (control.container != nullptr && &Outermost(control) == &outer) {
            Make(control);
            made.push_back(&control);
        }
    }
    if (made.empty())
        return;
    SetTabOrder();
    Wire(made);
    const TwipScale scale = Scale();
    for (const Control* control : made)
        ShowControl(*control, *widgets_.at(control), scale, TabStop(*control));
}

void BoardWindow::Make(const Control& control) {
    QWidget* parent = control.container == nullptr ? this : widgets_.at(control.container);
    QWidget* widget = CreateControlWidget(control, parent);
    // The table runs front to back, so each control goes beneath the ones before it.
    widget->lower();
    widgets_[&control] = widget;
    controlOf_[widget] = &control;
}

void BoardWindow::Wire(const std::vector<const Control*>& made) {
    for (const Control* control : made) {
        QWidget& widget = *widgets_.at(control);
        Connect(*control, widget);
        // Setting a widget up has Qt make its own interface for it, before the window knew the
        // widget's control; that one goes, and the next question gets the board's.
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&widget);
        const bool ours = dynamic_cast<BoardControlInterface*>(own) != nullptr ||
                          dynamic_cast<BoardContainerInterface*>(own) != nullptr ||
                          dynamic_cast<ReadOnlyBoxInterface*>(own) != nullptr;
        const bool wanted =
            HasBoardInterface(game_, *control) || control->kind == ControlKind::Frame;
        if (own != nullptr && !ours && wanted)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own));
    }
}

void BoardWindow::BuildInside(const QObject* frame) {
    if (const Control* control = ControlOf(frame); control != nullptr)
        BuildInside(*control);
}

void BoardWindow::BuildShown() {
    if (!isVisible())
        return;
    // A copy: building takes each one off the list.
    const std::vector<const Control*> unbuilt = unbuilt_;
    for (const Control* outer : unbuilt) {
        if (outer->visible)
            BuildInside(*outer);
    }
}

QWidget* BoardWindow::Built(const Control& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void BoardWindow::SetTabOrder() {
    // Qt links only widgets that take the focus, and a control the keyboard passes by for now
    // keeps its place all the same: each takes the focus while the chain is laid.
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> policies;
    QWidget* previous = nullptr;
    for (const Control* control : game_.TabOrder()) {
        QWidget* widget = Built(*control);
        if (widget == nullptr)
            continue;
        policies.emplace_back(widget, widget->focusPolicy());
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    for (const auto& [widget, policy] : policies) widget->setFocusPolicy(policy);
}

const Control* BoardWindow::FocusedControl() const {
    const auto found = controlOf_.find(focusWidget());
    return found == controlOf_.end() ? nullptr : found->second;
}

void BoardWindow::SettleFocus(const Control* before) {
    const Control* target = game_.FocusAfterPress(before, FocusedControl());
    if (target == nullptr)
        return;
    QWidget* widget = WidgetOf(*target);
    if (focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::Connect(const Control& control, QWidget& widget) {
    // Clicks on text boxes and every key press come through the event filter.
    widget.installEventFilter(this);
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        if (!control.look.locked) {
            // textChanged, not textEdited: a screen reader's text interface sets the text
            // without typing it. The board's own redraw sets what the game already holds.
            connect(box, &QLineEdit::textChanged, this, [this, &control](const QString& text) {
                if (Text typed = FromQString(text); typed != control.text)
                    game_.Type(control, std::move(typed));
            });
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (control.kind == ControlKind::CheckBox) {
            // The box has already taken its new state; the game takes the same one.
            connect(button, &QAbstractButton::clicked, this, [this, &control](bool checked) {
                const bool taken = game_.SetChecked(control, checked);
                Redraw();
                if (taken)
                    Announce();
            });
        } else {
            connect(button, &QAbstractButton::clicked, this,
                    [this, &control] { Clicked(control); });
        }
    }
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = controlOf_.find(watched);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (found == controlOf_.end() || widget == nullptr)
        return QWidget::eventFilter(watched, event);
    const Control& control = *found->second;
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // A text box's click comes from the mouse itself; QLineEdit has no clicked signal.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (qobject_cast<QLineEdit*>(widget) != nullptr && mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint())) {
                Clicked(control);
            }
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Space and Return press the focused control: the same click, through the same
            // handler. The key's release is swallowed too, so a button does not click again.
            auto* key = static_cast<QKeyEvent*>(event);
            // The arrow keys choose the next or the previous level, as in any radio group.
            if (const int step = ArrowStep(key->key());
                step != 0 && control.kind == ControlKind::OptionButton) {
                if (event->type() == QEvent::KeyPress)
                    Press(game_.NextOption(control, step));
                return true;
            }
            if (!IsPressKey(key->key()) || !Game::PressesOnKey(control))
                break;
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                Clicked(control);
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWindow::Clicked(const Control& control) {
    const Control* focused = FocusedControl();
    boxClosed_ = false;
    const bool taken = game_.Press(control);
    Redraw();
    SettleFocus(focused);
    if (taken)
        Announce();
}

void BoardWindow::Announce() {
    const QString words = ToQString(game_.Announcement());
    if (words.isEmpty())
        return;
    // After a message box the window comes back to the front, and the screen reader says where
    // the focus is, which would cut the words short: they wait until the window is back, or
    // for a moment where no window manager brings it back. After an input that changed much of
    // the board (a new game, the end of one) they wait for the screen reader to have heard of
    // those changes, or it may drop them with the rest of a flood of events.
    // Words still waiting are said first, each on its own.
    AnnouncePending();
    const bool back = !boxClosed_;
    boxClosed_ = false;
    if (back && !ChangedMuch()) {
        announcer_->Announce(words);
        return;
    }
    pendingWords_ = words;
    QTimer::singleShot(back ? kSettleWait : kActivationWait, this, [this] { AnnouncePending(); });
}

void BoardWindow::MessageBoxClosed() {
    boxClosed_ = true;
}

bool BoardWindow::ChangedMuch() const {
    return lastChanged_ > kMuchChanged;
}

void BoardWindow::AnnouncePending() {
    if (pendingWords_.isEmpty())
        return;
    announcer_->Announce(pendingWords_);
    pendingWords_.clear();
}

QWidget* BoardWindow::WidgetOf(const Control& control) {
    if (Built(control) == nullptr)
        BuildInside(Outermost(control));
    return Built(control);
}

const Control* BoardWindow::ControlOf(const QObject* widget) const {
    const auto found = controlOf_.find(widget);
    return found == controlOf_.end() ? nullptr : found->second;
}

void BoardWindow::Press(const Control& control) {
    // A mouse reaches no control the game would turn away, nor the board behind a message box.
    if (!game_.TakesPress(control) || QApplication::activeModalWidget() != nullptr)
        return;
    QWidget& widget = *WidgetOf(control);
    if (widget.focusPolicy() & Qt::ClickFocus)
        widget.setFocus(Qt::MouseFocusReason);
    Clicked(control);
}

// Names, descriptions and states that a redraw changed are announced, as Qt does for its own
// widgets; the board's letter boxes carry their letter in their name.
void BoardWindow::TellScreenReader() {
    if (!QAccessible::isActive())
        return;
    for (const Control& control : game_.board().Controls()) {
        // What is not built yet has been heard of by no one: it is told from when it is.
        QWidget* widget = Built(control);
        if (widget == nullptr)
            continue;
        SpokenControl now = game_.Speak(control);
        const auto [told, first] = spoken_.try_emplace(&control, now);
        if (first)
            continue;
        SpokenControl& before = told->second;
        if (now.name != before.name) {
            QAccessibleEvent event(widget, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (now.description != before.description) {
            QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (now.selected != before.selected || now.checked != before.checked) {
            QAccessible::State changed;
            changed.selected = now.selected != before.selected;
            changed.checked = now.checked != before.checked;
            QAccessibleStateChangeEvent event(widget, changed);
            QAccessible::updateAccessibility(&event);
        }
        before = std::move(now);
    }
}

TwipScale BoardWindow::Scale() const {
    const QScreen* s = screen();
    return s != nullptr ? TwipScale(s->logicalDotsPerInchX(), s->logicalDotsPerInchY())
                        : TwipScale(96, 96);
}

void BoardWindow::Redraw() {
    BuildShown();
    const TwipScale scale = Scale();
    auto draw = [&](const Control& control) {
        if (QWidget* widget = Built(control))
            ShowControl(control, *widget, scale, TabStop(control));
    };
    // Only what has changed since the last redraw: syncing every widget would make each click
    // slower to show. A new scale moves and sizes them all.
    const std::vector<const Control*> changed = game_.ChangedSinceLastDraw();
    lastChanged_ = changed.size();
    if (drawnScale_ == scale) {
        for (const Control* control : changed) draw(*control);
    } else {
        for (const Control& control : game_.board().Controls()) draw(control);
        drawnScale_ = scale;
    }
    const QString caption = ToQString(game_.Caption());
    if (windowTitle() != caption)
        setWindowTitle(caption);
    TellScreenReader();
    ApplyWindowSize();
}

void BoardWindow::AskForFrame() {
    frameExtents_ =
        std::make_unique<FrameExtents>(*this, [this](QMargins frame) { FrameAnnounced(frame); });
}

void BoardWindow::FrameAnnounced(QMargins frame) {
    expectedFrame_ = frame;
    ApplyWindowSize();
}

QSize BoardWindow::HeldOuterSize() const {
    return Scale().Size(game_.Width(), game_.Height());
}

// The game's Width and Height are the outer size, borders and caption included. The inside is
// fixed at what is left of it, so a window manager offers no resizing and no maximising.
void BoardWindow::ApplyWindowSize() {
    if (isMinimized())
        return;
    const QSize expected(expectedFrame_.left() + expectedFrame_.right(),
                         expectedFrame_.top() + expectedFrame_.bottom());
    // Between showing and being framed a window knows no frame yet; the one the window manager
    // announced stands in for it.
    const QSize framed = frameGeometry().size() - size();
    const QSize decoration = isVisible() && !framed.isEmpty() ? framed : expected;
    const QSize client = HeldOuterSize() - decoration;
    if (!client.isValid())
        return;
    const bool held = client == size() && minimumSize() == client && maximumSize() == client;
    if (held && !isMaximized() && !isFullScreen())
        return;
    applyingSize_ = true;
    if (isMaximized() || isFullScreen())
        showNormal();
    setFixedSize(client);
    applyingSize_ = false;
}

bool BoardWindow::event(QEvent* event) {
    // The window is about to be mapped: the frame the window manager has announced by now, if
    // any, is the one to show it with.
    if (event->type() == QEvent::Show && frameExtents_ != nullptr) {
        if (const std::optional<QMargins> frame = frameExtents_->Announced())
            expectedFrame_ = *frame;
    }
    // What the window shows first is built as it shows, in time for its first drawing.
    if (event->type() == QEvent::Show)
        BuildShown();
    // Back at the front: the screen reader has been told where the focus is by the time the
    // words waiting for this are said.
    if (event->type() == QEvent::WindowActivate && !pendingWords_.isEmpty()) {
        QTimer::singleShot(ChangedMuch() ? kSettleWait : 0, this, [this] { AnnouncePending(); });
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        // Only a shown window knows its borders, and a window manager tells them after it has
        // framed the window, which moves it; a maximise or restore changes the window's state.
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            ApplyWindowSize();
            break;
        default:
            break;
    }
    return handled;
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimised window has no size worth holding; the rule runs again when it comes back.
    if (applyingSize_ || isMinimized())
        return;
    const TwipScale scale = Scale();
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    game_.Resize(scale.TwipsX(outer.width()), scale.TwipsY(outer.height()));
    ApplyWindowSize();
}

}  // namespace worvane

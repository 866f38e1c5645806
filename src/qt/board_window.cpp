// board_window.cpp: building the board's widgets, redrawing them and turning input into handlers.
#include "qt/board_window.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

#include "qt/control_widgets.h"
#include "qt/qt_text.h"

namespace worvane {

BoardWindow::BoardWindow(Worvane& game, QWidget* parent) : QWidget(parent), game_(game) {
    // A fixed-size board: no maximise button; the resize rule holds the size otherwise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Build();
    Redraw();
}

void BoardWindow::Build() {
    for (Control& control : game_.board().Controls()) {
        QWidget* parent = control.container == nullptr ? this : widgets_.at(control.container);
        QWidget* widget = CreateControlWidget(control, parent);
        // The table runs front to back, so each control goes beneath the ones before it.
        widget->lower();
        widgets_[&control] = widget;
        controlOf_[widget] = &control;
        Connect(control, *widget);
    }
}

void BoardWindow::Connect(Control& control, QWidget& widget) {
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        // A text box's click comes from the mouse itself; QLineEdit has no clicked signal.
        box->installEventFilter(this);
        if (!control.look.locked) {
            connect(box, &QLineEdit::textEdited, this, [this, &control](const QString& text) {
                game_.Type(control, FromQString(text));
            });
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (control.kind == ControlKind::CheckBox) {
            // The box has already taken its new state; the game takes the same one.
            connect(button, &QAbstractButton::clicked, this, [this, &control](bool checked) {
                game_.SetChecked(control, checked);
                Redraw();
            });
        } else {
            connect(button, &QAbstractButton::clicked, this,
                    [this, &control] { Clicked(control); });
        }
    }
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto found = controlOf_.find(watched);
        if (mouse->button() == Qt::LeftButton && widget != nullptr && found != controlOf_.end() &&
            widget->rect().contains(mouse->position().toPoint())) {
            Clicked(*found->second);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWindow::Clicked(Control& control) {
    game_.Click(control);
    Redraw();
}

QWidget* BoardWindow::WidgetOf(const Control& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

TwipScale BoardWindow::Scale() const {
    const QScreen* s = screen();
    return s != nullptr ? TwipScale(s->logicalDotsPerInchX(), s->logicalDotsPerInchY())
                        : TwipScale(96, 96);
}

void BoardWindow::Redraw() {
    const TwipScale scale = Scale();
    for (const Control& control : game_.board().Controls()) {
        ShowControl(control, *widgets_.at(&control), scale);
    }
    const QString caption = ToQString(game_.Caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    ApplyWindowSize();
}

// The game's Width and Height are the outer size, borders and caption included.
void BoardWindow::ApplyWindowSize() {
    if (isMinimized())
        return;
    const TwipScale scale = Scale();
    const QSize decoration = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize client = scale.Size(game_.Width, game_.Height) - decoration;
    if (client == size() || !client.isValid())
        return;
    applyingSize_ = true;
    if (isMaximized() || isFullScreen())
        showNormal();
    resize(client);
    applyingSize_ = false;
}

// Only a shown window knows its borders, which the outer size includes.
void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ApplyWindowSize();
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimised window has no size worth holding; the rule runs again when it comes back.
    if (applyingSize_ || isMinimized())
        return;
    const TwipScale scale = Scale();
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    game_.Width = scale.TwipsX(outer.width());
    game_.Height = scale.TwipsY(outer.height());
    game_.Form_Resize();
    ApplyWindowSize();
}

}  // namespace worvane

// control_widgets.cpp: the widget kinds of the board and their looks.
#include "qt/control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "qt/qt_text.h"

namespace worvane {

namespace {

QColor ToQColor(const Colour& c) {
    return QColor(c.red, c.green, c.blue);
}

QFont ToQFont(const Font& font) {
    QFont q = QApplication::font();
    q.setFamilies(FontFamilies(font.face));
    q.setPointSizeF(font.points);
    q.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return q;
}

// The face the board's design takes for a control that names none.
const Font kDefaultFont{"MS Sans Serif", 8.25, false};

// Panels, labels, option buttons and text boxes are coloured through their palette: a text box
// through its base, anything else by filling its own background.
void ApplyPalette(QWidget& widget, const Look& look, QPalette::ColorRole textRole) {
    QPalette palette = widget.palette();
    if (look.background) {
        const bool textBox = textRole == QPalette::Text;
        palette.setColor(textBox ? QPalette::Base : widget.backgroundRole(),
                         ToQColor(*look.background));
        widget.setAutoFillBackground(!textBox);
    }
    if (look.foreground)
        palette.setColor(textRole, ToQColor(*look.foreground));
    widget.setPalette(palette);
}

// Buttons are coloured through a style sheet, the one way that holds for a push button.
void ApplyButtonColour(QPushButton& button, const Look& look) {
    if (!look.background)
        return;
    const QColor c = ToQColor(*look.background);
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                        "%2; } QPushButton:pressed { background-color: %3; }")
                             .arg(c.name(), c.darker(150).name(), c.darker(120).name()));
}

QWidget* MakeWidget(const Control& control, QWidget* parent) {
    const Look& look = control.look;
    switch (control.kind) {
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(parent);
            ApplyPalette(*frame, look, QPalette::WindowText);
            return frame;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setReadOnly(look.locked);
            // A locked box is a letter tile: it takes clicks but never the keyboard focus.
            if (look.locked)
                box->setFocusPolicy(Qt::NoFocus);
            box->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft);
            box->setTextMargins(0, 0, 0, 0);
            ApplyPalette(*box, look, QPalette::Text);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            button->setFocusPolicy(Qt::TabFocus);
            ApplyButtonColour(*button, look);
            return button;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(parent);
            // The game decides which option is chosen; Qt's own grouping would fight it.
            option->setAutoExclusive(false);
            ApplyPalette(*option, look, QPalette::WindowText);
            return option;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(parent);
            ApplyPalette(*box, look, QPalette::WindowText);
            return box;
        }
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            ApplyPalette(*label, look, QPalette::WindowText);
            return label;
        }
    }
    return new QWidget(parent);
}

void ShowText(const Control& control, QWidget& widget) {
    const QString text = ToQString(control.text);
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        if (box->text() != text)
            box->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        if (frame->title() != text)
            frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (button->text() != text)
            button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text() != text)
            label->setText(text);
    }
}

void ShowItems(const Control& control, QListWidget& list) {
    bool same = list.count() == static_cast<int>(control.items.size());
    for (int i = 0; same && i < list.count(); ++i) {
        same = list.item(i)->text() == ToQString(control.items[static_cast<std::size_t>(i)]);
    }
    if (same)
        return;
    list.clear();
    for (const Text& item : control.items) list.addItem(ToQString(item));
}

}  // namespace

QStringList FontFamilies(const std::string& face) {
    const QString own = QString::fromStdString(face);
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                            QStringLiteral("Times"), QStringLiteral("serif")};
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Arial"), QStringLiteral("sans-serif")};
    const bool isSans = face == "Arial Black" || face == "MS Sans Serif" || face == "Napa SF";
    return QStringList{own} + (isSans ? sans : serif);
}

QWidget* CreateControlWidget(const Control& control, QWidget* parent) {
    QWidget* widget = MakeWidget(control, parent);
    widget->setObjectName(QString::fromStdString(control.DisplayName()));
    // Controls without a font of their own take the board's default, not their frame's.
    widget->setFont(ToQFont(control.look.font.value_or(kDefaultFont)));
    if (!control.look.tooltip.empty())
        widget->setToolTip(ToQString(control.look.tooltip));
    return widget;
}

void ShowControl(const Control& control, QWidget& widget, const TwipScale& scale) {
    ShowText(control, widget);
    if (auto* list = qobject_cast<QListWidget*>(&widget))
        ShowItems(control, *list);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable()) {
        if (button->isChecked() != control.checked)
            button->setChecked(control.checked);
    }
    const QRect place = scale.Rect(control.left, control.top, control.width, control.height);
    if (widget.geometry() != place)
        widget.setGeometry(place);
    if (widget.testAttribute(Qt::WA_Disabled) == control.enabled)
        widget.setEnabled(control.enabled);
    if (widget.isHidden() == control.visible)
        widget.setVisible(control.visible);
}

}  // namespace worvane

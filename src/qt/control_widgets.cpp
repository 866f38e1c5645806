// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_widgets.cpp: the widget kinds of the board and their looks.
#include "qt/control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "door/game.h"
#include "door/look.h"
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
    // A heavy face is matched to the heaviest weight the fallback face has installed.
    q.setWeight(IsHeavy(font.face) ? QFont::Black : font.bold ? QFont::Bold : QFont::Normal);
    return q;
}

// A dashed ring in the text colour, which stands out from its background on every control of
// the board, so the keyboard focus shows wherever it is.
void PaintFocusRing(QWidget& surface, const QRectF& ring, const QColor& colour) {
    QPainter painter(&surface);
    painter.setPen(QPen(colour, 2, Qt::DashLine));
    painter.drawRect(ring);
}

// Where the ring goes: inside the edge of a box or button; round the caption of an option button
// or the check box, which are only a line high, so the ring crosses neither caption nor mark.
QRectF FocusRingOf(QWidget& widget) {
    QStyleOption option;
    option.initFrom(&widget);
    const QStyle::SubElement caption = qobject_cast<QRadioButton*>(&widget) != nullptr
                                           ? QStyle::SE_RadioButtonContents
                                           : QStyle::SE_CheckBoxContents;
    if (qobject_cast<QAbstractButton*>(&widget) != nullptr &&
        qobject_cast<QPushButton*>(&widget) == nullptr) {
        const QRect text = widget.style()->subElementRect(caption, &option, &widget);
        const int width =
            widget.fontMetrics().horizontalAdvance(static_cast<QAbstractButton&>(widget).text());
        const int left = std::max(0, text.left() - 3);
        const int right = std::min(widget.width(), text.left() + width + 3);
        return QRectF(left, 0, right - left, widget.height()).adjusted(1, 1, -1, -1);
    }
    return QRectF(widget.rect()).adjusted(2, 2, -2, -2);
}

// A widget of kind Base that draws the focus ring over itself.
template <class Base, QPalette::ColorRole textRole>
class WithFocusRing : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        if (this->hasFocus())
            PaintFocusRing(*this, FocusRingOf(*this), this->palette().color(textRole));
    }
};

// At a fractional scale factor the list's contents round outward over its bottom border; a
// pixel of room below them keeps the border in sight.
class BoardList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const qreal ratio = devicePixelRatioF();
        setViewportMargins(0, 0, 0, ratio == static_cast<int>(ratio) ? 0 : 1);
        QListWidget::resizeEvent(event);
    }
    // The list draws on its viewport, so the focus ring goes there.
    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (hasFocus()) {
            PaintFocusRing(*viewport(), QRectF(viewport()->rect()).adjusted(2, 2, -2, -2),
                           palette().color(QPalette::Text));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        // The first word is the current one when the list is reached, so a screen reader says
        // it, and the first Down goes on to the second rather than passing the first by.
        if (currentRow() < 0 && count() > 0)
            setCurrentRow(0);
        QListWidget::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }
};

// A text box. Reached with Tab, Qt selects its text before it tells a screen reader that the
// box has the focus, and the screen reader takes the selection's news for the move of focus:
// it never says the box's name, and an empty box says nothing at all. The box is told of the
// focus as any other widget is, and a box that is typed into selects its text after that, so
// typing still replaces it; a box that is only read selects nothing.
class LetterBox : public WithFocusRing<QLineEdit, QPalette::Text> {
  public:
    using WithFocusRing::WithFocusRing;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
            WithFocusRing::focusInEvent(event);
            return;
        }
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        WithFocusRing::focusInEvent(&plain);
        if (!isReadOnly()) {
            QTimer::singleShot(0, this, [this] {
                if (hasFocus() && !hasSelectedText())
                    selectAll();
            });
        }
    }
};
using BoardButton = WithFocusRing<QPushButton, QPalette::ButtonText>;
using OptionButton = WithFocusRing<QRadioButton, QPalette::WindowText>;
using CheckBox = WithFocusRing<QCheckBox, QPalette::WindowText>;

// A frame as the board draws it: an etched outline whose top runs through the middle of the
// caption, so controls placed just below the caption sit inside the outline, not on it.
class BoardFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int lineY = metrics.height() / 2;
        const QRect outline = rect().adjusted(0, lineY, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(outline.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const int indent = metrics.averageCharWidth();
        const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + indent,
                            metrics.height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

// The application's palette with every colour marked as the widget's own, so the widget takes no
// colour from the frame it sits in; only what the board gives is set on top.
QPalette OwnPalette() {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

void ApplyPalette(QWidget& widget, const Look& look, QPalette::ColorRole textRole) {
    QPalette palette = OwnPalette();
    if (look.background) {
        palette.setColor(widget.backgroundRole(), ToQColor(*look.background));
        widget.setAutoFillBackground(true);
    }
    if (look.foreground)
        palette.setColor(textRole, ToQColor(*look.foreground));
    widget.setPalette(palette);
}

// A text box's colours, enabled and disabled, come from the board's readable-letter rule.
void ApplyTextBoxPalette(QLineEdit& box, const Look& look) {
    QPalette palette = OwnPalette();
    const BoxColours on = TextBoxColours(look, true);
    const BoxColours off = TextBoxColours(look, false);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, ToQColor(on.background));
        palette.setColor(group, QPalette::Text, ToQColor(on.letter));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(off.background));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(off.letter));
    // A letter the player cannot type over is never shown selected: the focus takes the whole
    // text, and a highlight would hide the box's colour and the letter's.
    if (look.locked) {
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
            palette.setColor(group, QPalette::HighlightedText,
                             palette.color(group, QPalette::Text));
        }
    }
    box.setPalette(palette);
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

// Which controls Tab reaches is the board's. A click moves the focus to what it clicks, so the
// mouse and the keyboard agree on which control is current.
Qt::FocusPolicy FocusPolicyOf(const Control& control) {
    return Game::TakesTab(control) ? Qt::StrongFocus : Qt::NoFocus;
}

QWidget* MakeWidget(const Control& control, QWidget* parent) {
    const Look& look = control.look;
    switch (control.kind) {
        case ControlKind::Frame: {
            auto* frame = new BoardFrame(parent);
            ApplyPalette(*frame, look, QPalette::WindowText);
            return frame;
        }
        case ControlKind::TextBox: {
            auto* box = new LetterBox(parent);
            box->setReadOnly(look.locked);
            box->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft);
            box->setTextMargins(0, 0, 0, 0);
            ApplyTextBoxPalette(*box, look);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new BoardButton(parent);
            button->setPalette(OwnPalette());
            ApplyButtonColour(*button, look);
            return button;
        }
        case ControlKind::OptionButton: {
            auto* option = new OptionButton(parent);
            // The game decides which option is chosen; Qt's own grouping would fight it.
            option->setAutoExclusive(false);
            ApplyPalette(*option, look, QPalette::WindowText);
            return option;
        }
        case ControlKind::CheckBox: {
            auto* box = new CheckBox(parent);
            ApplyPalette(*box, look, QPalette::WindowText);
            return box;
        }
        case ControlKind::ListBox: {
            auto* list = new BoardList(parent);
            list->setPalette(OwnPalette());
            return list;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            label->setTextFormat(Qt::PlainText);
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
    QStringList wanted;
    for (const std::string& family : FaceAndFallbacks(face))
        wanted.append(QString::fromStdString(family));
    // The first installed face alone: each face that is missing costs a font-matching query at
    // start-up, which the start-up benchmark shows. Where none is installed, the platform's own
    // substitution takes the whole list, its generic names included.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return wanted;
}

QWidget* CreateControlWidget(const Control& control, QWidget* parent) {
    QWidget* widget = MakeWidget(control, parent);
    widget->setObjectName(QString::fromStdString(control.DisplayName()));
    // Controls without a font of their own take the board's default, not their frame's.
    widget->setFont(ToQFont(control.look.font.value_or(DefaultFont())));
    if (!control.look.tooltip.empty())
        widget->setToolTip(ToQString(control.look.tooltip));
    widget->setFocusPolicy(FocusPolicyOf(control));
    widget->setAccessibleName(ToQString(AccessibleName(control)));
    return widget;
}

void ShowControl(const Control& control, QWidget& widget, const TwipScale& scale, bool tabStop) {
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
    // What Tab reaches as the board stands; the toolkit itself passes by hidden and disabled
    // widgets.
    if (const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::NoFocus;
        widget.focusPolicy() != policy)
        widget.setFocusPolicy(policy);
    if (widget.isHidden() == control.visible)
        widget.setVisible(control.visible);
}

}  // namespace worvane

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window.h: the Qt window that draws the board from the game's data and feeds it input.
#pragma once

#include <QMargins>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "qt/twips.h"
#include "state/worvane.h"

namespace worvane {

class BoardWindow : public QWidget {
  public:
    explicit BoardWindow(Worvane& game, QWidget* parent = nullptr);

    // Redraws every control and the window itself from the game's data.
    void Redraw();

    // Learns the window manager's frame before the window is first shown, where the platform
    // can, so the first frame drawn has the held outer size.
    void AskForFrame();
    // The outer size the resize rule holds, in pixels.
    QSize HeldOuterSize() const;

    // The widget that shows a control; for tests and the platform.
    QWidget* WidgetOf(const Control& control) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Build();
    void SetTabOrder();
    void Connect(Control& control, QWidget& widget);
    void Clicked(Control& control);
    const Control* FocusedControl() const;
    void SettleFocus(const Control* before);
    TwipScale Scale() const;
    void ApplyWindowSize();

    Worvane& game_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Control*> controlOf_;
    std::vector<const Control*> tabOrder_;
    bool applyingSize_ = false;
    QMargins expectedFrame_;
};

}  // namespace worvane

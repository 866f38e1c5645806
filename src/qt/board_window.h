// board_window.h: the Qt window that draws the board from the game's data and feeds it input.
#pragma once

#include <QWidget>
#include <unordered_map>

#include "qt/twips.h"
#include "state/worvane.h"

namespace worvane {

class BoardWindow : public QWidget {
  public:
    explicit BoardWindow(Worvane& game, QWidget* parent = nullptr);

    // Redraws every control and the window itself from the game's data.
    void Redraw();

    // The widget that shows a control; for tests and the platform.
    QWidget* WidgetOf(const Control& control) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Build();
    void Connect(Control& control, QWidget& widget);
    void Clicked(Control& control);
    TwipScale Scale() const;
    void ApplyWindowSize();

    Worvane& game_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Control*> controlOf_;
    bool applyingSize_ = false;
};

}  // namespace worvane

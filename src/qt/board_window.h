// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window.h: the Qt window that draws the board from the game's data and feeds it input.
#pragma once

#include <QAccessible>
#include <QMargins>
#include <QWidget>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "door/game.h"
#include "qt/twips.h"

namespace worvane {

class Announcer;
class FrameExtents;

class BoardWindow : public QWidget, public QAccessible::ActivationObserver {
  public:
    explicit BoardWindow(Game& game, QWidget* parent = nullptr);
    ~BoardWindow() override;
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    // Redraws the controls whose data has changed since the last redraw, and the window itself.
    void Redraw();

    // The window manager has announced the frame it draws round the window, before or after
    // the window shows: the inside is fitted so the outer size stays held.
    void FrameAnnounced(QMargins frame);
    // The outer size the resize rule holds, in pixels.
    QSize HeldOuterSize() const;

    // The widget that shows a control, built now if its frame has not been shown yet; for tests
    // and the platform.
    QWidget* WidgetOf(const Control& control);
    // The control a widget shows, or nullptr.
    const Control* ControlOf(const QObject* widget) const;
    const Game& game() const { return game_; }

    // Builds what a frame on the window holds if it has not been shown yet, for a screen reader
    // that asks what is inside it.
    void BuildInside(const QObject* frame);

    // A press from the accessibility interface: what a click on the control does, the focus
    // included, and nothing where a mouse could not click it now.
    void Press(const Control& control);

    // The platform has closed a message box: the window comes back to the front, and the words
    // for the input wait for it.
    void MessageBoxClosed();

    // A screen reader has started or stopped: Tab stops on what is shown to be read only while
    // one runs.
    void accessibilityActiveChanged(bool active) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Asks the window manager for its frame, where the platform can, so the first frame drawn
    // has the held outer size. Nothing waits for the answer: the window shows with the frame
    // announced by then, none without a window manager, and corrects its size when an answer
    // comes later.
    void AskForFrame();
    void Build();
    // Builds the controls inside one control on the window, once, in the board's table order.
    void BuildInside(const Control& outer);
    // Builds what the frames about to be seen hold: the window is on the screen or showing.
    void BuildShown();
    // Makes the control's widget, in its container's, which is built already.
    void Make(const Control& control);
    // Wires new widgets to their controls: input, and the board's accessibility interfaces.
    void Wire(const std::vector<const Control*>& made);
    // The control's widget, or nullptr while it is not built.
    QWidget* Built(const Control& control) const;
    void SetTabOrder();
    bool TabStop(const Control& control) const;
    void Connect(const Control& control, QWidget& widget);
    void Clicked(const Control& control);
    const Control* FocusedControl() const;
    void SettleFocus(const Control* before);
    void TellScreenReader();
    // Tells the screen reader in words what the input on control did.
    void Announce();
    void AnnouncePending();
    bool ChangedMuch() const;
    TwipScale Scale() const;
    void ApplyWindowSize();

    Game& game_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, const Control*> controlOf_;
    // The controls on the window whose insides are not built yet. The game's frames are hidden
    // at the level choice, and their hundred or so widgets would make the start slower than a
    // plain Qt program's; they are built the first time they show, or a test, the platform or a
    // screen reader asks for them.
    std::vector<const Control*> unbuilt_;
    // What the screen reader was last told of each control, to tell it what changes.
    std::unordered_map<const Control*, SpokenControl> spoken_;
    // The scale the controls were last drawn at.
    std::optional<TwipScale> drawnScale_;
    Announcer* announcer_ = nullptr;
    // Words that wait for the window to come back after a message box; kActivationWait
    // milliseconds at most.
    QString pendingWords_;
    bool boxClosed_ = false;  // during the input being handled
    static constexpr int kActivationWait = 1000;
    // How many controls the last redraw changed; more than kMuchChanged make the words wait
    // kSettleWait milliseconds.
    std::size_t lastChanged_ = 0;
    static constexpr std::size_t kMuchChanged = 24;
    static constexpr int kSettleWait = 600;
    bool applyingSize_ = false;
    QMargins expectedFrame_;
    std::unique_ptr<FrameExtents> frameExtents_;
};

}  // namespace worvane

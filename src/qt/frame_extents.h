// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// frame_extents.h: the frame a window manager will draw around the board, asked for without
// waiting for the answer.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

namespace worvane {

// On X11, asks the window manager for the frame it would put around the window before the
// window is shown, and hears the answer whenever it comes. Elsewhere, or without a window
// manager that answers, nothing is ever heard: the window learns its frame once it is framed.
class FrameExtents : public QAbstractNativeEventFilter {
  public:
    // Sends the request for a window that has not been shown yet; answered runs with the frame
    // each time the window manager announces it.
    FrameExtents(QWidget& window, std::function<void(QMargins)> answered);
    ~FrameExtents() override;
    FrameExtents(const FrameExtents&) = delete;
    FrameExtents& operator=(const FrameExtents&) = delete;

    // The frame announced so far, read from the window at once; none before an answer.
    std::optional<QMargins> Announced() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void(QMargins)> answered_;
    unsigned window_ = 0;   // the X11 window; 0 where there is none
    unsigned extents_ = 0;  // the atom of the property the answer comes in
};

}  // namespace worvane

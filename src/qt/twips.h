// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// twips.h: the board's twips (1440 to the inch) in device-independent pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace worvane {

// Built from the screen's logical DPI, so the board keeps its physical size and Qt's high-DPI
// scaling takes care of the rest.
class TwipScale {
  public:
    TwipScale(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int X(double twips) const { return static_cast<int>(std::lround(twips * dpiX_ / 1440.0)); }
    int Y(double twips) const { return static_cast<int>(std::lround(twips * dpiY_ / 1440.0)); }
    double TwipsX(int pixels) const { return pixels * 1440.0 / dpiX_; }
    double TwipsY(int pixels) const { return pixels * 1440.0 / dpiY_; }

    QRect Rect(double left, double top, double width, double height) const {
        return {X(left), Y(top), X(width), Y(height)};
    }
    QSize Size(double width, double height) const { return {X(width), Y(height)}; }

    friend bool operator==(const TwipScale&, const TwipScale&) = default;

  private:
    double dpiX_;
    double dpiY_;
};

}  // namespace worvane

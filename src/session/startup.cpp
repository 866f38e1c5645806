// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// startup.cpp: the window's load and resize events and the level choice.
#include "state/worvane.h"

namespace worvane {

void Worvane::Form_Load() {
    ShowGameFrames(false);
    CentreLevelChoice();
    for (int i = 1; i <= kRackSize; ++i) {
        Option1(i).enabled = true;
        Text2(i).text.clear();
    }
}

// Centred on the window's outer size, the one size the game holds; fractions are kept, so the
// level frame and its backdrop share one centre exactly.
void Worvane::CentreLevelChoice() {
    for (Control* control : {&Frame1, &Command2}) {
        control->left = Width / 2 - control->width / 2;
        control->top = Height / 2 - control->height / 2;
    }
}

void Worvane::ShowGameFrames(bool shown) {
    for (Control* frame : {&Frame2, &Frame3, &Frame4, &Frame5, &Frame7, &Frame9}) {
        frame->visible = shown;
    }
}

void Worvane::Form_Resize() {
    if (Width != kFixedWidth)
        Width = kFixedWidth;
    if (Height != kFixedHeight)
        Height = kFixedHeight;
}

void Worvane::Option1_Click(int Index) {
    Level = static_cast<Integer>(Index);
}

}  // namespace worvane

// pass_jumble.cpp: ending the go without a word, with or without a fresh deal.
#include "state/worvane.h"

namespace worvane {

void Worvane::Command13_Click() {
    Label5.visible = false;
    port_.DoEvents();
    Command8_Click();
    // This also ends a lay-out left unfinished.
    SetRearrangingEnabled(true);
}

void Worvane::Command14_Click() {
    Label5.visible = false;
    port_.DoEvents();
    DealLetters();
    Command16.enabled = true;
    Command8_Click();
    SetRearrangingEnabled(true);
}

}  // namespace worvane

// events.h: whether a click on a control reaches one of the game's handlers.
#pragma once

#include "board/control.h"

namespace worvane {

bool HasClickHandler(const Control& control);

}  // namespace worvane

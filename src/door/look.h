// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// look.h: how a front end draws a control beyond its data: the default face, the faces to fall
// back on, readable colours, and the name a screen reader knows it by from its start.
#pragma once

#include "controls/board_look.h"
#include "controls/control_names.h"

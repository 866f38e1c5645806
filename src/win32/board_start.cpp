// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_start.cpp: opening the board at its level choice.
#include "win32/board_start.h"

#include <string>

namespace worvane {

void PrepareCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

StartedBoard::StartedBoard(const std::filesystem::path& lexicon, HINSTANCE instance,
                           int showCommand)
    : game_(platform_, lexicon), window_(game_, instance) {
    // The game takes the platform and the window takes the game, so the platform is built first
    // and can be given the window only here.
    platform_.SetWindow(&window_);
    game_.Load();
    // The window's constructor drew the game as it stood before Load; this brings the controls up
    // to date before they are shown.
    window_.Redraw();
    window_.Show(showCommand);
}

std::filesystem::path ProgramsLexicon() {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        // A path too long for the buffer is cut and the buffer's size returned, so only a smaller
        // length means a whole path: 260 returned for 260 doubles the buffer to 520 and asks
        // again.
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    return GameLink::LexiconFor(std::filesystem::path(program).parent_path());
}

}  // namespace worvane

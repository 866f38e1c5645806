// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// worvane_script_main.cpp: the worvane-script program: its command line and the word list's place.
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "door/game.h"
#include "script/interpreter.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr std::string_view kUsage = "usage: worvane-script [--lexicon PATH] < SCRIPT";

// The folder of the running program, where the game's fixed word-list path starts from.
std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (length > 0 && length < std::size(buffer))
        return std::filesystem::path(std::wstring(buffer, length)).parent_path();
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
#endif
    const auto fallback = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
    return ec ? std::filesystem::path(".") : fallback.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Transcripts and script errors end their lines with a bare line feed on every platform,
    // and a script is read as it is, its carriage returns included.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    worvane::script::Options options;
    bool lexiconGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lexicon" && i + 1 < argc && !lexiconGiven) {
            options.lexiconPath = argv[++i];
            lexiconGiven = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << '\n';
            return worvane::script::kExitDone;
        } else {
            std::cerr << "error: " << kUsage << '\n';
            return worvane::script::kExitScriptError;
        }
    }
    if (!lexiconGiven)
        options.lexiconPath =
            worvane::Game::DefaultLexiconPath(ExecutableFolder(argc > 0 ? argv[0] : nullptr));
    return worvane::script::RunScript(std::cin, std::cout, std::cerr, options);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// held_file.cpp: opening a file with no sharing, as another Windows program would.
#include "held_file.h"

#include <stdexcept>
#include <string>

#include <windows.h>

namespace worvane::test {

HeldFile::HeldFile(const std::filesystem::path& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string() + ": error " +
                                 std::to_string(GetLastError()));
}

HeldFile::~HeldFile() {
    CloseHandle(handle_);
}

}  // namespace worvane::test

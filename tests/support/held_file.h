// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// held_file.h: a file that another program holds on Windows, so that the game cannot read it.
#pragma once

#ifdef _WIN32
#include <filesystem>

namespace worvane::test {

// Holds an existing file open and shares it with no one, as another program might, until it
// goes out of scope: no one else can open it meanwhile.
class HeldFile {
  public:
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

  private:
    void* handle_;
};

}  // namespace worvane::test
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scratch_folder.h: a fresh folder of a test's own under the system's temporary folder.
#pragma once

#include <filesystem>

namespace worvane::test {

// Creates a fresh, uniquely named folder under the system's temporary folder and removes it,
// with everything in it, when it goes out of scope. Nothing else of the test need exist there,
// so tests of different users and of runs side by side never meet.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace worvane::test

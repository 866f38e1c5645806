// word_list_folder.h: a throw-away folder holding a word list written by the test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace worvane::test {

// Creates a fresh, uniquely named folder under the system's temporary folder and removes it,
// with everything in it, when it goes out of scope.
class WordListFolder {
  public:
    WordListFolder();
    ~WordListFolder();
    WordListFolder(const WordListFolder&) = delete;
    WordListFolder& operator=(const WordListFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // Where the word list goes: Lexicon.txt in the folder. It need not exist.
    std::filesystem::path LexiconPath() const { return folder_ / "Lexicon.txt"; }

    // Writes the word list, one entry per line (LF), as UTF-8.
    void Write(const std::vector<std::string>& lines) const;
    // Writes the word list byte for byte.
    void WriteBytes(std::string_view bytes) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace worvane::test

// lexicon_file.cpp: the word list's entry rule and reading the file.
#include "wordlist/lexicon_file.h"

#include <fstream>
#include <iterator>

namespace worvane {

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\v' || c == U'\f';
}

Text CleanEntry(std::u32string_view raw) {
    std::size_t begin = 0;
    std::size_t end = raw.size();
    while (begin < end && IsBlank(raw[begin])) ++begin;
    while (end > begin && IsBlank(raw[end - 1])) --end;
    if (end - begin >= 2 && raw[begin] == U'"' && raw[end - 1] == U'"') {
        ++begin;
        --end;
    }
    return Text(raw.substr(begin, end - begin));
}

}  // namespace

std::vector<Text> SplitEntries(std::string_view utf8, std::size_t maxEntries) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        utf8.remove_prefix(kByteOrderMark.size());
    }
    const Text text = FromUtf8(utf8);
    std::vector<Text> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && entries.size() < maxEntries; ++i) {
        if (i < text.size() && text[i] != U'\n' && text[i] != U'\r' && text[i] != U',')
            continue;
        Text entry = CleanEntry(std::u32string_view(text).substr(start, i - start));
        if (!entry.empty())
            entries.push_back(std::move(entry));
        start = i + 1;
    }
    return entries;
}

std::vector<Text> ReadLexicon(const std::filesystem::path& path, std::size_t maxEntries) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw LexiconError("no word list at " + path.string());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw LexiconError("cannot open " + path.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw LexiconError("cannot read " + path.string());
    return SplitEntries(bytes, maxEntries);
}

}  // namespace worvane

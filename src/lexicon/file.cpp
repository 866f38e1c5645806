// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// file.cpp: opening the word-list file once and reading it into entries.
#include "lexicon/file.h"

#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace worvane {

namespace {

// Big enough that a word list of some thousands of words is one read.
constexpr std::size_t kChunkBytes = 256 * 1024;

// A file that is not there, or a folder in its place, is missing; anything else that stops the
// game from opening it is a file it cannot read.
[[noreturn]] void ThrowFor(int error) {
    if (error == ENOENT || error == ENOTDIR)
        throw LexiconError(LexiconError::Cause::Missing, "no such file");
    throw LexiconError(LexiconError::Cause::Unreadable, std::generic_category().message(error));
}

// The file opened once and judged by what was opened, so that whatever is renamed into its
// place meanwhile cannot be read instead. Opening never waits (for a writer of a FIFO, say),
// and the descriptor is not inherited by programs the process starts.
class OpenFile {
  public:
    explicit OpenFile(const std::filesystem::path& path) {
#ifdef _WIN32
        fd_ = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
        if (fd_ < 0) {
            const int error = errno;
            // A folder does not open on Windows at all: it is refused as if it could not be read.
            std::error_code ignored;
            ThrowFor(error == EACCES && std::filesystem::is_directory(path, ignored) ? ENOENT
                                                                                     : error);
        }
        struct _stat64 st {};
        const bool regular = _fstat64(fd_, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
        size_ = static_cast<std::uint64_t>(st.st_size);
#else
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            ThrowFor(errno);
        struct stat st {};
        const bool regular = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
        size_ = static_cast<std::uint64_t>(st.st_size);
#endif
        if (!regular) {
            Close();
            ThrowFor(ENOENT);  // a FIFO, a device or a folder
        }
    }
    ~OpenFile() {
        Close();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // The file's size when it was opened.
    std::uint64_t Size() const {
        return size_;
    }

    // Reads up to size bytes into buffer; 0 at the end of the file.
    std::size_t Read(char* buffer, std::size_t size) const {
        for (;;) {
#ifdef _WIN32
            const auto got = _read(fd_, buffer, static_cast<unsigned>(size));
#else
            const auto got = ::read(fd_, buffer, size);
#endif
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw LexiconError(LexiconError::Cause::Unreadable,
                                   std::generic_category().message(errno));
        }
    }

  private:
    void Close() {
        if (fd_ >= 0) {
#ifdef _WIN32
            _close(fd_);
#else
            ::close(fd_);
#endif
        }
        fd_ = -1;
    }

    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace

LexiconFile::LexiconFile(std::filesystem::path path, EntryLimits limits)
    : path_(std::move(path)), limits_(limits) {}

const LexiconEntries& LexiconFile::ReadAfresh() {
    try {
        const OpenFile file(path_);
        EntryReader reader(entries_, limits_);
        reader.Expect(file.Size());
        chunk_.resize(kChunkBytes / sizeof(ReadBlock));
        char* const buffer = reinterpret_cast<char*>(chunk_.data());
        for (std::size_t got; (got = file.Read(buffer, kChunkBytes)) != 0;) {
            if (!reader.Feed(std::string_view(buffer, got)))
                break;
        }
        reader.Finish();
    } catch (...) {
        // What a failed read holds is let go at once, so that the message about it can be shown.
        Release();
        throw;
    }
    return entries_;
}

void LexiconFile::Release() {
    entries_ = LexiconEntries{};
    chunk_ = std::vector<ReadBlock>();
}

}  // namespace worvane

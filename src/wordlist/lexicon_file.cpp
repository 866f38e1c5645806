// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_file.cpp: opening and reading the word-list file, and knowing when it has changed.
#include "wordlist/lexicon_file.h"

#include <cerrno>
#include <chrono>
#include <new>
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

// Timestamps are kept to a clock tick at best (two seconds on some file systems), so a file
// changed closer than this to a read might change again with the same stamp.
constexpr std::int64_t kSettledNs = 2'000'000'000;

#ifdef _WIN32
using StatBuffer = struct _stat64;
int StatPath(const std::filesystem::path& path, StatBuffer& st) {
    return _wstat64(path.c_str(), &st);
}
int StatOpen(int fd, StatBuffer& st) {
    return _fstat64(fd, &st);
}
int OpenForReading(const std::filesystem::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
long long ReadSome(int fd, char* buffer, std::size_t size) {
    return _read(fd, buffer, static_cast<unsigned>(size));
}
void CloseFile(int fd) {
    _close(fd);
}
bool IsRegular(const StatBuffer& st) {
    return (st.st_mode & _S_IFMT) == _S_IFREG;
}
std::int64_t ModifiedNs(const StatBuffer& st) {
    return static_cast<std::int64_t>(st.st_mtime) * 1'000'000'000;
}
std::int64_t ChangedNs(const StatBuffer& st) {
    return static_cast<std::int64_t>(st.st_ctime) * 1'000'000'000;
}
#else
using StatBuffer = struct stat;
int StatPath(const std::filesystem::path& path, StatBuffer& st) {
    return ::stat(path.c_str(), &st);
}
int StatOpen(int fd, StatBuffer& st) {
    return ::fstat(fd, &st);
}
int OpenForReading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
long long ReadSome(int fd, char* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}
void CloseFile(int fd) {
    ::close(fd);
}
bool IsRegular(const StatBuffer& st) {
    return S_ISREG(st.st_mode);
}
std::int64_t ModifiedNs(const StatBuffer& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}
std::int64_t ChangedNs(const StatBuffer& st) {
    return static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}
#endif

FileStamp StampOf(const StatBuffer& st) {
    return FileStamp{.device = static_cast<std::uint64_t>(st.st_dev),
                     .inode = static_cast<std::uint64_t>(st.st_ino),
                     .size = static_cast<std::uint64_t>(st.st_size),
                     .modifiedNs = ModifiedNs(st),
                     .changedNs = ChangedNs(st)};
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A file that is not there, or a folder in its place, is missing; anything else that stops the
// game from opening it is a file it cannot read.
[[noreturn]] void ThrowFor(int error) {
    if (error == ENOENT || error == ENOTDIR) {
        throw LexiconError(LexiconError::Cause::Missing, "no such file");
    }
    throw LexiconError(LexiconError::Cause::Unreadable, std::generic_category().message(error));
}

class OpenFile {
  public:
    explicit OpenFile(const std::filesystem::path& path) : fd_(OpenForReading(path)) {
        if (fd_ < 0)
            ThrowFor(errno);
    }
    ~OpenFile() { CloseFile(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::optional<FileStamp> ReadInto(const std::filesystem::path& path, LexiconEntries& entries,
                                  EntryLimits limits, std::string& chunk) {
    StatBuffer st{};
    if (StatPath(path, st) != 0)
        ThrowFor(errno);
    if (!IsRegular(st))
        ThrowFor(ENOENT);
    const std::int64_t now = NowNs();
    const OpenFile file(path);
    if (StatOpen(file.fd(), st) != 0)
        ThrowFor(errno);
    if (!IsRegular(st))
        ThrowFor(ENOENT);

    EntryReader reader(entries, limits);
    reader.Expect(static_cast<std::uint64_t>(st.st_size));
    chunk.resize(kChunkBytes);
    for (;;) {
        const long long got = ReadSome(file.fd(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw LexiconError(LexiconError::Cause::Unreadable,
                               std::generic_category().message(errno));
        }
        if (got == 0)
            break;
        if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got))))
            break;
    }
    reader.Finish();
    const FileStamp stamp = StampOf(st);
    if (now - stamp.modifiedNs < kSettledNs)
        return std::nullopt;
    return stamp;
}

std::optional<FileStamp> StampNow(const std::filesystem::path& path) {
    StatBuffer st{};
    if (StatPath(path, st) != 0 || !IsRegular(st))
        return std::nullopt;
    return StampOf(st);
}

}  // namespace

std::optional<FileStamp> ReadLexicon(const std::filesystem::path& path, LexiconEntries& entries,
                                     EntryLimits limits) {
    std::string chunk;
    return ReadInto(path, entries, limits, chunk);
}

LexiconFile::LexiconFile(std::filesystem::path path, EntryLimits limits)
    : path_(std::move(path)), limits_(limits) {}

const LexiconEntries& LexiconFile::ReadAfresh() {
    trusted_.reset();
    ++reads_;
    // What a failed read holds is let go at once, so that the message about it can be shown.
    const auto forget = [this] {
        entries_ = LexiconEntries{};
        chunk_ = std::string();
    };
    try {
        trusted_ = ReadInto(path_, entries_, limits_, chunk_);
    } catch (const LexiconError&) {
        forget();
        throw;
    } catch (const std::bad_alloc&) {
        forget();
        throw LexiconError(LexiconError::Cause::OutOfMemory, "not enough memory");
    } catch (const std::length_error&) {
        forget();
        throw LexiconError(LexiconError::Cause::OutOfMemory, "not enough memory");
    }
    return entries_;
}

bool LexiconFile::Contains(std::u32string_view word) {
    if (trusted_ && StampNow(path_) == trusted_) {
        if (!entries_.HasIndex()) {
            try {
                entries_.BuildIndex();
            } catch (const std::bad_alloc&) {
                // Without room for the index, one pass over the entries answers as well.
            }
        }
        return entries_.Contains(word);
    }
    return ReadAfresh().Contains(word);
}

}  // namespace worvane

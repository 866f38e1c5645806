// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// program_run.cpp: starting a program with its standard streams in files, on each system.
#include "program_run.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "scratch_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>

// Runs a program with its three standard streams bound to files and turns the way it ended into
// one number. RunProgram writes the input file, calls the Run of the system at hand, which returns
// after the program has ended, and then reads both output files back. With files in place of
// pipes, neither side can stall on a full pipe. Windows takes one command line, which
// WindowsCommandLine builds, while the other branch passes the arguments as an array.
extern char** environ;
#endif

namespace worvane::test {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as the program wrote them. A file that cannot be opened reads as
// empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    // The first call only measures. As the length is passed explicitly, the size includes no
    // terminating null.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

[[noreturn]] void ThrowLastError(const std::string& what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// A handle the started program inherits as one of its standard streams.
class InheritedFile {
  public:
    InheritedFile(const fs::path& path, DWORD access, DWORD disposition) {
        // The TRUE makes the handle inheritable; without it the started program could not use it.
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ = CreateFileW(path.c_str(), access, FILE_SHARE_READ, &inherit, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        // Throwing from the constructor means the destructor does not run, so CloseHandle is not
        // given the invalid handle.
        if (handle_ == INVALID_HANDLE_VALUE)
            ThrowLastError("cannot open " + path.string());
    }
    ~InheritedFile() { CloseHandle(handle_); }
    // A copy would close the same handle twice.
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

int Run(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& in,
        const fs::path& out, const fs::path& err) {
    const InheritedFile input(in, GENERIC_READ, OPEN_EXISTING);
    const InheritedFile output(out, GENERIC_WRITE, CREATE_ALWAYS);
    const InheritedFile error(err, GENERIC_WRITE, CREATE_ALWAYS);
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // CreateProcessW may write into its command line, so it gets a buffer of its own that can be
    // changed.
    std::wstring line = Wide(WindowsCommandLine(all));

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.get();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        ThrowLastError("cannot start " + program.string());
    // The wait must come before the exit code is asked for: a running process reports STILL_ACTIVE
    // instead.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    const bool known = GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? static_cast<int>(code) : -1;
}
#else
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    void Open(int fd, const fs::path& path, int flags) {
        // The posix_spawn family returns its error number rather than setting errno. The mode 0600
        // matters only when the file is created.
        if (int e = posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600))
            throw std::system_error(e, std::generic_category(),
                                    "cannot redirect to " + path.string());
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

int Run(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& in,
        const fs::path& out, const fs::path& err) {
    FileActions actions;
    actions.Open(0, in, O_RDONLY);
    actions.Open(1, out, O_WRONLY | O_CREAT | O_TRUNC);
    actions.Open(2, err, O_WRONLY | O_CREAT | O_TRUNC);
    std::string name = program.string();
    // argv needs pointers to writable characters, so the arguments are copied. The copies must
    // stay unchanged from here until the spawn, or the pointers would dangle.
    std::vector<std::string> copies(arguments);
    std::vector<char*> argv{name.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn takes the name as a path and does not search PATH. The program gets this
    // process's environment.
    if (int e = posix_spawn(&pid, name.c_str(), actions.get(), nullptr, argv.data(), environ))
        throw std::system_error(e, std::generic_category(), "cannot start " + name);
    int raw = 0;
    // A signal can interrupt the wait before the program ends; EINTR therefore means wait again.
    while (waitpid(pid, &raw, 0) < 0) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for " + name);
    }
    // An exit with 3 gives 3; an end by a signal has no exit status and gives -1.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

}  // namespace

std::string WindowsCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        // An empty argument has to be quoted too, or it would vanish between two spaces.
        if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
            line += argument;
            continue;
        }
        // Inside quotes, backslashes are plain unless a quote follows them: then each of them
        // is doubled, and a quote of the argument's own is escaped by one more.
        line += '"';
        std::size_t backslashes = 0;
        for (const char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            // For an argument holding one backslash and then a quote, the count goes from 1 to 3:
            // two stand for the backslash and the third escapes the quote.
            if (c == '"')
                backslashes = backslashes * 2 + 1;
            line.append(backslashes, '\\');
            backslashes = 0;
            line += c;
        }
        // Backslashes at the end stand before the closing quote, so they are doubled; otherwise
        // the last would escape it.
        line.append(backslashes * 2, '\\');
        line += '"';
    }
    return line;
}

ProgramRun RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
                      const std::string& input) {
    const ScratchFolder folder;
    const fs::path in = folder.Path() / "in.txt";
    const fs::path out = folder.Path() / "out.txt";
    const fs::path err = folder.Path() / "err.txt";
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the program opens it.
    std::ofstream(in, std::ios::binary) << input;
    ProgramRun run;
    run.status = Run(program, arguments, in, out, err);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

}  // namespace worvane::test

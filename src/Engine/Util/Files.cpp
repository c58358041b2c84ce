/*
 * Reads whole files, replaces files through a synced temporary and moves damaged ones out of the
 * way. Writing uses raw POSIX descriptors rather than a stream, because the data has to be synced
 * before the rename makes it visible. Failures reach the caller in different forms: reading gives
 * nullopt, writing throws with the errno of the failed call, and setting aside logs and returns
 * false.
 */
#include "Engine/Util/Files.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Call this straight after the failing call, since other library calls in between may change
// errno.
[[noreturn]] void ThrowErrno(const char* what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Closes its descriptor on scope exit, also when an exception passes; a negative value means it
// owns nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

// A write may take only part of the data: if 4 of 10 bytes go out, the view shrinks to the last 6
// for the next round.
void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return contents;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    // A temporary file of its own per process: two games writing the same save at once must
    // not write into one temporary file and rename a mix of both.
    std::filesystem::path temporary = path;
    // Appending to the full path keeps the temporary in the target's directory, as a rename cannot
    // cross filesystems.
    temporary += ".tmp." + std::to_string(::getpid());
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.Get() < 0) ThrowErrno("cannot create", temporary);
    try {
        WriteAll(file.Get(), contents, temporary);
        if (::fsync(file.Get()) != 0) ThrowErrno("cannot sync", temporary);
        // Release empties the holder first, so the destructor does not close the same number again
        // after a failure here.
        if (::close(file.Release()) != 0) ThrowErrno("cannot close", temporary);
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno("cannot replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is only durable once the directory entry is on disk too.
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    FileDescriptor dir(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

bool SetAsideCorruptFile(const std::filesystem::path& path, std::string_view context,
                         std::string_view reason) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code error;
    // With an error_code the rename reports failure instead of throwing, so callers already
    // handling a bad file get a plain false.
    std::filesystem::rename(path, aside, error);
    if (error) {
        log::Error(context, "{} is unreadable ({}) and could not be set aside: {}", path.string(), reason,
                   error.message());
        return false;
    }
    log::Error(context, "{} is unreadable ({}); kept as {}", path.string(), reason, aside.string());
    return true;
}

}  // namespace engine

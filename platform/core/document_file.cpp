#include "platform/core/document_file.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileError ErrorOf(int code) { return FileError{code, std::strerror(code)}; }

// "137.1 MB", in tenths of a megabyte of 1,048,576 bytes; rounded up where the size must read as
// beyond a limit.
std::string MegabytesText(std::size_t bytes, bool roundUp) {
    const double tenths = static_cast<double>(bytes) / (1024.0 * 1024.0) * 10.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", (roundUp ? std::ceil(tenths) : std::floor(tenths)) / 10.0);
    return text;
}

// A file beyond the limit, named with both sizes as saving names them (the system's own "File too
// large" says neither, and says it in English).
FileError TooLargeToOpen(std::uint64_t size, std::size_t maxBytes) {
    return FileError{EFBIG, "ﾌｧｲﾙの大きさ(" + MegabytesText(static_cast<std::size_t>(size), true) +
                                ")が開くことのできる大きさ(" + MegabytesText(maxBytes, false) + "まで)を超えています"};
}

// A folder keeps the system's own error; any other file that is not a regular one is no document.
std::optional<FileError> RefusedKind(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return ErrorOf(EISDIR);
    if (!S_ISREG(status.st_mode)) return FileError{kNotARegularFile, "通常のﾌｧｲﾙではありません"};
    return std::nullopt;
}

// Closes the descriptor when the scope ends, unless it was handed back.
class Descriptor {
public:
    Descriptor(int fd, int (*close)(int)) : fd_(fd), close_(close) {}
    ~Descriptor() {
        if (fd_ >= 0) close_(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; the error of close counts (a delayed write error shows there).
    int CloseNow() {
        const int result = close_(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
    int (*close_)(int);
};

// A name in the target's folder that no other file has: hidden, and telling whose it is.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    // The name stays within the system's 255 bytes whatever the document is called.
    const std::string name = "." + target.filename().string().substr(0, 100) + "." + std::to_string(::getpid()) + "." +
                             std::to_string(counter++) + "." + std::to_string(attempt) + ".saving";
    return target.parent_path() / name;
}

// The rename would replace a file whatever its own bits say: a file the user may not write is left
// alone. The superuser, whom the bits do not bind, is held to them where no write bit is set at all.
std::optional<FileError> RefuseWriting(const std::filesystem::path& target, const struct stat& status) {
    if (::geteuid() == 0) {
        if ((status.st_mode & 0222) == 0) return ErrorOf(EACCES);
        return std::nullopt;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return ErrorOf(errno);
    return std::nullopt;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is done either way: a folder that cannot be flushed changes nothing
    ::close(fd);
}

std::optional<FileError> WriteAll(const SafeSaveCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrorOf(errno);
        }
        if (n == 0) return ErrorOf(EIO);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

}  // namespace

const SafeSaveCalls& SafeSaveCalls::System() {
    static const SafeSaveCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
    return calls;
}

std::optional<FileError> ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                                       std::size_t maxBytes) {
    bytes.clear();
    // Only a regular file is opened: a FIFO would wait for a writer, a device might never end or do
    // something on being opened. The kind is asked first and asked again of the open file, in case
    // the name was given to another file in between; O_NONBLOCK lets that open return at once.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return ErrorOf(errno);
    if (auto refused = RefusedKind(status)) return refused;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ErrorOf(errno);
    Descriptor file(fd, ::close);
    if (::fstat(fd, &status) != 0) return ErrorOf(errno);
    if (auto refused = RefusedKind(status)) return refused;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) return TooLargeToOpen(size, maxBytes);

    std::vector<std::uint8_t> read;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrorOf(errno);
        }
        if (n == 0) break;
        // A file that grows while it is read meets the same limit.
        const std::size_t grown = read.size() + static_cast<std::size_t>(n);
        if (grown > maxBytes) return TooLargeToOpen(grown, maxBytes);
        read.insert(read.end(), buffer, buffer + n);
    }
    bytes = std::move(read);
    return std::nullopt;
}

std::optional<FileError> FollowSymbolicLinks(const std::filesystem::path& path, std::filesystem::path& target) {
    constexpr int kMaxLinks = 40;  // as the system's own path lookup gives up
    target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(target, error);
        if (error && error != std::errc::no_such_file_or_directory) return ErrorOf(error.value());
        if (!std::filesystem::is_symlink(status)) return std::nullopt;
        if (links == kMaxLinks) return ErrorOf(ELOOP);
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) return ErrorOf(error.value());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

std::optional<FileError> TooLargeToOpenAgain(std::size_t size, std::size_t maxBytes) {
    if (size <= maxBytes) return std::nullopt;
    return FileError{EFBIG, "ﾃﾞｰﾀの大きさ(" + MegabytesText(size, true) + ")が開くことのできる大きさ(" +
                                MegabytesText(maxBytes, false) + "まで)を超えるため、保存できません"};
}

std::optional<FileError> SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                        const SafeSaveCalls& calls, std::size_t maxBytes) {
    // A file the programs would refuse to open is never written: the old one stays as it was.
    if (auto refused = TooLargeToOpenAgain(bytes.size(), maxBytes)) return refused;
    std::filesystem::path target;
    if (auto error = FollowSymbolicLinks(path, target)) return error;

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (auto refused = RefuseWriting(target, old)) return refused;
    }

    // A new file of our own: O_EXCL never opens someone else's file, and a new document gets the
    // permission bits the user's umask gives.
    std::filesystem::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryNameBeside(target, attempt);
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) return ErrorOf(errno);
    }
    Descriptor file(fd, calls.close);
    auto fail = [&](int code) {
        if (file.get() >= 0) file.CloseNow();
        ::unlink(temporary.c_str());
        return ErrorOf(code);
    };

    if (replacing) {
        if (calls.fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
        // Owner and group stay where the system lets us keep them; a user may not give a file away.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
    }
    if (auto error = WriteAll(calls, fd, bytes)) return fail(error->code);
    if (calls.fsync(fd) != 0) return fail(errno);
    if (file.CloseNow() != 0) return fail(errno);
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(target.parent_path());
    return std::nullopt;
}

}  // namespace platform

#pragma once
// Reading a document file whole, and replacing one so that a failure never leaves it half written.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

// What went wrong with a file: the system's error number and its text.
struct FileError {
    int code = 0;
    std::string reason;
};

// The largest document the programs open. A larger file is no document of theirs and is refused
// before memory is taken for it; a document that would be larger is not written (SaveFileSafely),
// so that every file saved opens again. A pier of 3,003 load cases a direction with every result
// writes 137 million bytes (130.5 MB): the limit keeps well above it.
inline constexpr std::size_t kMaxDocumentBytes = 512u * 1024 * 1024;

// What ReadWholeFile answers for a path that names no regular file (a FIFO, a device, a socket): no
// document, and never a wait for a writer or an endless read.
inline constexpr int kNotARegularFile = EINVAL;

// The whole file into `bytes`; a file larger than `maxBytes` is refused (EFBIG, with both sizes in
// words: "ﾌｧｲﾙの大きさ(600.0 MB)が開くことのできる大きさ(512.0 MBまで)を超えています") and `bytes` left empty.
std::optional<FileError> ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                                       std::size_t maxBytes = kMaxDocumentBytes);

// The system calls of SaveFileSafely, so that a test can make one of them fail.
struct SafeSaveCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t mode);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);

    static const SafeSaveCalls& System();
};

// Why a document of `size` bytes is not written: it is larger than `maxBytes`, the most the programs
// open (EFBIG, with the sizes in words); nothing for a document they open again.
std::optional<FileError> TooLargeToOpenAgain(std::size_t size, std::size_t maxBytes = kMaxDocumentBytes);

// Replaces the file at `path` by `bytes`, so that whatever fails the file holds either all its old
// bytes or all the new ones: the bytes go to a new file in the same folder, are flushed to the disk,
// get the old file's permission bits (and owner and group where the system allows), and the new file
// is renamed over the old one. A symbolic link is followed: the file it leads to is replaced and the
// link stays. A file the user may not write is not replaced (EACCES; for the superuser, a file
// without any write bit). On failure the new file is removed and the error returned. Bytes that
// ReadWholeFile would refuse (more than `maxBytes`) are not written and the old file is not touched.
std::optional<FileError> SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                        const SafeSaveCalls& calls = SafeSaveCalls::System(),
                                        std::size_t maxBytes = kMaxDocumentBytes);

// The file a path names once its symbolic links are followed (the path itself when it is none);
// ELOOP after 40 links.
std::optional<FileError> FollowSymbolicLinks(const std::filesystem::path& path, std::filesystem::path& target);

}  // namespace platform

// Reading a document file whole and replacing one safely: what the folder holds afterwards, the
// permission bits, symbolic links, and every step of the save failing in turn.

#include "platform/core/document_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_mode & 07777;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// ReadWholeFile on a thread of its own, so that a read that blocks (a FIFO opened for reading waits
// for a writer) fails the test instead of hanging it: after five seconds the test opens the FIFO
// for writing itself, which lets the blocked open go on, and reports the wait.
std::optional<platform::FileError> ReadWithin(const fs::path& path, std::vector<std::uint8_t>& bytes,
                                              std::size_t limit) {
    std::promise<std::optional<platform::FileError>> result;
    auto done = result.get_future();
    std::thread reader([&] { result.set_value(platform::ReadWholeFile(path, bytes, limit)); });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading " << path << " blocked";
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    reader.join();
    return done.get();
}

class DocumentFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zw-document-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(DocumentFile, ANewDocumentGetsTheBitsOfTheUmaskAndNothingElseIsLeft) {
    const fs::path file = folder_ / "橋脚.zwd";
    ASSERT_FALSE(platform::SaveFileSafely(file, Bytes("new document")));
    EXPECT_EQ(Contents(file), "new document");
    EXPECT_EQ(ModeOf(file), 0666 & ~CurrentUmask());
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"橋脚.zwd"});
}

TEST_F(DocumentFile, ReplacingAFileKeepsItsPermissionBits) {
    const fs::path file = folder_ / "pier.zwd";
    WriteText(file, "old and longer contents");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_FALSE(platform::SaveFileSafely(file, Bytes("new")));
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(ModeOf(file), 0640u);
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"pier.zwd"});
}

// The folder lets a new file be renamed over the old one whatever the old file's bits; the save
// still refuses a document that may not be written, even for the superuser when no write bit is
// set at all: the bits say the file is not to be changed.
TEST_F(DocumentFile, AFileThatMayNotBeWrittenIsLeftAsItIs) {
    const fs::path file = folder_ / "read-only.zwd";
    WriteText(file, "kept");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    fs::create_symlink("read-only.zwd", folder_ / "link.zwd");
    for (const fs::path& path : {file, folder_ / "link.zwd"}) {
        const auto error = platform::SaveFileSafely(path, Bytes("replaced"));
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->code, EACCES) << path;
        EXPECT_EQ(Contents(file), "kept");
        EXPECT_EQ(ModeOf(file), 0444u);
        EXPECT_EQ(Names(folder_), (std::vector<std::string>{"link.zwd", "read-only.zwd"}));
    }
    // A write bit for anyone but the owner leaves the owner without it all the same, unless the
    // owner is the superuser (whom the bits do not bind while any write bit is set).
    ASSERT_EQ(::chmod(file.c_str(), 0466), 0);
    const auto error = platform::SaveFileSafely(file, Bytes("replaced"));
    if (::geteuid() == 0) {
        EXPECT_FALSE(error);
    } else {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, EACCES);
    }
}

TEST_F(DocumentFile, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(folder_ / "real");
    fs::create_directory(folder_ / "links");
    const fs::path target = folder_ / "real" / "pier.zwd";
    WriteText(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    // A link to a link, the first one relative to its own folder.
    fs::create_symlink("../real/pier.zwd", folder_ / "links" / "first.zwd");
    fs::create_symlink(folder_ / "links" / "first.zwd", folder_ / "links" / "second.zwd");

    ASSERT_FALSE(platform::SaveFileSafely(folder_ / "links" / "second.zwd", Bytes("through the links")));
    EXPECT_TRUE(fs::is_symlink(folder_ / "links" / "first.zwd"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "links" / "second.zwd"));
    EXPECT_EQ(Contents(target), "through the links");
    EXPECT_EQ(ModeOf(target), 0604u);
    EXPECT_EQ(Names(folder_ / "real"), std::vector<std::string>{"pier.zwd"});
    EXPECT_EQ(Names(folder_ / "links"), (std::vector<std::string>{"first.zwd", "second.zwd"}));

    // A link whose target does not exist yet: the target is made.
    fs::create_symlink("made.zwd", folder_ / "real" / "dangling.zwd");
    ASSERT_FALSE(platform::SaveFileSafely(folder_ / "real" / "dangling.zwd", Bytes("made")));
    EXPECT_TRUE(fs::is_symlink(folder_ / "real" / "dangling.zwd"));
    EXPECT_EQ(Contents(folder_ / "real" / "made.zwd"), "made");
}

TEST_F(DocumentFile, ALinkThatLeadsInACircleOrAMissingFolderIsAnErrorAndWritesNothing) {
    fs::create_symlink("b.zwd", folder_ / "a.zwd");
    fs::create_symlink("a.zwd", folder_ / "b.zwd");
    auto error = platform::SaveFileSafely(folder_ / "a.zwd", Bytes("x"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, ELOOP);
    EXPECT_FALSE(error->reason.empty());

    error = platform::SaveFileSafely(folder_ / "no such folder" / "pier.zwd", Bytes("x"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, ENOENT);
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"a.zwd", "b.zwd"}));
}

// The step of the save that the test makes fail, and the calls that fail it.
enum class Step { None, Open, Chmod, Write, ShortWrites, Fsync, Close, Rename };
Step g_failing = Step::None;

platform::SafeSaveCalls FailingCalls() {
    const platform::SafeSaveCalls& system = platform::SafeSaveCalls::System();
    platform::SafeSaveCalls calls = system;
    calls.open = [](const char* path, int flags, mode_t mode) {
        if (g_failing == Step::Open) return errno = EACCES, -1;
        return platform::SafeSaveCalls::System().open(path, flags, mode);
    };
    calls.fchmod = [](int fd, mode_t mode) {
        if (g_failing == Step::Chmod) return errno = EPERM, -1;
        return platform::SafeSaveCalls::System().fchmod(fd, mode);
    };
    calls.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        if (g_failing == Step::Write) {
            // Part of the document reaches the new file before the disk is full.
            platform::SafeSaveCalls::System().write(fd, data, size / 2);
            return errno = ENOSPC, -1;
        }
        if (g_failing == Step::ShortWrites) return platform::SafeSaveCalls::System().write(fd, data, 1);
        return platform::SafeSaveCalls::System().write(fd, data, size);
    };
    calls.fsync = [](int fd) {
        if (g_failing == Step::Fsync) return errno = EIO, -1;
        return platform::SafeSaveCalls::System().fsync(fd);
    };
    calls.close = [](int fd) {
        const int result = platform::SafeSaveCalls::System().close(fd);
        if (g_failing == Step::Close) return errno = EIO, -1;  // a delayed write error
        return result;
    };
    calls.rename = [](const char* from, const char* to) {
        if (g_failing == Step::Rename) return errno = EXDEV, -1;
        return platform::SafeSaveCalls::System().rename(from, to);
    };
    return calls;
}

TEST_F(DocumentFile, AFailureAtAnyStepLeavesTheOldFileByteForByteAndNoNewFile) {
    struct Case {
        Step step;
        int code;
    };
    const Case cases[] = {{Step::Open, EACCES}, {Step::Chmod, EPERM}, {Step::Write, ENOSPC},
                          {Step::Fsync, EIO},   {Step::Close, EIO},  {Step::Rename, EXDEV}};
    const fs::path file = folder_ / "pier.zwd";
    const std::string old("FT_ZWTARVOPIER\0\0\x04 old bytes", 26);
    WriteText(file, old);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    std::vector<std::uint8_t> document(100000, 0xA5);
    const platform::SafeSaveCalls calls = FailingCalls();
    for (const Case& c : cases) {
        g_failing = c.step;
        const auto error = platform::SaveFileSafely(file, document, calls);
        g_failing = Step::None;
        ASSERT_TRUE(error) << static_cast<int>(c.step);
        EXPECT_EQ(error->code, c.code) << static_cast<int>(c.step);
        EXPECT_EQ(Contents(file), old) << static_cast<int>(c.step);
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(Names(folder_), std::vector<std::string>{"pier.zwd"}) << static_cast<int>(c.step);
    }
}

TEST_F(DocumentFile, WritesThatTakeOnlyPartOfTheBytesAreContinued) {
    const fs::path file = folder_ / "pier.zwd";
    const platform::SafeSaveCalls calls = FailingCalls();
    g_failing = Step::ShortWrites;
    const auto error = platform::SaveFileSafely(file, Bytes("one byte at a time"), calls);
    g_failing = Step::None;
    ASSERT_FALSE(error);
    EXPECT_EQ(Contents(file), "one byte at a time");
}

TEST_F(DocumentFile, AFileSizeLimitOfTheSystemStopsTheSaveBeforeTheOldFileIsTouched) {
    const fs::path file = folder_ / "pier.zwd";
    WriteText(file, "old");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    struct rlimit limited = before;
    limited.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto error = platform::SaveFileSafely(file, std::vector<std::uint8_t>(5000, 1));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, EFBIG);
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"pier.zwd"});
}

TEST_F(DocumentFile, ReadsAWholeFileAndRefusesOneTooLargeOrNoFile) {
    const fs::path file = folder_ / "pier.zwd";
    WriteText(file, std::string("0123456789"));
    std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_FALSE(platform::ReadWholeFile(file, bytes, 10));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");

    struct Case {
        fs::path path;
        std::size_t limit;
        int code;
    };
    // A FIFO named like a document has no writer: opening it must neither wait for one nor read it.
    const fs::path fifo = folder_ / "fifo.zwd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {{file, 9, EFBIG},
                          {folder_, 100, EISDIR},
                          {folder_ / "missing.zwd", 100, ENOENT},
                          {fifo, 100, platform::kNotARegularFile},
                          {"/dev/zero", 100, platform::kNotARegularFile}};
    for (const Case& c : cases) {
        bytes = {1};
        const auto error = ReadWithin(c.path, bytes, c.limit);
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(error->code, c.code) << c.path;
        EXPECT_FALSE(error->reason.empty()) << c.path;
        EXPECT_TRUE(bytes.empty());
    }
}

}  // namespace

namespace {

// Every file saved opens again: bytes up to the reader's limit are written and read back whole,
// one byte more is refused before the old file is touched, with both sizes in the message.
TEST_F(DocumentFile, NothingIsWrittenThatTheReaderWouldRefuse) {
    const fs::path file = folder_ / "pier.zwd";
    constexpr std::size_t kLimit = 1024 * 1024;
    WriteText(file, "old");

    const std::vector<std::uint8_t> atLimit(kLimit, 7);
    ASSERT_FALSE(platform::SaveFileSafely(file, atLimit, platform::SafeSaveCalls::System(), kLimit))
        << "a document as large as the reader takes is written";
    std::vector<std::uint8_t> read;
    ASSERT_FALSE(platform::ReadWholeFile(file, read, kLimit)) << "what was saved at the limit opens again";
    EXPECT_EQ(read, atLimit);

    WriteText(file, "old");
    const auto refused =
        platform::SaveFileSafely(file, std::vector<std::uint8_t>(kLimit + 1, 7), platform::SafeSaveCalls::System(), kLimit);
    ASSERT_TRUE(refused) << "a document one byte larger than the reader takes is not written";
    EXPECT_EQ(refused->code, EFBIG);
    EXPECT_EQ(refused->reason, "ﾃﾞｰﾀの大きさ(1.1 MB)が開くことのできる大きさ(1.0 MBまで)を超えるため、保存できません");
    EXPECT_EQ(Contents(file), "old") << "the old file is kept as it was";
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"pier.zwd"}) << "no new file is left";
}

// The programs' own limit: a pier of 3,003 load cases a direction with all its results (137,000,000 bytes)
// is written; beyond the limit the sizes are named in megabytes.
TEST(DocumentSizeLimit, TheLargestDocumentsAreWrittenAndBeyondTheReadersLimitNone) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    EXPECT_FALSE(platform::TooLargeToOpenAgain(137000000)) << "a pier of 3,003 cases a direction is written";
    EXPECT_FALSE(platform::TooLargeToOpenAgain(platform::kMaxDocumentBytes));
    const auto refused = platform::TooLargeToOpenAgain(platform::kMaxDocumentBytes + 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, EFBIG);
    EXPECT_EQ(refused->reason, "ﾃﾞｰﾀの大きさ(512.1 MB)が開くことのできる大きさ(512.0 MBまで)を超えるため、保存できません");
    EXPECT_EQ(platform::TooLargeToOpenAgain(700 * kMegabyte)->reason,
              "ﾃﾞｰﾀの大きさ(700.0 MB)が開くことのできる大きさ(512.0 MBまで)を超えるため、保存できません");
}

}  // namespace

// A file beyond the reader's limit is refused before anything is read, with the program's own words
// naming both sizes as saving does, never the system's English "File too large"; a sparse file of
// the programs' own limit plus one byte stands for a document too large to open.

#include "platform/core/document_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace document_too_large_test {
namespace {

namespace fs = std::filesystem;

class TooLargeFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zw_too_large_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A file of `size` bytes that takes no room on the disk.
    fs::path Sparse(const std::string& name, std::uintmax_t size) {
        const fs::path file = folder_ / name;
        std::ofstream(file).put('x');
        fs::resize_file(file, size);
        return file;
    }

    fs::path folder_;
};

TEST_F(TooLargeFile, IsRefusedWithBothSizesInTheProgramsWords) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    const struct {
        std::uintmax_t size;
        std::size_t limit;
        const char* reason;
    } cases[] = {
        {platform::kMaxDocumentBytes + 1, platform::kMaxDocumentBytes,
         "ﾌｧｲﾙの大きさ(512.1 MB)が開くことのできる大きさ(512.0 MBまで)を超えています"},
        {700 * kMegabyte, platform::kMaxDocumentBytes,
         "ﾌｧｲﾙの大きさ(700.0 MB)が開くことのできる大きさ(512.0 MBまで)を超えています"},
        // A limit of its own (the machine settings' file): the message names that one.
        {kMegabyte + 1, kMegabyte, "ﾌｧｲﾙの大きさ(1.1 MB)が開くことのできる大きさ(1.0 MBまで)を超えています"},
    };
    for (const auto& c : cases) {
        const fs::path file = Sparse("pier.zwd", c.size);
        std::vector<std::uint8_t> bytes{1, 2, 3};
        const auto error = platform::ReadWholeFile(file, bytes, c.limit);
        ASSERT_TRUE(error) << c.size << " bytes are read with a limit of " << c.limit;
        EXPECT_EQ(error->code, EFBIG);
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_TRUE(bytes.empty()) << "nothing of a refused file is kept";
    }
    // At the limit the file is read whole.
    const fs::path atLimit = Sparse("limit.zwd", kMegabyte);
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(platform::ReadWholeFile(atLimit, bytes, kMegabyte));
    EXPECT_EQ(bytes.size(), kMegabyte);
}

}  // namespace
}  // namespace document_too_large_test

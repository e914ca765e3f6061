// Reading the format name at the head of a document.

#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "launcher/format_name.h"
#include "launcher_test_support.h"

namespace {

using namespace std::string_literals;

struct HeadCase {
    const char* what;
    // Kept as std::string because some cases hold NUL bytes; the s suffix on their literals keeps
    // what follows a NUL, where a plain literal would end there.
    std::string bytes;
    std::string expected;
};

class FormatNameHead : public testing::TestWithParam<HeadCase> {
protected:
    launcher_test::ScratchFolder folder_;
};

TEST_P(FormatNameHead, ReadsAtMost23BytesUpToTheFirstNul) {
    const auto document = folder_ / "document.zwd";
    launcher_test::WriteFile(document, GetParam().bytes);
    const auto name = launcher::ReadFormatName(document);
    // A fatal check, as the next line dereferences the name. An empty file still has a name, the
    // empty one; nullopt is kept for documents that cannot be read.
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FormatNameHead,
    testing::Values(HeadCase{"pier", launcher_test::DocumentBytes("FT_ZWTARVOPIER"), "FT_ZWTARVOPIER"},
                    HeadCase{"abutment", launcher_test::DocumentBytes("FT_ZWTARVOABUT"), "FT_ZWTARVOABUT"},
                    HeadCase{"no NUL in the field", std::string(40, 'A'), std::string(23, 'A')},
                    HeadCase{"24th byte is never read", std::string(23, 'B') + "C\0"s, std::string(23, 'B')},
                    HeadCase{"shorter than the field", "FT_X", "FT_X"},
                    HeadCase{"empty file", "", ""},
                    HeadCase{"NUL first", "\0FT_ZWTARVOPIER"s, ""},
                    HeadCase{"trailing blanks are kept until trimmed", "FT_ZWTARVOPIER  \0"s, "FT_ZWTARVOPIER  "}),
    [](const testing::TestParamInfo<HeadCase>& info) { return launcher_test::CaseName(info.param.what); });

TEST(FormatNameTest, DocumentThatCannotBeReadGivesNoName) {
    launcher_test::ScratchFolder folder;
    EXPECT_FALSE(launcher::ReadFormatName(folder / "missing.zwd").has_value());
    // The folder exists, so finding something at the path is not enough to give a name.
    EXPECT_FALSE(launcher::ReadFormatName(folder.path()).has_value());
    EXPECT_FALSE(launcher::ReadFormatName("").has_value());
}

TEST(FormatNameTest, FifoIsRefusedWithoutWaitingForAWriter) {
    launcher_test::ScratchFolder folder;
    const auto fifo = folder / "pipe.zwd";
    // Opening a FIFO for reading normally blocks until a writer opens it. No writer ever comes
    // here, so a reader that waited would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(launcher::ReadFormatName(fifo).has_value());
}

TEST(FormatNameTest, TrimRemovesTrailingWhiteSpaceOnly) {
    EXPECT_EQ(launcher::TrimFormatName("FT_ZWTARVOPIER \t\r\n\v\f"), "FT_ZWTARVOPIER");
    // A leading blank belongs to the name and stays; a name of blanks alone, as below, becomes
    // empty.
    EXPECT_EQ(launcher::TrimFormatName(" FT_ZWTARVOPIER"), " FT_ZWTARVOPIER");
    EXPECT_EQ(launcher::TrimFormatName("   "), "");
}

}  // namespace

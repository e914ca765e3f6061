// Paths as the toolkit's text: bytes that are no UTF-8 survive the way there and back, and a
// message shows the name as the user wrote it.

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/file_path_text.h"

namespace {

TEST(FilePathText, EveryPathComesBackByteForByte) {
    const std::string paths[] = {
        "/home/user/pier.zwd",
        "/home/設計/橋脚 1.zwd",
        "/home/user/\x8b\xb4\x8b\x72.zwd",           // 橋脚 in CP932
        "/tmp/\xff\xfe\x80/a\xe6\xa9.zwd",           // no text at all, a UTF-8 character cut short
        "-pier.zwd",
    };
    for (const std::string& path : paths) {
        const wxString text = platform::FilePathText(path);
        EXPECT_FALSE(text.empty()) << path;
        EXPECT_EQ(platform::FilePathOf(text).string(), path);
    }
    EXPECT_EQ(platform::FilePathText("/home/設計/橋脚.zwd"), wxString::FromUTF8("/home/設計/橋脚.zwd"));
    EXPECT_TRUE(platform::FilePathOf(wxString()).empty());
}

TEST(FilePathText, AMessageShowsTheNameAsItWasWritten) {
    EXPECT_EQ(platform::PathForMessage(platform::FilePathText("/home/設計/橋脚.zwd")), "/home/設計/橋脚.zwd");
    EXPECT_EQ(platform::PathForMessage(platform::FilePathText("/home/user/\x8b\xb4\x8b\x72.zwd")),
              "/home/user/橋脚.zwd");
    EXPECT_EQ(platform::PathForMessage(platform::FilePathText("/tmp/\xff.zwd")), "/tmp/\xEF\xBF\xBD.zwd");
}

}  // namespace

// .bmp files a user picks for the cover page, read and written by the stored bitmap: the row widths
// and colour tables the header gives, the files it refuses with "Read error" (among them the damaged
// headers that once made it divide by zero or read past its table), and a write that reads back byte
// for byte.

#include "common/model/soil/dib.h"

#include "platform/core/message_service.h"
#include "support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace dib_file_test {

using test_support::BmpFile;
using test_support::BmpLayout;

// The iterator pair copies the whole length, so the zero bytes that fill a .bmp header stay in the
// string instead of ending it.
std::string Text(const test_support::LeBytes& b) { return std::string(b.bytes().begin(), b.bytes().end()); }

// Each test gets its own recorder, installed for the life of the fixture, so what the bitmap code
// shows the user can be compared as text.
class DibFile : public testing::Test {
protected:
    // The stream is gone when the call returns. A test that needs to know where reading stopped
    // must hold a stream of its own.
    int Read(CDib& dib, const std::string& bytes) {
        std::istringstream file(bytes);
        return dib.Read(file);
    }
    // Must stay declared before the scope, which is built from it and is destroyed first.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(DibFile, RowsAndColourTablesAsTheHeaderGivesThem) {
    struct Case {
        const char* what;
        BmpLayout layout;
        // Rows fill whole groups of 4 bytes: 3 pixels of 4 bits are 12 bits, so 2 bytes, stored as
        // 4.
        std::uint32_t bytesPerRow;
        // With colours-used left at 0 the count follows from the bit depth, 2 to the power of 4
        // being 16. At 24 bits there is no table.
        int colours;
    };
    const Case cases[] = {
        {"24 bits, width 3: 9 bytes rounded up to 12", {.width = 3, .height = 2, .bitCount = 24}, 12, 0},
        {"8 bits, width 5: 5 bytes rounded up to 8", {.width = 5, .height = 2, .bitCount = 8, .tableEntries = 256}, 8, 256},
        {"8 bits, colours-used 20", {.width = 5, .height = 2, .bitCount = 8, .coloursUsed = 20, .tableEntries = 20}, 8, 20},
        {"1 bit, width 33: 5 bytes rounded up to 8", {.width = 33, .height = 1, .bitCount = 1, .tableEntries = 2}, 8, 2},
        {"4 bits", {.width = 3, .height = 1, .bitCount = 4, .tableEntries = 16}, 4, 16},
        {"image size given: 24 / 2 rows", {.width = 3, .height = 2, .bitCount = 24, .imageSizeField = 24}, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDib dib;
        ASSERT_EQ(Read(dib, Text(BmpFile(c.layout))), 1);
        EXPECT_EQ(dib.GetBytesPerRow(), c.bytesPerRow);
        EXPECT_EQ(dib.GetColourCount(), c.colours);
        EXPECT_EQ(dib.GetSize(), std::make_pair(c.layout.width, c.layout.height));
    }
    // Nothing clears the recorder inside the loop, so a message from any of the cases fails here.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DibFile, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string notBm = Text(BmpFile({.width = 2, .height = 2}));
    notBm[0] = 'X';
    // Each entry breaks one rule. The bits cannot start before 54, which is the 14-byte file
    // header plus the 40-byte info header. A stated image size is divided by the rows, so a height
    // of 0 leaves no row width. Sides of 1 << 30 make 2^60 pixels, a product that would wrap to 0
    // in 32 bits and pass for a small image.
    const Case cases[] = {
        {"empty", ""},
        {"shorter than the file header", "BM\x10\x00"},
        {"no BM", notBm},
        {"a core header (12 bytes)", Text(BmpFile({.width = 2, .height = 2, .headerSize = 12}))},
        {"bits before byte 54", Text(BmpFile({.width = 2, .height = 2, .bitsOffset = 40}))},
        {"a header beyond the end", Text(BmpFile({.width = 2, .height = 2, .bitsOffset = 5000})).substr(0, 100)},
        {"an image size for a height of 0", Text(BmpFile({.width = 2, .height = 0, .imageSizeField = 16, .bitsSize = 16}))},
        {"colours-used past the table", Text(BmpFile({.width = 2, .height = 2, .bitCount = 8, .coloursUsed = 200, .tableEntries = 20}))},
        {"256 colours by default, a table of 16", Text(BmpFile({.width = 2, .height = 2, .bitCount = 8, .tableEntries = 16}))},
        {"width × height far beyond the file", Text(BmpFile({.width = 1 << 30, .height = 1 << 30, .bitsSize = 16}))},
        {"bits cut short", Text(BmpFile({.width = 4, .height = 4, .bitsSize = 20}))},
        {"an image size beyond the file", Text(BmpFile({.width = 2, .height = 2, .imageSizeField = 0x7FFFFFFF, .bitsSize = 16}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count of one message below would include those of earlier cases.
        messages.Clear();
        CDib dib;
        dib.CopyFrom(CDib());
        EXPECT_EQ(Read(dib, c.bytes), 0);
        // A refusal must leave nothing half read behind, even when the header itself was sound and
        // only the bits ran out.
        EXPECT_TRUE(dib.IsEmpty());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "Read error");
    }
}

TEST_F(DibFile, AWrittenFileReadsBackByteForByte) {
    // The three layouts cover padded rows without a table, a top-down image (negative height) with
    // a shortened table, and 1-bit rows, where 9 pixels take 2 bytes padded to 4.
    for (const BmpLayout& layout : {BmpLayout{.width = 3, .height = 2, .bitCount = 24},
                                    BmpLayout{.width = 5, .height = -3, .bitCount = 8, .coloursUsed = 20, .tableEntries = 20},
                                    BmpLayout{.width = 9, .height = 2, .bitCount = 1, .tableEntries = 2}}) {
        const std::string original = Text(BmpFile(layout));
        CDib dib;
        ASSERT_EQ(Read(dib, original), 1);
        std::ostringstream written;
        ASSERT_EQ(dib.Write(written), 1);
        EXPECT_EQ(written.str(), original);
        CDib again;
        ASSERT_EQ(Read(again, written.str()), 1);
        std::ostringstream rewritten;
        again.Write(rewritten);
        EXPECT_EQ(rewritten.str(), written.str());
    }
    // The file after a bitmap in a stream is left for its reader.
    const std::string two = Text(BmpFile({.width = 3, .height = 2})) + "tail";
    // Reading has to stop exactly after the last bitmap byte: one byte too many would leave "ail".
    std::istringstream file(two);
    CDib dib;
    ASSERT_EQ(dib.Read(file), 1);
    std::string rest;
    file >> rest;
    EXPECT_EQ(rest, "tail");
}

TEST_F(DibFile, AnEmptyBitmapIsWrittenAsTheEmptyImage) {
    CDib empty;
    EXPECT_EQ(empty.GetSize(), std::make_pair(0, 0));
    std::ostringstream written;
    EXPECT_EQ(empty.Write(written), 1);
    // Just the two headers, 14 + 40 bytes, with no colour table and no bits.
    EXPECT_EQ(written.str().size(), 54u);
    std::ostringstream failing;
    // The stream is already bad before the first byte, so the write cannot succeed and has to
    // report it.
    failing.setstate(std::ios::badbit);
    CDib dib;
    ASSERT_EQ(Read(dib, Text(BmpFile({.width = 2, .height = 2}))), 1);
    EXPECT_EQ(dib.Write(failing), 0);
    // The recorder was not cleared, so a single message also shows that the empty write and the
    // read before it were silent.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "write error");
}

}  // namespace dib_file_test

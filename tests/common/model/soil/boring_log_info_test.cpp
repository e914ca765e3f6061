// The boring log and its soil-symbol bitmaps travel through the document unchanged: every byte the
// pile-foundation program wrote comes back, and a damaged stream is refused by the archive.

#include "common/model/soil/boring_log_info.h"
#include "common/model/soil/dib.h"
#include "common/model/soil/soil_symbol_info.h"

#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Archive;
using platform::ArchiveException;
using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// A .bmp image: file header, 40-byte info header, extra header bytes (colour table or masks), bits.
LeBytes Bitmap(int width, int height, int bitCount, std::uint32_t imageSizeField, std::size_t extraHeader,
               std::size_t bitsSize, std::uint32_t compression = 0) {
    const std::uint32_t offset = static_cast<std::uint32_t>(54 + extraHeader);
    LeBytes b;
    b.Raw("BM").U32(static_cast<std::uint32_t>(offset + bitsSize)).U16(0).U16(0).U32(offset);
    b.U32(40).I32(width).I32(height).U16(1).U16(static_cast<unsigned>(bitCount)).U32(compression).U32(imageSizeField);
    b.I32(2835).I32(2835).U32(0).U32(0);
    for (std::size_t i = 0; i < extraHeader; ++i) b.U8(0x10 + i % 200);
    for (std::size_t i = 0; i < bitsSize; ++i) b.U8(0x80 + i % 100);
    return b;
}

void AppendBytes(LeBytes& to, const LeBytes& from) {
    for (std::uint8_t x : from.bytes()) to.U8(x);
}

LeBytes EmptyBitmap() {
    return LeBytes().Raw("BM").U32(54).U16(0).U16(0).U32(54).U32(40).Zeros(36);
}

void ExpectRefused(std::span<const std::uint8_t> bytes, ArchiveException::Cause cause, const char* what) {
    CDib dib;
    Archive ar(bytes);
    try {
        dib.Serialize(ar);
        ADD_FAILURE() << what << ": accepted";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), cause) << what;
    }
}

struct BitmapCase {
    const char* what;
    LeBytes image;
    std::int32_t width;
    std::int32_t height;
};

TEST(Dib, ImagesComeBackByteForByte) {
    const BitmapCase cases[] = {
        // 24 bits, width 2: rows of 6 bytes padded to 8, the image size computed.
        {"24-bit", Bitmap(2, 2, 24, 0, 0, 16), 2, 2},
        // 1 bit with a two-colour table and the image size given.
        {"1-bit", Bitmap(3, 2, 1, 8, 8, 8), 3, 2},
        // 16 bits with three colour masks before the bits (BI_BITFIELDS).
        {"bit fields", Bitmap(1, 1, 16, 0, 12, 4, 3), 1, 1},
        // A top-down image stores a negative height.
        {"top-down", Bitmap(1, -2, 8, 0, 1024, 8), 1, -2},
        // A 0 × 0 image other than the empty form keeps its header.
        {"no pixels", Bitmap(0, 0, 24, 0, 0, 0), 0, 0},
    };
    for (const BitmapCase& c : cases) {
        CDib dib;
        LoadRecord(dib, c.image);
        EXPECT_EQ(dib.GetSize(), std::make_pair(c.width, c.height)) << c.what;
        EXPECT_EQ(StoreRecord(dib), c.image.bytes()) << c.what;
        CDib copy;
        copy.CopyFrom(dib);
        EXPECT_EQ(StoreRecord(copy), c.image.bytes()) << c.what;
    }
}

TEST(Dib, EmptyBitmapIsStoredAsAZeroImageThatReadsBackEmpty) {
    CDib empty;
    EXPECT_EQ(empty.GetSize(), std::make_pair(0, 0));
    EXPECT_EQ(StoreRecord(empty), EmptyBitmap().bytes());
    CDib read;
    LoadRecord(read, Bitmap(2, 2, 24, 0, 0, 16));
    LoadRecord(read, EmptyBitmap());
    EXPECT_TRUE(read.IsEmpty());
}

TEST(Dib, DamagedImagesAreRefusedByTheArchive) {
    using Cause = ArchiveException::Cause;
    LeBytes notBitmap = Bitmap(2, 2, 24, 0, 0, 16);
    std::vector<std::uint8_t> bytes = notBitmap.bytes();
    bytes[0] = 'X';
    ExpectRefused(bytes, Cause::Generic, "no BM");

    // A core header (12 bytes) is not read.
    LeBytes core;
    core.Raw("BM").U32(54).U16(0).U16(0).U32(54).U32(12).Zeros(36);
    ExpectRefused(core, Cause::Generic, "core header");

    LeBytes shortOffset;
    shortOffset.Raw("BM").U32(54).U16(0).U16(0).U32(20).U32(40).Zeros(36);
    ExpectRefused(shortOffset, Cause::Generic, "bits inside the header");

    // Sizes far beyond the stream end are refused before anything is allocated.
    LeBytes hugeOffset;
    hugeOffset.Raw("BM").U32(54).U16(0).U16(0).U32(0xFFFFFFF0u).U32(40).Zeros(36);
    ExpectRefused(hugeOffset, Cause::EndOfFile, "bits offset beyond the end");
    ExpectRefused(Bitmap(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 0, 0), Cause::EndOfFile, "huge computed image");
    ExpectRefused(Bitmap(4, 4, 8, 0xFFFFFFFFu, 0, 0), Cause::EndOfFile, "huge stated image");

    test_support::ExpectEveryTruncationRefused<CDib>(Bitmap(3, 2, 1, 8, 8, 8));
}

// The layout of a soil symbol: version, kind, name, pattern.
LeBytes Symbol(std::int32_t version, std::int32_t kind, const LeBytes& pattern) {
    LeBytes b;
    b.I32(version).I32(kind).ShortString("\x8d\xbb");  // 砂 in CP932
    AppendBytes(b, pattern);
    return b;
}

TEST(SoilSymbolInfo, NewRecordsWriteTheirDefaults) {
    CSoilSymbolInfo symbol;
    LeBytes expected = LeBytes().I32(1).I32(0).U8(0);
    AppendBytes(expected, EmptyBitmap());
    EXPECT_EQ(StoreRecord(symbol), expected.bytes());

    CLayerInfo layer;
    expected.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).F64(20.0).F64(0.0);
    EXPECT_EQ(StoreRecord(layer), expected.bytes());

    CNValueInfo value;
    EXPECT_EQ(StoreRecord(value), LeBytes().I32(0).I32(-1).F64(0.0).I32(0).bytes());
}

TEST(SoilSymbolInfo, VersionZeroRenumbersKindOneOnly) {
    struct Case {
        std::int32_t version;
        std::int32_t kind;
        std::int32_t expected;
    };
    for (const Case c : {Case{0, 1, 2}, Case{0, 0, 0}, Case{1, 1, 1}, Case{0, 3, 3}}) {
        CSoilSymbolInfo symbol;
        LoadRecord(symbol, Symbol(c.version, c.kind, EmptyBitmap()));
        EXPECT_EQ(symbol.m_nSymbolKind, c.expected) << "version " << c.version << " kind " << c.kind;
        EXPECT_EQ(symbol.m_nVersion, 1);
        EXPECT_EQ(symbol.m_strName, "砂");
    }
}

LeBytes LayerLayout(std::int32_t kind, double first) {
    LeBytes b = Symbol(1, kind, Bitmap(2, 2, 24, 0, 0, 16));
    b.I32(3).I32(-4).F64(first).F64(1.5).F64(2.5).F64(3.5).F64(18.0).F64(0.25);
    return b;
}

TEST(LayerInfo, LayoutAndTheTwoCopies) {
    CLayerInfo layer;
    EXPECT_EQ(layer.m_dValues[4], 20.0);
    LoadRecord(layer, LayerLayout(2, 4.5));
    EXPECT_EQ(StoreRecord(layer), LayerLayout(2, 4.5).bytes());

    // The symbol copy leaves the layer values alone; the layer copy takes everything.
    CLayerInfo symbolOnly;
    symbolOnly.CSoilSymbolInfo::CopyFrom(layer);
    EXPECT_EQ(symbolOnly.m_nSymbolKind, 2);
    EXPECT_EQ(symbolOnly.m_pattern.GetSize(), std::make_pair(2, 2));
    EXPECT_EQ(symbolOnly.m_nValues[0], 0);
    EXPECT_EQ(symbolOnly.m_dValues[4], 20.0);

    CLayerInfo whole;
    whole.CopyFrom(layer);
    EXPECT_EQ(StoreRecord(whole), LayerLayout(2, 4.5).bytes());
}

// A boring log with two layers and two N values, written as the pile-foundation program writes it.
LeBytes BoringLogLayout() {
    LeBytes b;
    b.I32(1).I32(2).I32(3).I32(4).F64(9.81).ShortString("No.1");
    b.I32(5).I32(6).I32(7).I32(8).I32(9).I32(10).F64(9.7).I32(0).F64(1.25).F64(2.25).F64(3.25);
    b.U16(2);  // layers: the first brings the class record (class 1, object 2), the second names it
    b.NewClass(0, "CLayerInfo");
    AppendBytes(b, LayerLayout(1, 1.0));
    b.OldClass(1);
    AppendBytes(b, LayerLayout(2, 2.0));
    b.U16(2);  // N values: class 4, objects 5 and 6
    b.NewClass(0, "CNValueInfo").I32(1).I32(-1).F64(12.0).I32(0);
    b.OldClass(4).I32(2).I32(3).F64(30.0).I32(1);
    return b;
}

TEST(BoringLogInfo, NewRecordWritesItsDefaults) {
    CBoringLogInfo log;
    const LeBytes expected = LeBytes().I32(0).I32(0).I32(4).I32(1).F64(9.80665).U8(0)
                                 .I32(0).I32(1).I32(1).I32(0).I32(1).I32(0).F64(9.8).I32(1)
                                 .F64(0.0).F64(0.0).F64(0.0).U16(0).U16(0);
    EXPECT_EQ(StoreRecord(log), expected.bytes());
    EXPECT_EQ(log.m_nWorkFlag, 1);
}

TEST(BoringLogInfo, LayersAndNValuesComeBackInOrderByteForByte) {
    CBoringLogInfo log;
    LoadRecord(log, BoringLogLayout());
    ASSERT_EQ(log.m_layers.size(), 2u);
    ASSERT_EQ(log.m_nValues.size(), 2u);
    EXPECT_EQ(log.m_layers[0]->m_dValues[0], 1.0);
    EXPECT_EQ(log.m_layers[1]->m_dValues[0], 2.0);
    EXPECT_EQ(log.m_nValues[1]->m_dValue, 30.0);
    EXPECT_EQ(log.m_strTitle, "No.1");
    EXPECT_EQ(StoreRecord(log), BoringLogLayout().bytes());

    // Reading again replaces the lists rather than adding to them.
    LoadRecord(log, BoringLogLayout());
    EXPECT_EQ(log.m_layers.size(), 2u);
}

TEST(BoringLogInfo, CopyIsDeepAndReplacesTheLayersHeld) {
    CBoringLogInfo first;
    LoadRecord(first, BoringLogLayout());
    CBoringLogInfo second;
    second.m_strTitle = "No.2";
    second.m_layers.push_back(std::make_unique<CLayerInfo>());
    second.m_layers[0]->m_strName = "粘性土";

    CBoringLogInfo target;
    target.m_nWorkFlag = 5;
    target.CopyFrom(first);
    target.CopyFrom(second);
    ASSERT_EQ(target.m_layers.size(), 1u);
    EXPECT_EQ(target.m_layers[0]->m_strName, "粘性土");
    EXPECT_TRUE(target.m_nValues.empty());
    EXPECT_EQ(target.m_nWorkFlag, 5);  // not copied

    CBoringLogInfo copy(first);
    first.m_layers[0]->m_dValues[0] = 99.0;
    EXPECT_EQ(copy.m_layers[0]->m_dValues[0], 1.0);
    EXPECT_EQ(StoreRecord(copy), BoringLogLayout().bytes());
}

TEST(BoringLogInfo, DamagedListsAreRefused) {
    // A layer count of 0x7FFFFFFF in a stream of a few bytes.
    LeBytes huge;
    huge.I32(0).I32(0).I32(4).I32(1).F64(9.80665).U8(0).Zeros(24).F64(9.8).I32(1).Zeros(24);
    huge.U16(0xFFFF).U32(0x7FFFFFFF).Zeros(8);
    CBoringLogInfo log;
    Archive ar(huge);
    try {
        log.Serialize(ar);
        ADD_FAILURE() << "accepted";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), ArchiveException::Cause::EndOfFile);
    }

    test_support::ExpectEveryTruncationRefused<CBoringLogInfo>(BoringLogLayout());
}

}  // namespace

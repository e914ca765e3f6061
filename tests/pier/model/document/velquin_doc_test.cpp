// The pier document's stream: the header and the model root behind it, which documents it refuses,
// and that a refused or damaged document leaves the one held, and the globals, as they were.

#include "pier/model/document/velquin_doc.h"

#include "common/model/globals.h"
#include "pier/model/loads/calc_case_info.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "filled_document.h"
#include "old_document_bytes.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/unwound_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pier {
namespace {

using test_support::LeBytes;

std::vector<std::uint8_t> Save(CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

void Open(CVelquinDoc& doc, std::span<const std::uint8_t> bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "bytes left after the document";
}

using pier_document_test::Fill;

// The header of a pier document: the name in a 24-byte field, version 4.11, codes 1101 and 151.
LeBytes Header(std::string_view name, std::int32_t major, std::int32_t minor, std::int32_t product,
               std::int32_t sub) {
    LeBytes b;
    b.Raw(name).Zeros(24 - name.size()).I32(major).I32(minor).I32(product).I32(sub).U8(0);
    return b;
}

// A header followed by the stream of a newly reset model root.
std::vector<std::uint8_t> DocumentBytes(const LeBytes& header) {
    CTarvoPCalc model;
    model.InitNewData();
    platform::Archive ar;
    model.Serialize(ar);
    std::vector<std::uint8_t> bytes = header.bytes();
    bytes.insert(bytes.end(), ar.Bytes().begin(), ar.Bytes().end());
    return bytes;
}

TEST(VelquinDoc, ANewDocumentBeginsWithThePierHeaderAndTheModelRoot) {
    test_support::GlobalsScope keep;
    CVelquinDoc doc;
    EXPECT_EQ(Save(doc), DocumentBytes(Header("FT_ZWTARVOPIER", 4, 11, 1101, 151)));
    EXPECT_EQ(doc.GetModel().GetPrintOrder().GetHead(), -1);
    EXPECT_EQ(doc.FormMemory(), (std::array<std::int32_t, 3>{-1, -1, -1}));
    EXPECT_FALSE(doc.IsModified());
}

TEST(VelquinDoc, SaveLoadSaveGivesTheSameBytes) {
    test_support::GlobalsScope keep;
    for (bool filled : {false, true}) {
        CVelquinDoc doc;
        if (filled) Fill(doc);
        const auto saved = Save(doc);
        CVelquinDoc reopened;
        Open(reopened, saved);
        EXPECT_EQ(Save(reopened), saved) << (filled ? "filled" : "new");
        if (filled) {
            EXPECT_EQ(reopened.GetHeader().GetText(), "○○橋 P1橋脚");
            EXPECT_EQ(reopened.GetModel().GetCalcCaseCount(1), 1u);
            // The level-1 footing lists travel with their done flags.
            EXPECT_EQ(reopened.GetModel().GetShearCheckRoot(1, 1)->GetPositionCount(1), 1u);
            EXPECT_EQ(reopened.GetModel().GetMomentCheckRoot(1, 0)->GetPositionCount(1), 1u);
            EXPECT_EQ(reopened.GetModel().GetSafetyResultCount(0), 1);
            EXPECT_EQ(reopened.GetModel().GetPrintOrder().Chapters(), (std::vector<int>{8, 0}));
            // The globals follow the document read.
            EXPECT_EQ(g_UnitSystem, 0);
            EXPECT_EQ(g_CodeEdition, 2);
            EXPECT_EQ(g_Gravity, 9.8);
        }
    }
}

TEST(VelquinDoc, RefusesForeignAndNewerDocumentsWithTheirMessages) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;  // null: accepted
    };
    auto documentBytes = [](const LeBytes& header) { return DocumentBytes(header); };
    const Case cases[] = {
        {"this version", documentBytes(Header("FT_ZWTARVOPIER", 4, 11, 1101, 151)), nullptr},
        {"an older version", pier_document_test::OldPierDocument(410).Document(), nullptr},
        {"another name, our codes", pier_document_test::OldPierDocument(399).Document("FT_SOMETHINGELSE"), nullptr},
        {"4.12", documentBytes(Header("FT_ZWTARVOPIER", 4, 12, 1101, 151)), "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
        {"5.00", documentBytes(Header("FT_ZWTARVOPIER", 5, 0, 1101, 151)), "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
        {"an abutment document", documentBytes(Header("FT_ZWTARVOABUT", 4, 6, 1101, 251)), "本製品のﾃﾞｰﾀﾌｧｲﾙではありません"},
        {"another product", documentBytes(Header("FT_ZWTARVOPIER", 4, 11, 1102, 151)), "本製品のﾃﾞｰﾀﾌｧｲﾙではありません"},
    };
    test_support::GlobalsScope keep;
    for (const Case& c : cases) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService use(messages);
        CVelquinDoc doc;
        Fill(doc);
        const auto before = Save(doc);
        platform::Archive ar(c.bytes);
        if (c.message == nullptr) {
            doc.Serialize(ar);
            EXPECT_TRUE(messages.Shown().empty()) << c.what;
            EXPECT_EQ(ar.Remaining(), 0u) << c.what;
            continue;
        }
        EXPECT_THROW(doc.Serialize(ar), platform::ReportedArchiveException) << c.what;
        ASSERT_EQ(messages.Shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::None);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(Save(doc), before) << c.what << ": the document held is untouched";
    }
}

TEST(VelquinDoc, ADocumentUnderAnotherFormatNameIsWrittenBackUnderItAsVersion411) {
    test_support::GlobalsScope keep;
    CVelquinDoc doc;
    Open(doc, pier_document_test::OldPierDocument(399).Document("FT_SOMETHINGELSE"));
    EXPECT_EQ(doc.GetModel().GetFileVersion(), 399);
    // The header of this version under the document's name, then the model as read.
    platform::Archive model;
    doc.GetModel().Serialize(model);
    std::vector<std::uint8_t> expected = Header("FT_SOMETHINGELSE", 4, 11, 1101, 151).bytes();
    expected.insert(expected.end(), model.Bytes().begin(), model.Bytes().end());
    EXPECT_EQ(Save(doc), expected);

    // A new document keeps the name, and loses the title.
    doc.GetHeader().SetText("表題");
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetHeader().GetFormatName(), "FT_SOMETHINGELSE");
    EXPECT_EQ(doc.GetHeader().GetText(), "");
}

TEST(VelquinDoc, ADocumentCutAnywhereLeavesTheDocumentHeldAndTheGlobalsAsTheyWere) {
    test_support::GlobalsScope keep;
    // The stream read sets SI units and edition 4 right after its options; the document held has
    // gravitational units and edition 2.
    CVelquinDoc source;
    const auto bytes = Save(source);
    CVelquinDoc doc;
    Fill(doc);
    const auto before = Save(doc);
    test_support::ForEachLength(bytes.size(), [&](std::size_t length) {
        platform::Archive ar(std::span<const std::uint8_t>(bytes).first(length));
        try {
            doc.Serialize(ar);
            ADD_FAILURE() << "cut at " << length << " was accepted";
        } catch (const platform::ArchiveException& e) {
            ASSERT_EQ(e.cause(), platform::ArchiveException::Cause::EndOfFile) << length;
        }
        ASSERT_EQ(g_UnitSystem, 0) << length;
        ASSERT_EQ(g_CodeEdition, 2) << length;
        ASSERT_EQ(g_Gravity, 9.8) << length;
        ASSERT_EQ(Save(doc), before) << length;
    });
}

TEST(VelquinDoc, OpeningStartsFromANewModelSoNothingOfTheDocumentHeldLeaksIn) {
    test_support::GlobalsScope keep;
    CVelquinDoc empty;
    const auto bytes = Save(empty);
    CVelquinDoc doc;
    Fill(doc);
    // Data the file has no place for: the bridge-seat check data.
    doc.GetModel().GetShoeSeatInfo().SetDone(1);
    doc.FormMemory() = {1, 2, 3};
    Open(doc, bytes);
    EXPECT_EQ(doc.GetModel().GetShoeSeatInfo().m_bDone, 0);
    EXPECT_EQ(doc.GetModel().GetCalcCaseCount(1), 0u);
    EXPECT_EQ(doc.GetHeader().GetText(), "");
    EXPECT_EQ(doc.FormMemory(), (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST(VelquinDoc, TheDetailFlagOfAChapterIsOneWhileTheResultPaneShowsIt) {
    test_support::GlobalsScope keep;
    CVelquinDoc doc;
    EXPECT_EQ(doc.IsDetailedPrint(0), 1);
    EXPECT_EQ(doc.IsDetailedPrint(9), 0);
    EXPECT_EQ(doc.SetOutputMode(CVelquinDoc::kOutputResultPane), CVelquinDoc::kOutputNormal);
    EXPECT_EQ(doc.IsDetailedPrint(9), 1);
    EXPECT_EQ(doc.SetOutputMode(CVelquinDoc::kOutputPrinting), CVelquinDoc::kOutputResultPane);
    EXPECT_EQ(doc.IsDetailedPrint(10), 0);
}

TEST(VelquinDoc, SetModifiedTellsTheListener) {
    CVelquinDoc doc;
    std::vector<bool> heard;
    doc.SetModifiedListener([&](bool modified) { heard.push_back(modified); });
    doc.SetModified();
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace pier

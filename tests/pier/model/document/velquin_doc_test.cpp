// The pier document's stream: the header and the model root behind it, which documents it refuses,
// and that a refused or damaged document leaves the one held, and the globals, as they were.

#include "pier/model/document/velquin_doc.h"

#include "common/model/globals.h"
#include "pier/model/loads/calc_case_info.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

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

// A document with a value in every member the model root stores.
void Fill(CVelquinDoc& doc) {
    CTarvoPCalc& model = doc.GetModel();
    CTarvoOptionInfo options;
    options.m_nUnitSystem = 0;
    options.m_nCodeEdition = 2;
    options.m_dGravity = 9.8;
    model.SetOptionInfo(options);
    model.SetFoundationType(1);
    model.GetBodyOptionRecord().m_nStepPosition = 2;
    CUnitWeight weights = model.GetUnitWeight();
    weights.m_dWater = 9.81;
    model.SetUnitWeight(weights);
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_strName = "常時 浮力考慮";
    model.AddCalcCase(1, std::move(calcCase));
    CSuperloadMethod superload;
    superload.m_dX1 = 1.25;
    model.SetSuperloadMethod(superload, 0);
    CAnyloadInfo load;
    load.m_strName = "防護柵";
    load.m_dValues = {12.0, 0.0, 0.0, 1.5, 2.5, 0.0};
    model.AddAnyload(load);
    model.GetColumnOffsetRecord() = {0.5, -0.25};
    model.GetPrintForm().m_dLeftMargin = 25.0;
    model.GetPrintForm().m_coverElements.m_bBuilt = 1;
    model.GetPrintOrder().Select(8);
    model.GetPrintOrder().Select(0);
    doc.GetHeader().SetText("○○橋 P1橋脚");
}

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
        LeBytes header;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"this version", Header("FT_ZWTARVOPIER", 4, 11, 1101, 151), nullptr},
        {"an older version", Header("FT_ZWTARVOPIER", 4, 10, 1101, 151), nullptr},
        {"another name, our codes", Header("FT_SOMETHINGELSE", 3, 99, 1101, 151), nullptr},
        {"4.12", Header("FT_ZWTARVOPIER", 4, 12, 1101, 151), "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
        {"5.00", Header("FT_ZWTARVOPIER", 5, 0, 1101, 151), "現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです"},
        {"an abutment document", Header("FT_ZWTARVOABUT", 4, 6, 1101, 251), "本製品のﾃﾞｰﾀﾌｧｲﾙではありません"},
        {"another product", Header("FT_ZWTARVOPIER", 4, 11, 1102, 151), "本製品のﾃﾞｰﾀﾌｧｲﾙではありません"},
    };
    test_support::GlobalsScope keep;
    for (const Case& c : cases) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService use(messages);
        CVelquinDoc doc;
        Fill(doc);
        const auto before = Save(doc);
        const auto bytes = DocumentBytes(c.header);
        platform::Archive ar(bytes);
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
    Open(doc, DocumentBytes(Header("FT_SOMETHINGELSE", 3, 99, 1101, 151)));
    EXPECT_EQ(doc.GetModel().GetFileVersion(), 399);
    EXPECT_EQ(Save(doc), DocumentBytes(Header("FT_SOMETHINGELSE", 4, 11, 1101, 151)));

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
    for (std::size_t length = 0; length < bytes.size(); ++length) {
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
    }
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

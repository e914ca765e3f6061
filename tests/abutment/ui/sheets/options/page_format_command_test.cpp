// The abutment's page setup without its windows: the header and footer room its margin page holds
// the margins to (worked out by hand from the line metrics), the number fields on the abutment's ids
// with their ranges and messages, and the command writing every value back on OK and nothing on
// Cancel.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using abutment::ui::kAbutmentPageFormatIds;
using fields_test::FakeFieldHost;

class AbutmentPageFormat : public ::testing::Test {
protected:
    AbutmentPageFormat()
        : scope(messages),
          numbers(sheet.PageNumbers().Fields()),
          margins(sheet.Margins().Fields()),
          frame(sheet.Frame().Fields()),
          fonts(sheet.Fonts().Fields()) {
        format.m_strHeaderOdd.clear();
        format.m_strHeaderEven.clear();
        format.m_strFooterOdd.clear();
        format.m_strFooterEven.clear();
        format.m_bPageNumbering = 0;
        paper.width = 210.0;
        paper.height = 297.0;
        paper.top = paper.bottom = paper.left = paper.right = 5.0;
    }
    void Open() {
        sheet.CopyIn(format, paper, "橋台の設計");
        sheet.SetHeaderLineMetrics({4.0, 6.0, 7.0});
        for (int tab = 0; tab < 6; ++tab) sheet.Page(tab).Fields().Open();
    }
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CPrintFormInfo format;
    PaperMetrics paper;
    PageFormatSheetPresenter sheet{kAbutmentPageFormatIds};
    FakeFieldHost numbers, margins, frame, fonts;
};

// By hand, with a header line of 4.0 mm, 6.0 mm above the body and 7.0 mm below: a header needs
// 4.0 + 1.0 + 6.0 = 11.0 mm, a footer 4.0 + 1.0 + 7.0 = 12.0 mm; without one the base room alone.
TEST_F(AbutmentPageFormat, TheHeaderRoomIsALineAndOneMillimetreOverTheBaseRoom) {
    Open();
    const struct {
        const char* what;
        int numbering, position;
        const char *headerOdd, *headerEven, *footerOdd, *footerEven;
        double top, bottom;
    } cases[] = {
        {"nothing printed in the margins", 0, 1, "", "", "", "", 6.0, 7.0},
        {"an odd header", 0, 1, "計算書", "", "", "", 11.0, 7.0},
        {"a header on even pages only", 0, 1, "", "偶数", "", "", 11.0, 7.0},
        {"page numbers at 上－左端", 1, 0, "", "", "", "", 11.0, 7.0},
        {"page numbers at 下－中央 without footers", 1, 4, "", "", "", "", 6.0, 12.0},
        {"an even footer and numbers off at a top position", 0, 2, "", "", "", "ﾌｯﾀ", 6.0, 12.0},
        {"both", 1, 5, "ﾍｯﾀﾞ", "", "", "", 11.0, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sheet.PageNumbers().pageNumbering = c.numbering;
        sheet.PageNumbers().pageNumberPosition = c.position;
        HeaderFooterPage& texts = sheet.HeaderFooter();
        texts.headerOdd = c.headerOdd;
        texts.headerEven = c.headerEven;
        texts.footerOdd = c.footerOdd;
        texts.footerEven = c.footerEven;
        sheet.RecomputeMinimumMargins();
        EXPECT_DOUBLE_EQ(sheet.Margins().minTop, c.top);
        EXPECT_DOUBLE_EQ(sheet.Margins().minBottom, c.bottom);
    }
}

// A 10.5 pt body font is 10.5 × 25.4 / 72 = 3.7041667 mm high; the base room is the printer's edge.
TEST_F(AbutmentPageFormat, TheLineMetricsStandInIsTheBodyFontOverThePrintersEdges) {
    format.m_bodyFont.m_nSize = 105;
    paper.top = 4.2;
    paper.bottom = 6.3;
    const HeaderLineMetrics metrics = abutment::ui::HeaderLineMetricsOf(format, paper);
    EXPECT_NEAR(metrics.lineHeight, 3.7041667, 1e-6);
    EXPECT_DOUBLE_EQ(metrics.baseTop, 4.2);
    EXPECT_DOUBLE_EQ(metrics.baseBottom, 6.3);
}

// The margin page refuses OK while the top margin is below the header's room, on the abutment's ids.
TEST_F(AbutmentPageFormat, TheMarginPageRefusesATopMarginBelowTheHeaderRoom) {
    format.m_bPageNumbering = 1;
    format.m_nPageNumberPosition = 1;  // 上－中央: 11.0 mm
    format.m_dTopMargin = 20.0;
    format.m_dBottomMargin = 20.0;
    format.m_dLeftMargin = format.m_dRightMargin = 20.0;
    Open();
    margins.Type(1628, "10.9");
    EXPECT_TRUE(margins.LeaveTo(1628, 1629));
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 1);
    EXPECT_EQ(LastText(), "ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます\n現在値:10.9mm\n最小値:11.0mm(以上)");
    margins.Type(1628, "11.0");
    EXPECT_TRUE(margins.LeaveTo(1628, 1629));
    EXPECT_TRUE(sheet.Sheet().OnOk()) << LastText();
    EXPECT_DOUBLE_EQ(sheet.Margins().top, 11.0);
}

// Each number field on its abutment id: what it takes and what it refuses, with the message.
TEST_F(AbutmentPageFormat, NumberFieldsOnTheAbutmentsIdsKeepTheirRangesAndMessages) {
    format.m_bPageNumbering = 1;
    format.m_bChapterNumbering = 1;
    Open();
    sheet.PageNumbers().UpdateFieldsInUse();
    const struct {
        FakeFieldHost* host;
        int id, next;
        const char* typed;
        bool passes;
        const char* message;
    } cases[] = {
        {&numbers, 1618, 1620, "-10", true, ""},
        {&numbers, 1618, 1620, "10000", false, "-10 から 10000 の範囲で入力してください"},
        {&numbers, 1623, 1622, "9999", true, ""},
        {&numbers, 1623, 1622, "-11", false, "-10 から 10000 の範囲で入力してください"},
        {&frame, 1634, 1085, "0", true, ""},
        {&frame, 1634, 1085, "100", true, ""},
        {&frame, 1634, 1085, "101", false, "0 から 100 の範囲で入力してください"},
        {&fonts, 1481, 1260, "3.0", true, ""},
        {&fonts, 1481, 1260, "30.0", true, ""},
        {&fonts, 1481, 1260, "2.9", false, "3.0以上30.0以下の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        const std::size_t before = messages.Shown().size();
        c.host->Type(c.id, c.typed);
        EXPECT_EQ(c.host->LeaveTo(c.id, c.next), c.passes);
        if (c.passes)
            EXPECT_EQ(messages.Shown().size(), before);
        else
            EXPECT_EQ(LastText(), c.message);
    }
    // A refused start number keeps OK refused until a number in range replaces it.
    numbers.Type(1618, "10000");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 0);
    numbers.Type(1618, "-10");
    EXPECT_TRUE(numbers.LeaveTo(1618, 1620));
    EXPECT_EQ(sheet.PageNumbers().firstPageNumber, -10);
    EXPECT_EQ(sheet.Fonts().linePitch, 30.0);
    frame.Type(1634, "0");
    EXPECT_TRUE(frame.LeaveTo(1634, 1085));
    EXPECT_EQ(sheet.Frame().frameWidth, 0);
}

// The command on a document: OK writes every value into the abutment's page format (modified, laid
// out again); Cancel leaves the stored bytes as they were.
TEST(AbutmentPageFormatCommand, OkWritesEveryValueBackAndCancelLeavesTheStoredBytes) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    abutment::CTamsoloDoc doc;
    doc.OnNewDocument();
    doc.SetModifiedFlag(false);
    const auto stored = [&doc] {
        platform::Archive ar;
        doc.GetModel().GetPrintForm().Serialize(ar);
        return ar.Bytes();
    };
    const std::vector<std::uint8_t> before = stored();
    int relayouts = 0;
    forms::ScriptedOpener opener;
    opener.Answer<abutment::ui::PageFormatBlock>("CPSheetPrintPageFormat", [](abutment::ui::PageFormatBlock& block) {
        block.format.m_nFrameStyle = 2;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::RunPageFormatCommand(opener, doc, PaperMetrics{}, [&] { ++relayouts; }));
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(relayouts, 0);

    std::string title;
    opener.Answer<abutment::ui::PageFormatBlock>("CPSheetPrintPageFormat", [&](abutment::ui::PageFormatBlock& block) {
        title = block.coverTitle;
        block.format.m_nFrameStyle = 2;
        block.format.m_nFrameWidth = 15;
        block.format.SetHeaderFooterText2("偶数ﾍｯﾀﾞ");
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::RunPageFormatCommand(opener, doc, PaperMetrics{}, [&] { ++relayouts; }));
    const CPrintFormInfo& format = doc.GetModel().GetPrintForm();
    EXPECT_EQ(format.m_nFrameStyle, 2);
    EXPECT_EQ(format.m_nFrameWidth, 15);
    EXPECT_EQ(format.GetEvenHeaderText(), "偶数ﾍｯﾀﾞ");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(relayouts, 1);
    EXPECT_FALSE(title.empty()) << "the document's title, or the program's";
    ASSERT_EQ(opener.AskedFor().size(), 2u);
    EXPECT_EQ(opener.AskedFor()[0].id, 149);
}

}  // namespace

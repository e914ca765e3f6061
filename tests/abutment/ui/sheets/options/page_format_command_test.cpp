// The abutment's page setup without its windows: the header and footer room its margin page holds
// the margins to (worked out by hand from the line metrics), the number fields on the abutment's ids
// with their ranges and messages, and the command writing every value back on OK and nothing on
// Cancel.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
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

// The line is the report's: the abutment's lines are set in its body font, measured on the text
// engine's measuring surface at the printer's resolution (its size in whole dots, truncated; text
// height + external leading, which the engine gives as none), + 0.1 mm, to 0.1 mm; the line pitch
// plays no part; the base room is the printer's edge. By hand (dots per mm = dpi / 25.4, a tenth of a
// point = 25.4 / 720 mm):
//   10 pt at 600 dpi: 100 x 600 / 720 = 83.33 dots → 83 / 23.622 = 3.5137 + 0.1 = 3.61 → 3.6 (the old
//                     stand-in, the 12 pt pitch, gave 4.3)
//   11 pt at 150 dpi: 110 x 150 / 720 = 22.92 dots → 22 / 5.9055 = 3.7253 + 0.1 = 3.83 → 3.8
//   20 pt at 600 dpi: 200 x 600 / 720 = 166.67 dots → 166 / 23.622 = 7.0273 + 0.1 = 7.13 → 7.1
//   30 pt at 300 dpi: 300 x 300 / 720 = 125.0 dots → 125 / 11.811 = 10.5833 + 0.1 = 10.68 → 10.7
//    9 pt at 360 dpi:  90 x 360 / 720 = 45.0 dots → 45 / 14.173 = 3.175 + 0.1 = 3.275 → 3.3
TEST_F(AbutmentPageFormat, TheLineMetricsAreTheBodyFontMeasuredAtThePrintersResolution) {
    const struct {
        int size;  // tenths of a point
        double pitch;
        int dpi;
        double line;
    } cases[] = {{100, 12.0, 600, 3.6}, {110, 30.0, 150, 3.8}, {200, 6.0, 600, 7.1}, {300, 12.0, 300, 10.7},
                 {90, 12.0, 360, 3.3}};
    paper.top = 4.2;
    paper.bottom = 6.3;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " tenths of a point at " + std::to_string(c.dpi));
        format.m_bodyFont.m_nSize = c.size;
        format.m_dLinePitch = c.pitch;
        const HeaderLineMetrics metrics = abutment::ui::HeaderLineMetricsOf(format, paper, c.dpi);
        EXPECT_NEAR(metrics.lineHeight, c.line, 1e-9) << "the header line is not the body font's measured height";
        EXPECT_DOUBLE_EQ(metrics.baseTop, 4.2);
        EXPECT_DOUBLE_EQ(metrics.baseBottom, 6.3);
    }
    // Told no resolution, the command measures at 600 dpi.
    format.m_bodyFont.m_nSize = 100;
    EXPECT_NEAR(abutment::ui::HeaderLineMetricsOf(format, paper).lineHeight, 3.6, 1e-9);
}

// What the sheet accepts the report prints as entered, and what it refuses the report would widen:
// on A4 with the printer's edges (5 mm at 600 dpi, none as the toolkit prints), the sheet's smallest
// top and bottom margins run through the report's page box unchanged and without its question, and
// 0.1 mm less is widened back to exactly them.
TEST_F(AbutmentPageFormat, TheSmallestMarginsTheSheetAcceptsAreThoseTheReportLeavesAsTheyAre) {
    // The abutment's run: its lines stand a body-font height above the body.
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    const struct {
        const char* what;
        int size;  // body font, tenths of a point
        int dpi;
        double edge;
        int numbering, position;
        const char* header;
        double top, bottom;  // by hand: line + edge + 1 mm where a line is printed, else the edge
    } cases[] = {
        // lines as worked out above: 10 pt at 600 dpi 3.6, at 150 dpi 100 x 150 / 720 = 20.83 → 20
        // dots = 3.3867 + 0.1 → 3.5; 20 pt at 600 dpi 7.1; 11 pt at 600 dpi 110 x 600 / 720 = 91.67 →
        // 91 dots = 3.8523 + 0.1 → 4.0
        {"numbers at the bottom, 10 pt at 600 dpi", 100, 600, 5.0, 1, 4, "", 5.0, 9.6},
        {"a header and numbers on top, 10 pt at 150 dpi", 100, 150, 0.0, 1, 0, "ﾍｯﾀﾞ", 4.5, 0.0},
        {"a header and numbers at the bottom, 20 pt at 600 dpi", 200, 600, 5.0, 1, 5, "ﾍｯﾀﾞ", 13.1, 13.1},
        {"a header on top, 11 pt at 600 dpi", 110, 600, 5.0, 0, 0, "ﾍｯﾀﾞ", 10.0, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paper.top = paper.bottom = paper.left = paper.right = c.edge;
        format.m_bodyFont.m_nSize = c.size;
        format.m_bPageNumbering = c.numbering;
        format.m_nPageNumberPosition = c.position;
        format.SetHeaderFooterText1(c.header);
        PageFormatSheetPresenter opened{kAbutmentPageFormatIds};
        opened.CopyIn(format, paper, "橋台の設計");
        opened.SetHeaderLineMetrics(abutment::ui::HeaderLineMetricsOf(format, paper, c.dpi));
        opened.RecomputeMinimumMargins();
        EXPECT_NEAR(opened.Margins().minTop, c.top, 1e-9);
        EXPECT_NEAR(opened.Margins().minBottom, c.bottom, 1e-9);

        for (const double less : {0.0, 0.1}) {
            SCOPED_TRACE(less);
            CPrintFormInfo entered(format);
            entered.m_dTopMargin = opened.Margins().minTop - less;
            entered.m_dBottomMargin = opened.Margins().minBottom - less;
            // The surface the print run and the export lay their pages out on.
            graphics::PdfSurface surface(nullptr, graphics::PdfPaper{210, 297, c.dpi, c.edge});
            report::ReportPage page;
            page.SetDevicePage(report::DevicePage::ForPaper(210, 297, c.dpi, c.edge));
            const std::size_t shown = messages.Shown().size();
            messages.Script(platform::MessageAnswer::Yes);
            ASSERT_TRUE(page.SetupPrintMetrics(surface, entered, nullptr));
            EXPECT_EQ(messages.Shown().size() > shown, less > 0.0) << "the report's question on a widened margin";
            EXPECT_DOUBLE_EQ(page.Format().m_dTopMargin, opened.Margins().minTop)
                << "the run reserves another header line than the sheet holds the margins to";
            EXPECT_DOUBLE_EQ(page.Format().m_dBottomMargin, opened.Margins().minBottom)
                << "the run reserves another footer line than the sheet holds the margins to";
        }
    }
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

// The whole abutment report of the saved abutments (a direct foundation and one on twelve piles,
// made through the program's own path) holds, chapter by chapter, every section and figure the
// chapter lays out for its foundation: each is looked up by its heading or by the figure it places,
// so that a section a writer leaves out, or a chapter that stops before it, fails here by name.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/earth_press_info.h"
#include "fixtures/saved/saved_abutments.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/chapter_pdf.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace abutment_sections_laid_out_test {
namespace {

using saved_abutments::Fixture;

report_test::PrintedReport PrintFixture(Fixture fixture) {
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(fixture, doc)) << saved_abutments::FixtureName(fixture);
    return report_test::PrintWholeReport(doc);
}

// What one chapter lays out for a fixture: headings (a printed text holding each) and figures (by
// the name the writer gives the figure it places).
struct ChapterLayout {
    int chapter;
    std::vector<std::string> headings;
    std::vector<std::string> figures;
};

void ExpectLaidOut(const report_test::PrintedReport& report, const std::vector<ChapterLayout>& layouts) {
    for (const ChapterLayout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << "chapter " << layout.chapter);
        const auto found = report.chapters.find(layout.chapter);
        ASSERT_NE(found, report.chapters.end()) << "the chapter printed no page";
        for (const std::string& heading : layout.headings)
            EXPECT_TRUE(report.HasText(layout.chapter, heading)) << "section left out: " << heading;
        for (const std::string& figure : layout.figures)
            EXPECT_TRUE(report.HasFigure(layout.chapter, figure)) << "figure left out: " << figure;
    }
}

// The sections both foundations share, chapter by chapter, as the chapters' layouts give them for
// the saved abutment (no surcharge soil, no water, no arbitrary loads, no approach slab or
// fall-prevention device; the parapet's back face checked, the wall's both senses).
std::vector<ChapterLayout> SharedLayouts() {
    return {
        {0,
         {"§1.入力データ", "1-1 .オプション", "1-2 .基礎の形式", "1-3 .躯体の形状", "1-4 .単位重量", "1-5 .水平震度",
          "1-6 .上載土/裏込め土", "1-7 .水位", "1-8 .橋台背面土圧", "1-9 .橋台背面の過載荷重", "1-10 .荷重ケース",
          "1-11 .上部工反力", "1-12 .任意荷重", "1-13 .躯体の構造寸法", "1-13-1 .竪壁中心位置", "1-13-2 .竪壁部の構造寸法",
          "1-13-3 .フーチング部の構造寸法", "1-14 .胸壁の設計", "1-14-1 .オプション", "1-14-2 .材質/許容応力度",
          "1-14-3 .胸壁設計用土圧", "1-14-4 .Ｔ荷重による作用力", "1-15 .竪壁の設計", "1-15-1 .オプション",
          "1-15-2 .材質/許容応力度", "1-15-3 .橋台背面土圧", "1-16 .フーチングの設計(レベル１地震動)",
          "1-16-1 .オプション", "1-16-2 .材質/許容応力度", "数量計算", "概算工費"},
         {"FigWallStruct1.wmf", "FigFootingStruct1.wmf", "FigParapetEpDetail1.wmf", "FigParapetTLoad.wmf"}},
        {1,
         {"§2.設計条件", "2-1 .構造寸法図", "(単位:mm)", "2-2 .単位重量", "2-3 .水平震度",
          "2-4 .安定計算用橋台背面土圧(レベル１地震動)", "2-5 .荷重ケース", "2-6 .上部工反力", "2-7 .胸壁の設計",
          "胸壁設計用土圧", "2-8 .竪壁の設計", "竪壁設計用橋台背面土圧", "2-9 .フーチングの設計"},
         {"構造寸法図", "土圧図", "上部工反力の図(橋軸方向)", "上部工反力の図(直角方向)"}},
        {2,
         {"§3.底版中心作用力", "3-1 .躯体自重による作用力", "3-2 .裏込め土による作用力", "3-3 .橋台背面過載荷重による作用力",
          "3-4 .橋台背面土圧による作用力", "3-5 .上部工反力による作用力", "3-6 .作用力の集計"},
         {"橋台背面土圧による作用力", "土圧強度図"}},
        {3,
         {"§4.胸壁の設計", "4-1 .設計条件", "4-2 .曲げモーメントに対する照査", "4-2-1 .背面側鉄筋の照査",
          "4-3 .せん断力に対する照査", "4-3-1 .背面側鉄筋の照査", "応力計算結果", "作用力の集計"},
         {}},
        {4,
         {"§5.竪壁の設計", "5-1 .設計条件", "5-2 .竪壁基部の作用力", "5-2-1 .上部工反力による作用力",
          "5-2-2 .躯体自重による作用力", "5-2-3 .橋台背面土圧による作用力", "5-2-4 .作用力の集計",
          "5-3 .曲げモーメントに対する照査", "5-4 .せん断力に対する照査"},
         {"構造寸法図", "竪壁基部の曲げモーメント図", "部材断面図", "竪壁基部のせん断力図"}},
        {5,
         {"§6.フーチングの設計(レベル１地震動)", "6-1 .設計条件", "6-2 .曲げモーメントに対する照査",
          "6-2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]", "6-3 .せん断力に対する照査"},
         {"照査断面の平面図", "照査位置図", "照査断面図"}},
        {6, {"§7.フーチングの設計(レベル２地震動)", "7-1 .設計条件"}, {"照査断面の平面図"}},
        {8, {"§9.数量計算"}, {}},
        {9, {"§10.概算工費"}, {}},
    };
}

TEST(AbutmentReportSections, TheDirectAbutmentPrintsEverySectionItsChaptersLayOut) {
    test_support::GlobalsScope globals;
    const report_test::PrintedReport report = PrintFixture(Fixture::StartDirect);
    ASSERT_TRUE(report.printed);
    ExpectLaidOut(report, SharedLayouts());
    ExpectLaidOut(report,
                  {
                      {0, {"1-17 .安定計算", "1-17-1 .オプション", "1-17-2 .許容値", "1-17-3 .地盤データ"}, {}},
                      // The stability block of a direct foundation closes chapter 1.
                      {1, {"2-10 .安定計算", "支持地盤"}, {}},
                      {7,
                       {"§8.安定計算", "8-1 .設計条件", "8-2 .橋軸方向の安定計算", "8-3 .橋軸直角方向の安定計算",
                        "8-4 .安定計算結果一覧表", "1)転倒に対する安定", "2)滑動に対する安定"},
                       {}},
                  });
    // The parapet's bending table is laid out without axial rows, so without σs' (its one face of
    // bars takes no compression there); the wall base's table carries N and with it σs'.
    EXPECT_TRUE(report.HasText(3, "鉄筋引張応力度"));
    EXPECT_FALSE(report.HasText(3, "鉄筋圧縮応力度")) << "the parapet's bending table prints a σs' row";
    EXPECT_TRUE(report.HasText(4, "鉄筋圧縮応力度")) << "the wall base's table lost its σs' row";
    // A direct foundation has no piles anywhere.
    for (int chapter : {0, 1})
        EXPECT_FALSE(report.HasText(chapter, "杭反力データ")) << "chapter " << chapter;
}

TEST(AbutmentReportSections, ThePileAbutmentPrintsEverySectionItsChaptersLayOut) {
    test_support::GlobalsScope globals;
    const report_test::PrintedReport report = PrintFixture(Fixture::StartPiles);
    ASSERT_TRUE(report.printed);
    ExpectLaidOut(report, SharedLayouts());
    ExpectLaidOut(report,
                  {
                      {0,
                       {"1-16-3 .杭配置/杭傾斜角", "1-16-4 .杭反力データ (レベル１地震動時)",
                        "1-17 .フーチングの設計(レベル２地震動)", "1-17-1 .オプション",
                        "1-17-2 .レベル２地震動時に対する照査データ", "1-17-3 .杭反力データ (レベル２地震動時)"},
                       {}},
                      {1,
                       {"杭配置", "※杭傾斜角は杭軸から反時計回りに＋をとります。", "杭反力データ (レベル１地震動時)",
                        "杭反力データ (レベル２地震動時)"},
                       {"杭配置図"}},
                      {6,
                       {"7-2 .曲げモーメントに対する照査", "7-2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]",
                        "7-3 .せん断力に対する照査"},
                       {"照査位置図", "照査断面図"}},
                      // The stability of a direct foundation is no pile foundation's: its conditions alone.
                      {7, {"§8.安定計算", "8-1 .設計条件"}, {}},
                  });
    EXPECT_FALSE(report.HasText(1, "2-10 .安定計算")) << "a pile foundation has no stability block in chapter 1";
    EXPECT_FALSE(report.HasText(7, "橋軸方向の安定計算"));
    // The footing's level-2 data follow its design data without a heading: the case whose
    // arbitrary dead loads the level-2 check takes (case 1, "常時").
    EXPECT_TRUE(report.HasText(1, "任意死荷重を計算する荷重ケース")) << "the level-2 check data left out";
    // Without separate level-2 earth-pressure data there is no level-2 pressure of its own.
    EXPECT_FALSE(report.HasText(1, "(レベル２地震動)"));
}

// The texts of the chapter from the first text holding `heading` up to (not with) the next text
// that holds `next` (to the chapter's end when none): one section's rows.
std::vector<std::string> SectionTexts(const report_test::PrintedReport& report, int chapter, const std::string& heading,
                                      const std::string& next) {
    const std::vector<std::string>& texts = report.chapters.at(chapter).texts;
    auto from = std::find_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.find(heading) != std::string::npos; });
    if (from == texts.end()) return {};
    auto to = std::find_if(from + 1, texts.end(), [&](const std::string& t) { return t.find(next) != std::string::npos; });
    return {from, to};
}

// True when `value` follows a text that is `label` within five texts.
bool RowIn(const std::vector<std::string>& texts, const std::string& label, const std::string& value) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != label) continue;
        for (std::size_t k = i + 1; k < texts.size() && k <= i + 5; ++k)
            if (texts[k] == value) return true;
    }
    return false;
}

// The saved start-side pile abutment with its footing stepped down toward its back (step "起点方向"
// on the start side: the step's face takes earth pressure) and the level-2 earth pressure given its
// own data ("土圧による作用力の取扱" 3), both records as the earth-pressure dialog stores computed
// ones (φ 35°, no cohesion), every calculation run again as the menus run it. Chapter 1 then prints
// the step back's level-1 pressure after the abutment back's, and in the footing block, after the
// level-2 check data with the khcG of both motion types, the abutment back's and the step back's
// level-2 pressures under their plain lines, each with the backfill it was given.
TEST(AbutmentReportSections, TheFootingBlocksLevel2PressuresPrintWithTheirOwnData) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(Fixture::StartPiles, doc));
    abutment::CTarvoACalc& model = doc.GetModel();
    abutment::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepPosition = 0;  // "起点方向": toward the start side's back
    model.SetBodyOption(body);
    model.GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, abutment::calc::kSeparateLevel2EarthPress);
    using abutment::calc::EarthPressMember::Footing;
    for (const int back : {1, 0}) {
        CEarthPressInfo& level2 = abutment::calc::GetEarthPressInfo(model, Footing, back, 0);
        level2.CopyFrom(abutment::calc::GetEarthPressInfo(model, Footing, back, 1));
        level2.m_dPhi = 35.0;
    }
    ASSERT_TRUE(abutment::calc::UsesStepEarthPressure(model, 0));
    std::string why;
    ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
    const report_test::PrintedReport report = report_test::PrintWholeReport(doc);
    ASSERT_TRUE(report.printed);
    EXPECT_TRUE(report.HasText(1, "安定計算用段差背面土圧(レベル１地震動)")) << "section left out: the step back at level 1";
    EXPECT_TRUE(report.HasText(1, "任意死荷重を計算する荷重ケース")) << "section left out: the level-2 check data";
    const std::vector<std::string> khcG = SectionTexts(report, 1, "土圧の計算に用いる設計水平震度", "(レベル２地震動)");
    EXPECT_TRUE(RowIn(khcG, "ﾀｲﾌﾟⅠ地震動", "0.80")) << "khcG of type I is not the 0.8 entered";
    EXPECT_TRUE(RowIn(khcG, "ﾀｲﾌﾟⅡ地震動", "1.20")) << "khcG of type II is not the 1.2 entered";
    for (const char* heading : {"安定計算用橋台背面土圧(レベル２地震動)", "安定計算用段差背面土圧(レベル２地震動)"}) {
        SCOPED_TRACE(heading);
        const std::vector<std::string> section = SectionTexts(report, 1, heading, "土圧(レベル");
        ASSERT_FALSE(section.empty()) << "section left out";
        EXPECT_TRUE(RowIn(section, "φ", "35.00")) << "the level-2 backfill's φ is not the 35° entered";
    }
    // The level-1 records keep their own 30°.
    const std::vector<std::string> level1 = SectionTexts(report, 1, "安定計算用橋台背面土圧(レベル１地震動)", "土圧(レベル");
    EXPECT_TRUE(RowIn(level1, "φ", "30.00")) << "the level-1 backfill's φ is not the 30° entered";
}

// True when `value` is printed within five texts after a text of the chapter that is `label` (a table row: name, symbol, "=", value, unit).
bool RowShows(const report_test::PrintedReport& report, int chapter, const std::string& label,
              const std::string& value) {
    return RowIn(report.chapters.at(chapter).texts, label, value);
}

struct RowCase {
    int chapter;
    const char* label;
    const char* value;
};

// The saved direct abutment given an approach slab (loads from its dimensions) and a rectangular
// fall-prevention device with an entered seismic force, its punching shear from the number of
// devices: chapter 0 prints the seat, the slab's forces and the device with every row the input
// sections lay out, each value the one entered; chapter 1 prints the device's forces under its plain
// heading without the rows that do not apply (no punching shear entered).
TEST(AbutmentReportSections, TheParapetsSeatSlabAndDeviceRowsShowTheirValues) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(Fixture::StartDirect, doc));
    abutment::CParapetInfo& p = doc.GetModel().GetParapetInfo();
    p.m_nApproachSlab = 1;
    p.m_nApproachSlabForces = 0;
    p.m_dHR1 = 0.4;
    p.m_dHR2 = 0.3;
    p.m_dHR3 = 0.2;
    p.m_dBR = 0.35;
    p.m_dLo = 5.0;
    p.m_dL = 3.5;  // 0.7·Lo
    p.m_dW1 = 1.75;
    p.m_dW2 = 9.8;
    p.m_dKh = 0.25;
    p.m_nDevice = 1;
    p.m_nBufferShape = 1;  // rectangle
    p.m_dBufferH = 0.3;
    p.m_dBufferB = 0.45;
    p.m_dLs = 1.2;
    p.m_nDeviceForceMode = 1;  // entered
    p.m_dHF = 900.0;
    p.m_dY = 0.35;
    p.m_nPunchingForceMode = 0;  // from the number of devices
    p.m_nDeviceCount = 3;
    const report_test::PrintedReport report = report_test::PrintWholeReport(doc);
    ASSERT_TRUE(report.printed);
    for (const char* heading : {"受台部の構造寸法", "踏掛版による作用力", "落橋防止構造による作用力"})
        EXPECT_TRUE(report.HasText(0, heading)) << "section left out: " << heading;
    EXPECT_TRUE(report.HasText(1, "落橋防止構造")) << "chapter 1 left the device's forces out";
    EXPECT_TRUE(report.HasFigure(1, "落橋防止構造の図"));
    const RowCase rows[] = {
        // seat dimensions (m)
        {0, "HR1", "0.400"}, {0, "HR2", "0.300"}, {0, "HR3", "0.200"}, {0, "BR", "0.350"},
        // the slab's loads, from its dimensions (SI: loads "%10.2f")
        {0, "踏掛版の長さ", "5.000"}, {0, "支間長(0.7･Ｌoとする)", "3.500"}, {0, "踏掛版の上面舗装の自重", "1.75"},
        {0, "踏掛版の自重", "9.80"}, {0, "踏掛版の水平震度", "0.25"},
        // the device, input form: every row, those that do not apply marked
        {0, "緩衝材の縦幅", "0.300"}, {0, "緩衝材の横幅", "0.450"}, {0, "最外端間の鋼材間隔", "1.200"},
        {0, "落橋防止構造の設計に用いる地震力", "900.0"}, {0, "橋座面からの作用位置", "0.350"},
        {0, "落橋防止構造の設置数", "3"}, {0, "設計押抜きせん断力", "******"},
        // the device in chapter 1
        {1, "緩衝材の縦幅", "0.300"}, {1, "緩衝材の横幅", "0.450"}, {1, "落橋防止構造の設計に用いる地震力", "900.0"},
        {1, "落橋防止構造の設置数", "3"},
    };
    for (const RowCase& row : rows)
        EXPECT_TRUE(RowShows(report, row.chapter, row.label, row.value))
            << "chapter " << row.chapter << ": the row " << row.label << " does not show " << row.value;
    EXPECT_FALSE(report.HasText(1, "設計押抜きせん断力")) << "chapter 1 leaves out the rows that do not apply";
    // With the slab the T-load table marks the loaded lengths it does not use.
    EXPECT_TRUE(RowShows(report, 0, "載荷面の橋軸方向の辺長", "******"));
}

// The numbers among the six texts printed after each text of the chapter that is `label` (a table
// row's symbol, values and units); one list per occurrence.
std::vector<std::vector<std::string>> NumbersAfter(const report_test::PrintedReport& report, int chapter,
                                                   const std::string& label) {
    const auto isNumber = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789.-") == std::string::npos;
    };
    std::vector<std::vector<std::string>> out;
    const std::vector<std::string>& texts = report.chapters.at(chapter).texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != label) continue;
        std::vector<std::string> numbers;
        for (std::size_t k = i + 1; k < texts.size() && k <= i + 6; ++k)
            if (isNumber(texts[k])) numbers.push_back(texts[k]);
        out.push_back(numbers);
    }
    return out;
}

// The parapet's earth-pressure coefficients entered (KA 0.35 ordinary, KEA 0.52 seismic, δ 10° and
// 5°): the input data, the design conditions and the parapet chapter each print the coefficient
// table with the ordinary value under 常時 and the seismic one under 地震時 ("%8.3f" and "%8.2f").
TEST(AbutmentReportSections, TheParapetsEnteredCoefficientsPrintUnderTheirStates) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(Fixture::StartDirect, doc));
    abutment::CParapetInfo& p = doc.GetModel().GetParapetInfo();
    p.m_nEarthPressureMode = 1;  // "土圧係数を入力"
    p.m_dKA = 0.35;
    p.m_dKEA = 0.52;
    p.m_dDelta = 10.0;
    p.m_dDeltaE = 5.0;
    const report_test::PrintedReport report = report_test::PrintWholeReport(doc);
    ASSERT_TRUE(report.printed);
    const std::vector<std::string> ka{"0.350", "0.520"}, delta{"10.00", "5.00"};
    // A row whose first numbers are these, in this order.
    const auto hasRow = [](const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& values) {
        return std::any_of(rows.begin(), rows.end(), [&](const std::vector<std::string>& row) {
            return row.size() >= values.size() && std::equal(values.begin(), values.end(), row.begin());
        });
    };
    for (int chapter : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter);
        const auto kaRows = NumbersAfter(report, chapter, "主働土圧係数");
        const auto deltaRows = NumbersAfter(report, chapter, "壁面摩擦角");
        EXPECT_TRUE(hasRow(kaRows, ka))
            << "no row 主働土圧係数 with KA 0.350 under 常時 and KEA 0.520 under 地震時";
        EXPECT_TRUE(hasRow(deltaRows, delta))
            << "no row 壁面摩擦角 with δ 10.00 under 常時 and 5.00 under 地震時";
    }
}

// The whole report of the saved direct and pile abutments as PDF files to be looked at (pdftoppm
// -png -r 80): only when ZW_REPORT_PDF names a folder.
TEST(AbutmentReportSections, WholeReportsAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    test_support::GlobalsScope globals;
    for (Fixture fixture : {Fixture::StartDirect, Fixture::StartPiles}) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        // The chapters whose calculations the foundation has: the stability a direct foundation's,
        // the footing at level 2 a pile foundation's.
        const std::vector<int> chapters = fixture == Fixture::StartDirect
                                              ? std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9}
                                              : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9};
        const report::ReportPdfResult written =
            report_test::WriteChapterPdf(doc, chapters, folder, saved_abutments::FixtureName(fixture));
        EXPECT_TRUE(written.written) << written.error;
    }
}

// Every text of every chapter, one a line, into <folder>/<fixture>_texts.txt: only when
// ZW_REPORT_TEXTS names a folder (to read a whole report against its layout).
TEST(AbutmentReportSections, TextsWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_TEXTS");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_TEXTS not set";
    test_support::GlobalsScope globals;
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        const report_test::PrintedReport report = PrintFixture(fixture);
        ASSERT_TRUE(report.printed);
        std::ofstream out(std::string(folder) + "/" + saved_abutments::FixtureName(fixture) + "_texts.txt");
        for (const auto& [index, chapter] : report.chapters) {
            out << "=== chapter " << index << " pages " << chapter.pages << "\n";
            for (const std::string& figure : chapter.figures) out << "[figure] " << figure << "\n";
            for (const std::string& past : chapter.pastRightEdge) out << "[past the right edge] " << past << "\n";
            for (const std::string& text : chapter.texts) out << text << "\n";
        }
    }
}

// A load case named at the length the case dialog takes (30 bytes: fifteen full-width characters)
// prints nowhere past the right edge of the page body, in a table or in a caption. Every case of
// both directions is given the long name, so every table and caption that names a case is reached.
TEST(AbutmentReportSections, ALongLoadCaseNameStaysWithinThePageBody) {
    test_support::GlobalsScope globals;
    const std::string longName = "上部工死荷重と活荷重の最大載荷時";
    for (Fixture fixture : {Fixture::StartDirect, Fixture::StartPiles}) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < doc.GetModel().GetCalcCases().GetCalcCaseCount(d); ++k)
                doc.GetModel().GetCalcCases().GetCalcCase(d, k)->m_strName = longName;
        const report_test::PrintedReport report = report_test::PrintWholeReport(doc);
        ASSERT_TRUE(report.printed);
        for (const auto& [index, chapter] : report.chapters) {
            SCOPED_TRACE(testing::Message() << "chapter " << index);
            for (const std::string& past : chapter.pastRightEdge)
                ADD_FAILURE() << "printed past the right edge of the page body: " << past;
        }
    }
}

}  // namespace
}  // namespace abutment_sections_laid_out_test

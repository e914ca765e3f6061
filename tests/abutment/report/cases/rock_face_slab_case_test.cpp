// The realistic abutment with a stepped rock face, arbitrary loads and an approach slab
// (tests/fixtures/cases/abutment_rock_face_loads_slab.zwd: footing stepped 0.5 m at the heel on rock
// of c 200 kN/m², γ 19 kN/m³, n 3.0 ordinary / 2.0 seismic), opened as File > Open opens it, every
// calculation run again as the menus run them, and its report printed: each value of the stepped
// rock face's table checked against what it labels, worked by hand from the page's own rows.
//
// The table's rows: h, β1, β2, q1, q2 (the reaction at the step's two ends), βi (the slip plane),
// qi, Li, H and V (the horizontal share and the reaction on the wedge's top), θ, τ1, τ2; the page
// states τ1 = V·sin βi + H·cos βi. By hand from the printed rows (the stability with the approach
// slab's reaction on the parapet's seat, the passive pressure with its wall friction acting upward,
// limited to balance):
//   常時           V 119.4, H 2.7, βi 43.22°: 119.4 × 0.68475 + 2.7 × 0.72883 = 81.76 + 1.97 = 83.7
//                  (Nv resolved alone along the resultant, V·sin(βi + θ), printed less);
//   地震時 ←左     V 110.4, H 0.0, βi 43.22°: 110.4 × 0.68475 = 75.6;
//   地震時 右→     V 112.3, H 50.0, βi 36.12°: 112.3 × 0.58954 + 50.0 × 0.80776 = 66.21 + 40.39 = 106.6
//                  (V·sin(βi + θ) alone printed 9 % below its own formula).
// qi is the ground reaction where the slip plane meets the underside, h/tan βi beyond the step's
// foot; the reaction runs linearly from q1 to q2 over the step's h/tan β2 while both are compressed:
//   常時           q1 = q2 = 224.5: qi = 224.5;
//   地震時 ←左     qi = 203.7 + (246.7 − 203.7) × tan 9.46° / tan 43.22° = 203.7 + 43.0 × 0.17731 = 211.3
// (it printed 0.5 and 0.7, the wedge's top length).
// The same document prints, for the T-load on the approach slab (1-14-6), the occupied width W
// 2.750 m that the parapet's front face divides T by (4-2-1: R = Rf + T / 1.375); a and b, which no
// calculation with the slab takes, stay "******".

#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/stability/stability_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/report/pages/print_page_manage_root.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace abutment_rock_face_slab_case_test {
namespace {

using Grab = report_test::GrabbedTables;

constexpr double kDegree = 0.017453292519943295;

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    return text;
}

// The case document as File > Open reads it (its own tables, the calculations that follow reading
// installed), every calculation then run again as the menus run them.
class RockFaceSlabCase : public ::testing::Test {
protected:
    RockFaceSlabCase() : surface(graphics::MapMode::Text, 600) {}

    void SetUp() override {
        g_AbutmentProgram = 1;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        std::vector<std::uint8_t> file;
        ASSERT_FALSE(platform::ReadWholeFile(
            test_support::FixtureFolder() / "cases" / "abutment_rock_face_loads_slab.zwd", file));
        document.SetPostLoadCalculations(&postLoad);
        document.SetFootingShearRecheck(&recheck);
        platform::Archive in(file);
        document.Serialize(in);
        std::string why;
        ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }

    // Paginates the stability chapter and prints every page of it into grab.
    void PrintStabilityChapter() {
        auto& chapter = *static_cast<abutment::StabilityChapter*>(report.Chapter(abutment::StabilityChapter::kChapter));
        document.SetOutputMode(abutment::CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        CPrintPageManageRoot& pages = report.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.RemoveAllPages();
        pages.RemoveAllContents();
        pages.m_nChapterCounter = abutment::StabilityChapter::kChapter + 1;
        chapter.SetObserver(&grab);
        ASSERT_TRUE(chapter.Paginate(&surface));
        grab = Grab{};
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            EXPECT_TRUE(chapter.PrintPage(surface, record));
        }
        chapter.SetObserver(nullptr);
    }

    // The printed stepped-face tables (one per case of the step direction, first face): each row's
    // caption to its two value cells.
    struct FaceTable {
        std::vector<std::vector<std::string>> rows;
        // The value cells of the row captioned `caption` (first and second, trimmed).
        std::pair<double, double> Values(const std::string& caption) const {
            for (const auto& row : rows)
                if (!row.empty() && row[0] == caption && row.size() >= 4) {
                    const std::string a = Trimmed(row[2]), b = Trimmed(row[3]);
                    return {std::stod(a), b.empty() ? NAN : std::stod(b)};
                }
            ADD_FAILURE() << "no row " << caption;
            return {NAN, NAN};
        }
        double Value(const std::string& caption) const { return Values(caption).first; }
    };
    std::vector<FaceTable> FaceTables() const {
        std::vector<FaceTable> found;
        for (const Grab::Grid& g : grab.tables) {
            if (g.size() != 14 || g[0].size() < 4 || g[0][1] != "単位") continue;
            found.push_back({g});
        }
        return found;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    abutment::calc::StabilityPostLoad postLoad;
    abutment::calc::FootingShearRecheckRun recheck{
        abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
    graphics::RecordingSurface surface;
    abutment::CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    Grab grab;
};

TEST_F(RockFaceSlabCase, TheRockFacesShearIsTheFormulaItsPagePrints) {
    ASSERT_NO_FATAL_FAILURE(PrintStabilityChapter());
    const std::vector<FaceTable> tables = FaceTables();
    // The step direction's three cases: 常時, 地震時 ←左, 地震時 右→ (hand values in the header).
    ASSERT_EQ(tables.size(), 3u) << "the stepped-face table of every case of the step direction";
    const double handTau1[] = {83.7, 75.6, 106.6};
    for (std::size_t k = 0; k < tables.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "case " << k + 1);
        const FaceTable& t = tables[k];
        const double betaI = t.Value("@RD[β][i]") * kDegree;
        const auto [h, v] = t.Values("Ｈ , Ｖ");
        const auto [tau1, tau2] = t.Values("@RD[τ][1] , @RD[τ][2]");
        // From the printed V, H and βi (βi to 0.01°, V and H to 0.1): within 0.1 of the printed τ1.
        EXPECT_NEAR(tau1, v * std::sin(betaI) + h * std::cos(betaI), 0.1)
            << "τ1 " << tau1 << " is not V·sin βi + H·cos βi of its own rows";
        EXPECT_DOUBLE_EQ(tau1, handTau1[k]) << "τ1 worked by hand";
        EXPECT_NEAR(t.Value("@RD[τ][1] + @RD[τ][2]"), tau1 + tau2, 0.1 + 1e-9) << "the sum row is not τ1 + τ2";
        // τa = c·Li/n with c 200 and n 3.0 (ordinary) or 2.0 (seismic).
        const double n = k == 0 ? 3.0 : 2.0;
        EXPECT_NEAR(t.Value("@RD[τ][a]"), 200.0 * t.Value("@RD[Ｌ][i]") / n, 0.05 + 1e-9);
    }
}

TEST_F(RockFaceSlabCase, TheRowQiPrintsTheReactionWhereTheSlipPlaneMeetsTheUnderside) {
    ASSERT_NO_FATAL_FAILURE(PrintStabilityChapter());
    const std::vector<FaceTable> tables = FaceTables();
    ASSERT_EQ(tables.size(), 3u);
    const double handQi[] = {224.5, 211.3};
    // The two cases whose reaction is compressed over the whole step (q2 > 0): linear from q1 to q2.
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "case " << k + 1);
        const FaceTable& t = tables[k];
        const auto [q1, q2] = t.Values("@RD[ｑ][1] , @RD[ｑ][2]");
        const auto [beta1, beta2] = t.Values("@RD[β][1] , @RD[β][2]");
        const double betaI = t.Value("@RD[β][i]");
        ASSERT_GT(q2, 0.0);
        const double qi = t.Value("@RD[ｑ][i]");
        EXPECT_NEAR(qi, q1 + (q2 - q1) * std::tan(beta2 * kDegree) / std::tan(betaI * kDegree), 0.15)
            << "qi " << qi << " kN/m² is not the reaction where the plane βi meets the underside (q1 " << q1
            << ", q2 " << q2 << ")";
        EXPECT_DOUBLE_EQ(qi, handQi[k]) << "qi worked by hand";
        // V is the reaction over the wedge's top, from the step's foot to that point.
        const double top = 0.5 / std::tan(betaI * kDegree);
        EXPECT_NEAR(t.Values("Ｈ , Ｖ").second, (q1 + qi) / 2.0 * top, 0.2) << "V is not Σqi over the wedge's top";
        (void)beta1;
    }
    // Beyond the compressed zone (the seismic push toward the step: q2 0.0) qi still lies between.
    const FaceTable& pushed = tables[2];
    const auto [q1, q2] = pushed.Values("@RD[ｑ][1] , @RD[ｑ][2]");
    const double qi = pushed.Value("@RD[ｑ][i]");
    EXPECT_GT(qi, q2) << "qi is a reaction of the step, not a length";
    EXPECT_LT(qi, q1);
}

// True when `value` is printed within five texts after a text of the chapter that is `label` (a
// table row: name, symbol, "=", value, unit).
bool RowShows(const report_test::PrintedReport& printed, int chapter, const std::string& label,
              const std::string& value) {
    const std::vector<std::string>& texts = printed.chapters.at(chapter).texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != label) continue;
        for (std::size_t k = i + 1; k < texts.size() && k <= i + 5; ++k)
            if (Trimmed(texts[k]) == value) return true;
    }
    return false;
}

TEST_F(RockFaceSlabCase, TheTLoadOnTheSlabPrintsTheWidthItsSeatTakes) {
    const report_test::PrintedReport printed = report_test::PrintWholeReport(document);
    ASSERT_TRUE(printed.printed);
    EXPECT_TRUE(RowShows(printed, 0, "Ｔ荷重１組の占有幅", "2.750"))
        << "W prints stars where the approach slab's seat takes R = Rf + T/(W/2)";
    EXPECT_TRUE(RowShows(printed, 0, "載荷面の橋軸方向の辺長", "******")) << "a is not taken with the slab";
    EXPECT_TRUE(RowShows(printed, 0, "載荷面の橋軸直角方向の辺長", "******")) << "b is not taken with the slab";
    // The front face's write-up divides by the W/2 of that printed W: 2.750 / 2.
    EXPECT_TRUE(printed.HasText(3, "Ｔ / 1.375")) << "the parapet's front face does not divide T by W/2 = 1.375";
}

}  // namespace
}  // namespace abutment_rock_face_slab_case_test

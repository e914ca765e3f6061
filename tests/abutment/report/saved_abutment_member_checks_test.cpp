// The wall and the parapet of the saved abutments (fixtures/saved/saved_abutments.h: 逆T式橋台, wall
// 8.5 m over a 1.5 m footing, 11.0 m wide, 1.7 m thick with D29 at 125 mm on both faces, do 100;
// parapet 2.0 × 0.5 m with D19 at 125 mm; σck 24, SD345; reactions VD 3000, VL 800, seismic H 600;
// kh 0.2), checked as the menus check them: the wall base's seismic forces acting together, its
// stresses and the parapet's minimum rebar against values worked by hand, and each value the report
// prints or the result window shows equal to the stored result it labels.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "abutment/report/chapters/parapet/parapet_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/report/chapters/wall/wall_result_tables.h"
#include "abutment/report/tables/data_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/ui/results/asmin_result_table.h"
#include "common/ui/results/moment_result_table.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/min_rebar_coefficient.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/abutment/report/support/hand_stresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace saved_abutment_member_checks_test {
namespace {

using saved_abutments::Fixture;

using Grab = report_test::GrabbedTables;

std::string Fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

class SavedAbutmentMembers : public ::testing::Test {
protected:
    SavedAbutmentMembers() : surface(graphics::MapMode::Text, 600) {}

    bool Open(Fixture fixture) {
        if (!saved_abutments::Open(fixture, document)) return false;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        return true;
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }

    // Paginates chapter `index` and prints every page of it into grab.
    void PrintChapter(int index, const std::function<void(report::TableObserver*)>& observe) {
        document.SetOutputMode(abutment::CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = index + 1;
        observe(&grab);
        ASSERT_TRUE(report.Chapter(index)->Paginate(&surface));
        CPrintPageManageRoot& pages = report.Context().Pages();
        grab = Grab{};
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            EXPECT_TRUE(report.Chapter(index)->PrintPage(surface, record));
        }
        observe(nullptr);
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    abutment::CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    Grab grab;
};

using report_test::DoublyReinforced;
using report_test::HandStresses;

const CForceTableElement* Element(const abutment::CAbutTWallInfo& wall, std::size_t c, int kind) {
    const auto* table = dynamic_cast<const CForceTableRoot*>(wall.GetMomentRoot(0)->GetResult(static_cast<std::ptrdiff_t>(c), 0));
    return table != nullptr ? table->FindElement(kind) : nullptr;
}

// The seismic wall base of the start-side abutment and of its mirror: in the sense whose bridge
// force pushes toward the front the wall's inertia pushes with it, as in the stability, and the
// wall base takes, per metre of the 11.0 m wall,
//   M = (3900.0 + 2340.0 + 8342.6)/11 = 1325.69 → 1325.7 kN·m/m  (was 900.2 with the inertia against)
//   the other sense (8342.6 − 3900.0 − 2340.0)/11 = 191.15 → 191.1,
// with N = 568.0 kN/m (the 3000 kN reaction and the wall's weight) and D29 at 125 mm on both faces
// (8 × 642.4 = 5139.2 mm², do 100) on the 1700 × 1000 section:
//   σc 3.856 and σs 125.349 N/mm² (DoublyReinforced; was 2.647 and 70.607).
// As stored, and as every calculation run again on the saved file gives it (so that a sign turned
// in the code fails here too, not only as a changed byte of the file).
TEST_F(SavedAbutmentMembers, TheSeismicWallBaseTakesEveryForceTowardTheFrontTogether) {
    for (const Fixture fixture : {Fixture::StartDirect, Fixture::EndDirect})
    for (const bool recalculated : {false, true}) {
        SCOPED_TRACE(testing::Message() << saved_abutments::FixtureName(fixture)
                                        << (recalculated ? ", recalculated" : ", as stored"));
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        if (recalculated) {
            std::string why;
            ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
        }
        const abutment::CAbutTWallInfo& wall = doc.GetModel().GetWallInfo();
        ASSERT_GE(wall.GetSectionCount(), 1u);
        ASSERT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 3u);
        int together = 0;
        for (std::size_t c = 1; c < 3; ++c) {
            const CForceTableElement* bridge = Element(wall, c, ForceKind::SuperstructureReaction);
            const CForceTableElement* body = Element(wall, c, ForceKind::Body);
            const CForceTableElement* earth = Element(wall, c, ForceKind::AbutmentEarthPressure);
            ASSERT_NE(bridge, nullptr);
            ASSERT_NE(body, nullptr);
            ASSERT_NE(earth, nullptr);
            EXPECT_NEAR(std::fabs(bridge->m_dH), 600.0, 1e-9);
            EXPECT_NEAR(std::fabs(body->m_dMy), 2340.0, 1e-9);
            const char* against = " (one of their signs is flipped)";
            EXPECT_GT(bridge->m_dH * body->m_dH, 0.0)
                << "the wall's inertia and the bridge force push against each other in case " << c << against;
            EXPECT_GT(bridge->m_dMy * body->m_dMy, 0.0)
                << "the wall's inertia and the bridge force push against each other in case " << c << against;
            EXPECT_NEAR(earth->m_dMy, 8342.6, 1e-9);
            const auto* result = wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c));
            ASSERT_NE(result, nullptr);
            const bool front = bridge->m_dH > 0.0;
            together += front ? 1 : 0;
            EXPECT_NEAR(result->GetMoment(), front ? 1325.7 : 191.1, 1e-9)
                << (front ? "every force toward the front summed" : "the bridge force and the inertia against the earth pressure");
            EXPECT_NEAR(result->m_dAxialForce, 568.0, 1e-9);
            if (front) {
                const HandStresses hand = DoublyReinforced(1325.7e6, 568.0e3, 1000.0, 1700.0, 5139.2, 5139.2, 100.0, 100.0);
                EXPECT_NEAR(result->m_dSigmaC, hand.sigmaC, 0.002) << "x " << hand.x;
                EXPECT_NEAR(result->m_dSigmaS, hand.sigmaS, 0.01) << "x " << hand.x;
                EXPECT_NEAR(hand.sigmaC, 3.856, 0.001);
                EXPECT_NEAR(hand.sigmaS, 125.349, 0.001);
            }
        }
        EXPECT_EQ(together, 1) << "one seismic sense pushes every force toward the front";
    }
}

// The wall base table of the report prints, for each case, the stored result it labels.
TEST_F(SavedAbutmentMembers, TheWallBaseTablePrintsTheStoredResults) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    auto& chapter = *static_cast<abutment::WallChapter*>(report.Chapter(4));
    PrintChapter(4, [&](report::TableObserver* o) { chapter.SetObserver(o); });
    const Grab::Grid* base = nullptr;
    for (const Grab::Grid& g : grab.tables)
        for (const auto& row : g)
            if (row.size() > 1 && row[1] == "曲げﾓｰﾒﾝﾄ" && base == nullptr) base = &g;
    ASSERT_NE(base, nullptr);
    const auto rowOf = [&](const std::string& caption) -> const std::vector<std::string>* {
        for (const auto& row : *base)
            if (row.size() > 1 && row[1] == caption) return &row;
        return nullptr;
    };
    const abutment::CAbutTWallInfo& wall = Model().GetWallInfo();
    struct Row {
        const char* caption;
        const char* format;
        double (*value)(const CRcStressAnswerInfo&);
    };
    const Row rows[] = {
        {"曲げﾓｰﾒﾝﾄ", "%.1f", [](const CRcStressAnswerInfo& r) { return r.GetMoment(); }},
        {"軸力", "%.1f", [](const CRcStressAnswerInfo& r) { return r.m_dAxialForce; }},
        {"ｺﾝｸﾘｰﾄ圧縮応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaC; }},
        {"鉄筋引張応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaS; }},
        {"ｺﾝｸﾘｰﾄ許容圧縮応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaCa; }},
        {"鉄筋許容引張応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaSa; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        const std::vector<std::string>* printed = rowOf(row.caption);
        ASSERT_NE(printed, nullptr);
        ASSERT_EQ(printed->size(), 7u);
        for (std::size_t c = 0; c < 3; ++c) {
            const auto* result = wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ((*printed)[4 + c], Fixed(row.format, row.value(*result))) << "case " << c;
        }
    }
    // The governing case prints the hand-worked moment.
    EXPECT_EQ((*rowOf("曲げﾓｰﾒﾝﾄ"))[6], "1325.7");
}

// The rest of the wall base table (x, σs', σsa', the verdict and the column member's minimum-rebar
// rows) as printed is the stored result it labels, and the result window's stress page (as the wall's
// result sheet fills it: the axial force shown) shows the same text as the print, case by case.
// By hand for the governing case: the 作用力の集計 sums every force toward the front,
// ΣM = 3900.0 + 2340.0 + 8342.6 = 14582.6 kN·m, and 14582.6/11.0 = 1325.7 kN·m/m is the base moment;
// ΣAs = 16 × 642.4 = 10278.4 mm² (D29 at 125 mm on both faces of the 1.0 m strip).
TEST_F(SavedAbutmentMembers, EveryRowOfTheWallBaseTableIsTheStoredResultInPrintAndWindow) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    auto& chapter = *static_cast<abutment::WallChapter*>(report.Chapter(4));
    PrintChapter(4, [&](report::TableObserver* o) { chapter.SetObserver(o); });
    const Grab::Grid* stress = nullptr;
    const Grab::Grid* minimum = nullptr;
    std::vector<const Grab::Grid*> sums;
    for (const Grab::Grid& g : grab.tables)
        for (const auto& row : g) {
            if (row.size() > 1 && row[1] == "中立軸位置" && stress == nullptr) stress = &g;
            if (row.size() > 1 && row[1] == "全鉄筋量" && minimum == nullptr) minimum = &g;
            if (!row.empty() && row[0] == "上部工反力") sums.push_back(&g);
        }
    ASSERT_NE(stress, nullptr);
    ASSERT_NE(minimum, nullptr);
    const auto rowOf = [](const Grab::Grid& grid, const std::string& caption) -> std::vector<std::string> {
        for (const auto& row : grid)
            if (row.size() > 1 && row[1].rfind(caption, 0) == 0) return row;
        return {};
    };
    const abutment::CAbutTWallInfo& wall = Model().GetWallInfo();
    ASSERT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 3u);

    // The stress rows not covered by TheWallBaseTablePrintsTheStoredResults.
    struct StressRow {
        const char* caption;
        const char* format;
        double (*value)(const CRcStressAnswerInfo&);
    };
    const StressRow stressRows[] = {
        {"中立軸位置", "%.2f", [](const CRcStressAnswerInfo& r) { return r.m_dX; }},
        {"鉄筋圧縮応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaSC; }},
        {"鉄筋許容圧縮応力度", "%.3f", [](const CRcStressAnswerInfo& r) { return r.m_dSigmaSaC; }},
    };
    for (const StressRow& row : stressRows) {
        SCOPED_TRACE(row.caption);
        const std::vector<std::string> printed = rowOf(*stress, row.caption);
        ASSERT_EQ(printed.size(), 7u);
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(printed[4 + c], Fixed(row.format, row.value(*wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c)))))
                << "case " << c;
    }
    const std::vector<std::string> verdicts = rowOf(*stress, "判定");
    ASSERT_EQ(verdicts.size(), 7u);
    for (std::size_t c = 0; c < 3; ++c) {
        const auto* result = wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c));
        EXPECT_EQ(verdicts[4 + c], result->m_nJudgement != 0 ? "OK" : "OUT") << "case " << c;
    }

    // The column member's minimum rebar, from the record the column block reads.
    struct MinRow {
        const char* caption;
        double (*value)(const CRcNeedAs&);
    };
    const MinRow minRows[] = {
        {"全鉄筋量", [](const CRcNeedAs& r) { return r.m_dAsProvided; }},
        {"0.008･Ａ'", [](const CRcNeedAs& r) { return r.m_dAsMin; }},
        {"500@RU[mm][2]/m以上の鉄筋断面積", [](const CRcNeedAs& r) { return r.m_dAsMinLast; }},
    };
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        auto* result = const_cast<CRcStressAnswerInfo*>(
            static_cast<const CRcStressAnswerInfo*>(wall.GetMomentResult(0, static_cast<std::ptrdiff_t>(c))));
        const CRcNeedAs* record = result->GetNeedAs(0);
        ASSERT_NE(record, nullptr);
        for (const MinRow& row : minRows) {
            const std::vector<std::string> printed = rowOf(*minimum, row.caption);
            ASSERT_EQ(printed.size(), 7u) << row.caption;
            EXPECT_EQ(printed[4 + c], Fixed("%.1f", row.value(*record))) << row.caption;
        }
        EXPECT_EQ(rowOf(*minimum, "全鉄筋量")[4 + c], "10278.4");
        EXPECT_EQ(rowOf(*minimum, "判定:")[4 + c], record->m_nSatisfied != 0 ? "OK" : "OUT");
    }

    // The forces summed for each case print the stored elements, and their ΣMy over the wall's width
    // is the base moment the stress table prints.
    ASSERT_EQ(sums.size(), 3u);
    const struct {
        const char* caption;
        int kind;
    } elements[] = {{"上部工反力", ForceKind::SuperstructureReaction},
                    {"躯体", ForceKind::Body},
                    {"橋台背面土圧", ForceKind::AbutmentEarthPressure}};
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const Grab::Grid& grid = *sums[c];
        for (const auto& element : elements) {
            const CForceTableElement* stored = Element(wall, c, element.kind);
            ASSERT_NE(stored, nullptr) << element.caption;
            for (const auto& row : grid) {
                if (row.empty() || row[0] != element.caption) continue;
                ASSERT_EQ(row.size(), 5u);
                // + 0.0: the ordinary case's bridge H is stored as −0.0, which prints as 0.0.
                if (row[2] != "-") EXPECT_EQ(row[2], Fixed("%.1f", stored->m_dH + 0.0)) << element.caption << " H";
                if (row[4] != "-") EXPECT_EQ(row[4], Fixed("%.1f", stored->m_dMy + 0.0)) << element.caption << " My";
            }
        }
        const auto total = std::find_if(grid.begin(), grid.end(), [](const auto& row) { return !row.empty() && row[0] == "合　計"; });
        ASSERT_NE(total, grid.end());
        const double sumMy = std::stod((*total)[4]);
        EXPECT_EQ(Fixed("%.1f", sumMy / 11.0), rowOf(*stress, "曲げﾓｰﾒﾝﾄ")[4 + c])
            << "the base moment is not the printed sum over the wall's width";
    }
    EXPECT_EQ((*std::find_if(sums[2]->begin(), sums[2]->end(), [](const auto& row) { return row[0] == "合　計"; }))[4],
              "14582.6");

    // The window, as the wall's result sheet fills its stress page.
    results::MomentResultInputs inputs;
    const std::vector<std::string> names{"常時", "地震時", "地震時"};
    inputs.m_nDirection = 1;
    inputs.m_pResultRoot = wall.GetMomentRoot(0);
    inputs.m_pCaseNames = &names;
    inputs.m_nAxialForce = 1;
    inputs.m_nLeastColumns = 7;
    const results::ResultTable window = results::BuildMomentResultTable(inputs, 1);
    const struct {
        int row;
        const char* caption;
    } shown[] = {{results::kMomentRowM, "曲げﾓｰﾒﾝﾄ"},
                 {results::kMomentRowN, "軸力"},
                 {results::kMomentRowSigmaC, "ｺﾝｸﾘｰﾄ圧縮応力度"},
                 {results::kMomentRowSigmaS, "鉄筋引張応力度"},
                 {results::kMomentRowSigmaSC, "鉄筋圧縮応力度"},
                 {results::kMomentRowSigmaCa, "ｺﾝｸﾘｰﾄ許容圧縮応力度"},
                 {results::kMomentRowSigmaSa, "鉄筋許容引張応力度"},
                 {results::kMomentRowSigmaSaC, "鉄筋許容圧縮応力度"},
                 {results::kMomentRowJudgement, "判定"}};
    for (const auto& row : shown) {
        SCOPED_TRACE(row.caption);
        const std::vector<std::string> printed = rowOf(*stress, row.caption);
        ASSERT_EQ(printed.size(), 7u);
        for (int c = 0; c < 3; ++c) {
            std::string text = window.Text(row.row, 3 + c);
            text.erase(0, text.find_first_not_of(' '));
            EXPECT_EQ(text, printed[4 + static_cast<std::size_t>(c)]) << "case " << c << ": the window and the print differ";
        }
    }
}

// The parapet's back face (M 81.1 kN·m/m: T-load 73.4 and earth pressure 7.7) on the 500 × 1000
// section with D19 at 125 mm (8 × 286.5 = 2292.0 mm², d 400), σck 24, SD345, checked for its minimum
// rebar as the footing is:
//   σbt = 0.23·σck^(2/3) = 0.23·24^(2/3) = 1.9137 → 1.914 N/mm²
//   Mc = σbt·b·h²/6 = 1.9137·1000·500²/6 = 79.74e6 N·mm → 79.7 kN·m   (was 0)
//   Mu: a = As·σsy/(0.85·σck·b) = 2292·345/(0.85·24·1000) = 38.76 mm,
//       Mu = As·σsy·(d − a/2) = 790740·(400 − 19.38) = 300.97e6 → 301.0 kN·m   (was 0)
//   Mu ≥ Mc: the minimum rebar holds, and the face's verdict stays OK.
TEST_F(SavedAbutmentMembers, TheParapetsMinimumRebarIsComputedAndPrintedAsStored) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    const abutment::CParapetInfo& parapet = Model().GetParapetInfo();
    const auto& root = parapet.GetMomentRoot(1);
    ASSERT_EQ(root.GetResultCount(), 1u);
    const auto* result = dynamic_cast<const CRcBeamMomentResult*>(root.GetResult(0, 1));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->IsCalculated(), 1);
    EXPECT_NEAR(result->GetMoment(), 81.1, 1e-9);
    const CRcNeedAs& record = result->m_needAs;
    EXPECT_NEAR(record.m_dMc, 79.7, 0.051) << "the cracking moment was never computed";
    EXPECT_NEAR(record.m_dMu, 301.0, 0.051) << "the ultimate moment was never computed";
    EXPECT_NEAR(record.m_dAsTension, 2292.0, 0.05);
    EXPECT_GT(result->m_dSigmaSaC, 0.0) << "σsa' was never stored";
    EXPECT_EQ(result->m_nMinRebarOk, 1);
    EXPECT_EQ(result->m_nJudgement, 1);

    // The result window (胸壁の照査結果 > 背面側 詳細表示) shows, with the inputs its sheet gives,
    // the stored σsa' and the print's verdict: σs' −50.770 within σsa'.
    results::MomentResultInputs inputs;
    const std::vector<std::string> names{"常時"};
    inputs.m_pResultRoot = &root;
    inputs.m_pCaseNames = &names;
    const results::ResultTable window = results::BuildMomentResultTable(inputs, 1);
    const int column = 3;  // the first result's column
    EXPECT_EQ(Fixed("%10.3f", std::stod(window.Text(results::kMomentRowSigmaSaC, column))),
              Fixed("%10.3f", result->m_dSigmaSaC));
    EXPECT_EQ(window.Text(results::kMomentRowJudgement, column), result->m_nJudgement != 0 ? "OK" : "OUT")
        << "the window's verdict differs from the stored one the report prints";

    // The bending table of the back face prints what is stored.
    auto& chapter = *dynamic_cast<abutment::ParapetChapter*>(report.Chapter(3));
    PrintChapter(3, [&](report::TableObserver* o) {
        chapter.Sections().SetObserver(o);
        chapter.Sections().BendingTables().SetObserver(o);
    });
    std::vector<std::string> printedMc, printedMu, printedSigmaSaC;
    for (const Grab::Grid& g : grab.tables)
        for (const auto& row : g) {
            for (std::size_t k = 0; k + 1 < row.size(); ++k) {
                if (row[k] == "@RD[Ｍ][c]" || row[k] == "@RD[M][c]") printedMc.push_back(row.back());
                if (row[k] == "@RD[Ｍ][u]" || row[k] == "@RD[M][u]") printedMu.push_back(row.back());
                if (row[k] == "@RD[σ][sa]'") printedSigmaSaC.push_back(row.back());
            }
        }
    ASSERT_FALSE(printedMc.empty()) << "no Mc row printed";
    ASSERT_FALSE(printedMu.empty()) << "no Mu row printed";
    EXPECT_EQ(printedMc.back(), Fixed("%.1f", record.m_dMc));
    EXPECT_EQ(printedMu.back(), Fixed("%.1f", record.m_dMu));
}

// Every row of the parapet back face's bending table, as printed and as the result window
// (胸壁の照査結果 > 背面側 詳細表示) shows it, is the stored result it labels, and the two agree. The
// values a reader checks by hand: M = 73.4 + 7.7 = 81.1 kN·m/m; singly reinforced, b 1000, d 400,
// As 2292.0, n 15: np = 15·2292/(1000·400) = 0.08595, k = −np + √(np² + 2np) = 0.33748, x = 134.99 mm,
// j = 1 − k/3 = 0.88751, σs = M/(As·j·d) = 81.1e6/(2292·0.88751·400) = 99.67, σc = 2·M/(b·x·j·d)
// = 2·81.1e6/(1000·134.99·355.0) = 3.385 N/mm²; 1.7·Md = 137.9; As5 = 500 mm²/m.
TEST_F(SavedAbutmentMembers, EveryRowOfTheParapetsBendingTableIsTheStoredResultInPrintAndWindow) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    const abutment::CParapetInfo& parapet = Model().GetParapetInfo();
    const auto& root = parapet.GetMomentRoot(1);
    ASSERT_EQ(root.GetResultCount(), 1u);
    const auto* result = dynamic_cast<const CRcBeamMomentResult*>(root.GetResult(0, 1));
    ASSERT_NE(result, nullptr);
    const CRcNeedAs& record = result->m_needAs;
    const char* verdict = result->m_nJudgement != 0 ? "OK" : "OUT";

    auto& chapter = *dynamic_cast<abutment::ParapetChapter*>(report.Chapter(3));
    PrintChapter(3, [&](report::TableObserver* o) {
        chapter.Sections().SetObserver(o);
        chapter.Sections().BendingTables().SetObserver(o);
    });
    const Grab::Grid* table = nullptr;
    for (const Grab::Grid& g : grab.tables)
        for (const auto& row : g)
            if (table == nullptr && row.size() > 2 && row[1] == "中立軸位置") table = &g;
    ASSERT_NE(table, nullptr) << "no bending table printed";
    const auto printed = [&](const std::string& caption) -> std::string {
        for (const auto& row : *table)
            if (row.size() > 1 && row[1].rfind(caption, 0) == 0) return row.back();
        return "(no row " + caption + ")";
    };

    struct Row {
        const char* caption;
        std::string stored;  // the stored value in the print's format
        const char* hand;    // worked by hand above; null where it restates an input
    };
    const Row rows[] = {
        {"曲げﾓｰﾒﾝﾄ", Fixed("%.1f", result->GetMoment()), "81.1"},
        {"中立軸位置", Fixed("%.2f", result->m_dX), "134.99"},
        {"ｺﾝｸﾘｰﾄ圧縮応力度", Fixed("%.3f", result->m_dSigmaC), "3.385"},
        {"鉄筋引張応力度", Fixed("%.3f", result->m_dSigmaS), "99.672"},
        {"ｺﾝｸﾘｰﾄ許容圧縮応力度", Fixed("%.3f", result->m_dSigmaCa), "8.000"},
        {"鉄筋許容引張応力度", Fixed("%.3f", result->m_dSigmaSa), "180.000"},
        {"判定", verdict, "OK"},
        {"引張鉄筋量", Fixed("%.1f", record.m_dAsTension), "2292.0"},
        {"設計曲げﾓｰﾒﾝﾄ", Fixed("%.1f", std::fabs(result->GetMoment())), "81.1"},
        {"ｺﾝｸﾘｰﾄの曲げ引張強度", Fixed("%.3f", record.m_dSigmaCaN), "1.914"},
        {"ひびわれﾓｰﾒﾝﾄ", Fixed("%.1f", record.m_dMc), "79.7"},
        {"1.7設計曲げﾓｰﾒﾝﾄ", Fixed("%.1f", 1.7 * std::fabs(result->GetMoment())), "137.9"},
        {"終局曲げﾓｰﾒﾝﾄ", Fixed("%.1f", record.m_dMu), "301.0"},
        {"500@RU[mm][2]/m以上の鉄筋断面積", Fixed("%.1f", record.m_dAsMinLast), "500.0"},
        {"判定:", result->m_nMinRebarOk != 0 ? "OK" : "OUT", "OK"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(printed(row.caption), row.stored) << "the print differs from the stored result it labels";
        if (row.hand != nullptr) EXPECT_EQ(row.stored, row.hand) << "the stored result differs from the hand value";
    }

    // The window's stress page: the same stored values, and the same text as the print.
    results::MomentResultInputs inputs;
    const std::vector<std::string> names{"常時"};
    inputs.m_pResultRoot = &root;
    inputs.m_pCaseNames = &names;
    const results::ResultTable window = results::BuildMomentResultTable(inputs, 1);
    const int column = 3;
    const auto shown = [&](int row) {
        std::string text = window.Text(row, column);
        text.erase(0, text.find_first_not_of(' '));
        return text;
    };
    struct Shown {
        int row;
        const char* caption;  // the printed row it must agree with; null: the print has none
        std::string stored;
    };
    const Shown shownRows[] = {
        {results::kMomentRowM, "曲げﾓｰﾒﾝﾄ", Fixed("%.1f", result->GetMoment())},
        {results::kMomentRowX, nullptr, Fixed("%.1f", result->m_dX)},
        {results::kMomentRowSigmaC, "ｺﾝｸﾘｰﾄ圧縮応力度", Fixed("%.3f", result->m_dSigmaC)},
        {results::kMomentRowSigmaS, "鉄筋引張応力度", Fixed("%.3f", result->m_dSigmaS)},
        {results::kMomentRowSigmaSC, nullptr, Fixed("%.3f", result->m_dSigmaSC)},
        {results::kMomentRowSigmaCa, "ｺﾝｸﾘｰﾄ許容圧縮応力度", Fixed("%.3f", result->m_dSigmaCa)},
        {results::kMomentRowSigmaSa, "鉄筋許容引張応力度", Fixed("%.3f", result->m_dSigmaSa)},
        {results::kMomentRowSigmaSaC, nullptr, Fixed("%.3f", result->m_dSigmaSaC)},
        {results::kMomentRowJudgement, "判定", verdict},
    };
    for (const Shown& row : shownRows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(shown(row.row), row.stored) << "the window differs from the stored result it labels";
        if (row.caption != nullptr) EXPECT_EQ(shown(row.row), printed(row.caption)) << "the window and the print differ";
    }

    // The window's minimum-rebar page (its inputs as the parapet's bending sheet gives them): each
    // row the print also has shows the print's text, and the verdict is the print's.
    results::AsminResultInputs asmin;
    asmin.m_pResultRoot = &root;
    asmin.m_pMember = &parapet.m_member;
    asmin.m_pCaseNames = &names;
    const results::ResultTable minimum = results::BuildAsminResultTable(asmin, 1, 4);
    int compared = 0;
    for (int r = 0; r < minimum.Rows(); ++r) {
        const std::string caption = minimum.Text(r, 0) + minimum.Text(r, 1);
        std::string text = minimum.Text(r, minimum.FixedCols());
        text.erase(0, text.find_first_not_of(' '));
        // The window's item name, then the print's.
        const std::pair<const char*, const char*> items[] = {
            {"引張鉄筋量", "引張鉄筋量"},
            {"設計曲げﾓｰﾒﾝﾄMd", "設計曲げﾓｰﾒﾝﾄ"},
            {"ｺﾝｸﾘｰﾄの曲げ引張強度", "ｺﾝｸﾘｰﾄの曲げ引張強度"},
            {"ｺﾝｸﾘｰﾄ部材の断面積", "ｺﾝｸﾘｰﾄ部材の断面積"},
            {"ｺﾝｸﾘｰﾄ部材の断面係数", "ｺﾝｸﾘｰﾄ部材の断面係数"},
            {"ひびわれﾓｰﾒﾝﾄ", "ひびわれﾓｰﾒﾝﾄ"},
            {"1.7･設計曲げﾓｰﾒﾝﾄ", "1.7設計曲げﾓｰﾒﾝﾄ"},
            {"終局曲げﾓｰﾒﾝﾄ", "終局曲げﾓｰﾒﾝﾄ"},
            {"As5", "500@RU[mm][2]/m以上の鉄筋断面積"},
        };
        for (const auto& [window, print] : items) {
            if (caption.find(window) == std::string::npos) continue;
            EXPECT_EQ(text, printed(print)) << window << ": the window and the print differ";
            ++compared;
        }
        if (caption.find("判定") != std::string::npos) {
            EXPECT_EQ(text, printed("判定:")) << "the window's minimum-rebar verdict differs from the print's";
            ++compared;
        }
    }
    EXPECT_EQ(compared, 10) << "the window's minimum-rebar page lacks rows the print has";
}

// The parapet's earth-pressure coefficients as its design conditions print them (computed from
// its own record: φ 30°, sand and gravel, kH 0.2, the newest edition):
//   常時 KA by Coulomb with δ = φ/3 = 10°: cos²30/(cos10·(1 + √(sin40·sin30/cos10))²) = 0.308
//   地震時 KEA = a0 + a1·kH = 0.21 + 0.90·0.2 = 0.390   (was printed 0.000: never computed)
TEST_F(SavedAbutmentMembers, TheParapetsDesignConditionsPrintBothComputedCoefficients) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    const CEarthPressInfo& record = Model().GetParapetInfo().m_earthPressure;
    EXPECT_DOUBLE_EQ(record.GetCoefficient(CEarthPressInfo::KindOf(0, 0), 0), 0.308);
    EXPECT_DOUBLE_EQ(record.GetCoefficient(CEarthPressInfo::KindOf(0, 1), 0), 0.390)
        << "the parapet's seismic coefficient was never computed";
    abutment::EarthPressureCoefficientTables tables{report.Context()};
    ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
    tables.SetObserver(&grab);
    graphics::Point at{0, 0};
    ASSERT_GT(tables.PrintSeismicEpCoefficientTable(&surface, at, 0, 1, record, 0, 0), 0);
    tables.SetObserver(nullptr);
    std::vector<std::string> ka;
    for (const Grab::Grid& g : grab.tables)
        for (const auto& row : g)
            if (!row.empty() && row[0] == "主働土圧係数 @RD[Ｋ][A]") ka.assign(row.begin() + 1, row.end());
    ASSERT_EQ(ka.size(), 3u) << "常時 and the seismic columns";
    EXPECT_EQ(ka[0], "0.308");
    EXPECT_EQ(ka[1], "0.390") << "the seismic coefficient must print its value, not 0.000";
}

// Every minimum-rebar block of the parapet, wall and footing chapters, in every case column that
// prints one: the printed σbt is c·σck^(2/3) of the printed σck, c by the member's minimum-rebar
// standard and the edition (0.23 in SI units from H8 under the road-bridge rule); the printed Zc and
// σbt give the printed cracking moment Mc = σbt·Zc (N/mm²·m³ → kN·m); 1.7Md is 1.7 times the printed
// Md where the rule prints it. Each printed figure to its last digit. By hand on the parapet's back
// face (σck 24, h 0.5 m: Zc = 1.0·0.5²/6 = 0.0417 m³): σbt = 0.23·24^(2/3) = 1.914, Mc = 79.7 kN·m.
TEST_F(SavedAbutmentMembers, EveryMinimumRebarBlockPrintsTheCrackingMomentOfItsPrintedStrengthAndModulus) {
    struct Chapter {
        int index;
        const char* name;
    };
    const Chapter chapters[] = {{3, "parapet"}, {4, "wall"}, {5, "footing"}};
    int blocks = 0;
    bool handWorked = false;
    for (const Fixture fixture : {Fixture::StartDirect, Fixture::StartPiles}) {
        ASSERT_TRUE(Open(fixture));
        for (const Chapter& c : chapters) {
            SCOPED_TRACE(std::string(saved_abutments::FixtureName(fixture)) + ", " + c.name);
            PrintChapter(c.index, [&](report::TableObserver* o) {
                if (c.index == 3) {
                    auto& parapet = *dynamic_cast<abutment::ParapetChapter*>(report.Chapter(3));
                    parapet.Sections().SetObserver(o);
                    parapet.Sections().BendingTables().SetObserver(o);
                } else if (c.index == 4) {
                    dynamic_cast<abutment::WallChapter*>(report.Chapter(4))->SetObserver(o);
                } else {
                    dynamic_cast<abutment::FootingLevel1Chapter*>(report.Chapter(5))->SetObserver(o);
                }
            });
            const CRcMember& member = c.index == 3   ? Model().GetParapetInfo().m_member
                                      : c.index == 4 ? Model().GetWallInfo().m_member
                                                     : Model().GetFootingMemberRecord();
            const double coefficient = test_support::SigmaBtCoefficient(member.m_material.m_nMinRebarStandard);
            for (const Grab::Grid& g : grab.tables) {
                const auto rowOf = [&](const char* symbol) -> const std::vector<std::string>* {
                    for (const auto& row : g)
                        if (row.size() > 4 && row[2] == symbol) return &row;
                    return nullptr;
                };
                const auto* mc = rowOf("@RD[Ｍ][c]");
                const auto *sck = rowOf("@RD[σ][ck]"), *sbt = rowOf("@RD[σ][bt]"), *zc = rowOf("@RD[Ｚ][c]"),
                           *md = rowOf("@RD[Ｍ][d]"), *md17 = rowOf("1.7@RD[Ｍ][d]");
                if (mc == nullptr) continue;
                ASSERT_TRUE(sck != nullptr && sbt != nullptr && zc != nullptr) << "a block prints Mc without σck, σbt or Zc";
                for (std::size_t k = 4; k < mc->size(); ++k) {
                    const auto number = [&](const std::vector<std::string>* row, double& value) {
                        if (row == nullptr || k >= row->size()) return false;
                        const std::string& text = (*row)[k];
                        char* end = nullptr;
                        value = std::strtod(text.c_str(), &end);
                        return end != text.c_str();
                    };
                    double m = 0, ck = 0, bt = 0, z = 0;
                    if (!number(mc, m)) continue;
                    ASSERT_TRUE(number(sck, ck) && number(sbt, bt) && number(zc, z)) << "column " << k;
                    const double expectedBt = coefficient * std::pow(ck, 2.0 / 3.0);
                    EXPECT_NEAR(bt, expectedBt, 0.0006 * expectedBt + 0.0006)
                        << "column " << k << ": σbt is not " << coefficient << "·σck^(2/3) of the printed σck " << ck
                        << " (minimum-rebar standard " << member.m_material.m_nMinRebarStandard << ")";
                    // Within the printed digits of σbt (3 decimals) and Zc (4), and Mc's own last digit.
                    const double expectedMc = bt * z * 1000.0;
                    EXPECT_NEAR(m, expectedMc, 1000.0 * (0.0005 * z + 0.00005 * bt) + 0.06)
                        << "column " << k << ": Mc is not σbt·Zc of the printed values (" << expectedMc << ")";
                    double d = 0, d17 = 0;
                    if (number(md17, d17)) {
                        ASSERT_TRUE(number(md, d)) << "1.7Md printed without Md";
                        EXPECT_NEAR(d17, 1.7 * d, 0.0002 * d17 + 0.06) << "column " << k << ": 1.7Md is not 1.7 times Md";
                    }
                    if (fixture == Fixture::StartDirect && c.index == 3 && std::fabs(m - 79.7) < 0.051) {
                        EXPECT_EQ(bt, 1.914) << "σbt by hand";
                        handWorked = true;
                    }
                }
                ++blocks;
            }
        }
    }
    EXPECT_GE(blocks, 3) << "no minimum-rebar block printed in some member";
    EXPECT_TRUE(handWorked) << "the hand-worked parapet block not printed";
}

}  // namespace
}  // namespace saved_abutment_member_checks_test

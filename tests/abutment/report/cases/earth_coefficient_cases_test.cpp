// The backfill coefficients of the report fixtures' start-side abutment (φ 30°, kh 0.2, the newest
// edition) in the variants an engineer enters every day, each opened as the program opens it and its
// calculations run again as the menus run them:
//   abutment_backfill_cohesion_10.zwd  c 10 in the backfill, wall friction 土と土: δ = φ = 30 ordinary,
//       φ/2 = 15 seismic, acting the other way on the passive wedge (δ −30, −15):
//       KP  = cos²30 / (cos30 · (1 − √(sin60 · sin30 / cos30))²) = 0.75 / (0.86603 · 0.29289²) = 10.095,
//       KEP = cos²(30 − θ0) / (cos θ0 · cos(15 + θ0) · (1 − √(sin45 · sin(30 − θ0) / cos(15 + θ0)))²),
//             θ0 = atan 0.2 = 11.310: 0.89730 / (0.98058 · 0.89641 · 0.49723²) = 4.129
//       (the file, saved while the friction entered positive, holds 0.866 and 1.810: below Rankine's
//       (1 + sin30)/(1 − sin30) = 3.000, which a level backfill's passive coefficient never is);
//   a slope of 1:1.5 (α = atan(1/1.5) = 33.690°, steeper than φ) over the cohesionless backfill,
//       soil on concrete (δ φ/3 = 10): sin(φ − α) is taken as 0, KA = cos²30 / cos10 = 0.762, and the
//       stability is judged with that pressure (it was refused and judged without any);
//   abutment_cohesive_wall_backfill.zwd  the wall's backfill a clay (φ 0, c 20, soil type left at
//       砂及び砂れき): its seismic coefficient is not the sand table's 0.21 + 0.90 · 0.2 = 0.390 but
//       Mononobe-Okabe's cos²θ0 / (cos θ0 · cos θ0) = 1.000, as its ordinary one;
//   a backfill no passive coefficient exists for (φ 45 under a slope of 50°, δ 0 entered:
//       r = sin45 · sin95 / cos(−50) = 1.096, so 1 − √r < 0, no finite resistance): the stability stops
//       with the coefficient's message and keeps no result.

#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/forces/force_list.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace abutment_earth_coefficient_cases_test {
namespace {

using abutment::CTarvoACalc;
namespace member = abutment::calc::EarthPressMember;

constexpr double kPi = 3.14159265358979323846;

std::string Shown(const platform::RecordingMessageService& messages) {
    std::string all;
    for (const auto& m : messages.Shown()) all += m.text + "\n";
    return all;
}

TEST(AbutmentEarthCoefficientCases, ThePassiveCoefficientsOfTheCohesiveBackfillAreAtLeastRankines) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::OpenFile(test_support::FixtureFolder() / "cases" / "abutment_backfill_cohesion_10.zwd", doc));
    std::string why;
    ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
    const CEarthPressInfo& back = abutment::calc::GetEarthPressInfo(doc.GetModel(), member::Footing, 1, 1);
    EXPECT_EQ(back.GetCoefficient(CEarthPressInfo::kKP, 0), 10.095)
        << "KP with the passive friction δ −30 by hand (0.866: the friction taken positive)";
    EXPECT_EQ(back.GetCoefficient(CEarthPressInfo::kKEP, 0), 4.129)
        << "KEP with the passive friction δ −15, kh 0.2 by hand (1.810: the friction taken positive)";

    // The passive block prints the δ and the coefficient it worked with.
    const report_test::PrintedReport printed = report_test::PrintWholeReport(doc);
    ASSERT_TRUE(printed.printed);
    EXPECT_TRUE(printed.HasText(2, "10.095")) << "the passive block does not print KP 10.095";
    EXPECT_TRUE(printed.HasText(2, "-30.00")) << "the passive block does not print the δ its KP takes, −30.00";
    EXPECT_FALSE(printed.HasText(2, "0.866")) << "a passive coefficient below the at-rest one is printed";
}

TEST(AbutmentEarthCoefficientCases, ABackfillUnderASlopeSteeperThanPhiKeepsItsEarthPressure) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartDirect, doc));
    CTarvoACalc& model = doc.GetModel();
    const double slope = std::atan(1.0 / 1.5) * 180.0 / kPi;
    for (const int m : {member::Footing, member::Wall}) {
        CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, m, 1, 1);
        record.m_dAlpha = slope;
        record.m_dC = 0.0;
        record.m_nWallFrictionRule = 1;
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped(messages);
    std::string why;
    ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
    EXPECT_EQ(Shown(messages).find("土圧係数の計算に失敗しました"), std::string::npos) << Shown(messages);
    const CEarthPressInfo& back = abutment::calc::GetEarthPressInfo(model, member::Footing, 1, 1);
    EXPECT_EQ(back.GetCoefficient(CEarthPressInfo::kKA, 0), 0.762) << "KA = cos²30 / cos10 by hand";
    EXPECT_EQ(abutment::calc::GetEarthPressInfo(model, member::Wall, 1, 1).GetCoefficient(CEarthPressInfo::kKA, 0), 0.762)
        << "the wall's KA by hand";
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kStability, 0), 0);
    // The stability's cases carry the backfill's pressure.
    CForceList ordinary;
    abutment::calc::CalcBackEarthPressure(model, 0, 0, 0, member::Footing, 1, -1.0, ordinary, 1, 0, 1);
    EXPECT_GT(std::fabs(ordinary.m_dH), 1000.0) << "the sloped backfill lost its earth pressure";
}

TEST(AbutmentEarthCoefficientCases, APurelyCohesiveWallBackfillTakesNoSandTable) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::OpenFile(test_support::FixtureFolder() / "cases" / "abutment_cohesive_wall_backfill.zwd", doc));
    CTarvoACalc& model = doc.GetModel();
    std::string why;
    ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
    const CEarthPressInfo& wall = abutment::calc::GetEarthPressInfo(model, member::Wall, 1, 1);
    EXPECT_EQ(wall.GetCoefficient(CEarthPressInfo::kKA, 0), 1.0) << "the clay's ordinary KA by hand";
    EXPECT_EQ(wall.GetCoefficient(CEarthPressInfo::kKEA, 0), 1.0)
        << "the clay's seismic KA by hand (0.390: the sand table, 0.21 + 0.90·kh)";
    CForceList ordinary, seismic;
    abutment::calc::CalcBackEarthPressure(model, 0, 0, 0, member::Wall, 1, -1.0, ordinary, 1, 0, 1);
    abutment::calc::CalcBackEarthPressure(model, 0, 1, 0, member::Wall, 1, -1.0, seismic, 1, 0, 1);
    // The same K over the same face: the seismic pressure differs from the ordinary one only by the
    // surcharge the ordinary case carries, no longer by a fifth.
    EXPECT_GT(seismic.m_dH, 0.8 * ordinary.m_dH)
        << "seismic Ph " << seismic.m_dH << " against ordinary " << ordinary.m_dH << " (a fifth with the sand table's K)";
}

// A seismic coefficient below the ordinary one is named: on the page of the document as it was saved
// with the sand table's KEA 0.390 for the clay (KA 1.000), and by the stability run of a sand whose
// table value falls below its Coulomb value (kh 0.05, soil on concrete: KEA = 0.21 + 0.90 · 0.05 =
// 0.255 under KA = cos²30 / (cos10 · (1 + √(sin40 · sin30 / cos10))²) = 0.308).
TEST(AbutmentEarthCoefficientCases, ASeismicCoefficientBelowTheOrdinaryOneIsNamed) {
    {
        test_support::GlobalsScope globals;
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::OpenFile(test_support::FixtureFolder() / "cases" / "abutment_cohesive_wall_backfill.zwd", doc));
        const report_test::PrintedReport printed = report_test::PrintWholeReport(doc);
        ASSERT_TRUE(printed.printed);
        bool named = false;
        for (const auto& [chapter, texts] : printed.chapters) {
            if (printed.HasText(chapter, "※地震時の主働土圧係数 KEA=0.390 が常時の主働土圧係数 KA=1.000 を下回っています")) named = true;
            for (const std::string& past : texts.pastRightEdge)
                EXPECT_EQ(past.find("※地震時の主働土圧係数"), std::string::npos) << "the note runs past the page: " << past;
        }
        EXPECT_TRUE(named) << "the page passes the clay's seismic coefficient 0.390 under its ordinary 1.000 silently";
    }
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartDirect, doc));
    CTarvoACalc& model = doc.GetModel();
    CEarthPressInfo& back = abutment::calc::GetEarthPressInfo(model, member::Footing, 1, 1);
    back.m_dC = 0.0;
    back.m_nWallFrictionRule = 1;
    back.m_dKh[0] = 0.05;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped(messages);
    EXPECT_EQ(abutment::calc::CalcStability(model), 1) << Shown(messages);
    EXPECT_NE(Shown(messages).find("※地震時の主働土圧係数 KEA=0.255 が常時の主働土圧係数 KA=0.308 を下回っています"),
              std::string::npos)
        << "the stability run passes a seismic coefficient below the ordinary one silently: " << Shown(messages);
}

TEST(AbutmentEarthCoefficientCases, ACoefficientThatCannotBeComputedStopsTheStability) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartDirect, doc));
    CTarvoACalc& model = doc.GetModel();
    ASSERT_GT(model.GetSafetyResultCount(0), 0);
    CEarthPressInfo& back = abutment::calc::GetEarthPressInfo(model, member::Footing, 1, 1);
    back.m_dPhi = 45.0;
    back.m_dAlpha = 50.0;
    back.m_bPassiveLimit = 0;
    back.m_nWallFrictionRule = 2;
    back.m_dDeltaActive = back.m_dDeltaActiveSeismic = back.m_dDeltaPassive = back.m_dDeltaPassiveSeismic = 0.0;
    // 安定計算 as its form runs it: the calculation, whose refusal the form ends the run on.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped(messages);
    EXPECT_EQ(abutment::calc::CalcStability(model), 0) << "the stability was judged without the backfill's pressure";
    const std::string shown = Shown(messages);
    EXPECT_NE(shown.find("土圧係数の計算に失敗しました(受働土圧:常時"), std::string::npos) << shown;
    EXPECT_NE(shown.find("の安定計算に失敗しました"), std::string::npos) << shown;
    EXPECT_EQ(model.GetSafetyResultCount(0), 0) << "the refused direction keeps results";
}

}  // namespace
}  // namespace abutment_earth_coefficient_cases_test

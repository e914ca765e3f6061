// The pier's stored values beyond the dimensions, quantity data, pile data and prices: unit weights,
// horizontal seismic coefficients, the members' materials, the superstructure reactions, the pile
// rows, the water levels, a direct foundation's ground data, the earth-pressure forces entered behind
// the step, the arbitrary loads. Each fixture document and a new document lie within every dialog's
// range (nothing an engineer made is refused); and a fixture saved with one such value set beyond its
// range through the model, then read back, opens with one message that names the value and its
// range, and every calculation and the print refuse it (the print before its dialog).

#include "common/model/document/input_bounds.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/pier/report/cases/value_beyond_dialog.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace pier_stored_value_cases_test {
namespace {

using pier_value_beyond_dialog::Bytes;
using pier_value_beyond_dialog::Case;
using pier_value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using pier_value_beyond_dialog::Stored;

// Joins name and value of each entry that Outside reports into one string, so a comparison with ""
// both passes for a model within range and prints the offending entries when it fails.
std::string OutsideNames(const pier::CTarvoPCalc& model) {
    std::string names;
    // std::to_string writes six fixed decimals, so a value just past its bound can print as the
    // bound itself: 1000.0000001 appears as 1000.000000. The listing is for finding the entry, not
    // for judging by how much it misses.
    for (const input_bounds::BoundedValue& v : input_bounds::Outside(pier::calc::PierInputValues(model)))
        names += v.name + " = " + std::to_string(v.value) + "; ";
    return names;
}

// The scope object is declared before the document in each round, so it is destroyed after it and
// the next document starts under a new one. A range made too narrow shows here first, as a named
// entry of an existing document.
TEST(PierStoredValues, EveryFixtureAndANewDocumentLieWithinTheirDialogsRanges) {
    for (const report_fixtures::Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        test_support::GlobalsScope globals;
        pier::CVelquinDoc doc;
        // A failed open leaves the whole test, because later checks would run on a document that
        // was not read. A value out of range only records a failure, so the remaining documents
        // are still examined.
        ASSERT_TRUE(report_fixtures::Open(fixture, doc));
        EXPECT_EQ(OutsideNames(doc.GetModel()), "") << "a fixture an engineer made is refused";
    }
    // These two are opened by path, as they are files rather than values of the Fixture
    // enumeration that the loop above walks.
    for (const char* file : {"cases/pier_column_level1_after_walk.zwd", "cases/pier_cases_one_direction.zwd"}) {
        SCOPED_TRACE(file);
        test_support::GlobalsScope globals;
        pier::CVelquinDoc doc;
        ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / file, doc));
        EXPECT_EQ(OutsideNames(doc.GetModel()), "") << "a document an engineer made is refused";
    }
    test_support::GlobalsScope globals;
    pier::CVelquinDoc fresh;
    // The defaults need the same check: one outside its range would have the program refuse a
    // value that nobody entered.
    fresh.OnNewDocument();
    EXPECT_EQ(OutsideNames(fresh.GetModel()), "") << "a new document's defaults are refused";
}

// Each lambda captures nothing, as Case::set is a plain function pointer. The expected line is
// matched as exact text: label, value with three decimals and an exponent, unit in the fixture's
// own system, then the range. A case may put only one value out of range, because the helper
// expects this line directly after the message's heading and directly before its closing sentence.
const Case kCases[] = {
    {"unit weight", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         // The record is edited as a copy and set back whole, so the other weights keep the
         // fixture's values and stay in range.
         CUnitWeight weights = model.GetUnitWeight();
         weights.m_dColumnConcrete = 1e300;
         model.SetUnitWeight(weights);
     },
     "単位重量 コンクリート 柱部 = 1.000e+300 kN/m3 (0 以上 1000 以下)"},
    {"submerged unit weight, gravitational units", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) {
         // 1200 exceeds the upper limit of 1000, and the line must carry tf/m3 here where the SI
         // case above carries kN/m3.
         CUnitWeight weights = model.GetUnitWeight();
         weights.m_dGroundSubmerged = 1200.0;
         model.SetUnitWeight(weights);
     },
     "単位重量 土 支持地盤(水中) = 1.200e+003 tf/m3 (0 以上 1000 以下)"},
    {"seismic coefficient", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         // Direction 1 is the one the message calls 橋軸直角方向. The dereferenced result is copied, so
         // the change reaches the model only through the setter.
         CKhDirectionInfo kh = *model.GetKhInfo().GetDirection(1);
         kh.m_dGround = 250.0;
         model.SetKhDirectionInfo(1, kh);
     },
     "水平震度 橋軸直角方向 支持地盤 = 2.500e+002 (0 以上 100 以下)"},
    {"allowable stress", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) { model.GetColumnInfo().m_member.m_material.m_rebarAllow.SetValue(2, std::numeric_limits<double>::max()); },
     "柱 σsa(地震時) = 1.798e+308 N/mm2 (0 より大きく 10000 より小)"},
    {"design strength", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { model.GetFootingMemberRecord().m_material.m_dDesignStrength = 10000.0; },
     "底版 σck = 1.000e+004 kgf/cm2 (0 より大きく 10000 より小)"},
    {"superstructure reaction", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         // Indices count from zero while the message counts from one, so case 0 of direction 0 is
         // ケース1. The name is set as well, so that the expected text in brackets does not depend on
         // what the fixture calls its case. The fixture must hold a case of this type there, since
         // the pointer is used directly.
         auto* c = dynamic_cast<pier::CTarvoCalcCaseInfo*>(model.GetCalcCase(0, 0));
         c->m_superload.SetValue(SuperloadQuantity::LiveLoadV, 0, 2e7);
         c->m_strName = "常時";
     },
     "上部工反力 橋軸方向 ケース1(常時) 活荷重 ＶL = 2.000e+007 kN (-10000000 以上 10000000 以下)"},
    {"pile row", report_fixtures::Fixture::PileGravity4,
     [](pier::CTarvoPCalc& model) { model.GetPileArrangement().SetRowInclination(1, 0, 60.0); },
     "杭列 橋軸直角方向 第1列 斜角 = 6.000e+001 度 (-45 以上 45 以下)"},
    {"water level", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         // The level at index 1 is read into a local, changed and written back; the message labels
         // it 地震時. The lower limit 0 is itself allowed, so the case takes a negative height.
         CWaterLevelInfo level;
         model.GetWaterLevel(level, 1);
         level.m_nBuoyancy = 1;
         level.m_dHw = -3.0;
         model.SetWaterLevel(level, 1);
     },
     "水位高 Ｈw(地震時) = -3.000e+000 m (0 以上 10000 以下)"},
    {"ground data", report_fixtures::Fixture::DirectGravity2,
     [](pier::CTarvoPCalc& model) { model.GetSafetyDirectInfo().m_dPhi = 90.0; },
     "支持地盤の内部摩擦角 φ = 9.000e+001 度 (0 以上 85 以下)"},
    {"section constant", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) { model.GetBeamInfo().m_member.m_material.m_dSteelModulus = 1e300; },
     "梁 Es = 1.000e+300 N/mm2 (0 より大きく 1e+020 より小)"},
    {"entered step earth-pressure force", report_fixtures::Fixture::DirectSi4,
     [](pier::CTarvoPCalc& model) {
         // The record is bound by reference, so the writes below go straight to the object the
         // lookup returned and no setter follows. A copy here would leave the model unchanged and
         // the case without its bad value. The force of -2e7 lies below the lower limit of
         // -10000000.
         CEarthPressInfo& record = *pier::calc::GetStepEarthPressInfo(model, pier::calc::StepPressureMember::Column, 1);
         record.m_nInputMethod = 1;
         record.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, 1))].m_dPh[0] = -2e7;
     },
     "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 地震時 浮力無視 Ph = -2.000e+007 kN (-10000000 以上 10000000 以下)"},
    {"arbitrary load", report_fixtures::Fixture::PileSi4,
     [](pier::CTarvoPCalc& model) {
         // The load is appended, so its number in the message is the fixture's count plus one:
         // three loads give No.4. If the fixture gains or loses a load, the expected text must
         // change with it. 5e6 is beyond the limit of 1000000.
         CAnyloadInfo load;
         load.m_strName = "追加荷重";
         load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
         load.m_dValues[0] = 5e6;
         model.AddAnyload(load);  // after the fixture's three loads
     },
     "任意荷重 No.4(追加荷重) Ｖ = 5.000e+006 kN (-1000000 以上 1000000 以下)"},
};

// A fatal check inside the helper returns from the helper only, so the following cases still run.
// Each starts again from its own fixture, and no change carries over from one row to the next.
TEST(PierValueBeyondItsDialog, IsNamedOnOpeningAndRefusedByEveryCalculationAndThePrint) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace pier_stored_value_cases_test

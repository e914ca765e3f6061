// The abutment's stored values beyond the dimensions, quantity data, pile diameter and prices: unit
// weights, horizontal seismic coefficients, the members' materials, the superstructure reactions, the
// pile rows, the water levels, a direct foundation's ground data, the parapet's seat, T-load and
// fall-prevention device, the entered earth-pressure coefficients and forces, the arbitrary loads.
// Each fixture document and a new document lie within every dialog's range; and a fixture saved with
// one such value set beyond its range through the model, then read back, opens with one message that
// names the value and its range, and the quantities, the stability and the print refuse it (the
// print before its dialog).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/quantities/quantities.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace abutment_stored_value_cases_test {
namespace {

using value_beyond_dialog::Bytes;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using value_beyond_dialog::Stored;
using saved_abutments::Fixture;

// Joins each value outside its range as "name = value; ", so an empty string means none was found
// and a failed comparison lists the offenders. std::to_string writes six decimals, so a pile row
// at 600 would read "... = 600.000000; ", unlike the exponent form in the messages.
std::string OutsideNames(const abutment::CTarvoACalc& model) {
    std::string names;
    for (const input_bounds::BoundedValue& v : input_bounds::Outside(abutment::calc::AbutmentInputValues(model)))
        names += v.name + " = " + std::to_string(v.value) + "; ";
    return names;
}

TEST(AbutmentStoredValues, EveryFixtureAndANewDocumentLieWithinTheirDialogsRanges) {
    for (const Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        // Declared inside the loop, as the document is, so each fixture is opened into a fresh
        // document rather than one an earlier fixture has filled.
        test_support::GlobalsScope globals;
        abutment::CTamsoloDoc doc;
        // A fixture that fails to open ends the whole test here, so the fixtures after it and the
        // new document go unchecked. A value out of range only records a failure, and the loop
        // goes on.
        ASSERT_TRUE(saved_abutments::Open(fixture, doc));
        EXPECT_EQ(OutsideNames(doc.GetModel()), "") << "a fixture an engineer made is refused";
    }
    test_support::GlobalsScope globals;
    // Set before the document is built and filled, the same order in which OpenedCase prepares to
    // read a file.
    g_AbutmentProgram = 1;
    abutment::CTamsoloDoc fresh;
    fresh.OnNewDocument();
    EXPECT_EQ(OutsideNames(fresh.GetModel()), "") << "a new document's defaults are refused";
}

// One value of a family set beyond its sheet's or dialog's range, and the line that names it.
const Case kCases[] = {
    {"unit weight", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         // The weights are read whole, one is changed and all are written back, so the others keep
         // the fixture's values. The lambda captures nothing, as it must to convert to the plain
         // function pointer in Case::set.
         std::array<double, abutment::CTarvoACalc::kUnitWeightCount> weights{};
         model.GetUnitWeights(weights);
         weights[abutment::CTarvoACalc::kWeightBackfill + 1] = 1e300;
         model.SetUnitWeights(weights);
     },
     "単位重量 土 裏込め土(水中) = 1.000e+300 kN/m3 (0 以上 1000 以下)"},
    {"seismic coefficient", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         std::array<double, abutment::CTarvoACalc::kSeismicCoefficientCount> kh{};
         model.GetSeismicCoefficients(kh);
         // The coefficients lie in pairs, so a pair's number times 2 is its first entry, which the
         // expected line names as 橋軸方向. At -0.2 the value breaks the lower limit of 0, not the
         // upper one.
         kh[abutment::CTarvoACalc::kPairWallConcrete * 2] = -0.2;
         model.SetSeismicCoefficients(kh);
     },
     "水平震度 橋軸方向 竪壁部 = -2.000e-001 (0 以上 100 以下)"},
    {"allowable stress", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         // The largest finite double, about 1.7977e308, rounds to 1.798e+308 at the message's four
         // digits. This range leaves out both its ends (より大きく, より小), where most of the others
         // include them.
         model.GetParapetInfo().m_member.m_material.m_concreteAllow.SetAllowableStress(
             kConcreteShearTauA1, std::numeric_limits<double>::max());
     },
     "ﾊﾟﾗﾍﾟｯﾄ τa1 = 1.798e+308 N/mm2 (0 より大きく 10000 より小)"},
    {"superstructure reaction", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         // The 1 and 0 passed here pick the case that the expected line calls 橋軸直角方向 ケース1. The
         // pointer leads into the model, so no write-back follows.
         abutment::CTarvoCalcCaseInfo* c = model.GetCalcCases().GetCalcCase(1, 0);
         c->m_superload.SetValue(SuperloadQuantity::Horizontal, -1e300);
         // The case's name appears in brackets in the message, so it is set here to keep the
         // expected line independent of the name the fixture holds.
         c->m_strName = "地震時";
     },
     "上部工反力 橋軸直角方向 ケース1(地震時) 水平反力 Ｈ = -1.000e+300 kN (-10000000 以上 10000000 以下)"},
    {"pile row", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) { model.GetPileArrangement().SetRowPosition(0, 2, 600.0); },
     "杭列 橋軸方向 第3列 座標 = 6.000e+002 m (-500 以上 500 以下)"},
    {"water level", Fixture::EndDirect,
     [](abutment::CTarvoACalc& model) {
         // Filled from the model first, so only the buoyancy setting and Hw differ from the
         // fixture when the record goes back. Record 0 is the one the message marks 常時, and 12000
         // lies above its limit of 10000.
         CWaterLevelInfo level;
         model.GetWaterLevel(level, 0);
         level.m_nBuoyancy = 1;
         level.m_dHw = 12000.0;
         model.SetWaterLevel(level, 0);
     },
     "水位高 Ｈw(常時) = 1.200e+004 m (0 以上 10000 以下)"},
    {"ground data", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         // Works on a copy of the stored record and hands it back through the setter. The other
         // ground data stay as the fixture has them, and tanφB alone goes past 100.
         CTarvoSafetyDirectInfo ground;
         ground.CopyFrom(model.GetSafetyDirectRecord());
         ground.m_dTanPhiB = 150.0;
         model.SetSafetyDirectInfo(ground);
     },
     "地盤と基礎底面の摩擦係数 tanφB = 1.500e+002 (0 以上 100 以下)"},
    {"parapet data", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { model.GetParapetInfo().m_tLoad.m_dT = 1e300; },
     "Ｔ荷重 T = 1.000e+300 kN (0 以上 100000 以下)"},
    {"section constant", Fixture::EndDirect,
     [](abutment::CTarvoACalc& model) { model.GetWallInfo().m_member.m_material.m_dModularRatio = 1e6; },
     "竪壁 n = 1.000e+006 (0 より大きく 100000 より小)"},
    {"entered earth-pressure coefficient", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         // The reference reaches the model's own record, so the assignments below change the
         // document directly.
         CEarthPressInfo& record =
             abutment::calc::GetEarthPressInfo(model, abutment::calc::EarthPressMember::Footing, 1, 1);
         // Method 2 goes with entered coefficients, and method 1 in the next case with entered
         // forces.
         record.m_nInputMethod = 2;
         // Only the second KH is beyond its range of 0 to 1000. The 0.5 beside it is within, so
         // the expected line carries 2000 alone.
         record.m_dKH = {0.5, 2000.0};
         record.m_dKV = {0.1, 0.1};
     },
     "橋台背面土圧 地震時 水平土圧係数 ＫH = 2.000e+003 (0 以上 1000 以下)"},
    {"entered earth-pressure force", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CEarthPressInfo& record =
             abutment::calc::GetEarthPressInfo(model, abutment::calc::EarthPressMember::Footing, 0, 1);
         // The method is switched to entered forces along with the value, so the record is one
         // whose forces are entered by hand.
         record.m_nInputMethod = 1;
         // KindOf gives the kind of force as an enumerator or number, cast here to index the table
         // of inputs. The 2e6 is twice the upper limit of 1000000.
         record.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(0, 0))].m_dPv[0] = 2e6;
     },
     "段差背面土圧 常時 浮力無視 pv = 2.000e+006 kN/m (-1000000 以上 1000000 以下)"},
    {"fall-prevention device", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         abutment::CParapetInfo& parapet = model.GetParapetInfo();
         // The device is selected together with its spacing Ls, the value the expected line calls
         // 鋼材間隔 Ｌ.
         parapet.m_nDevice = 1;
         parapet.m_dLs = 1e300;
     },
     "落橋防止構造 最外端間の鋼材間隔 Ｌ = 1.000e+300 m (0 以上 1000 以下)"},
    {"arbitrary load", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) {
         // The load is built from scratch rather than altered in the fixture. The expected line
         // says No.1, so it must be the first arbitrary load in the document; a fixture that
         // already held one would change that number.
         CAnyloadInfo load;
         load.m_strName = "追加荷重";
         load.m_nLoadForm = AnyloadForm::VerticalOnFooting;
         // The second entry, 5e6, is the one named Ｗ1 and is five times its limit of 1000000. The
         // other five are small, ordinary figures.
         load.m_dValues = {0.0, 5e6, 10.0, 1.0, 2.5, 0.0};
         model.AddAnyload(load);
     },
     "任意荷重 No.1(追加荷重) Ｗ1 = 5.000e+006 kN/m2 (-1000000 以上 1000000 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, IsNamedOnOpeningAndRefusedByTheCalculationsAndThePrint) {
    // Each row gets its own file and its own opened document, so the order of the rows does not
    // matter. A fatal assertion inside the helper returns from the helper only, and the loop goes
    // on to the next row.
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_stored_value_cases_test

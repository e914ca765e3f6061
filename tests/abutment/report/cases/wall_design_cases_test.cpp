// An abutment saved with a value of its wall's own design data beyond the range its dialog takes (a
// section change's decided anchorage hx, a changed layer's do, a hoop range's count or spacing), then
// read back as the program reads it, opens with one message that names the value and its range, and
// the quantities, the stability and the print refuse it (the print before its dialog).

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment_wall_design_cases_test {
namespace {

using abutment::CAbutTWallInfo;
using saved_abutments::Fixture;
using value_beyond_dialog::Case;

// A section change placed above the fixture's wall base (section 2), 1700 mm deep with a layer on
// each face, its anchorage decided at 3.5 m; the section it returns.
abutment::CWallMomentRoot& AddSectionChange(abutment::CTarvoACalc& model) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    auto root = CAbutTWallInfo::CreateSectionRoot(1);
    auto section = std::make_unique<CRcRectangleDbl>(1700.0, 1000.0, 0.0, 0.0);
    for (int face = 0; face < 2; ++face) {
        rc_test::AddLayer(*section, face, 100.0, 2533.5, "D25");
        section->GetBarLayer(face, 0)->SetBarCount(5);
    }
    root->GetBentBarArrangement()->SetSection(std::move(section));
    root->GetBentBarArrangement()->m_dValues[0] = 2.5;
    root->GetChangeInfo()->m_dDecidedAnchorage = 3.5;
    const auto at = static_cast<std::ptrdiff_t>(wall.GetSectionCount());
    EXPECT_EQ(at, 1) << "the fixture's wall holds its base alone";
    EXPECT_EQ(wall.SetSection(std::move(root), at), 1);
    return *wall.GetMomentRoot(at);
}

// Two hoop ranges, from the wall base and from 3.0 m, D16 at 4 sets; the second returned.
CRcShearStArrInfo& AddHoops(abutment::CTarvoACalc& model) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    for (double start : {0.0, 3.0}) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = start;
        range->m_strBarName = "D16";
        range->m_nSets = 4;
        range->m_dSpacing = 300.0;
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
    return *wall.GetShearBarRange(1);
}

const Case kCases[] = {
    {"decided anchorage of a section change", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) { AddSectionChange(model).GetChangeInfo()->m_dDecidedAnchorage = 1e300; },
     "竪壁 断面2 決定した定着位置 hx = 1.000e+300 m (0 以上 1000 以下)"},
    {"decided anchorage below the wall base", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { AddSectionChange(model).GetChangeInfo()->m_dDecidedAnchorage = -2.0; },
     "竪壁 断面2 決定した定着位置 hx = -2.000e+000 m (0 以上 1000 以下)"},
    {"changed layer's do", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         AddSectionChange(model).GetBentBarArrangement()->GetSection()->GetBarLayer(1, 0)->SetCover(1800.0);
     },
     "竪壁 断面2 前面側鉄筋 1段 do = 1.800e+003 mm (0 以上 1700 以下)"},
    // Reading refuses a layer's count beyond 4 × 30000 itself (a damaged stream); one below it is the
    // dialog's to name.
    {"changed layer's bar count", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         AddSectionChange(model).GetBentBarArrangement()->GetSection()->GetBarLayer(0, 0)->SetBarCount(40000);
     },
     "竪壁 断面2 背面側鉄筋 1段 本数 = 4.000e+004 (0 以上 30000 以下)"},
    // The section below takes pitches: the changed layer's pitch is entered, and the count follows
    // as width / pitch (1000 / 1e-300 bars).
    {"changed layer's pitch of a hair's breadth", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CRcBase& section = *AddSectionChange(model).GetBentBarArrangement()->GetSection();
         model.GetWallInfo().GetSectionArrangement(0)->m_nPitchInput = 1;
         for (int face = 0; face < 2; ++face) section.GetBarLayer(face, 0)->SetSpacing(200.0);
         section.GetBarLayer(0, 0)->SetSpacing(1e-300);
         section.GetBarLayer(0, 0)->SetRealCount(1e303);
     },
     "竪壁 断面2 背面側鉄筋 1段 ﾋﾟｯﾁ = 1.000e-300 mm (1 以上 1000 以下)"},
    {"hoop spacing of 0", Fixture::EndDirect, [](abutment::CTarvoACalc& model) { AddHoops(model).m_dSpacing = 0.0; },
     "竪壁 帯鉄筋 No.2 間隔 = 0.000e+000 mm (0 より大きく 1000000 より小)"},
    {"hoop range's start", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) { AddHoops(model).m_dStoredValue = 1.79e308; },
     "竪壁 帯鉄筋 No.2 配筋範囲の始点 = 1.790e+308 m (0 以上 1000 以下)"},
    {"hoop count", Fixture::StartDirect, [](abutment::CTarvoACalc& model) { AddHoops(model).m_nSets = 10000; },
     "竪壁 帯鉄筋 No.2 本数 = 1.000e+004 (0 より大きく 10000 より小)"},
};

TEST(AbutmentValueBeyondItsDialog, TheWallsDesignDataIsNamedOnOpeningAndRefusedByTheCalculationsAndThePrint) {
    for (const Case& c : kCases) value_beyond_dialog::ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_wall_design_cases_test

// The fall-prevention device's bars against their dialogs' ranges: a fixture with the device
// installed, saved with one of its back-face bar values or its stirrups beyond the range, then read
// back, opens with one message that names it, and the quantities, the stability and the print
// refuse it (the print before its dialog).

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment_device_bar_cases_test {
namespace {

using saved_abutments::Fixture;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;

// The device installed with its back-face bars as dialog 601 leaves them: one layer of D25 over
// a 2000 mm wide, 500 mm deep section.
CRcSteelBarInfo& InstallDevice(abutment::CTarvoACalc& model) {
    abutment::CParapetInfo& parapet = model.GetParapetInfo();
    parapet.m_nDevice = 1;
    auto section = std::make_unique<CRcRectangleSingle>(500.0, 2000.0, 0.0, 0.0);
    section->SetLayerCount(0, 1);
    CRcSteelBarInfo& layer = *section->GetBarLayer(0, 0);
    layer.SetCover(100.0);
    layer.SetBarName("D25");
    layer.SetBarArea(506.7);
    layer.SetBarCount(10);
    layer.SetSpacing(200.0);
    parapet.m_deviceBendBars.SetSection(std::move(section));
    return *parapet.m_deviceBendBars.GetSection()->GetBarLayer(0, 0);
}

const Case kCases[] = {
    {"device's back-face cover", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) { InstallDevice(model).SetCover(1e300); },
     "落橋防止構造 胸壁背面側鉄筋 1段 do = 1.000e+300 mm (0 以上 1000000 以下)"},
    {"device's back-face bar area", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { InstallDevice(model).SetBarArea(2e6); },
     "落橋防止構造 胸壁背面側鉄筋 1段 鉄筋1本の断面積 = 2.000e+006 mm2 (0 以上 1000000 以下)"},
    {"device's back-face pitch", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) { InstallDevice(model).SetSpacing(2e7); },
     "落橋防止構造 胸壁背面側鉄筋 1段 ﾋﾟｯﾁ = 2.000e+007 mm (-10000000 以上 10000000 以下)"},
    {"device's stirrup spacing", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         InstallDevice(model);
         model.GetParapetInfo().m_deviceShearBars.m_dSpacing = 1e300;
     },
     "落橋防止構造 ｽﾀｰﾗｯﾌﾟ 間隔 = 1.000e+300 mm (0 より大きく 10000 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, TheFallPreventionDevicesBarsAreNamedAndRefused) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace
}  // namespace abutment_device_bar_cases_test

// The abutment's ground data beyond the four soil constants (the size-effect values, the embedment
// depths and the slope) and the inputs of an earth pressure whose coefficients are computed, saved
// beyond the range of the dialog or sheet the engineer is shown for them: the document opens with
// one message naming the value, and the quantities, the stability and the print refuse it (the print
// before its dialog).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/quantities/quantities.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/cases/value_beyond_dialog.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_more_stored_value_cases_test {

using value_beyond_dialog::Bytes;
using value_beyond_dialog::Case;
using value_beyond_dialog::ExpectNamedOnOpeningAndRefused;
using value_beyond_dialog::Stored;
using saved_abutments::Fixture;

const Case kCases[] = {
    {"embedment depth", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CTarvoSafetyDirectInfo ground;
         ground.CopyFrom(model.GetSafetyDirectRecord());
         ground.m_slopes[0].m_dH1 = 2e4;
         model.SetSafetyDirectInfo(ground);
     },
     "橋軸方向 上載土への根入れ深さ ｈ1 = 2.000e+004 m (0 以上 10000 以下)"},
    {"computed earth pressure behind the abutment", Fixture::StartDirect,
     [](abutment::CTarvoACalc& model) {
         CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(
             model, abutment::calc::EarthPressMember::Footing, 1, 1);
         record.m_nInputMethod = 0;
         record.m_dPhi = 95.0;
     },
     "橋台背面土圧 裏込め土のせん断抵抗角 φ = 9.500e+001 度 (0 以上 85 以下)"},
};

TEST(AbutmentValueBeyondItsDialog, TheRestOfTheGroundDataAndTheComputedEarthPressuresAreNamedAndRefused) {
    for (const Case& c : kCases) ExpectNamedOnOpeningAndRefused(c);
}

}  // namespace abutment_more_stored_value_cases_test

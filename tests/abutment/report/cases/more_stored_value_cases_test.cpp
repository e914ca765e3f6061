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
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_more_stored_value_cases_test {

using Bytes = std::vector<std::uint8_t>;
using saved_abutments::Fixture;

Bytes Stored(abutment::CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

struct Case {
    const char* family;
    Fixture base;
    void (*set)(abutment::CTarvoACalc& model);
    const char* named;
};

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

Bytes CaseFile(const Case& c) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(c.base, doc));
    c.set(doc.GetModel());
    return Stored(doc);
}

// The file opened as the program opens it: its tables, the calculations that follow reading
// installed, then the values beyond their dialogs named.
struct OpenedCase {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    abutment::calc::StabilityPostLoad postLoad;
    abutment::calc::FootingShearRecheckRun recheck{
        abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
    std::unique_ptr<abutment::CTamsoloDoc> doc = std::make_unique<abutment::CTamsoloDoc>();

    explicit OpenedCase(const Bytes& file) {
        g_AbutmentProgram = 1;
        EXPECT_EQ(LoadSteelBarTable(), 1);
        doc->SetPostLoadCalculations(&postLoad);
        doc->SetFootingShearRecheck(&recheck);
        platform::Archive in(file);
        doc->Serialize(in);
        abutment::calc::CheckAbutmentInput(doc->GetModel(), input_bounds::When::Opening);
    }
};

TEST(AbutmentValueBeyondItsDialog, TheRestOfTheGroundDataAndTheComputedEarthPressuresAreNamedAndRefused) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.family);
        const Bytes file = CaseFile(c);
        OpenedCase opened(file);
        ASSERT_EQ(opened.messages.Shown().size(), 1u) << "opening showed " << opened.messages.Shown().size()
                                                      << " messages where one names the " << c.family
                                                      << " beyond its range";
        EXPECT_NE(opened.messages.Shown()[0].text.find(std::string("次の値が入力できる範囲の外にあります。\n") + c.named + "\n"),
                  std::string::npos)
            << "the opening message does not name the " << c.family << " with its range:\n"
            << opened.messages.Shown()[0].text;
        EXPECT_TRUE(Stored(*opened.doc) == file) << "reading computed on the value: the document saves other bytes";

        abutment::CTarvoACalc& model = opened.doc->GetModel();
        const struct {
            const char* calculation;
            int (*check)(abutment::CTarvoACalc&);
        } checks[] = {{"数量計算", abutment::calc::CheckQuantityInput}, {"安定計算", abutment::calc::CheckStabilityInput}};
        for (const auto& check : checks) {
            opened.messages.Clear();
            EXPECT_EQ(check.check(model), 0) << check.calculation << " ran on a " << c.family << " no dialog accepts";
            ASSERT_EQ(opened.messages.Shown().size(), 1u) << check.calculation;
            EXPECT_NE(opened.messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから計算してください。"),
                      std::string::npos)
                << opened.messages.Shown()[0].text;
        }

        auto driver = std::make_unique<abutment::AbutmentReportDriver>(*opened.doc);
        opened.messages.Clear();
        EXPECT_FALSE(driver->CheckPrintPrerequisites())
            << "the print dialog would open on a " << c.family << " no dialog accepts";
        ASSERT_EQ(opened.messages.Shown().size(), 1u);
        EXPECT_NE(opened.messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから印刷してください。"),
                  std::string::npos)
            << opened.messages.Shown()[0].text;
    }
}

}  // namespace abutment_more_stored_value_cases_test

// An abutment on piles saved with a pile reaction beyond the range "杭反力の設定" takes (a level-1
// case's H with the pile-head forces taken, a level-2 case's R), then read back as the program reads
// it, opens with one message that names the reaction and its range, and the quantities, the
// stability and the print refuse it (the print before its dialog).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/model/globals.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_pile_reaction_cases_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using saved_abutments::Fixture;

Bytes Stored(abutment::CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The first pile's reaction of the first case of a level (bridge axis); null, with a failure, where
// the fixture has none.
CPileReactRoot* FirstCaseReactions(abutment::CTarvoACalc& model, bool level2) {
    CPileReactRoot* reactions = nullptr;
    if (level2) {
        if (CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(0, 0)) reactions = eqCase->GetPileReactRoot();
    } else if (model.GetSafetyResultCount(0) > 0) {
        reactions = model.GetSafetyResult(0, 0)->GetPileReactRoot();
    }
    if (reactions == nullptr || reactions->GetReactCount(0) == 0)
        ADD_FAILURE() << "the fixture holds no pile reactions of that case";
    return reactions;
}

void SetFirst(abutment::CTarvoACalc& model, bool level2, double CPileReactInfo::*component, double value) {
    CPileReactRoot* reactions = FirstCaseReactions(model, level2);
    if (reactions == nullptr) return;
    CPileReactInfo react;
    reactions->GetReact(0, 0, react);
    react.*component = value;
    reactions->SetReact(0, 0, react);
}

struct Case {
    const char* family;
    Fixture base;
    void (*set)(abutment::CTarvoACalc& model);
    const char* named;
};

const Case kCases[] = {
    {"level-1 horizontal pile reaction", Fixture::StartPiles,
     [](abutment::CTarvoACalc& model) {
         model.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
         SetFirst(model, false, &CPileReactInfo::m_dH, 1e300);
     },
     "杭反力 橋軸方向 ケース1 第1列 1本目 Ｈ = 1.000e+300 kN (-10000000 以上 10000000 以下)"},
    {"level-2 pile reaction", Fixture::EndPiles,
     [](abutment::CTarvoACalc& model) { SetFirst(model, true, &CPileReactInfo::m_dR, -2e7); },
     "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 1本目 Ｒ = -2.000e+007 kN (-10000000 以上 10000000 以下)"},
};

Bytes CaseFile(const Case& c) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(c.base, doc));
    c.set(doc.GetModel());
    return Stored(doc);
}

// The file opened as the program opens it: the calculations that follow reading installed, then the
// values beyond their dialogs named.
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

TEST(AbutmentValueBeyondItsDialog, APileReactionIsNamedOnOpeningAndRefusedByTheCalculationsAndThePrint) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.family);
        const Bytes file = CaseFile(c);
        OpenedCase opened(file);
        ASSERT_EQ(opened.messages.Shown().size(), 1u)
            << "opening showed " << opened.messages.Shown().size() << " messages where one names the " << c.family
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
            EXPECT_EQ(check.check(model), 0) << check.calculation << " ran on a " << c.family << " no grid accepts";
            ASSERT_EQ(opened.messages.Shown().size(), 1u) << check.calculation;
            EXPECT_NE(opened.messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから計算してください。"),
                      std::string::npos)
                << opened.messages.Shown()[0].text;
        }

        auto driver = std::make_unique<abutment::AbutmentReportDriver>(*opened.doc);
        opened.messages.Clear();
        EXPECT_FALSE(driver->CheckPrintPrerequisites())
            << "the print dialog would open on a " << c.family << " no grid accepts";
        ASSERT_EQ(opened.messages.Shown().size(), 1u);
        EXPECT_NE(opened.messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから印刷してください。"),
                  std::string::npos)
            << opened.messages.Shown()[0].text;
    }
}

}  // namespace
}  // namespace abutment_pile_reaction_cases_test

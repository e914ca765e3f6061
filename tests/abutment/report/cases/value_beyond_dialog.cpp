/*
 * Takes one case from a saved file to its refusal. The value is set on a fixture through the model
 * and the document is saved to bytes; a second document reads those bytes while a recorder
 * collects the messages, and the range check then runs on it. That same document is saved again
 * for comparison and passed to the two calculation checks and the print check, with the recorder
 * cleared before each check so that a count covers one step.
 */
#include "tests/abutment/report/cases/value_beyond_dialog.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/quantities/quantities.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/calc/quantities/quantities.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace value_beyond_dialog {

Bytes Stored(abutment::CTamsoloDoc& doc) {
    // An archive made without bytes is written to; one made from bytes, as in OpenedCase, is read.
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

namespace {

// The base fixture with the value set, saved: the document file the case stands for.
Bytes CaseFile(const Case& c) {
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    EXPECT_TRUE(saved_abutments::Open(c.base, doc));
    // Set after the fixture has been opened and straight on the model, so no dialog holds the
    // value to its range before it is saved.
    c.set(doc.GetModel());
    return Stored(doc);
}

// The file opened as the program opens it: its tables, the calculations that follow reading
// installed, then the values beyond their dialogs named.
struct OpenedCase {
    // The order of the members matters. The recorder exists before it is installed, and the
    // document comes last, so it is destroyed first, while the two calculations it was given
    // pointers to still exist.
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
        // Both calculations are attached before Serialize, since they follow the reading; attached
        // later, they would miss it and the byte comparison would prove nothing about them.
        doc->SetPostLoadCalculations(&postLoad);
        doc->SetFootingShearRecheck(&recheck);
        platform::Archive in(file);
        doc->Serialize(in);
        abutment::calc::CheckAbutmentInput(doc->GetModel(), input_bounds::When::Opening);
    }
};

}  // namespace

void ExpectNamedOnOpeningAndRefused(const Case& c) {
    SCOPED_TRACE(c.family);
    // The writing document is gone once this returns, so the opened one knows the value from the
    // bytes alone.
    const Bytes file = CaseFile(c);
    OpenedCase opened(file);
    // Fatal, because the next check indexes the first message.
    ASSERT_EQ(opened.messages.Shown().size(), 1u) << "opening showed " << opened.messages.Shown().size() << " messages where one names the " << c.family
        << " beyond its range";
    // The heading directly before the line makes the value the first one listed.
    EXPECT_NE(opened.messages.Shown()[0].text.find(std::string("次の値が入力できる範囲の外にあります。\n") + c.named + "\n"),
              std::string::npos)
        << "the opening message does not name " << c.family << " with its range:\n"
        << opened.messages.Shown()[0].text;
    // Compared before the checks below, which take the model as non-const.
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
        // Here the closing sentence must follow the line directly, so the value is the last one
        // listed.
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

}  // namespace value_beyond_dialog

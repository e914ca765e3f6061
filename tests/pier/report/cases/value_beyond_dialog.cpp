/*
 * Builds a document's saved bytes with one value altered, then reads them into a second document
 * and checks what the program says about it. The bytes are the only thing passed between the two,
 * so the value must survive saving and reading to be found. The recorded messages are shared by
 * the opening, calculation and print checks, and are cleared before each later check so that every
 * count of one belongs to a single step.
 */
#include "tests/pier/report/cases/value_beyond_dialog.h"

#include "common/model/document/input_bounds.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/report/driver/pier_report_driver.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pier_value_beyond_dialog {

Bytes Stored(pier::CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

namespace {

// The base fixture with the value set, saved: the document file the case stands for.
Bytes CaseFile(const Case& c) {
    // This scope ends with the function, before the caller opens its own for reading. EXPECT is
    // used below because gtest's ASSERT needs a function returning void.
    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    EXPECT_TRUE(report_fixtures::Open(c.base, doc));
    c.set(doc.GetModel());
    return Stored(doc);
}

}  // namespace

void ExpectNamedOnOpeningAndRefused(const Case& c) {
    SCOPED_TRACE(c.family);
    const Bytes file = CaseFile(c);
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    auto doc = std::make_unique<pier::CVelquinDoc>();
    ASSERT_TRUE(report_fixtures::OpenBytes(file, *doc));
    pier::calc::CheckPierInput(doc->GetModel(), input_bounds::When::Opening);
    // The count is fatal because the next check indexes the first message.
    ASSERT_EQ(messages.Shown().size(), 1u) << "opening showed " << messages.Shown().size() << " messages where one names the " << c.family
        << " beyond its range";
    // Heading, named line and line break are searched as one piece, so the value must come first
    // in the list.
    EXPECT_NE(messages.Shown()[0].text.find(std::string("次の値が入力できる範囲の外にあります。\n") + c.named + "\n"),
              std::string::npos)
        << "the opening message does not name " << c.family << " with its range:\n"
        << messages.Shown()[0].text;
    // Compared after the opening check, so a change made by either reading or checking would show.
    EXPECT_TRUE(Stored(*doc) == file) << "reading computed on the value: the document saves other bytes";

    pier::CTarvoPCalc& model = doc->GetModel();
    // Relies on the calculation types being consecutive integers from CapBeam to Quantities; a
    // result of 0 means refused.
    for (int type = pier::calc::CalcType::CapBeam; type <= pier::calc::CalcType::Quantities; ++type) {
        messages.Clear();
        EXPECT_EQ(pier::calc::CheckCalcPreconditions(model, type), 0)
            << "calculation " << type << " ran on a " << c.family << " no dialog accepts";
        ASSERT_EQ(messages.Shown().size(), 1u) << "calculation " << type;
        EXPECT_NE(messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから計算してください。"),
                  std::string::npos)
            << messages.Shown()[0].text;
    }

    ASSERT_TRUE(report_fixtures::SelectWholeReport(*doc));
    auto driver = std::make_unique<pier::PierReportDriver>(*doc);
    // Drops anything shown while selecting the report or building the driver.
    messages.Clear();
    EXPECT_FALSE(driver->CheckPrintPrerequisites()) << "the print dialog would open on a " << c.family
                                                    << " no dialog accepts";
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find(std::string(c.named) + "\n値を修正してから印刷してください。"),
              std::string::npos)
        << messages.Shown()[0].text;
}

}  // namespace pier_value_beyond_dialog

#pragma once
// A fixture abutment saved with one stored value set beyond the range its dialog takes, then read
// back as the program reads it: one message on opening names the value and its range, reading
// computes nothing on it (the file saves back to its own bytes), and the quantities, the stability
// and the print refuse it (the print before its dialog). Each family's table of cases runs here.

#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace value_beyond_dialog {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    const char* family;             // what the value is, for the failure messages
    saved_abutments::Fixture base;  // the fixture the value is set on
    void (*set)(abutment::CTarvoACalc& model);
    const char* named;              // the line the messages name it by, with its range
};

// The document's bytes as saving writes them.
Bytes Stored(abutment::CTamsoloDoc& doc);

// The base fixture with the value set, saved: the document file the case stands for.
Bytes CaseFile(const Case& c);

// The file opened as the program opens it: its tables, the calculations that follow reading
// installed, then the values beyond their dialogs named (the messages recorded, never shown).
struct OpenedCase {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    abutment::calc::StabilityPostLoad postLoad;
    abutment::calc::FootingShearRecheckRun recheck{
        abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
    std::unique_ptr<abutment::CTamsoloDoc> doc = std::make_unique<abutment::CTamsoloDoc>();

    explicit OpenedCase(const Bytes& file);
};

// Saves, reads back and checks one case (gtest failures name the case's family).
void ExpectNamedOnOpeningAndRefused(const Case& c);

}  // namespace value_beyond_dialog

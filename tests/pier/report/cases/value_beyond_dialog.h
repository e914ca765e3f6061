#pragma once
// A fixture pier saved with one stored value set beyond the range its dialog takes, then read back
// as the program reads it: one message on opening names the value and its range, reading computes
// nothing on it (the file saves back to its own bytes), and every calculation and the print refuse
// it (the print before its dialog). Each family's table of cases runs here.

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"

#include <cstdint>
#include <vector>

namespace pier_value_beyond_dialog {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    const char* family;               // what the value is, for the failure messages
    report_fixtures::Fixture base;    // the fixture the value is set on
    void (*set)(pier::CTarvoPCalc& model);
    const char* named;                // the line the messages name it by, with its range
};

// The document's bytes as saving writes them.
Bytes Stored(pier::CVelquinDoc& doc);

// Saves, reads back and checks one case (gtest failures name the case's family).
void ExpectNamedOnOpeningAndRefused(const Case& c);

}  // namespace pier_value_beyond_dialog

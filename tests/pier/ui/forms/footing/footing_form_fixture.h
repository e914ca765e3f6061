#pragma once
// The report's fixture documents (tests/fixtures/report, README.md there) opened for the footing and
// foundation form tests, headless and under Xvfb: a direct foundation ("direct_si_ed4") and a pile
// foundation ("pile_si_ed4"), both SI units under edition index 4, with their stability results and
// level-2 cases. The footing is 8 m along the bridge axis and 6 m across it, the column 2 m × 3 m.
// The globals follow the document: keep a test_support::GlobalsScope.
//
// The saved documents also hold the footing's checks (the report prints them); the forms' tests
// start from a footing not yet checked, so opening takes the footing's check lists, slab results
// and their done flags back.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "pier/report/fixtures/unchecked_footing.h"
#include "support/test_paths.h"

namespace footing_form_test {

// Reads tests/fixtures/report/<name>.zwd into the document; false when it cannot be read.
inline bool OpenFixture(const std::string& name, pier::CVelquinDoc& doc) {
    std::vector<std::uint8_t> bytes;
    if (platform::ReadWholeFile(test_support::FixtureFolder() / "report" / (name + ".zwd"), bytes)) return false;
    try {
        platform::Archive ar(bytes);
        doc.Serialize(ar);
    } catch (const std::exception&) {
        return false;
    }
    report_fixtures::TakeFootingChecksBack(doc.GetModel());
    return true;
}

// One footing option of the model set, the others kept.
inline void SetOption(pier::CTarvoPCalc& model, pier::FootingOptionId id, int value) {
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(id, value);
    model.SetFootingOption(options);
}

inline constexpr const char* kDirectFixture = "direct_si_ed4";
inline constexpr const char* kPileFixture = "pile_si_ed4";

}  // namespace footing_form_test

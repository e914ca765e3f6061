// Every pier document of tests/fixtures/cases, opened as the program opens it and saved, is the file
// it was read from, and a fresh reading of what was saved saves the same bytes again.

#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/model/document/velquin_doc.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pier_case_round_trip_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stored(pier::CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Empty when both are equal. The four-iterator mismatch stops at the shorter end, so a cut-off
// save is reported too: 10 bytes against their first 8 gives "byte 8 (10 bytes, then 8)".
std::string Difference(const Bytes& first, const Bytes& second) {
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (differ.first == first.end() && differ.second == second.end()) return std::string();
    return "they differ from byte " + std::to_string(differ.first - first.begin()) + " (" +
           std::to_string(first.size()) + " bytes, then " + std::to_string(second.size()) + ")";
}

TEST(PierCaseRoundTrip, EachCaseSavesTheBytesItWasReadFromAndReadsBackAsSaved) {
    for (const char* name : {"pier_column_level1_after_walk", "pier_cases_one_direction", "pier_cost_prices_1e308",
                             "pier_pile_diameter_1e300", "pier_column_height_1e300", "pier_footing_width_1e300"}) {
        SCOPED_TRACE(name);
        Bytes file;
        // A failed read ends the whole test, leaving the later names unread, whereas the byte
        // comparisons below let the loop go on.
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / (std::string(name) + ".zwd"), file));
        Bytes saved;
        {
            // The block destroys the first document and its globals before the second reading sets
            // up its own; the saved bytes are declared outside to outlive it.
            test_support::GlobalsScope globals;
            platform::RecordingMessageService messages;
            platform::ScopedMessageService installed{messages};
            // Declared before the document, which is given its address, so that it is destroyed
            // after it.
            pier::calc::DocumentCalculations calculations;
            auto doc = std::make_unique<pier::CVelquinDoc>();
            doc->SetFootingRecheck(&calculations);
            platform::Archive in(file);
            doc->Serialize(in);
            // Run between reading and saving, so a check that altered a stored value would show up
            // as a byte difference.
            pier::calc::CheckPierInput(doc->GetModel(), input_bounds::When::Opening);
            ASSERT_NO_THROW(saved = Stored(*doc));
        }
        EXPECT_EQ(Difference(file, saved), "") << "opened and saved, the file is not what was read";
        test_support::GlobalsScope fresh;
        // This reading gets neither the recheck nor the input check, so it compares reading and
        // saving alone.
        auto reread = std::make_unique<pier::CVelquinDoc>();
        platform::Archive in(saved);
        reread->Serialize(in);
        EXPECT_EQ(Difference(saved, Stored(*reread)), "") << "a fresh reading saves other bytes";
    }
}

}  // namespace
}  // namespace pier_case_round_trip_test

// What an abutment document saves is what a fresh reading of that file saves again, byte for byte:
// for every saved fixture as it is opened, after its whole report has been printed (the print places
// the footing's check positions of both levels), and for each fixture as the builder makes it
// through the dialogs and the menus. A reader drops what the writer wrote (a direct foundation's
// level-2 footing lists, lists whose positions are none of them calculated) would otherwise grow the
// file at each print and shrink it again at the next reading.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/report/order/print_order.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace abutment_round_trip_test {
namespace {

using saved_abutments::Fixture;
using Bytes = std::vector<std::uint8_t>;

Bytes Stored(abutment::CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The bytes a fresh document that reads `bytes` stores again (the globals as a new process has them).
Bytes StoredAfterFreshReading(const Bytes& bytes) {
    test_support::GlobalsScope fresh;
    auto doc = std::make_unique<abutment::CTamsoloDoc>();
    platform::Archive in(bytes);
    doc->Serialize(in);
    return Stored(*doc);
}

// Where two byte strings first differ, with both sizes; empty when they are the same.
std::string Difference(const Bytes& first, const Bytes& second) {
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (differ.first == first.end() && differ.second == second.end()) return std::string();
    return "they differ from byte " + std::to_string(differ.first - first.begin()) + " (" +
           std::to_string(first.size()) + " bytes, then " + std::to_string(second.size()) + ")";
}

TEST(SavedAbutmentRoundTrip, EachFixtureSavesWhatItReadsAndWhatAFreshReadingSavesAgain) {
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        test_support::GlobalsScope globals;
        Bytes file;
        ASSERT_FALSE(platform::ReadWholeFile(saved_abutments::FixturePath(fixture), file));
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        ASSERT_TRUE(saved_abutments::Open(fixture, *doc));
        const Bytes saved = Stored(*doc);
        EXPECT_EQ(Difference(file, saved), "") << "opened and saved, the file is not what was read";
        EXPECT_EQ(Difference(saved, StoredAfterFreshReading(saved)), "") << "a fresh reading saves other bytes";
    }
}

TEST(SavedAbutmentRoundTrip, PrintingLeavesNothingThatAFreshReadingDrops) {
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        ASSERT_TRUE(saved_abutments::Open(fixture, *doc));
        // The print order the whole report is printed in, chosen before: only the print may differ.
        PrintOrder& order = doc->GetModel().GetPrintOrder();
        order = PrintOrder(abutment::kReportChapterCount, 8, 9);
        for (int chapter = 0; chapter < abutment::kReportChapterCount; ++chapter) order.Select(chapter);
        const Bytes before = Stored(*doc);
        ASSERT_TRUE(report_test::PrintWholeReport(*doc).printed);
        const Bytes printed = Stored(*doc);
        EXPECT_EQ(Difference(printed, StoredAfterFreshReading(printed)), "")
            << "saved after printing, the file does not read back as saved";
        if (doc->GetModel().GetFoundationType() == 0)
            EXPECT_EQ(Difference(before, printed), "")
                << "printing a direct foundation put level-2 footing positions into the file";
    }
}

TEST(SavedAbutmentRoundTrip, ADocumentMadeThroughTheDialogsReadsBackAsSaved) {
    for (Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        test_support::GlobalsScope globals;
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        std::string why;
        ASSERT_TRUE(saved_abutments::Build(fixture, *doc, &why)) << why;
        const Bytes saved = Stored(*doc);
        EXPECT_EQ(Difference(saved, StoredAfterFreshReading(saved)), "");
    }
}

}  // namespace
}  // namespace abutment_round_trip_test

// Chapter 7 "フーチングの設計(レベル２地震時)" as PDF files: the direct SI pier at edition 4 and the
// pile piers read at edition 3 (the slab check prints above edition 2), in detail and as a summary:
// zw_footing_level2/<fixture>_read_at_ed<n>_<detail|summary>.pdf under the test folder, to be turned into pictures
// (pdftoppm -png -r 80) and looked at. The runs must write every page without a message.

#include "pier/report/fixtures/report_fixtures.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace footing_level2_pdf_test {

using report_fixtures::Fixture;

struct Level2PdfCase {
    Fixture fixture;
    int edition;
    bool detailed;
    int leastPages;
};

class FootingLevel2Pdf : public testing::TestWithParam<Level2PdfCase> {};

TEST_P(FootingLevel2Pdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam().fixture, document));
    g_CodeEdition = GetParam().edition;
    const std::string name = std::string(report_fixtures::FixtureName(GetParam().fixture)) + "_read_at_ed" +
                             std::to_string(GetParam().edition) + (GetParam().detailed ? "_detail" : "_summary");
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {7}, "zw_footing_level2", name, GetParam().detailed);
    ASSERT_TRUE(written.written) << written.error;
    // Every printed position a page of its own, and the slabs of the pile piers theirs.
    EXPECT_GE(written.pages, GetParam().leastPages);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingLevel2Pdf,
                         testing::Values(Level2PdfCase{Fixture::DirectSi4, 4, true, 17},
                                         Level2PdfCase{Fixture::PileGravity4, 3, true, 21},
                                         Level2PdfCase{Fixture::PileSi4, 3, false, 20}),
                         [](const testing::TestParamInfo<Level2PdfCase>& info) {
                             return std::string(report_fixtures::FixtureName(info.param.fixture)) +
                                    (info.param.detailed ? "_detail" : "_summary");
                         });

}  // namespace footing_level2_pdf_test

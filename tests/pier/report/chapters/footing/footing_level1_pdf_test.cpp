// Chapter 6 "フーチングの設計(レベル１地震時)" as PDF files for the direct SI pier and the
// gravitational pile pier, in detail and as a summary: zw_footing_level1/<fixture>_<detail|summary>.pdf
// under the test folder, to be turned into pictures (pdftoppm -png -r 80) and looked at. The runs
// must write every page without a message.

#include "pier/report/fixtures/report_fixtures.h"

#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace footing_level1_pdf_test {

using report_fixtures::Fixture;

struct Level1PdfCase {
    Fixture fixture;
    bool detailed;
};

class FootingLevel1Pdf : public testing::TestWithParam<Level1PdfCase> {};

TEST_P(FootingLevel1Pdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam().fixture, document));
    const std::string name =
        std::string(report_fixtures::FixtureName(GetParam().fixture)) + (GetParam().detailed ? "_detail" : "_summary");
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {6}, "zw_footing_level1", name, GetParam().detailed);
    ASSERT_TRUE(written.written) << written.error;
    // Every printed position has at least one page of its own.
    EXPECT_GE(written.pages, GetParam().detailed ? 17 : 16);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingLevel1Pdf,
                         testing::Values(Level1PdfCase{Fixture::DirectSi4, true}, Level1PdfCase{Fixture::DirectSi4, false},
                                         Level1PdfCase{Fixture::PileGravity4, true},
                                         Level1PdfCase{Fixture::PileSi4, true},
                                         Level1PdfCase{Fixture::PileGravity4, false}),
                         [](const testing::TestParamInfo<Level1PdfCase>& info) {
                             return std::string(report_fixtures::FixtureName(info.param.fixture)) +
                                    (info.param.detailed ? "_detail" : "_summary");
                         });

}  // namespace footing_level1_pdf_test

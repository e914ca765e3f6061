// Chapter 3 "梁の設計" as PDF files through the report's own run (the driver, the page frame, header
// and footer) for the direct SI and the pile gravitational piers, in detail and as a summary:
// zw_beam_chapter/<fixture>_<detail|summary>.pdf under the test folder, to be turned into pictures
// (pdftoppm -png -r 80) and looked at. Every page is written without a message.

#include "pier/report/fixtures/report_fixtures.h"

#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace beam_chapter_pdf_test {
namespace {

using report_fixtures::Fixture;

struct BeamPdfCase {
    Fixture fixture;
    bool detailed;
};

class BeamChapterPdf : public testing::TestWithParam<BeamPdfCase> {};

TEST_P(BeamChapterPdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam().fixture, document));
    const std::string name =
        std::string(report_fixtures::FixtureName(GetParam().fixture)) + (GetParam().detailed ? "_detail" : "_summary");
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {3}, "zw_beam_chapter", name, GetParam().detailed);
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, GetParam().detailed ? 12 : 6);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BeamChapterPdf,
                         testing::Values(BeamPdfCase{Fixture::DirectSi4, true}, BeamPdfCase{Fixture::DirectSi4, false},
                                         BeamPdfCase{Fixture::PileGravity4, true}),
                         [](const testing::TestParamInfo<BeamPdfCase>& info) {
                             return std::string(report_fixtures::FixtureName(info.param.fixture)) +
                                    (info.param.detailed ? "_detail" : "_summary");
                         });

}  // namespace
}  // namespace beam_chapter_pdf_test

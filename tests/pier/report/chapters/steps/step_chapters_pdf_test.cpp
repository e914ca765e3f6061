// Chapters 0 "入力データ" and 1 "設計条件" as PDF files, printed through the report's own run (the
// driver, the page frame, header and footer): the direct and the pile piers of the fixtures
// (editions 2 and 4, SI and gravitational units), in detail and as a summary, the design conditions
// with the members' results marked done so that their blocks print:
// zw_step_chapters/<fixture>_<detail|summary>.pdf under the test folder, to be turned into
// pictures (pdftoppm -png -r 80) and looked at. Every page is written without a message.

#include "pier/report/fixtures/report_fixtures.h"

#include "common/report/layout/report_page.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace step_chapters_pdf_test {
namespace {

using report_fixtures::Fixture;

struct PdfCase {
    Fixture fixture;
    bool detailed;
};

class StepChaptersPdf : public testing::TestWithParam<PdfCase> {};

TEST_P(StepChaptersPdf, BothChaptersAreWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam().fixture, document));
    document.GetModel().SetCalcDone(0x3 | 0x1C | 0x3E0, 1);
    const std::string name =
        std::string(report_fixtures::FixtureName(GetParam().fixture)) + (GetParam().detailed ? "_detail" : "_summary");
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {0, 1}, "zw_step_chapters", name, GetParam().detailed);
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, 15);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StepChaptersPdf,
                         testing::Values(PdfCase{Fixture::DirectSi4, true}, PdfCase{Fixture::DirectSi4, false},
                                         PdfCase{Fixture::DirectGravity2, true}, PdfCase{Fixture::PileSi4, true},
                                         PdfCase{Fixture::PileGravity4, true}, PdfCase{Fixture::PileGravity4, false}),
                         [](const testing::TestParamInfo<PdfCase>& info) {
                             return std::string(report_fixtures::FixtureName(info.param.fixture)) +
                                    (info.param.detailed ? "_detail" : "_summary");
                         });

}  // namespace
}  // namespace step_chapters_pdf_test

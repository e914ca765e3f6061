// Chapter 2 "底版中心作用力" as PDF files for the direct SI pier of the newest edition and the
// gravitational pile pier (entered earth pressures), printed in detail and as a summary, and the
// direct pier with surcharge soil and water in both states: zw_footing_forces/<fixture>_<detail|
// summary>[_soil].pdf under the test folder, to be turned into pictures (pdftoppm -png -r 80) and
// looked at. The runs must write every page without a message.

#include "pier/report/fixtures/report_fixtures.h"

#include "common/graphics/pdf/pdf_surface.h"
#include "common/graphics/wmf/metafile_figure.h"
#include "common/report/layout/report_page.h"
#include "common/model/loads/kh_info.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace footing_forces_pdf_test {
namespace {

using report_fixtures::Fixture;

struct PdfCase {
    Fixture fixture;
    bool detailed;
    bool soil = false;  // with surcharge soil (its inertia limited) and water in both states
};

class FootingForcesPdf : public testing::TestWithParam<PdfCase> {};

TEST_P(FootingForcesPdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam().fixture, document));
    // On piles the chapter prints after the footing's bending check, which the fixtures do not run;
    // the chapter itself reads the stability forces only.
    document.GetModel().SetCalcDone(0x20, 1);
    if (GetParam().soil) {
        pier::CTarvoPCalc& model = document.GetModel();
        for (int d = 0; d < 2; ++d) {
            CKhDirectionInfo kh = *model.GetKhInfo().GetDirection(d);
            kh.m_dSurcharge = 0.2;
            model.SetKhDirectionInfo(d, kh);
        }
        CTarvoSoilData soil = model.GetSoilData();
        soil.m_nShape = 2;
        soil.m_dHd = 2.5;
        soil.m_nSeismicInertia = 2;
        soil.m_dHdLimit = 1.0;
        model.SetSoilData(soil);
        CWaterLevelInfo water;
        model.GetWaterLevel(water, 0);
        water.m_dHw = 3.0;
        water.m_nBuoyancy = 1;
        model.SetWaterLevel(water, 0);
        ASSERT_NE(model.CalcStability(), 0);
    }
    const std::string name = std::string(report_fixtures::FixtureName(GetParam().fixture)) +
                             (GetParam().detailed ? "_detail" : "_summary") + (GetParam().soil ? "_soil" : "");
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {2}, "zw_footing_forces", name, GetParam().detailed);
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, GetParam().detailed ? 4 : 0);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingForcesPdf,
                         testing::Values(PdfCase{Fixture::DirectSi4, true}, PdfCase{Fixture::DirectSi4, false},
                                         PdfCase{Fixture::PileGravity4, true}, PdfCase{Fixture::PileGravity4, false},
                                         PdfCase{Fixture::DirectSi4, true, true}),
                         [](const testing::TestParamInfo<PdfCase>& info) {
                             return std::string(report_fixtures::FixtureName(info.param.fixture)) +
                                    (info.param.detailed ? "_detail" : "_summary") + (info.param.soil ? "_soil" : "");
                         });

}  // namespace
}  // namespace footing_forces_pdf_test

namespace footing_forces_pdf_test {
namespace {

// The ten formula figures of the earth pressure behind the step, each in the box the chapter gives
// it (100 mm wide, 25, 18 or 12 mm high) with its box outlined: zw_footing_forces/formulas.pdf. A
// figure fills its box's height and, drawn at its own proportions, exactly its width.
TEST(FootingForcesFormulas, EveryFormulaFillsItsBox) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_footing_forces";
    std::filesystem::create_directories(folder);
    graphics::PdfSurface pdf((folder / "formulas.pdf").string(), {210.0, 297.0, 300, 0.0});
    ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
    report::ReportPage page;
    page.SetDevicePage(report::DevicePage::ForPaper(210.0, 297.0, 300, 0.0));
    report::PrintJob job;
    CPrintFormInfo format;
    ASSERT_TRUE(page.SetupPrintMetrics(pdf, format, &job));
    pdf.BeginPage();
    pdf.SetFont(*page.BodyFont());
    const struct {
        const char* file;
        double height;
    } figures[] = {{"ExpEpActive.wmf", 25},  {"ExpEpActive2.wmf", 25},  {"ExpEpActive3.wmf", 12},
                   {"ExpEpActive4.wmf", 12}, {"ExpEpActive5.wmf", 18},  {"ExpEpPassive.wmf", 25},
                   {"ExpEpPassive2.wmf", 25}, {"ExpEpPassive3.wmf", 12}, {"ExpEpPassive4.wmf", 12},
                   {"ExpEpPassive5.wmf", 18}};
    double y = 5.0;
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.file);
        if (y + figure.height > 240.0) {  // the passive ones on a page of their own
            pdf.EndPage();
            pdf.BeginPage();
            pdf.SetFont(*page.BodyFont());
            y = 5.0;
        }
        page.TextOutAt(&pdf, page.MmToLogical(8.0), page.MmToLogical(y), figure.file);
        y += 5.0;
        const graphics::Rect box{page.MmToLogical(8.0), page.MmToLogical(y), page.MmToLogical(108.0),
                                 page.MmToLogical(y + figure.height)};
        graphics::Rect outline = box;
        page.ToPageRect(outline);
        pdf.SetPen({{0, 160, 255}, 1});
        pdf.SetBrush({});
        pdf.DrawRectangle(outline);
        EXPECT_TRUE(page.DrawFigureFile(&pdf, box, figure.file));
        graphics::CMetafileFigure file;
        std::filesystem::path path;
        ASSERT_TRUE(page.GetFigurePath(figure.file, path));
        ASSERT_EQ(file.Load(path), 1);
        const graphics::Rect bounds = file.GetBoundingBox();
        EXPECT_NEAR((bounds.right - bounds.left) * figure.height / (bounds.bottom - bounds.top), 100.0, 0.5);
        y += figure.height + 6.0;
    }
    pdf.EndPage();
    EXPECT_TRUE(pdf.Close());
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace footing_forces_pdf_test

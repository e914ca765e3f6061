// The structure figure of the design conditions (2-1 構造寸法図) as the chapter prints it, on the saved
// abutments, on one with a shorter heel and on the case document with a stepped rock face
// (tests/fixtures/cases/abutment_rock_face_loads_slab.zwd): every dimension text stands clear of its
// neighbours on the same line (two touching figures read as one number, "5001500"), and no centre
// line nor outline runs through a text (a dash-dot line through "4000" makes it unreadable; the
// wall's front face ran through the last "0" of the heel's "4000" on the case document).

#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/conditions/condition_sections.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "fixtures/saved/saved_abutments.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace abutment_structure_texts_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using graphics::RecordingSurface;
using saved_abutments::Fixture;
using Kind = RecordingSurface::CallKind;

struct DrawnText {
    std::string text;
    int left, top, right, bottom;  // page units, y down
};

struct CentreLine {
    int x, from, to;  // a vertical stroke, from < to
};

// One saved abutment, changed as its dialogs store a change, or a case document of
// tests/fixtures/cases, with its structure section printed.
struct Variant {
    const char* name;
    Fixture fixture;
    std::function<void(CTarvoACalc&)> change;
    const char* caseFile = nullptr;
};

// A case document read as File > Open reads it.
bool OpenCase(const char* name, CTamsoloDoc& document) {
    static abutment::calc::StabilityPostLoad postLoad;
    static abutment::calc::FootingShearRecheckRun recheck(
        abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; }));
    g_AbutmentProgram = 1;
    if (LoadSteelBarTable() != 1) return false;
    std::vector<std::uint8_t> file;
    if (platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / (std::string(name) + ".zwd"), file))
        return false;
    document.SetPostLoadCalculations(&postLoad);
    document.SetFootingShearRecheck(&recheck);
    try {
        platform::Archive in(file);
        document.Serialize(in);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The heel 1.0 m shorter (the top's last run 4.0 m instead of 5.0 m, the footing 6.0 m long), the
// wall's front face kept 2.0 m behind the toe: the wall's centre line then falls on the "4000" of
// the step chain and on the footing's "6000".
void ShorterHeel(CTarvoACalc& m) {
    CTarvoFootingShape shape;
    m.GetFootingShape(shape);
    shape.m_dTop[StepProfile::B2] = 4.0;
    shape.DeriveTotals(false);
    m.SetFootingShape(shape);
    m.SetWallOffsets({0.15, 0.0});
    m.UpdateFootingShape();
}

class StructureFigureTexts : public testing::TestWithParam<Variant> {
protected:
    StructureFigureTexts() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
    }
    void SetUp() override {
        if (GetParam().caseFile != nullptr)
            ASSERT_TRUE(OpenCase(GetParam().caseFile, document));
        else
            ASSERT_TRUE(saved_abutments::Open(GetParam().fixture, document));
        if (GetParam().change) GetParam().change(document.GetModel());
        report = std::make_unique<abutment::AbutmentReport>(document);
        report->Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report->Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        abutment::ConditionSections sections(report->Context());
        surface.Clear();
        surface.SetFont(*report->Context().Page().BodyFont());
        ASSERT_GT(sections.PrintStructureDimensionSection(&surface, report->Context().Page().MmToLogical(2.0), 2, 1), 0);
        Collect();
    }
    // The upright texts of the figure with their boxes (the section's own heading and unit left
    // out), and the centre lines' strokes.
    void Collect() {
        RecordingSurface measure(graphics::MapMode::Text, 600);
        measure.SetMeasuresFollowFont(true);
        for (const auto& call : surface.DrawingCalls()) {
            if (call.kind == Kind::DrawText && call.font.angle == 0 && call.font.height > 0) {
                if (call.text.find("構造寸法図") != std::string::npos || call.text.find("単位") != std::string::npos ||
                    call.text.find("設計条件") != std::string::npos)
                    continue;
                measure.SetFont(call.font);
                const graphics::Point at = call.points.at(0);
                texts.push_back({call.text, at.x, at.y, at.x + measure.MeasureWidth(call.text), at.y + call.font.height});
            }
            if (call.kind == Kind::DrawLine && call.points.at(0).x == call.points.at(1).x) {
                const CentreLine stroke{call.points[0].x, std::min(call.points[0].y, call.points[1].y),
                                        std::max(call.points[0].y, call.points[1].y)};
                (call.pen.style == graphics::LineStyle::DashDot ? lines : uprights).push_back(stroke);
            }
        }
    }
    int Mm(double mm) const { return report->Context().Page().MmToLogical(mm); }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    CTamsoloDoc document;
    std::unique_ptr<abutment::AbutmentReport> report;
    std::vector<DrawnText> texts;
    std::vector<CentreLine> lines;
    std::vector<CentreLine> uprights;  // the other vertical strokes: outlines, extension lines
};

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// Two dimension figures on one line (their boxes overlap in height) keep at least 1 mm between them:
// closer, "500" and "1500" print as "5001500".
TEST_P(StructureFigureTexts, NeighbouringDimensionFiguresStandApart) {
    int numbers = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsNumber(texts[i].text)) continue;
        ++numbers;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText &a = texts[i], &b = texts[j];
            if (!IsNumber(b.text)) continue;
            const bool sameLine = a.top < b.bottom && b.top < a.bottom;
            if (!sameLine) continue;
            const int gap = std::max(b.left - a.right, a.left - b.right);
            EXPECT_GE(gap, Mm(1.0)) << "\"" << a.text << "\" and \"" << b.text << "\" stand "
                                    << report::FormatText("%.2f", gap * 25.4 / 600.0)
                                    << " mm apart on one line of the dimension chains: they read as one number";
        }
    }
    EXPECT_GE(numbers, 15) << "the figure printed too few upright dimensions to judge";
}

// A centre line is broken where a text stands on it: no stroke of it crosses a text's box.
TEST_P(StructureFigureTexts, CentreLinesRunThroughNoText) {
    ASSERT_GE(lines.size(), 3u) << "the two views of the upper row and the lower row draw a centre line each";
    for (const CentreLine& line : lines)
        for (const DrawnText& t : texts) {
            const bool across = t.left < line.x && line.x < t.right;
            const bool along = line.from < t.bottom && t.top < line.to;
            EXPECT_FALSE(across && along) << "the centre line at x " << line.x << " runs through \"" << t.text << "\"";
        }
}

// Neither is an outline broken through a text: no upright stroke of the wall, the footing or an
// extension line crosses a text's box (by more than a tenth of a millimetre on either side).
TEST_P(StructureFigureTexts, UprightLinesRunThroughNoText) {
    ASSERT_GE(uprights.size(), 8u) << "the figure drew too few upright lines to judge";
    const int margin = Mm(0.1);
    for (const CentreLine& line : uprights)
        for (const DrawnText& t : texts) {
            const bool across = t.left + margin < line.x && line.x < t.right - margin;
            const bool along = line.from < t.bottom - margin && t.top + margin < line.to;
            EXPECT_FALSE(across && along) << "an upright line at x " << line.x << " runs through \"" << t.text << "\"";
        }
}

INSTANTIATE_TEST_SUITE_P(SavedAbutments, StructureFigureTexts,
                         testing::Values(Variant{"start_direct", Fixture::StartDirect, nullptr},
                                         Variant{"end_direct", Fixture::EndDirect, nullptr},
                                         Variant{"start_piles", Fixture::StartPiles, nullptr},
                                         Variant{"end_piles", Fixture::EndPiles, nullptr},
                                         Variant{"start_direct_shorter_heel", Fixture::StartDirect, ShorterHeel},
                                         Variant{"rock_face_loads_slab", Fixture::StartDirect, nullptr,
                                                 "abutment_rock_face_loads_slab"}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abutment_structure_texts_test

/*
 * Prints the opening parts of the wall chapter: design conditions, dimension figure,
 * superstructure forces at the wall base and the wall's own weight, along with a common frame for
 * result figures. Each print method takes a y and returns the height used from there, and a null
 * surface measures without drawing. Heights are added up separately from the running position, so
 * a changed gap has to be changed in both. Tables are left to helper writers built on the same
 * report context.
 */
#include "abutment/report/chapters/wall/wall_sections.h"

#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/figures/members/wall_structure_figure.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "common/report/writer/table_observer.h"

#include <array>

namespace abutment {

namespace {

constexpr int kWallChapterIndex = 4;

}  // namespace

WallSections::WallSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context), conditions_(context), loads_(context), soil_(context),
      tables_(context), writeUp_(context) {}

// Every helper writer draws for itself and needs the observer too; a helper added to the class has
// to be added here as well.
void WallSections::SetObserver(report::TableObserver* observer) {
    report::ForceTables::SetObserver(observer);
    conditions_.SetObserver(observer);
    loads_.SetObserver(observer);
    soil_.SetObserver(observer);
    tables_.SetObserver(observer);
    writeUp_.SetObserver(observer);
}

const CAbutTWallInfo& WallSections::Wall() const { return abutment_.Model().GetWallInfo(); }

graphics::Font WallSections::FigureFont() const { return graphics::ReportFigureFont(Mm(graphics::kReportFigureFontMm)); }

// Falls back to the nominal font size when the page has no measured line height (zero or less).
// PrintWallResultFigure uses the result to tell a box that is too small from a real failure.
int WallSections::FigureLeastHeight() const {
    const report::ReportPage& page = Page();
    const int measured = page.Metrics().figureLineHeight;
    const int line = measured > 0 ? measured : Mm(graphics::kReportFigureFontMm);
    return graphics::LeastFigureFrameHeight(graphics::FigureMeasuresFor(page.UnitsPerMm(), line));
}

// The caller supplies the two halves of a figure: a wall member function that works out the layout
// and reports whether it fits, and a function that draws that layout. Drawing happens only after a
// layout that fits.
int WallSections::PrintWallResultFigure(graphics::DrawingSurface* surface, int y, int firstOnPage, const char* name,
                                        WallFigureLayoutRun layoutRun, WallFigureDraw draw) {
    const int height = FigureBoxHeight(y, firstOnPage != 0);
    if (!surface || height == 0) return height;
    const report::ReportPage& page = Page();
    graphics::Rect box{0, y, std::min(Mm(kFigureWidthMm), page.GetPageWidth()), y + height};
    // The observer gets the box before ToPageRect converts it in place, so it sees the same
    // coordinates as y.
    if (Observer()) Observer()->OnFigure(box.left, box.top, name);
    page.ToPageRect(box);
    const graphics::SurfaceStateKeeper keep(*surface);
    // The figure context is shared state, so it is copied here and put back ahead of every later
    // return, whether or not the layout fitted.
    const graphics::FigureContext saved = graphics::GetFigureContext();
    // Set before the layout run, so that layout and drawing work with the same font.
    surface->SetFont(FigureFont());
    CWallDiagramLayout layout;
    layout.left = box.left;
    layout.top = box.top;
    layout.right = box.right;
    layout.bottom = box.bottom;
    const CAbutTWallInfo& wall = Wall();
    const bool fits = (wall.*layoutRun)(*surface, layout) != 0;
    if (fits) draw(*surface, wall, layout);
    graphics::GetFigureContext() = saved;
    if (fits) return height;
    // In a box below the least height a failed layout is expected: an empty frame is drawn and the
    // height stands. In a larger box the same failure is an error, -1.
    if (height < FigureLeastHeight()) {
        surface->SetPen(graphics::Pen{});
        surface->DrawRectangle(box);
        return height;
    }
    return -1;
}

int WallSections::PrintWallDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                            int firstOnPage) {
    const int pitch = Pitch();
    const int lead = firstOnPage != 0 ? 0 : 2;
    int at = y + lead * pitch;
    const int chapterTitle =
        Page().PrintChapterTitle(surface, at, chapterNumber, GetReportChapterName(kWallChapterIndex, 1));
    at += chapterTitle + pitch;
    const int sectionTitle = Page().PrintSectionTitle(surface, at, chapterNumber, section, kConditionsTitle);
    at += sectionTitle + pitch;
    graphics::Point position{Mm(13.0), at};
    // While measuring, the member is passed as null and the height must come without it.
    const int table =
        conditions_.PrintMemberDesignConditions(surface, position, surface ? &Wall().m_member : nullptr, -1.0, -1.0, false);
    if (table < 0) return table;
    // Mirrors the steps of `at`: the lead plus one pitch after each title. With a pitch of 10, a
    // lead of 2, titles of 12 and 8 and a table of 100, that is 100 + 40 + 20 = 160.
    return table + (lead + 2) * pitch + chapterTitle + sectionTitle;
}

int WallSections::PrintWallDimensionFigure(graphics::DrawingSurface* surface, int y, int firstOnPage) {
    const int pitch = Pitch();
    // The caption takes one line, and in mid-page two blank lines stand before it. The returned
    // height uses this count, while `at` adds the same two lines on its own.
    const int lines = firstOnPage != 0 ? 1 : 3;
    const int at = firstOnPage != 0 ? y : y + 2 * pitch;
    if (surface) {
        TextLine(surface, Mm(8.0), at, "構造寸法図");
        graphics::Rect box{Mm(8.0), at + pitch + Mm(1.0), Mm(8.0) + Mm(120.0), at + pitch + Mm(1.0) + Mm(kDimensionFigureMm)};
        if (Observer()) Observer()->OnFigure(box.left, box.top, "構造寸法図");
        Page().ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawWallStructureFigure(abutment_.Model(), *surface, box);
    }
    return Mm(kDimensionFigureMm + 1.0) + lines * pitch;
}

int WallSections::PrintWallBaseReactionForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                              int subsection, int caseIndex, int firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    // An index outside the calculation cases of direction 0 prints nothing and is not an error.
    if (caseIndex < 0 || caseIndex >= static_cast<int>(model.GetCalcCases().GetCalcCaseCount(0))) return 0;
    const int pitch = Pitch();
    const int lead = firstOnPage != 0 ? 0 : 2 * pitch;
    graphics::Point p{Mm(8.0), y + lead};
    // Gathers everything above the table. The four pitches added for case 0 are one after each
    // title and two for the sign note with its blank line.
    int above = lead;
    if (caseIndex == 0) {
        const int h1 = Page().PrintSectionTitle(surface, p.y, chapterNumber, section, kForcesTitle);
        p.y += h1 + pitch;
        const int h2 = Page().PrintSubsectionTitle(surface, p.y, chapterNumber, section, subsection, kReactionTitle);
        p.y += h2 + pitch;
        TextLine(surface, p.x, p.y, kSignNote);
        p.y += 2 * pitch;
        above += h1 + h2 + 4 * pitch;
    }
    const int table = loads_.PrintCaseSuperstructureForces(surface, p, 0, caseIndex, 0);
    if (table < 0) return table;
    return table + above;
}

// Picks the force table's form from two independent facts, seismic inertia and vertical
// eccentricity. With neither there is nothing to tabulate, and the -1 makes
// PrintWallSelfWeightForces return 0 for item 1.
int WallSections::SelfWeightTableMode() const {
    const CAbutTWallInfo& wall = Wall();
    // The inertia of the wall acts in the seismic state, when the wall base has a seismic case.
    const bool inertia = wall.GetCaseKindPresent(1) != 0;
    const bool moments = wall.m_nVerticalEccentricity != 0;
    if (inertia && moments) return kCombined;
    if (inertia) return kSeismic;
    return moments ? kVertical : -1;
}

int WallSections::PrintWallSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                            int subsection, int item, int firstOnPage) {
    if (item != 0 && item != 1) return -1;
    CTarvoACalc& model = abutment_.Model();
    CForceList forces;
    // Worked out afresh on each call, in the measuring pass too; here the result serves only to
    // decide whether the wall has any weight to list.
    calc::CalcWallWeightForces(model, 0, forces, model.GetStructWallRecord().m_dFootingTopLevel, 1);
    // Written as a negated comparison so that a NaN also ends here, as do zero and negative
    // weights.
    if (!(forces.m_dV > 0.0)) return 0;
    const std::vector<CForceTotal> parts = ListedParts(model.GetBodyBlocks());
    const int pitch = Pitch();
    graphics::Point p{Mm(8.0), y};
    if (item == 0) {
        const int heading = Page().PrintSubsectionTitle(surface, p.y, chapterNumber, section, subsection, kSelfWeightTitle);
        p.y += heading + pitch;
        // The notes get a copy of the point, so p moves on only by the height they return.
        graphics::Point notes = p;
        const int noteHeight = soil_.PrintVolumeFormulaNotes(surface, notes, 3);
        p.y += noteHeight + pitch;
        std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
        model.GetUnitWeights(weights);
        const int table = PrintBodyVolumeTable(surface, p, parts, "", weights[0], kRectangularParts);
        if (table < 0) return table;
        return table + heading + noteHeight + 2 * pitch;
    }
    const int mode = SelfWeightTableMode();
    if (mode < 0) return 0;
    const int lead = firstOnPage != 0 ? 0 : pitch;
    p.y += lead;
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    const int table = PrintBodyWeightForceTable(surface, p, parts, kh[0], mode);
    // Zero leaves here as well as an error, so that an empty table does not come back as the
    // height of its lead alone.
    if (table <= 0) return table;
    return table + lead;
}

}  // namespace abutment

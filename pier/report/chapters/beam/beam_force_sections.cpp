/*
 * Measures and prints the cap-beam force items. With a null surface the writers add up the same
 * heights without drawing the tables, so a caller can learn whether a block fits before printing
 * it. CaseLine names a case and CaseForces finds its stored forces; both treat a level-2 case as
 * horizontal whatever direction is passed. The writers take the heights their tables return and
 * pass a negative one up unchanged. FitBeamForceTotals runs PrintBeamForceTotals in measuring
 * mode, so any change to the spacing there reaches the page fit as well.
 */
#include "pier/report/chapters/beam/beam_force_sections.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/run_search.h"
#include "common/report/text/report_text.h"
#include "common/report/table/print_table.h"
#include "pier/calc/beam/beam_report_forces.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/figures/members/beam/beam_figures.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

#include <algorithm>

namespace pier {

namespace {

constexpr double kBeamTextX = 8.0;
// The beam's own force elements carry their force and moment as V, Mx (vertical) or H, My.
ForceComponent ForceOf(int direction) { return direction == 0 ? ForceComponent::V : ForceComponent::H; }
ForceComponent MomentOf(int direction) { return direction == 0 ? ForceComponent::Mx : ForceComponent::My; }
// The m_nKind value that PrintBeamSuperstructureTable looks for when it picks the horizontal
// reaction out of a case's force elements.
constexpr int kBearingElement = 0;

}  // namespace

BeamForceSections::BeamForceSections(PierReportContext& context)
    : ForceTableWriter(context), bodies_(context), notes_(context), conditions_(context) {}

// The three helpers are writers of their own, so the observer is handed to each of them as well as
// to the base. The base call must stay qualified, or this method would call itself without end.
void BeamForceSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    bodies_.SetObserver(observer);
    notes_.SetObserver(observer);
    conditions_.SetObserver(observer);
}

int BeamForceSections::PrintBeamDesignConditions(graphics::DrawingSurface* surface, int y, int chapter, int section,
                                                 bool first) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    graphics::Point at{Mm(13.0), y + (first ? 0 : 2 * pitch)};
    at.y += page.PrintChapterTitle(surface, at.y, chapter, GetChapterName(3, 1)) + pitch;
    at.y += page.PrintSectionTitle(surface, at.y, chapter, section, "設計条件") + pitch;
    // Saved before the table call, so the result does not depend on whether that call moves the
    // point.
    const int top = at.y;
    const int member = conditions_.PrintMemberDesignConditions(surface, at, &Model().GetBeamInfo().m_member, -1.0, -1.0,
                                                               false);
    // A failure goes back as it is. Adding the headings' height would hide it: with 60 units of
    // headings, -1 would become 59 and pass for a success.
    if (member < 0) return member;
    return top - y + member;
}

int BeamForceSections::PrintBeamFigure(graphics::DrawingSurface* surface, int y) {
    const report::ReportPage& page = Page();
    const int printable = page.GetPageWidth();
    const int width = std::min(Mm(140.0), printable);
    const int top = y + Mm(3.0);
    // With less than 100 mm left the box shrinks to the room, and with no room at all it becomes 0
    // and nothing is drawn. The 3 mm gap is returned in each case, so 70 mm of room below the gap
    // gives about 73 mm.
    const int height = std::max(0, std::min(Mm(100.0), page.GetRoomBelow(top)));
    if (surface != nullptr && height > 0) {
        const int left = (printable - width) / 2;
        // The observer is told the position before ToPageRect converts the box, so it receives the
        // same coordinates that the writers use for y.
        if (Observer() != nullptr) Observer()->OnFigure(left, top, "梁の形状図");
        graphics::Rect box{left, top, left + width, top + height};
        page.ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawBeamFigure(*surface, box, Model());
    }
    return height + Mm(3.0);
}

int BeamForceSections::Level2MotionType(int l2Case) const {
    return Model().GetBeamInfo().GetSeismicMotionType(l2Case);
}

int BeamForceSections::CaseCount(int direction, bool level2) const {
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    // The level-2 cases form one list for the beam data, so direction matters only for the load
    // cases.
    return level2 ? beam.GetSeismicMotionCount() : static_cast<int>(beam.GetCalcCaseCount(direction));
}

std::string BeamForceSections::CaseLine(int direction, int caseIndex, bool level2) const {
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    std::string name;
    if (level2) {
        // The range is tested before the motion type is asked for, so Level2MotionType is not
        // called here with an index outside the list.
        if (caseIndex < 0 || caseIndex >= beam.GetSeismicMotionCount()) return {};
        // Level-2 names are stored per motion type, not per case. Index 2 with type 1 prints
        // number 3 and name [1]; two cases of one type share the name and differ only in their
        // number.
        name = beam.m_yieldInfo.m_strCaseName[Level2MotionType(caseIndex) == 1 ? 1 : 0];
    } else {
        const CBeamCalcCaseInfo* c = calc::GetBeamCalcCase(beam, direction, caseIndex);
        if (c == nullptr) return {};
        name = c->m_strName;
    }
    return report::FormatText("第 %d ｹｰｽ :%s", caseIndex + 1, name.c_str());
}

const CForceTableRoot* BeamForceSections::CaseForces(int beam, int direction, int caseIndex, bool level2) const {
    // Level-2 results hang on the root of direction 1, so a level-2 request goes there even when
    // direction is 0.
    const CPierBeamMomentRoot* root = Model().GetBeamInfo().GetMomentRoot(beam, level2 ? 1 : direction);
    if (root == nullptr || caseIndex < 0) return nullptr;
    if (level2) return root->GetLevel2Result(caseIndex);
    return root->GetResult(caseIndex, 0);
}

int BeamForceSections::PrintBeamSelfWeightForces(graphics::DrawingSurface* surface, int y,
                                                 const BeamHeadingNumbers& numbers, int n, int beam, int direction,
                                                 int part, int l2Case, bool first) {
    const bool level2 = l2Case >= 0;
    const int pitch = Pitch();
    CTarvoPCalc& model = Model();
    const CPierBeamInfo& info = model.GetBeamInfo();
    const int coefficient = level2 ? Level2MotionType(l2Case) : -1;
    CForceList F;
    // Runs ahead of both parts because the body table calls below are given neither the beam nor
    // F. F itself is used here only to decide whether there is any weight to show.
    calc::PutBeamSelfWeightSolids(model, beam, level2 ? 1 : direction, info.m_dSupportOffset, coefficient, F);
    // A vertical force at or below this limit counts as no weight: part 1 then takes no height,
    // while part 0 keeps its headings and formulas and leaves out only the volume table.
    const bool weighs = F.m_dV > 0.00001;
    graphics::Point at{Mm(kBeamTextX), y};
    if (part == 1) {
        if (!weighs) return 0;
        if (!first) at.y += pitch;
        // Level 2 takes the coefficient of its motion type, level 1 the value at index 0 of the
        // model's kH data.
        const double kh = level2 ? info.m_yieldInfo.m_dKh[coefficient == 1 ? 1 : 0] : model.GetKhInfo().GetBeamKh(0);
        const int mode = (level2 || direction == 1) ? BodyWeightTables::kSeismic : BodyWeightTables::kVertical;
        const int table = bodies_.PrintBodyWeightForceTable(surface, at, kh, mode);
        if (table < 0) return table;
        return (first ? 0 : pitch) + table;
    }
    if (!first) at.y += pitch;
    // The headings and formulas are shared by all level-2 cases, so only case 0 prints them. Case
    // 1 starts with its own case line and goes straight to its volume table.
    if (!level2 || l2Case == 0) {
        // Passing !level2 as the opening flag keeps the section and beam headings off the level-2
        // block; it gets only its own lowest-level heading.
        at.y += PrintBeamBlockHeadings(Page(), surface, at.y, numbers, Model(), BeamCheck::Moment, beam, direction,
                                       !level2, level2 ? std::string(kBeamLevel2Heading) : BeamDirectionHeading(direction));
        TextLine(surface, at.x, at.y, report::FormatText("(%d)躯体自重による作用力", n));
        at.y += 2 * pitch;
        at.y += notes_.PrintVolumeFormulaNotes(surface, at, 0) + pitch;
    }
    if (level2) {
        TextLine(surface, at.x, at.y, CaseLine(1, l2Case, true));
        at.y += pitch;
    }
    int table = 0;
    if (weighs) {
        // The table gets a copy of the point. The return value adds the table height to at.y, so a
        // table that moved at.y itself would be counted twice.
        graphics::Point tableAt = at;
        table = bodies_.PrintBodyVolumeTable(surface, tableAt, "", model.GetUnitWeight().m_dBeamConcrete,
                                             BodyWeightTables::kColumnParts);
        if (table < 0) return table;
    }
    return at.y - y + table;
}

int BeamForceSections::PrintBeamSuperstructureForces(graphics::DrawingSurface* surface, int y, int n, int beam,
                                                     int direction, int caseIndex, bool level2, bool first) {
    const int pitch = Pitch();
    graphics::Point at{Mm(kBeamTextX), y + (first ? 0 : 2 * pitch)};
    if (caseIndex == 0) {
        TextLine(surface, at.x, at.y, report::FormatText("(%d)上部工反力による作用力", n));
        at.y += 2 * pitch;
    }
    // The table moves the point when it draws but leaves it alone when it measures. Building the
    // height from the saved top and the returned value gives the same result in both modes.
    const int top = at.y;
    const int table = PrintBeamSuperstructureTable(surface, at, beam, direction, caseIndex, level2);
    if (table < 0) return table;
    return top - y + table;
}

int BeamForceSections::PrintBeamSuperstructureTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int beam, int direction, int caseIndex, bool level2) {
    const std::string caseLine = CaseLine(direction, caseIndex, level2);
    // Tested ahead of the measuring exit, so a missing case is reported without a surface too.
    if (caseLine.empty()) return -1;
    const bool vertical = direction == 0 && !level2;
    const int columns = vertical ? 5 : 3;
    auto table = NewTable(3, columns, Row12());
    // One line for the case text, the table, and one blank line below it. The two moves of
    // position.y further down must add up to the same amount.
    const int height = Pitch() + TableHeight(*table) + Pitch();
    if (surface == nullptr) return height;

    double values[2][3] = {};  // [S, M][dead, live, total]
    if (vertical) {
        const double x = Model().GetBeamInfo().m_dSupportOffset;
        // Part 0 fills the dead-load column and part 1 the live-load column; a return of 0 is
        // taken as failure. The third column is their sum, so shears of 800 and 300 print a total
        // of 1100.
        for (int part = 0; part < 2; ++part)
            if (calc::CalcBeamShoeForces(Model(), caseIndex, beam, part, x, values[0][part], values[1][part]) == 0)
                return -1;
        for (int r = 0; r < 2; ++r) values[r][2] = values[r][0] + values[r][1];
    } else {
        const CForceTableRoot* forces = CaseForces(beam, direction, caseIndex, level2);
        if (forces == nullptr) return -1;
        const int d = level2 ? 1 : direction;
        // If several elements have the bearing kind, the last one overwrites the earlier values.
        // If none has it, the values stay at their initial zeros and are printed as such.
        for (std::size_t i = 0; i < forces->GetElementCount(true); ++i) {
            const CForceTableElement* e = forces->GetElement(static_cast<std::ptrdiff_t>(i), true);
            if (e == nullptr || e->m_nKind != kBearingElement) continue;
            values[0][0] = e->GetValue(ForceOf(d));
            values[1][0] = e->GetValue(MomentOf(d));
        }
    }
    TextLine(surface, position.x, position.y, caseLine);
    position.y += Pitch();
    // The three-column form stops after the third heading, so the live-load and total captions are
    // used only by the vertical table.
    const char* heads[] = {"項　目", "単位", vertical ? "鉛直死荷重" : "水平反力", "鉛直活荷重", "合　計"};
    for (int c = 0; c < columns; ++c) table->SetCell(0, c, heads[c], cell::kDefault);
    table->SetCell(1, 0, "せん断力", cell::kLeftMiddle);
    table->SetCell(2, 0, "曲げモーメント", cell::kLeftMiddle);
    table->SetCell(1, 1, UnitText(17), cell::kDefault);
    table->SetCell(2, 1, UnitText(37), cell::kDefault);
    for (int r = 0; r < 2; ++r)
        for (int c = 2; c < columns; ++c) table->SetCell(r + 1, c, ForceText(values[r][c - 2]), cell::kRightMiddle);
    // Strings of blanks serve as least column widths, so the widths follow the font set on the
    // surface.
    const std::string blanks14(14, ' '), blanks4(4, ' '), blanks10(10, ' ');
    const auto fit = [&](int column, const std::string& least) {
        FitColumn(*surface, *table, column, TextWidth(*surface, least));
    };
    fit(0, blanks14);
    fit(1, blanks4);
    for (int c = 2; c < columns; ++c) fit(c, blanks10);
    DrawTable(*surface, *table, position.x, position.y);
    position.y += TableHeight(*table) + Pitch();
    return height;
}

int BeamForceSections::PrintBeamForceTotals(graphics::DrawingSurface* surface, int y, int n, int beam, int direction,
                                            int firstCase, int lastCase, bool level2, bool first) {
    const int pitch = Pitch();
    graphics::Point at{Mm(kBeamTextX), y};
    for (int k = firstCase; k <= lastCase; ++k) {
        const bool pageTop = first && k == firstCase;
        // Case 0 is preceded by two blank lines and later cases by one, unless the case opens the
        // page. Cases 0 to 2 placed lower on a page thus take 2 + 1 + 1 blank lines, two lines for
        // the heading, and three tables.
        if (!pageTop) at.y += (k == 0 ? 2 : 1) * pitch;
        if (k == 0) {
            TextLine(surface, at.x, at.y, report::FormatText("(%d)作用力の集計", n));
            at.y += 2 * pitch;
        }
        const int top = at.y;
        const int table = PrintBeamForceTotalsTable(surface, at, beam, direction, k, level2);
        if (table < 0) return table;
        // Sets the point from the returned height, since the table call moves it only when
        // drawing.
        at.y = top + table;
    }
    return at.y - y;
}

int BeamForceSections::FitBeamForceTotals(int y, int n, int beam, int direction, int firstCase, int& lastCase,
                                          bool& newPage, bool& failed, bool level2, bool first) {
    newPage = failed = false;
    const int count = CaseCount(direction, level2);
    // Nothing is left to place. The result is 0 as in a failed measurement, and the failed flag
    // tells the two apart.
    if (firstCase >= count) return 0;
    const int room = Page().GetRoomBelow(y);
    const report::RunSearch found =
        report::LongestFittingRun(firstCase, count - 1, [&](int last) -> std::optional<long long> {
            // Each trial measures the whole run from firstCase and returns its excess over the
            // room: with 500 units free, a run of 450 gives -50 and one of 520 gives 20. A failed
            // measurement returns no value, which stays distinct from a run that fits.
            const int h = PrintBeamForceTotals(nullptr, y, n, beam, direction, firstCase, last, level2, first);
            if (h < 0) return std::nullopt;
            return static_cast<long long>(h) - room;
        });
    if (found.failed) {
        failed = true;
        return 0;
    }
    if (found.last >= firstCase) {
        lastCase = found.last;
        return 1;
    }
    // Not even the first case fits. lastCase is left untouched, so the caller must look at newPage
    // before using it.
    newPage = true;
    return 1;
}

int BeamForceSections::PrintBeamForceTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int beam, int direction, int caseIndex, bool level2) {
    const CForceTableRoot* forces = CaseForces(beam, direction, caseIndex, level2);
    const std::string caseLine = CaseLine(direction, caseIndex, level2);
    // Both lookups come before the measuring exit, which lets FitBeamForceTotals learn of a
    // missing case or force table.
    if (forces == nullptr || caseLine.empty()) return -1;
    const int elements = static_cast<int>(forces->GetElementCount(false));
    // One row per element plus the caption and the total, so four elements give six rows. The
    // caption row is made twice as high because S and M carry their unit on a second line.
    auto table = NewTable(elements + 2, 3, Row12());
    table->SetRowHeight(0, 2 * Row12());
    const int height = Pitch() + TableHeight(*table) + Pitch();
    if (surface == nullptr) return height;
    const int d = level2 ? 1 : direction;
    TextLine(surface, position.x, position.y, caseLine);
    position.y += Pitch();
    table->SetCell(0, 0, "項　目", cell::kDefault);
    table->SetCell(0, 1, report::FormatText("S\n(%s)", UnitText(17).c_str()), cell::kDefault);
    table->SetCell(0, 2, report::FormatText("M\n(%s)", UnitText(37).c_str()), cell::kDefault);
    for (int i = 0; i < elements; ++i) {
        const CForceTableElement* e = forces->GetElement(i, false);
        if (e == nullptr) return -1;
        table->SetCell(i + 1, 0, GetForceKindName(e->m_nKind, false), cell::kLeftMiddle);
        // A component the element does not use is shown as a centred dash, which keeps it apart
        // from a force that was worked out as zero.
        const auto value = [&](ForceComponent c) {
            return e->Uses(c) ? std::pair{ForceText(e->GetValue(c)), cell::kRightMiddle} : std::pair{std::string("-"), cell::kDefault};
        };
        const auto [s, sFlags] = value(ForceOf(d));
        const auto [m, mFlags] = value(MomentOf(d));
        table->SetCell(i + 1, 1, s, sFlags);
        table->SetCell(i + 1, 2, m, mFlags);
    }
    table->SetCell(elements + 1, 0, "合　計", cell::kDefault);
    // The total is asked from the force table, not added up from the printed texts, so the
    // rounding of the rows does not build up in it.
    table->SetCell(elements + 1, 1, ForceText(forces->GetTotal(ForceOf(d))), cell::kRightMiddle);
    table->SetCell(elements + 1, 2, ForceText(forces->GetTotal(MomentOf(d))), cell::kRightMiddle);
    FitColumn(*surface, *table, 0, TextWidth(*surface, std::string(16, ' ')));
    FitColumn(*surface, *table, 1, TextWidth(*surface, std::string(11, ' ')));
    FitColumn(*surface, *table, 2, TextWidth(*surface, std::string(11, ' ')));
    DrawTable(*surface, *table, position.x, position.y);
    position.y += TableHeight(*table) + Pitch();
    return height;
}

}  // namespace pier

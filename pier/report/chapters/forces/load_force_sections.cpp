/*
 * Prints the superstructure's reactions and the arbitrary loads, one table or run of rows per
 * call; the print methods return the height used, or a negative number when a record is missing.
 * Headings are chosen from the indices passed in, not from earlier calls, so the same call can
 * serve for measuring and for drawing. For the loads of a case, FitCaseAnyloadRange finds how far
 * a run may reach and PrintCaseAnyloadForces draws it; both need the same y, first and
 * firstOnPage, or the measured height will not match the drawn one.
 */
#include "pier/report/chapters/forces/load_force_sections.h"

#include "common/model/loads/anyload_number_set.h"
#include "pier/model/column/pier_column_info.h"

#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/run_search.h"
#include "common/report/text/report_text.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

LoadForceSections::LoadForceSections(PierReportContext& context)
    : ForceTableWriter(context), superloads_(context), anyloads_(context), notes_(context) {}

void LoadForceSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    superloads_.SetObserver(observer);
    anyloads_.SetObserver(observer);
    notes_.SetObserver(observer);
}

int LoadForceSections::DirectionLoadCount(int direction, int& groupCount) const {
    return calc::CountDirectionListLoads(Model(), direction, AnyloadTarget::StabilityOnly, groupCount);
}

int LoadForceSections::CaseCount(int direction, int footing) const {
    return footing != 0 ? Model().GetSafetyResultCount(direction) : calc::GetColumnCaseCount(Model(), direction);
}

// A missing force table and a table without loads both give 0 here. Where the difference matters,
// look the table up first, as PrintCaseAnyloadForces and FitCaseAnyloadRange do.
int LoadForceSections::CaseLoadCount(int direction, int caseIndex, int footing) const {
    const CForceTableRoot* forces = calc::FindCaseForceTable(Model(), direction, caseIndex, footing);
    return forces != nullptr ? static_cast<int>(forces->GetAnyloadCount()) : 0;
}

// The point comes in by value, so the caller's position does not move; the caller has to add the
// returned height itself.
int LoadForceSections::PrintNotes(graphics::DrawingSurface* surface, graphics::Point at, bool positionNotes) {
    const int pitch = Pitch();
    const int top = at.y;
    TextLine(surface, at.x, at.y, kSignNote);
    at.y += pitch;
    if (positionNotes) {
        const CTarvoPCalc& model = Model();
        for (int d = 0; d < 2; ++d) {
            if (model.GetCalcCaseCount(d) == 0) continue;
            at.y += notes_.PrintForcePositionNote(surface, at, d, d == model.GetStepDirection() ? 1 : 0);
        }
    }
    return at.y - top;
}

int LoadForceSections::PrintSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int direction, int caseIndex, int firstOnPage) {
    const CTarvoPCalc& model = Model();
    // Tested before any spacing is added, so a direction without load cases takes no room at all.
    if (model.GetCalcCaseCount(direction) == 0) return 0;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    if (caseIndex == 0) {
        if (direction == 0 || model.GetCalcCaseCount(0) == 0) {
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kSuperstructureTitle) + pitch;
            at.y += PrintNotes(surface, at, true) + pitch;
        }
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += 2 * pitch;
    }
    graphics::Point table = at;
    const int height = superloads_.PrintSuperloadForceTable(surface, table, direction, caseIndex,
                                                             SuperloadForceTables::kFootingBottom);
    if (height < 0) return height;
    return at.y - y + height;
}

int LoadForceSections::PrintAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int subsection, int direction, int groupCount, int load, int deadLoad,
                                          int footing, int firstOnPage) {
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    // At the column base `load` is a position in the column's loads of the direction (its dead
    // loads, then the live ones): the table takes the load's own number and form.
    int tableLoad = load;
    // The caller's deadLoad is replaced here by the list the load was found in. With dead loads 3
    // and 5 and live load 7, position 2 gives number 7 and deadLoad 0, position 1 gives number 5
    // and deadLoad 1. A missing set or a negative number ends the call before anything is drawn.
    if (footing == 0) {
        const CAnyloadNumberSet* set = Model().GetColumnInfo().GetAnyloadSet(direction);
        bool fromFirst = false;
        tableLoad = set != nullptr ? set->GetListItemOfTwo(load, &fromFirst) : -1;
        if (tableLoad < 0) return -1;
        deadLoad = fromFirst ? 1 : 0;
    }
    // The test is on the position in the list, not on tableLoad: the first load of a direction may
    // bear any number.
    if (load == 0) {
        int group = 0;
        // The count for direction 0 decides whether direction 1 has to bring the heading. `group`
        // is there to satisfy the call; its value is not used.
        const int loadsBefore = footing != 0 ? DirectionLoadCount(0, group) : Model().GetColumnInfo().CountAnyloadNumbers(0);
        if (direction == 0 || loadsBefore == 0) {
            if (footing != 0)
                at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kAnyloadTitle);
            else
                at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, kAnyloadTitle);
            at.y += pitch;
            TextLine(surface, at.x, at.y, kSignNote);
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += 2 * pitch;
        TextLine(surface, at.x, at.y,
                 footing != 0 ? "■各荷重の柱中心、底版下端位置の作用力" : "■各荷重の柱中心、柱基部位置の作用力");
        at.y += 2 * pitch;
    }
    // The table is indented 5 mm from the captions. As a separate point it leaves at.y at the
    // table's top for the height returned below.
    graphics::Point table{at.x + Mm(5.0), at.y};
    const int height = anyloads_.PrintAnyloadForceTable(surface, table, direction, groupCount, tableLoad, deadLoad, footing);
    if (height < 0) return height;
    return at.y - y + height;
}

int LoadForceSections::PrintCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int /*chapterNumber*/,
                                              int /*section*/, int direction, int caseIndex, int first, int last,
                                              int footing, int firstOnPage) {
    const CForceTableRoot* forces = calc::FindCaseForceTable(Model(), direction, caseIndex, footing);
    if (forces == nullptr) return -1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // A run that continues a case (first above 0) starts right at y, without blank lines or title,
    // even when it is not first on the page.
    if (first == 0) {
        if (firstOnPage == 0) at.y += 2 * pitch;
        // The first case of the direction that has loads opens the part.
        bool opens = true;
        for (int c = 0; c < caseIndex && opens; ++c) opens = CaseLoadCount(direction, c, footing) == 0;
        if (opens) {
            TextLine(surface, at.x, at.y, "■各ｹｰｽの任意荷重による作用力");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, CaseCaption(direction, caseIndex, *forces));
        at.y += pitch;
    }
    // An empty run, such as first 0 and last -1, is a valid result with a height of its own. It is
    // tested before the position line, so a case without loads gets neither that line nor a table.
    if (last < first) {
        TextLine(surface, at.x, at.y, "※任意荷重は割当てられていません");
        return at.y + pitch - y;
    }
    if (footing != 0) {
        TextLine(surface, at.x, at.y, "・柱中心、底版下端位置の作用力");
        at.y += pitch;
    }
    graphics::Point table = at;
    const int height = anyloads_.PrintCaseAnyloadTotalsTable(surface, table, direction, caseIndex, first, last, footing);
    if (height < 0) return height;
    return at.y - y + height;
}

int LoadForceSections::FitCaseAnyloadRange(int y, int direction, int caseIndex, int first, int& last, int& needsPage,
                                           int& error, int footing, int firstOnPage) {
    needsPage = 0;
    error = 0;
    // Returns 0 with `error` still 0, so a missing force table reads as nothing to print rather
    // than as a failed measurement; `last` keeps the value the caller gave it.
    if (calc::FindCaseForceTable(Model(), direction, caseIndex, footing) == nullptr) return 0;
    // Run ends are measured by the print method itself with a null surface, so measured and drawn
    // heights come from the same code. Chapter and section go in as 0 because that method ignores
    // them; if it ever uses them for its layout, they must be passed here too.
    return report::FitRowRange(
        first, CaseLoadCount(direction, caseIndex, footing), Page().GetRoomBelow(y),
        [&](int d) {
            return PrintCaseAnyloadForces(nullptr, y, 0, 0, direction, caseIndex, first, d, footing, firstOnPage);
        },
        last, needsPage, error);
}

}  // namespace pier

#pragma once
// Two sections of the forces chapters: "上部工反力による作用力", the forces of the superstructure's
// bearing reactions of each load case at the centre of the footing's underside, and "任意荷重による
// 作用力", the arbitrary loads: each load of a direction by itself (part 0), then the loads acting in
// each case of the direction (part 1), cut into runs that fit the page. The arbitrary-load writers
// serve the column chapter too (footing flag 0: at the column base, the heading one level deeper).
//
// Cases: at the footing bottom the direction's stability results, at the column base the column's
// case results. The loads of a direction at the footing bottom are its dead loads, then each load
// assigned to some case of the direction once (calc::CountDirectionListLoads).
//
// Section writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 with nothing
// to print; negative when a table's record is missing.

#include "pier/report/tables/forces/anyload_force_tables.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/forces/superload_force_tables.h"

namespace pier {

class LoadForceSections : public ForceTableWriter {
public:
    explicit LoadForceSections(PierReportContext& context);

    static constexpr const char* kSuperstructureTitle = "上部工反力による作用力";
    static constexpr const char* kAnyloadTitle = "任意荷重による作用力";
    static constexpr const char* kSignNote = "※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。";

    void SetObserver(TableObserver* observer);

    // The reaction forces of load case `caseIndex` of the direction at the footing bottom. Case 0 of
    // the first direction with load cases brings the section heading, the sign note and the notes of
    // where each direction takes its forces; case 0 of each direction "[direction]".
    int PrintSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  int direction, int caseIndex, int firstOnPage);

    // Load `load` of the direction's list by itself (at the column base: position `load` of the
    // column's loads of the direction, dead loads first, which give the load and its form). Load 0 of the first direction with loads brings the heading and
    // the sign note; load 0 of each direction "[direction]" and "■各荷重の柱中心、...位置の作用力".
    int PrintAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                           int direction, int groupCount, int load, int deadLoad, int footing, int firstOnPage);
    // Loads first..last of case `caseIndex`: the case's title (not on a run that continues a case),
    // "・柱中心、底版下端位置の作用力" at the footing bottom and the table of the loads; the first case
    // of the direction that has loads brings "■各ｹｰｽの任意荷重による作用力". A case without loads
    // (last < first) prints "※任意荷重は割当てられていません". -1 when the case does not exist.
    int PrintCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                               int caseIndex, int first, int last, int footing, int firstOnPage);
    // From `first` on, the longest run of the case's loads that fits below y: 1 with `last` (and
    // needsPage set when not even one load fits), 0 when the case has no load from `first` on or
    // (with `error` set) a measurement failed.
    int FitCaseAnyloadRange(int y, int direction, int caseIndex, int first, int& last, int& needsPage, int& error,
                            int footing, int firstOnPage);

    // Loads of the direction's list at the footing bottom and its dead loads among them.
    int DirectionLoadCount(int direction, int& groupCount) const;
    // Cases of the direction (stability results, or the column's case results).
    int CaseCount(int direction, int footing) const;
    // Loads acting in the case (0 when it has no force table).
    int CaseLoadCount(int direction, int caseIndex, int footing) const;

private:
    // The sign note (and, at the footing bottom, the position notes) under a heading.
    int PrintNotes(graphics::DrawingSurface* surface, graphics::Point at, bool positionNotes);

    SuperloadForceTables superloads_;
    AnyloadForceTables anyloads_;
    ForceNotes notes_;
};

}  // namespace pier

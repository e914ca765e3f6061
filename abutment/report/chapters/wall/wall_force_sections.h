#pragma once
// The force blocks of the wall chapter's "竪壁基部の作用力" that chapter 2 prints at the footing's
// underside, in their wall-base form: the overload on the parapet top (the chapter-2 table with the
// subsection heading, the sign note and the overload figure) and the arbitrary loads: each load the
// wall's results hold by itself at the wall base (step 0), then the loads acting in each wall-base
// case with their totals (step 1), a case's table cut into runs of rows that fit the page. The load
// and case tables are the ones both programs print (common/report/forces/anyload_force_tables.h);
// at the wall base no moment correction follows the totals.
//
// The wall's loads are the load numbers its wall-base results hold, in two lists taken as one
// sequence: the dead loads (taken over from the direction's list) first, then the others.
//
// Section writers (common/report/pages/page_flow.h): (surface or null, y, ..., first on page) →
// height; 0 with nothing to print; -1 when a record is missing (a load, a wall-base result or its
// load case that cannot be read), in both passes.

#include "abutment/report/chapters/forces/overload_section.h"
#include "common/report/forces/anyload_force_tables.h"
#include "common/report/pages/row_run.h"

#include <memory>
#include <string>

namespace abutment {

class AbutmentReportContext;

class WallForceSections : public report::ForceTables {
public:
    explicit WallForceSections(AbutmentReportContext& context);
    ~WallForceSections() override;

    static constexpr const char* kAnyloadTitle = "任意荷重による作用力";
    static constexpr const char* kSignNote = "※モーメントは竪壁前面側が圧縮となる方向を＋とする。";

    void SetObserver(report::TableObserver* observer);

    // State 0 (常時) or 1 (地震時) of the overload on the parapet top; 0 when the wall does not take
    // it in that state.
    int PrintWallOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                int subsection, int state, int firstOnPage);

    // Loads of the wall's listing.
    int LoadCount() const;
    // Position `position` of the wall's listing by itself: position 0 brings the subsection heading,
    // the sign note and "■各荷重の竪壁中心、竪壁基部位置の作用力". 0 past the listing; -1 when the load
    // cannot be read.
    int PrintWallAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, int position, int firstOnPage);
    // Rows first..last of wall-base case `caseIndex`: the case's caption (not on a run that continues
    // a case) and the table of its loads; the first case that has loads brings
    // "■各ｹｰｽの任意荷重による作用力". -1 when the case, its load case or a row's load cannot be read.
    int PrintWallCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int caseIndex, int first, int last,
                                   int firstOnPage);
    // From `first` on, the longest run of the case's rows that fits below y: 1 with `last` (and
    // newPage set when not even the first row fits), 0 when the case has no row from `first` on,
    // or (error set) when a measurement failed.
    int FitWallCaseAnyloadRows(int y, int caseIndex, int first, int& last, int& newPage, int& error, int firstOnPage);
    // The same as the chapter's row walk takes it; on a page of its own the first row always goes.
    report::RowRun WallCaseAnyloadRun(int y, int caseIndex, int first, bool firstOnPage);
    // Rows of wall-base case `caseIndex` (0 when it does not exist).
    int CaseLoadCount(int caseIndex) const;

private:
    class Model;

    AbutmentReportContext& abutment_;
    std::unique_ptr<Model> model_;
    report::AnyloadForceTables anyloads_;
    OverloadSection overload_;
};

}  // namespace abutment

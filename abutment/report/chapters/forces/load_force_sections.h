#pragma once
// Two sections of chapter 2: "上部工反力による作用力", the forces of the superstructure's reactions of
// each load case, at the centre of the wall and moved to the point where the chapter takes its
// forces (the toe in the step direction, the footing centre across it), and "任意荷重による作用力",
// the arbitrary loads: each load of a direction by itself (part 0), then the loads acting in each
// stability result of the direction (part 1), cut into runs of rows that fit the page. The load
// and case tables are the ones both programs print (common/report/forces/anyload_force_tables.h).
//
// The loads of a direction are its dead loads, then each load some case of the direction applies,
// once however many cases apply it (calc::CountDirectionListLoads).
//
// Section writers (common/report/pages/page_flow.h): (surface or null, y, ..., first on page) →
// height; 0 with nothing to print; -1 when a record is missing (no superstructure data of a case, a
// result or a load that cannot be read). Both passes read the records, so a damaged model stops
// the chapter before any page is printed.

#include "common/report/forces/anyload_force_tables.h"

#include <memory>
#include <string>

namespace abutment {

class AbutmentReportContext;

class LoadForceSections : public report::ForceTables {
public:
    explicit LoadForceSections(AbutmentReportContext& context);
    ~LoadForceSections() override;

    static constexpr const char* kSuperstructureTitle = "上部工反力による作用力";
    static constexpr const char* kAnyloadTitle = "任意荷重による作用力";

    void SetObserver(report::TableObserver* observer);

    // Load case `caseIndex` of the direction. Case 0 of the first direction with load cases brings
    // the section heading, "※Ｍxは時計回りを＋とする。" and the position note of each direction; case 0
    // of each direction "[direction]". 0 for a direction without load cases.
    int PrintSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  int direction, int caseIndex, int firstOnPage);
    // "(n)case name", with atFooting "・竪壁中心、底版下端位置の作用力", the table of V, (X,) Mx, H,
    // (Y,) My (with positions when the reactions are given at the bearing) and with atFooting the
    // correction Ｍx' = Ｍx + Ｖ･Ｘ'. At the footing the moments of V print with the model's sign
    // reversed (clockwise positive); at the wall base (atFooting 0) as the model gives them.
    // Height: the table + L (+ 5 L and the two correction rows with atFooting); -1 when the case
    // has no superstructure data.
    int PrintCaseSuperstructureForces(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                      int caseIndex, int atFooting);

    // Position `load` of the direction's list by itself. Load 0 of the first direction with loads
    // brings the heading and the sign note; load 0 of each direction "[direction]" and
    // "■各荷重の柱中心、底版下端位置の作用力". -1 when the load cannot be read.
    int PrintAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                           int groupCount, int load, int firstOnPage);
    // Rows first..last of stability result `caseIndex`: the result's caption (not on a run that
    // continues a result), "・竪壁中心、底版下端位置の作用力" and the table of the loads; the first result
    // of the direction that has loads brings "■各ｹｰｽの任意荷重による作用力". -1 when the result, its
    // load case or a row's load cannot be read.
    int PrintCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                               int caseIndex, int first, int last, int firstOnPage);
    // From `first` on, the longest run of the result's rows that fits below y: 1 with `last` (and
    // newPage set when not even the first row fits), 0 when the result has no row from `first` on,
    // or (error set) when a measurement failed.
    int FitCaseAnyloadRows(int y, int direction, int caseIndex, int first, int& last, int& newPage, int& error,
                           int firstOnPage);

    // Loads of the direction's list and its dead loads among them.
    int DirectionLoadCount(int direction, int& groupCount) const;
    // Rows of the stability result (0 when it does not exist).
    int CaseLoadCount(int direction, int caseIndex) const;

private:
    class Model;

    AbutmentReportContext& abutment_;
    std::unique_ptr<Model> model_;
    report::AnyloadForceTables anyloads_;
};

}  // namespace abutment

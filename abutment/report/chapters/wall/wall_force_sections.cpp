/*
 * Prints the blocks of forces at the wall base: gaps, headings and captions are placed here, while
 * the tables come from shared printers that measure when the surface is null and draw otherwise. A
 * nested model answers the shared tables' questions about loads and cases from the wall's stored
 * results. The row fitting calls the same print method without a surface, so a measured run and a
 * drawn run follow one path. The result of that fitting is then turned into a row run for the
 * caller that walks the pages.
 */
#include "abutment/report/chapters/wall/wall_force_sections.h"

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/forces/abutment_anyload_model.h"
#include "abutment/report/chapters/wall/wall_base_forces.h"
#include "common/model/forces/force_list.h"
#include "common/model/loads/anyload_number_set.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/run_search.h"

#include <optional>

namespace abutment {

namespace wall_force_detail {

constexpr int kWallDirection = 0;  // the wall base takes the bridge axis only
constexpr int kAtWallBase = 0;     // the shared tables' footing switch: off
constexpr report::AnyloadWords kWallAnyloadWords{1, "(竪壁・裏込め土部%s)"};

}  // namespace wall_force_detail

using namespace wall_force_detail;

// The abutment's model as the shared arbitrary-load tables ask it at the wall base: the cases are
// the wall-base results of the bending check, a load is one load by itself at the wall base.
class WallForceSections::Model : public AbutmentAnyloadModel {
public:
    using AbutmentAnyloadModel::AbutmentAnyloadModel;
    // Only the position counts here: the wall has one listing, so the first and last arguments are
    // ignored. PrintWallAnyloadForces looks its load up by the same position, which keeps both
    // sides on the same load.
    int ListedLoad(int, int position, int) const override {
        return Abutment().GetWallInfo().GetAnyloadNumbers().GetListItemOfTwo(position);
    }
    // The index is tested against the calculated number of wall-base cases before a record is
    // asked for. An index outside that range gives null, which CaseLoadCount turns into zero
    // loads.
    const CForceTableRoot* CaseForces(int, int caseIndex, int) const override {
        if (caseIndex < 0 || caseIndex >= static_cast<int>(calc::GetWallBaseCaseCount(Abutment()))) return nullptr;
        return Abutment().GetWallInfo().GetMomentResult(0, caseIndex);
    }
};

// anyloads_ is built from *model_, so model_ must stay declared before it in the class: members
// are initialised in declaration order, whatever order is written here.
WallForceSections::WallForceSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context), model_(std::make_unique<Model>(context.Model())),
      anyloads_(context, *model_, kWallAnyloadWords), overload_(context) {}

// Defined here because the unique_ptr needs the complete Model to delete it, and Model is complete
// only in this file.
WallForceSections::~WallForceSections() = default;

// The two helpers are writers of their own, so each has to be given the observer; one left out
// would keep the observer it had before.
void WallForceSections::SetObserver(report::TableObserver* observer) {
    report::ForceTables::SetObserver(observer);
    anyloads_.SetObserver(observer);
    overload_.SetObserver(observer);
}

int WallForceSections::PrintWallOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                               int section, int subsection, int state, int firstOnPage) {
    // Any other state counts as nothing to print (height 0), not as an error.
    if (state != 0 && state != 1) return 0;
    return overload_.PrintOverloadForces(surface, y, chapterNumber, section, subsection, state,
                                         OverloadSection::kWallUse, firstOnPage);
}

// Two loads in the first list and three in the second give 5, so positions 0 to 4 are valid.
int WallForceSections::LoadCount() const {
    const CAnyloadNumberSet& loads = abutment_.Model().GetWallInfo().GetAnyloadNumbers();
    return static_cast<int>(loads.GetFirstLength() + loads.GetSecondLength());
}

int WallForceSections::PrintWallAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                              int section, int subsection, int position, int firstOnPage) {
    if (position < 0 || position >= LoadCount()) return 0;
    bool dead = false;
    // One lookup gives both the load number and, through `dead`, the kind of load; the flag goes
    // on to the table as 1 or 0.
    const int load = abutment_.Model().GetWallInfo().GetAnyloadNumbers().GetListItemOfTwo(position, &dead);
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    if (position == 0) {
        at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, kAnyloadTitle) + pitch;
        TextLine(surface, at.x, at.y, kSignNote);
        at.y += 2 * pitch;
        TextLine(surface, at.x, at.y, "■各荷重の竪壁中心、竪壁基部位置の作用力");
        at.y += 2 * pitch;
    }
    graphics::Point table{at.x + Mm(5.0), at.y};
    const int height =
        anyloads_.PrintAnyloadForceTable(surface, table, kWallDirection, position, load, dead ? 1 : 0, kAtWallBase);
    if (height < 0) return height;
    // The height runs from the caller's y, so it includes the gap and headings above the table.
    // With a pitch of 10, position 3 in mid-page and a table of 80, at.y is y + 20 and the result
    // is 100.
    return at.y - y + height;
}

// A case that does not exist and a case without loads both give 0, so a caller that must tell them
// apart needs another test.
int WallForceSections::CaseLoadCount(int caseIndex) const {
    const CForceTableRoot* forces = model_->CaseForces(kWallDirection, caseIndex, kAtWallBase);
    return forces != nullptr ? static_cast<int>(forces->GetAnyloadCount()) : 0;
}

int WallForceSections::PrintWallCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int caseIndex, int first,
                                                  int last, int firstOnPage) {
    const std::string caption = WallBaseForceSections::WallCaseCaption(abutment_.Model(), caseIndex);
    if (caption.empty()) return -1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // Only the run that starts the case gets the gap and the caption; a run with first > 0 starts
    // its table directly at y.
    if (first == 0) {
        if (firstOnPage == 0) at.y += 2 * pitch;
        // The first case that has loads opens the step (a case without loads prints nothing).
        bool opens = true;
        // Looks back for an earlier case with loads and stops at the first one. If cases 0 and 1
        // have none, case 2 prints the heading; for case 3 the look at case 2 clears the flag.
        for (int c = 0; c < caseIndex && opens; ++c) opens = CaseLoadCount(c) == 0;
        if (opens) {
            TextLine(surface, at.x, at.y, "■各ｹｰｽの任意荷重による作用力");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, caption);
        at.y += pitch;
    }
    // An empty row range prints one note line in place of the table, and the height still covers
    // the gap and caption above it.
    if (last < first) {
        TextLine(surface, at.x, at.y, "※任意荷重は割当てられていません");
        return at.y + pitch - y;
    }
    graphics::Point table = at;
    const int height =
        anyloads_.PrintCaseAnyloadTotalsTable(surface, table, kWallDirection, caseIndex, first, last, kAtWallBase);
    if (height < 0) return height;
    return at.y - y + height;
}

int WallForceSections::FitWallCaseAnyloadRows(int y, int caseIndex, int first, int& last, int& newPage, int& error,
                                              int firstOnPage) {
    // Each candidate last row `d` is measured by the real print method with a null surface, so
    // gap, heading and caption count against the room below y.
    return report::FitRowRange(
        first, CaseLoadCount(caseIndex), Page().GetRoomBelow(y),
        [&](int d) { return PrintWallCaseAnyloadForces(nullptr, y, caseIndex, first, d, firstOnPage); }, last,
        newPage, error);
}

// Turns the fit into a row run. A fit of 0 means an error or no rows left. PageFull keeps `first`
// unchanged so that the same row can be tried on the next page, and if rows 3 to 7 fit, the run
// carries 3, 7 and 8.
report::RowRun WallForceSections::WallCaseAnyloadRun(int y, int caseIndex, int first, bool firstOnPage) {
    int last = first;
    int newPage = 0;
    int error = 0;
    if (FitWallCaseAnyloadRows(y, caseIndex, first, last, newPage, error, firstOnPage ? 1 : 0) == 0)
        return error != 0 ? report::RowRun::Error() : report::RowRun::Done();
    // A row taller than an empty page goes on a page of its own (and is clipped).
    if (newPage != 0 && !firstOnPage) return {report::RowRun::Kind::PageFull, first, first, first};
    return {report::RowRun::Kind::Run, first, last, last + 1};
}

}  // namespace abutment

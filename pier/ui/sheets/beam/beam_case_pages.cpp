/*
 * Builds the case grids of the cap beam's two case sheets and runs the reaction sheet for a chosen
 * case. The list page hands its list to a shared layout function, while the other page builds its
 * own grid, where row 0 is the heading and row r stands for case r - 1. An accepted edit changes
 * the caller's case in place.
 */
#include "pier/ui/sheets/beam/beam_case_pages.h"

#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/ui/dialogs/beam/beam_case_page.h"

#include <memory>

namespace pier {

editgrid::Layout BeamCaseListPage::BuildLayout() const { return BeamCasePageLayout(Cases(), kind_ == 1, Editing()); }

void BeamSuperloadCasePagePresenter::CopyIn(CCalcCaseRootBase* cases, bool editable) {
    cases_ = cases;
    editable_ = editable;
    fields_.SetModified(false);
}

editgrid::Layout BeamSuperloadCasePagePresenter::BuildLayout() const {
    editgrid::Layout layout;
    const int n = Count();
    layout.cols = 2;
    layout.rows = n + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 3000};
    layout.cells.push_back({0, 0, "No.", editgrid::kCentre});
    layout.cells.push_back({0, 1, "荷重ケース名", editgrid::kCentre});
    for (int i = 0; i < n; ++i) {
        const CTarvoCalcCaseBase* c = cases_->GetCase(i);
        if (c == nullptr) break;  // a missing case ends the list
        layout.cells.push_back({i + 1, 0, std::to_string(i + 1), editgrid::kCentre});
        layout.cells.push_back({i + 1, 1, c->m_strName, editgrid::kLeft});
    }
    if (n > 0) {
        layout.currentRow = 1;
        layout.currentCol = 1;
    }
    return layout;
}

bool BeamSuperloadCasePagePresenter::ShowsCase(int row) const { return row >= 1 && row - 1 < Count(); }

bool BeamSuperloadCasePagePresenter::OpenCase(int row, const ReactionSheetRunner& run) {
    if (!ShowsCase(row)) return false;
    // The cast gives null for a missing case as well as for one of another type, so one test
    // covers both.
    auto* beamCase = dynamic_cast<CBeamCalcCaseInfo*>(cases_->GetCase(row - 1));
    if (beamCase == nullptr || !run) return false;
    CBeamCalcCaseInfo clone(*beamCase);
    if (!run(clone, kind_, editable_)) return false;
    beamCase->Copy(clone);
    if (editable_) {
        fields_.SetModified();
        if (notify_) notify_();
    }
    return true;
}

BeamSuperloadCaseSheetPresenter::BeamSuperloadCaseSheetPresenter() {
    for (BeamSuperloadCasePagePresenter& page : pages_) {
        sheet_.AddPage(page);
        // The callback holds this presenter's address, which is why the class cannot be copied.
        page.SetSheetNotifier([this] { sheet_.NotifyModified(); });
    }
}

}  // namespace pier

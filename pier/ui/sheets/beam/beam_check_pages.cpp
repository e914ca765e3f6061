/*
 * Holds the state and button actions of the cap beam's bending and shear check sheets, with one
 * page per side. StatusOf gives the verdict and the enabled buttons, and the actions ask it again
 * before doing anything. In check mode OnRun calculates on the beam data that both pages share and
 * reports the change; otherwise it opens the stored results through the windows object. CopyIn
 * must come first, because StatusOf and the actions use its pointers untested, and the objects
 * behind them must outlive that use.
 */
#include "pier/ui/sheets/beam/beam_check_pages.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/beam/beam_check_model.h"
#include "pier/ui/sheets/beam/beam_check_runs.h"
#include "pier/ui/sheets/beam/beam_check_windows.h"

namespace pier {

namespace check_pages {

// Validity is asked first, so a leftover pass value shows as "-" while its check flag is not set.
BeamCheckPageLogic::Status Verdict(bool valid, bool passes) {
    BeamCheckPageLogic::Status status;
    status.text = !valid ? "-" : passes ? "OK" : "OUT";
    return status;
}

}  // namespace check_pages


// ---- both pages ----

void BeamCheckPageLogic::CopyIn(CTarvoPCalc& model, CPierBeamInfo& beam, int side, bool checkMode,
                                BeamCheckWindows& windows) {
    model_ = &model;
    beam_ = &beam;
    windows_ = &windows;
    side_ = side;
    checkMode_ = checkMode;
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<std::string>& names = caseNames_[static_cast<std::size_t>(direction)];
        // CopyIn can run again on the same page, so the old names go first; this also replaces
        // names given through SetCaseNames.
        names.clear();
        for (std::size_t i = 0; i < beam.GetCalcCaseCount(direction); ++i)
            names.push_back(beam.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i))->m_strName);
    }
    fields_.SetModified(false);
}

void BeamCheckPageLogic::SetCaseNames(int direction, std::vector<std::string> names) {
    if (direction == 0 || direction == 1) caseNames_[static_cast<std::size_t>(direction)] = std::move(names);
}

const std::vector<std::string>& BeamCheckPageLogic::CaseNames(int direction) const {
    return caseNames_.at(static_cast<std::size_t>(direction));
}

void BeamCheckPageLogic::RunStored() {
    // The page is marked before the callback runs, so the sheet already finds it changed when it
    // is notified.
    fields_.SetModified(true);
    if (onChanged_) onChanged_();
}

BeamSideView BeamCheckPageLogic::SideView() const {
    // Before CopyIn the view is empty, and its largest depth of 0 makes the figure draw nothing.
    if (model_ == nullptr || beam_ == nullptr) return {};
    return BeamSideViewOf(model_->GetStructPier(), *beam_, side_, IsShearPage());
}

// ---- bending ----

BeamCheckPageLogic::Status BeamMomentCheckPage::StatusOf(int direction) const {
    using namespace check_pages;
    const CPierBeamInfo& beam = *beam_;
    const bool valid = beam.GetCheckFlag(side_, direction) != 0;
    Status status = Verdict(valid, beam.GetMomentSideValue(side_, direction) != 0);
    // A calculation needs only a span to work on, while showing results needs a valid check.
    status.runEnabled = checkMode_ ? beam.HasSpan(side_, direction) != 0 : valid;
    // In both modes the horizontal direction stays closed until the vertical check of the same
    // side is valid.
    if (direction == 1 && beam.GetCheckFlag(side_, 0) == 0) status.runEnabled = false;
    status.barsEnabled = valid;
    return status;
}

// Returns true only when a calculation has stored new results. Opening a results window gives
// false, as does a run that returns 0, and neither marks the page as changed.
bool BeamMomentCheckPage::OnRun(int direction) {
    if (!StatusOf(direction).runEnabled) return false;
    if (checkMode_) {
        if (RunBeamMomentCheck(*model_, *beam_, side_, direction) == 0) return false;
        RunStored();
        return true;
    }
    const CPierBeamInfo& beam = *beam_;
    const bool corbel = beam.m_bCorbel[static_cast<std::size_t>(side_)] != 0;
    BeamCheckWindows::MomentResults request;
    request.beam = beam_;
    request.side = side_;
    request.direction = direction;
    request.caseNames = &CaseNames(direction);
    // The order of the tests matters: horizontal with m_bLevel2 first, then vertical on a corbel
    // side, then the rest. A horizontal check on a corbel side without m_bLevel2 therefore ends in
    // AsminBeam.
    if (direction == 1 && beam.m_bLevel2 != 0) {
        request.sheet = BeamCheckWindows::MomentSheet::AsminLevel2Beam;
    } else if (direction == 0 && corbel) {
        request.sheet = beam.m_nCorbelScope == 0 ? BeamCheckWindows::MomentSheet::CorbelType1
                                                 : BeamCheckWindows::MomentSheet::CorbelType2;
    } else {
        request.sheet = BeamCheckWindows::MomentSheet::AsminBeam;
        // In this branch the flag is false only for the vertical direction with a nonzero
        // m_nVerticalRebar.
        request.singleFace = direction == 1 || beam.m_nVerticalRebar == 0 || corbel;
    }
    windows_->ShowMomentResults(request);
    return false;
}

void BeamMomentCheckPage::OnBars(int direction) {
    if (!StatusOf(direction).barsEnabled) return;
    const CPierBeamMomentRoot* root = beam_->GetMomentRoot(side_, direction);
    if (root == nullptr || root->GetSection() == nullptr) return;
    // The horizontal direction shows the main bars whatever m_nVerticalRebar says; that setting
    // matters to the vertical one alone.
    if (direction == 1 || beam_->m_nVerticalRebar == 0) {
        windows_->ShowMainBars(*root->GetSection());
    } else {
        windows_->ShowFacePairBars(*root->GetSection());
    }
}

bool BeamMomentCheckPage::CorbelBox() const { return beam_->m_bCorbel[static_cast<std::size_t>(side_)] != 0; }

void BeamMomentCheckPage::SetCorbelBox(bool checked) {
    if (!checkMode_) return;
    beam_->m_bCorbel[static_cast<std::size_t>(side_)] = checked ? 1 : 0;
    // Only the vertical entry of this side is reset, the direction for which the corbel flag
    // chooses the result sheet in OnRun.
    beam_->SetMomentEnabled(side_, 0, 0);
}

// ---- shear ----

BeamCheckPageLogic::Status BeamShearCheckPage::StatusOf(int direction) const {
    using namespace check_pages;
    const CPierBeamInfo& beam = *beam_;
    const bool valid = beam.GetShearCheckFlag(side_, direction) != 0;
    Status status = Verdict(valid, beam.GetShearSideValue(side_, direction) != 0);
    status.runEnabled = checkMode_ ? beam.HasShearPositions(side_, direction) != 0 : valid;
    // OnBars shows the stirrups of position 0, so the button also depends on the flag of that
    // first position.
    status.barsEnabled = valid && beam.GetFirstShearPositionFlag(side_, direction) != 0;
    return status;
}

bool BeamShearCheckPage::OnRun(int direction) {
    if (!StatusOf(direction).runEnabled) return false;
    if (checkMode_) {
        if (RunBeamShearCheck(*model_, *beam_, side_, direction, *windows_) == 0) return false;
        RunStored();
        return true;
    }
    const CPierBeamShearRoot* root = beam_->GetShearRoot(side_, direction);
    if (root == nullptr || root->GetCount() == 0) return false;
    // A single position is taken without asking. With several the user chooses, and a negative
    // index ends the action with nothing shown.
    int index = 0;
    if (root->GetCount() > 1) {
        index = windows_->SelectShearPosition(*root);
        if (index < 0) return false;
    }
    const CPierBeamShearPosition* position = root->GetItem(index);
    if (position == nullptr) return false;
    // Editions below 3 use the older tables: for the vertical direction edition 2 gives Table739
    // and edition 3 gives Table749.
    const bool older = g_CodeEdition < 3;
    BeamCheckWindows::ShearResults request;
    request.beam = beam_;
    request.position = position;
    request.caseNames = &CaseNames(direction);
    if (direction == 1 && beam_->m_bLevel2 != 0) {
        request.table = older ? BeamCheckWindows::ShearTable::Horizontal : BeamCheckWindows::ShearTable::HorizontalH8;
    } else {
        request.table = older ? BeamCheckWindows::ShearTable::Table739 : BeamCheckWindows::ShearTable::Table749;
        // Set for the vertical direction only; the horizontal one without m_bLevel2 gets 0 even
        // when m_bDeepBeam is set.
        request.deepBeam = direction == 0 && beam_->m_bDeepBeam != 0 ? 1 : 0;
    }
    windows_->ShowShearResults(request);
    return false;
}

void BeamShearCheckPage::OnBars(int direction) {
    if (!StatusOf(direction).barsEnabled) return;
    const CPierBeamShearPosition* first = beam_->GetShearPosition(side_, direction, 0);
    if (first != nullptr) windows_->ShowStirrups(first->GetShearBars());
}

// ---- the sheet ----

BeamCheckSheetPresenter::BeamCheckSheetPresenter(bool shear) : shear_(shear) {
    for (auto& page : pages_) {
        if (shear) {
            page = std::make_unique<BeamShearCheckPage>();
        } else {
            page = std::make_unique<BeamMomentCheckPage>();
        }
        sheet_.AddPage(*page);
        // The callback captures this presenter, so it must stay at the same address while its
        // pages can still report changes.
        page->SetOnChanged([this] { sheet_.NotifyModified(); });
    }
}

void BeamCheckSheetPresenter::CopyIn(CTarvoPCalc& model, CPierBeamInfo& beam, BeamCheckWindows& windows,
                                     bool checkMode) {
    // Done before the pages are used, because StatusOf enables the run buttons from the spans.
    // Outside check mode the beam data stay as they were stored with the results.
    if (checkMode) RefreshBeamGeometry(model, beam);
    for (int side = 0; side < 2; ++side) Page(side).CopyIn(model, beam, side, checkMode, windows);
}

BeamMomentCheckPage& BeamCheckSheetPresenter::MomentPage(int side) {
    // On a shear sheet the reference cast throws std::bad_cast, so call this only on a sheet built
    // with shear false.
    return dynamic_cast<BeamMomentCheckPage&>(Page(side));
}

}  // namespace pier

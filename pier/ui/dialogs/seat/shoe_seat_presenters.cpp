/*
 * Holds the decisions of the two bridge-seat dialogs without touching a window. The option
 * presenter turns radio ids into the four rule flags of its block and back, and works out from
 * those flags which groups are in use. The check presenter works directly on the seats of its
 * block: a run prepares them, computes areas and then checks them, while a reset restores the
 * lines. Completed runs and resets refresh the pages and set the modified flag, which decides
 * whether cancelling asks first.
 */
#include "pier/ui/dialogs/seat/shoe_seat_presenters.h"

#include "common/ui/fields/field_editor.h"
#include "pier/calc/seat/seat_resist_area.h"
#include "pier/model/seat/seat_names.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "platform/core/message_service.h"

namespace pier::ui {

namespace {
using O = ShoeSeatOptionPresenter;
}  // namespace

// A rule counts as set for any nonzero value, and any group other than 0 to 2 answers for Rd, so
// the result is an existing radio id.
int ShoeSeatOptionPresenter::CheckedIn(int group) const {
    switch (group) {
        case 0: return block_.positionRule != 0 ? O::kEnterId : O::kReferId;
        case 1: return block_.lineRule != 0 ? O::kTwoLinesId : O::kOneLineId;
        case 2: return block_.alphaRule != 0 ? O::kAlphaEnterId : O::kAlphaAutoId;
        default: return block_.rdRule != 0 ? O::kRdEnterId : O::kRdAutoId;
    }
}

// Writes one rule and leaves the others, even those of a group that becomes disabled: after
// kReferId the line rule keeps its value and shows again on kEnterId. IsEnabled has to be asked
// again after each click.
void ShoeSeatOptionPresenter::Click(int id) {
    switch (id) {
        case kReferId: block_.positionRule = 0; break;
        case kEnterId: block_.positionRule = 1; break;
        case kOneLineId: block_.lineRule = 0; break;
        case kTwoLinesId: block_.lineRule = 1; break;
        case kAlphaAutoId: block_.alphaRule = 0; break;
        case kAlphaEnterId: block_.alphaRule = 1; break;
        case kRdAutoId: block_.rdRule = 0; break;
        case kRdEnterId: block_.rdRule = 1; break;
        default: break;
    }
}

// The two groups are never in use together, as they need opposite position rules. With alphaRule
// 0, a click on 2145 disables the Rd group and enables the line group.
bool ShoeSeatOptionPresenter::IsEnabled(int id) const {
    switch (id) {
        case kLineGroupId:
        case kOneLineId:
        case kTwoLinesId: return block_.positionRule != 0;
        case kRdGroupId:
        case kRdAutoId:
        case kRdEnterId: return block_.alphaRule == 0 && block_.positionRule == 0;
        default: return true;
    }
}

ShoeSeatCheckPresenter::ShoeSeatCheckPresenter(ShoeSeatCheckBlock& block, const CTarvoStructPier& pier)
    : block_(block), pier_(pier) {}

std::string ShoeSeatCheckPresenter::TabCaption(int line) { return GetShoeLineName(line != 0 ? 1 : 0); }

void ShoeSeatCheckPresenter::RefreshLines() {
    // Without an installed sheet there are no pages, and the calculation still runs.
    if (pages_ == nullptr) return;
    for (int line = 0; line < block_.seats.GetLineCount(); ++line) pages_->RefreshRows(line);
}

ShoeSeatCheckPresenter::RunOutcome ShoeSeatCheckPresenter::Calculate() {
    CPierShoeSeatInfo& seats = block_.seats;
    // Cleared before anything can fail, so that a run that stops early does not leave the flag of
    // the previous one standing.
    seats.SetDone(0);
    if (seats.PrepareSeats() == 0) return RunOutcome::NotPrepared;
    // Two bearing lines on a beam with a raised part: the bearings of the raised side stand on it.
    const bool raised = seats.GetLineCount() == 2 && pier_.m_dHT > 0.0;
    constexpr int kStartSideRaised = 1, kEndSideRaised = 2;
    for (int line = 0; line < seats.GetLineCount(); ++line) {
        const int raisedSide = line == 0 ? kStartSideRaised : kEndSideRaised;
        const int onStep = raised && pier_.m_nTopShape == raisedSide ? 1 : 0;
        for (std::size_t i = 0; i < seats.GetSeatCount(line); ++i) {
            CShoeSeatInfo* seat = seats.GetShoeSeat(line, static_cast<std::ptrdiff_t>(i));
            if (seat == nullptr || seat->m_bCalc == 0 || seat->m_bGeometry == 0) continue;
            if (calc::CalcSeatResistArea(pier_, *seat, onStep) == 0) {
                platform::ShowMessage(kAreaFailed, platform::MessageIcon::None);
                return RunOutcome::AreaFailed;
            }
        }
    }
    // A failed check does not return early: the areas are already written to the block's seats, so
    // the rows must be shown again and cancelling must ask.
    RunOutcome outcome = RunOutcome::Checked;
    if (seats.CalcSeats() == 0) {
        platform::ShowMessage(kCheckFailed, platform::MessageIcon::None);
        outcome = RunOutcome::CheckFailed;
    }
    RefreshLines();
    modified_ = true;
    return outcome;
}

bool ShoeSeatCheckPresenter::ResetToInitialValues() {
    if (platform::Messages().Show(kResetQuestion, kCaption, platform::MessageIcon::None,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    for (int line = 0; line < block_.seats.GetLineCount(); ++line) block_.seats.ResetLine(line);
    RefreshLines();
    modified_ = true;
    return true;
}

// Page edits are collected only here and then stay in modified_, so a refused discard leads to the
// same question at the next cancel.
bool ShoeSeatCheckPresenter::OnCancel() {
    if (pages_ != nullptr && pages_->AnyChanged()) modified_ = true;
    return !modified_ || fields::AskDiscardChanges();
}

}  // namespace pier::ui

/*
 * Edits and reruns one check position per side, the first in each list, in a single data row.
 * Unlike a page that inserts positions, Commit writes the new distance into the live position and
 * copies a backup over it when the section step or the check fails. Where the side is empty and
 * creation is allowed, ValidateEdit goes through CreateAt and Commit to CommitNew, which adds the
 * position after both steps succeed. Commit takes distances from the centre, and a negative one
 * means the check is run again at the present distance.
 */
#include "common/ui/sheets/positions/eq_moment_page.h"

#include "common/model/text/design_rounding.h"
#include "common/rc/positions/check_position_root.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/sheets/positions/position_cells.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace positions {

namespace {
using platform::MessageIcon;
// Distances are compared after rounding to three decimals, so this lies well below the smallest
// step: 1.500 against 1.501 is a move, 1.500 against 1.500 a rerun.
constexpr double kSameDistance = 0.0001;
}  // namespace

EqMomentPage::EqMomentPage(CheckPositionHost& host, const CheckPositionPageSetup& setup)
    : PositionPageLogic(host, setup) {
    SetCurrentCell(2, 2);
}

// Null covers both a side without a root and an empty list. A non-null result therefore also
// proves that the side's root exists.
CRcPosition* EqMomentPage::First(int side) const {
    const CCheckPositionRoot* root = setup_.roots[static_cast<std::size_t>(side)];
    return root != nullptr ? root->GetPosition(0) : nullptr;
}

editgrid::StyledLayout EqMomentPage::GridLayout() const {
    editgrid::StyledLayout layout = PositionGridFrame(3, setup_.centreHeading, setup_.faceHeading);
    layout.cells.push_back({2, 0, "設定", editgrid::kCentre});
    for (int side = 0; side < 2; ++side) {
        const int col = 3 * side + 1;
        const CRcPosition* p = First(side);
        if (p == nullptr) {
            // The abutment's page leaves the print cell empty and marks the two distances.
            const int first = setup_.createMissingEqPosition != 0 ? col + 1 : col;
            // On side 1 the dashes fill columns 4 to 6, or 5 and 6 when a missing position can be
            // created.
            for (int c = first; c < col + 3; ++c) layout.cells.push_back({2, c, "-", editgrid::kCentre});
            continue;
        }
        layout.cells.push_back({2, col, PrintLevelWord(p->m_nPrintMode), editgrid::kCentre});
        layout.cells.push_back({2, col + 1, DistanceText(p->m_dDistance), editgrid::kRight});
        layout.cells.push_back({2, col + 2, DistanceText(p->m_dReference), editgrid::kRight});
        long colour = kCalculatedText;
        if (p->IsEnabled() == 0)
            colour = kUncalculatedText;
        else if (setup_.roots[static_cast<std::size_t>(side)]->m_nNgPositions > 0)
            colour = kFailedText;
        for (int c = col; c < col + 3; ++c) layout.SetFore(2, c, colour);
    }
    layout.currentRow = currentRow_;
    layout.currentCol = currentCol_;
    return layout;
}

// An existing position's print level can be edited in both modes. An empty side offers its
// distance cells alone, in edit mode and only where CreatesMissing allows it.
bool EqMomentPage::CanEdit(int row, int col) const {
    if (row != 2 || col < 1 || col > 6) return false;
    if (First(SideOfColumn(col)) == nullptr)
        return CreatesMissing(SideOfColumn(col)) && !IsPrintColumn(col) && setup_.editMode != 0;
    return IsPrintColumn(col) || setup_.editMode != 0;
}

bool EqMomentPage::CreatesMissing(int side) const {
    return setup_.createMissingEqPosition != 0 && setup_.roots[static_cast<std::size_t>(side)] != nullptr;
}

void EqMomentPage::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    const int side = SideOfColumn(edit.col);
    CRcPosition* position = edit.row == 2 ? First(side) : nullptr;
    if (position == nullptr) {
        if (edit.row == 2 && !IsPrintColumn(edit.col) && focus.kind != fields::FocusPlace::CancelButton &&
            CanEdit(edit.row, edit.col)) {
            CreateAt(edit);
            return;
        }
        // The refused cell gets back what GridLayout shows for an empty side: blank in the print
        // column when creation is allowed, a dash otherwise.
        edit.text = IsPrintColumn(edit.col) && setup_.createMissingEqPosition != 0 ? "" : "-";
        return;
    }
    if (IsPrintColumn(edit.col)) {
        const int level = ParsePrintLevel(edit.text);
        if (level >= 0) position->m_nPrintMode = level;
        edit.text = PrintLevelWord(position->m_nPrintMode);
        return;
    }
    const std::string oldText = DistanceText(DistanceInColumn(*position, edit.col));
    if (focus.kind == fields::FocusPlace::CancelButton || !CanEdit(edit.row, edit.col)) {
        edit.text = oldText;
        return;
    }
    const double old = fields::ReadNumberText(oldText);
    const double value = RoundDesignValue(fields::ReadNumberText(edit.text), 3);
    // The old text is put back first, so a refused distance leaves the cell as it was.
    edit.text = oldText;
    edit.cancel = false;
    // Text that is no number reads NaN and goes to the range check, which refuses it.
    if (!(std::fabs(old - value) <= kSameDistance)) {
        const CCheckPositionRoot& root = *setup_.roots[static_cast<std::size_t>(side)];
        const double lower = IsCentreColumn(edit.col) ? root.m_dFaceOffset : 0.0;
        if (!CheckDistanceRange(value, lower, lower + root.m_dOverhang)) return;
        // Commit expects the distance from the centre, so a face distance is shifted first: 1.75
        // with an offset of 1.25 becomes 3.0.
        Commit(edit.col, IsCentreColumn(edit.col) ? value : value + root.m_dFaceOffset);
    } else {
        // The negative distance tells Commit to leave both stored distances alone and just run the
        // check.
        Commit(edit.col, -1.0);
    }
    // Commit's result needs no test here: after a failure the position has been restored, so this
    // shows the old distance again.
    edit.text = DistanceText(DistanceInColumn(*First(side), edit.col));
}

// Reached only when CanEdit has accepted an empty side, which guarantees a root. The dash set
// before the checks is what remains if the range check, the section step or the run refuses the
// entry.
void EqMomentPage::CreateAt(editgrid::Edit& edit) {
    const int side = SideOfColumn(edit.col);
    const CCheckPositionRoot& root = *setup_.roots[static_cast<std::size_t>(side)];
    const double value = RoundDesignValue(fields::ReadNumberText(edit.text), 3);
    edit.text = "-";
    edit.cancel = false;
    const double lower = IsCentreColumn(edit.col) ? root.m_dFaceOffset : 0.0;
    if (!CheckDistanceRange(value, lower, lower + root.m_dOverhang)) return;
    if (Commit(edit.col, IsCentreColumn(edit.col) ? value : value + root.m_dFaceOffset) == 0) return;
    edit.text = DistanceText(DistanceInColumn(*First(side), edit.col));
}

// The caller must have made sure through CreatesMissing that the root exists. Until both host
// steps succeed the position belongs to this function alone, so a failure leaves the side empty.
int EqMomentPage::CommitNew(int col, double centreDistance) {
    const int side = SideOfColumn(col);
    CCheckPositionRoot* root = setup_.roots[static_cast<std::size_t>(side)];
    std::unique_ptr<CRcPosition> position = root->CreatePosition();
    if (!position) return 0;
    // The distance from the wall edge follows from the distance from the wall centre.
    position->m_dDistance = centreDistance;
    position->m_dReference = centreDistance - root->m_dFaceOffset;
    selectedSide_ = side;
    // Marks has no list entry to draw while the side is empty, so it highlights this distance
    // instead.
    marker_ = position->m_dDistance;
    if (host_.DimensionOption() == 0) position->m_nNeedsSetup = 1;
    // The check runs only if the section step succeeded. The last argument of EditSection is 1 for
    // a new position and 0 in Commit for an existing one.
    const bool ok = host_.EditSection(*position, setup_.section, side, 1) != 0 &&
                    host_.RunCheck(setup_.section, side, 0, *position, setup_.roots[1]) != 0;
    currentRow_ = 2;
    currentCol_ = col;
    if (!ok) return 0;
    root->InsertPosition(std::move(position), -1);
    root->SetEnabled(1);
    root->CountActivePositions();
    changed_ = true;
    return 1;
}

int EqMomentPage::Commit(int col, double centreDistance) {
    const int side = SideOfColumn(col);
    CCheckPositionRoot* root = setup_.roots[static_cast<std::size_t>(side)];
    CRcPosition* position = First(side);
    // This has to come before the message below: an empty side is an error only when it cannot be
    // created or when a rerun was asked for.
    if (position == nullptr && centreDistance >= 0.0 && CreatesMissing(side)) return CommitNew(col, centreDistance);
    if (position == nullptr) {
        platform::ShowMessage(kInvalidPosition, MessageIcon::Warning);
        return 0;
    }
    // The copy is taken before the distances, the setup flag or the host can alter the live
    // position. Without a copy nothing is started, since a failed run could not be undone.
    std::unique_ptr<CRcPosition> backup = position->Duplicate();
    if (!backup) return 0;
    if (centreDistance >= 0.0) {
        position->m_dDistance = centreDistance;
        position->m_dReference = centreDistance - root->m_dFaceOffset;
    }
    selectedSide_ = side;
    marker_ = position->m_dDistance;
    if (host_.DimensionOption() == 0) position->m_nNeedsSetup = 1;
    const bool ok = host_.EditSection(*position, setup_.section, side, 0) != 0 &&
                    host_.RunCheck(setup_.section, side, 0, *position, setup_.roots[1]) != 0;
    if (ok) {
        // On success the list is enabled and recounted, which also refreshes the counters that
        // GridLayout and ChosenSide read.
        root->SetEnabled(1);
        root->CountActivePositions();
        changed_ = true;
    } else {
        position->CopyPosition(*backup);
    }
    currentRow_ = 2;
    currentCol_ = col;
    return ok ? 1 : 0;
}

// The print columns select their side as well, and the row plays no part because a side has a
// single position. Leaving columns 1 to 6 also drops the marker.
void EqMomentPage::SetCurrentCell(int row, int col) {
    currentRow_ = row;
    currentCol_ = col;
    if (col >= 1 && col <= 6) {
        selectedSide_ = SideOfColumn(col);
    } else {
        selectedSide_ = -1;
        marker_ = -1.0;
    }
}

PositionButtons EqMomentPage::Buttons() const {
    PositionButtons buttons;
    const CRcPosition* position =
        currentCol_ >= 1 && currentCol_ <= 6 && currentRow_ == 2 ? First(SideOfColumn(currentCol_)) : nullptr;
    buttons.recalculate = setup_.editMode != 0 && position != nullptr;
    buttons.bars = position != nullptr && position->IsEnabled() != 0;
    buttons.detail = buttons.bars;
    return buttons;
}

void EqMomentPage::Recalculate() {
    if (setup_.editMode == 0 || currentCol_ < 1 || currentCol_ > 6) return;
    const int side = SideOfColumn(currentCol_);
    if (First(side) == nullptr) {
        platform::ShowMessage(kInvalidPosition, MessageIcon::Warning);
        return;
    }
    if (side == 0 && host_.EditionIndex() <= 3 && setup_.effectiveWidthFromDepth != 0 &&
        setup_.roots[1] != nullptr && setup_.roots[1]->m_nCalculated == 0)
        platform::ShowMessage(kLowerNotCalculatedNote, MessageIcon::None);
    // A rerun keeps the distance, so no range check is needed before it.
    Commit(currentCol_, -1.0);
}

// A result of 0 or more promises that First of that side is not null, which lets the two callers
// dereference it. The calculated state is taken from the list, not from the position.
int EqMomentPage::ChosenSide() const {
    if (currentCol_ <= 0) return -1;
    const int side = SideOfColumn(currentCol_);
    if (First(side) == nullptr) {
        platform::ShowMessage(kInvalidPosition, MessageIcon::Warning);
        return -1;
    }
    if (setup_.roots[static_cast<std::size_t>(side)]->m_nCalculated == 0) {
        platform::ShowMessage(kNotCalculated, MessageIcon::Warning);
        return -1;
    }
    return side;
}

void EqMomentPage::ShowBars() {
    const int side = ChosenSide();
    if (side >= 0) host_.ShowBars(setup_.section, side, *First(side));
}

void EqMomentPage::ShowDetail() {
    if (currentCol_ < 1 || currentCol_ > 6) return;
    const int side = ChosenSide();
    if (side >= 0) host_.ShowResults(setup_.section, side, *First(side));
}

void EqMomentPage::Reset() {
    if (setup_.editMode == 0 || !AskReset(setup_.section)) return;
    host_.ResetPositions(setup_.section, setup_.roots[0], setup_.roots[1]);
    // No cell is selected again after the reset: the page keeps no list index, and First looks the
    // position up afresh on each call.
    changed_ = true;
}

// The list's position takes precedence over marker_, which serves a side that is still empty. With
// no side selected, side 1 is used.
std::vector<SketchMark> EqMomentPage::Marks() const {
    const CRcPosition* first = First(selectedSide_ == 0 ? 0 : 1);
    if (first != nullptr) return {{first->m_dDistance, 1}};
    if (marker_ > 0.0) return {{marker_, 1}};
    return {};
}

}  // namespace positions

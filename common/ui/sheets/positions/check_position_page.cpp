/*
 * Runs a two-sided grid of check positions, turning cell edits and button commands into changes of
 * the two lists in setup_.roots. A typed distance goes from ValidateEdit to EditDistance, which
 * refuses missing prerequisites, duplicates and out-of-range values, and then to Commit;
 * Recalculate joins at Commit with the distance unchanged. Commit works on a separate position and
 * touches the list once the host's section step and check have both succeeded. selectedSide_,
 * selectedIndex_ and marker_ carry the selection from SetCurrentCell and Commit to Marks. Data row
 * r stands for list index r - 2 throughout.
 */
#include "common/ui/sheets/positions/check_position_page.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/check_position_root.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/sheets/positions/position_cells.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace positions {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr const char* kDuplicate = "既に同じ照査位置が計算済みです";
constexpr const char* kNoBending = "曲げﾓｰﾒﾝﾄに対する照査が未計算です\n参照する軸方向鉄筋が特定できません";
constexpr const char* kNoLowerBending = "下側鉄筋の曲げﾓｰﾒﾝﾄに対する照査が未計算です\n柱端部の有効高を特定できません";
constexpr const char* kCannotDelete = "指定位置が不正です\n削除できません";

// Text longer than 255 bytes is cut off by snprintf. A format with two conversions simply ignores
// b, which is why b can default to empty.
std::string Format(const char* format, const char* a, int n, const char* b = "") {
    char text[256];
    std::snprintf(text, sizeof text, format, a, n, b);
    return text;
}

// The enabled state is tested first, so a position that is not calculated never takes the passed
// or failed colour from an old m_nPositionOk.
long TextColour(const CRcPosition& position) {
    if (position.IsEnabled() == 0) return kUncalculatedText;
    return position.m_nPositionOk != 0 ? kCalculatedText : kFailedText;
}

}  // namespace

CheckPositionPage::CheckPositionPage(CheckPositionHost& host, const CheckPositionPageSetup& setup)
    : PositionPageLogic(host, setup) {
    // The start cell is the first side's face distance in the first data row. With both lists
    // empty, display mode and no minimum rows, the frame is asked for its two heading rows alone
    // and no cell is selected here.
    if (GridLayout().rows > 2) SetCurrentCell(2, 3);
}

// A side without a root counts as an empty list, so loops bounded by Count never dereference a
// null root.
std::size_t CheckPositionPage::Count(int side) const {
    const CCheckPositionRoot* root = setup_.roots[static_cast<std::size_t>(side)];
    return root != nullptr ? root->GetPositionCount(0) : 0;
}

// Null stands for a heading, a cell outside columns 1 to 6 or a side without a root, and callers
// also rely on it for a row past the end of the list. Row 4, column 5 gives index 2 of side 1.
CRcPosition* CheckPositionPage::PositionAt(int row, int col) const {
    if (col < 1 || col > 6 || row < 2) return nullptr;
    const CCheckPositionRoot* root = setup_.roots[static_cast<std::size_t>(SideOfColumn(col))];
    return root != nullptr ? root->GetPosition(row - 2) : nullptr;
}

editgrid::StyledLayout CheckPositionPage::GridLayout() const {
    const std::size_t extra = setup_.editMode != 0 ? 1 : 0;
    const std::size_t longer = std::max(Count(0), Count(1));
    // A negative minimum is raised to 0 before the cast, since as std::size_t it would become a
    // huge row count.
    const std::size_t least = static_cast<std::size_t>(std::max(setup_.minimumRows, 0));
    editgrid::StyledLayout layout =
        PositionGridFrame(static_cast<int>(2 + std::max(longer + extra, least)), setup_.centreHeading, setup_.faceHeading);
    for (int side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < Count(side); ++i) {
            const CRcPosition& p = *setup_.roots[static_cast<std::size_t>(side)]->GetPosition(static_cast<std::ptrdiff_t>(i));
            const int row = static_cast<int>(i) + 2, col = 3 * side + 1;
            layout.cells.push_back({row, col, PrintLevelWord(p.m_nPrintMode), editgrid::kCentre});
            layout.cells.push_back({row, col + 1, DistanceText(p.m_dDistance), editgrid::kRight});
            layout.cells.push_back({row, col + 2, DistanceText(p.m_dReference), editgrid::kRight});
            for (int c = col; c < col + 3; ++c) layout.SetFore(row, c, TextColour(p));
        }
    }
    // Numbers stop at the longer list, so the entry row and any filler rows stay without one.
    for (std::size_t i = 0; i < longer; ++i)
        layout.cells.push_back({static_cast<int>(i) + 2, 0, std::to_string(i + 1), editgrid::kCentre});
    layout.currentRow = currentRow_;
    layout.currentCol = currentCol_;
    return layout;
}

// Print levels can be changed in display mode too, distances in edit mode only. The row just past
// a side's own list is its entry row: with 2 positions on side 0 and 5 on side 1, side 0 accepts a
// new distance in row 4 and refuses row 5. Pile-row positions keep their distance.
bool CheckPositionPage::CanEdit(int row, int col) const {
    if (col < 1 || col > 6 || row < 2) return false;
    const int side = SideOfColumn(col);
    const std::size_t index = static_cast<std::size_t>(row - 2);
    if (IsPrintColumn(col)) return index < Count(side);
    if (setup_.editMode == 0 || setup_.roots[static_cast<std::size_t>(side)] == nullptr) return false;
    if (index == Count(side)) return true;
    const CRcPosition* position = PositionAt(row, col);
    return position != nullptr && (position->m_nKindBits & kPositionPileRow) == 0;
}

void CheckPositionPage::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    CRcPosition* position = PositionAt(edit.row, edit.col);
    if (IsPrintColumn(edit.col)) {
        const int level = ParsePrintLevel(edit.text);
        // A negative level means the text was not accepted; the stored level then stays and its
        // word is put back into the cell.
        if (position != nullptr && level >= 0) position->m_nPrintMode = level;
        edit.text = position != nullptr ? PrintLevelWord(position->m_nPrintMode) : "";
        return;
    }
    const std::string old = position != nullptr ? DistanceText(DistanceInColumn(*position, edit.col)) : "";
    // Leaving for Cancel runs no check.
    if (focus.kind == fields::FocusPlace::CancelButton || !CanEdit(edit.row, edit.col)) {
        edit.text = old;
        return;
    }
    EditDistance(edit);
}

void CheckPositionPage::EditDistance(editgrid::Edit& edit) {
    const int col = edit.col, side = SideOfColumn(col);
    const std::ptrdiff_t index = edit.row - 2;
    // CanEdit has already refused a side without a root, so the root can be dereferenced here. The
    // index may equal the list's length, in which case position is null.
    CCheckPositionRoot& root = *setup_.roots[static_cast<std::size_t>(side)];
    CRcPosition* position = root.GetPosition(index);
    const std::string oldText = position != nullptr ? DistanceText(DistanceInColumn(*position, col)) : "";
    edit.cancel = false;
    if (!ShearPrerequisites(col)) {
        edit.text = oldText;
        return;
    }
    // The old value is read back from the shown text, not from the stored double, so that retyping
    // the shown number can compare equal in Commit and count as a rerun.
    const double old = fields::ReadNumberText(oldText);
    // Text that is no number reads NaN: no position matches it and the range check refuses it.
    const double value = RoundDesignValue(fields::ReadNumberText(edit.text), 3);
    // The old text is put back before the checks, so each refusal below can simply return.
    edit.text = oldText;
    for (std::size_t i = 0; i < root.GetPositionCount(0); ++i) {
        // The row's own position is skipped; otherwise retyping its distance to run the check
        // again would be reported as a duplicate.
        if (static_cast<std::ptrdiff_t>(i) == index) continue;
        const CRcPosition& other = *root.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (std::fabs(DistanceInColumn(other, col) - value) < CCheckPositionRoot::kMergeTolerance) {
            platform::ShowMessage(kDuplicate, MessageIcon::Warning);
            return;
        }
    }
    // The two columns measure from different origins. With a face offset of 1.25 and an overhang
    // of 3.0, the centre column is checked against 1.25 to 4.25 and the face column against 0 to
    // 3.0.
    const double lower = IsCentreColumn(col) ? root.m_dFaceOffset : 0.0;
    if (!CheckDistanceRange(value, lower, lower + root.m_dOverhang)) return;
    if (Commit(col, index, value, old) == 0) return;
    // The refilled list: after an insertion the row shows the position that now has its place.
    const CRcPosition* now = root.GetPosition(index);
    edit.text = now != nullptr ? DistanceText(DistanceInColumn(*now, col)) : "";
}

// A shear check needs the bending result of its own side, and side 0 may need that of side 1 as
// well when upperNeedsLowerDepth is set. The message is shown here, so callers just stop on false.
bool CheckPositionPage::ShearPrerequisites(int col) const {
    if (setup_.shear == 0) return true;
    if (SideOfColumn(col) == 1) {
        if (setup_.bendingAvailable[1] != 0) return true;
        platform::ShowMessage(kNoBending, MessageIcon::Warning);
        return false;
    }
    if (setup_.bendingAvailable[0] == 0) {
        platform::ShowMessage(kNoBending, MessageIcon::Warning);
        return false;
    }
    if (setup_.upperNeedsLowerDepth != 0 && setup_.bendingAvailable[1] == 0) {
        platform::ShowMessage(kNoLowerBending, MessageIcon::Warning);
        return false;
    }
    return true;
}

// Returns 1 when the result was stored and 0 when a step failed or was declined, with the list
// unchanged by this method. Equal value and old on an existing row mean a rerun; anything else
// makes a new entry.
int CheckPositionPage::Commit(int col, std::ptrdiff_t index, double value, double old) {
    const int side = SideOfColumn(col);
    CCheckPositionRoot& root = *setup_.roots[static_cast<std::size_t>(side)];
    CRcPosition* existing = root.GetPosition(index);
    const bool newEntry = existing == nullptr || value != old;
    // The host works on this separate object, so leaving early discards it without having to undo
    // anything in the list.
    std::unique_ptr<CRcPosition> position = root.CreatePosition();
    if (!position) return 0;
    if (newEntry) {
        const double half = root.m_dFaceOffset;
        // Both distances are stored whichever was typed. With an offset of 1.25, a centre distance
        // of 3.0 gives a reference of 1.75, and a face distance of 1.75 gives a centre distance of
        // 3.0.
        position->m_dDistance = IsCentreColumn(col) ? value : value + half;
        position->m_dReference = IsCentreColumn(col) ? value - half : value;
        if (existing != nullptr) position->m_nKindBits = existing->m_nKindBits;
    } else {
        position->CopyPosition(*existing);
    }
    // The working position is not in the list yet, so the index is cleared and Marks falls back to
    // marker_ to highlight it.
    marker_ = position->m_dDistance;
    selectedSide_ = side;
    selectedIndex_ = -1;
    if (host_.DimensionOption() == 0) position->m_nNeedsSetup = 1;
    if (host_.EditSection(*position, setup_.section, side, newEntry ? 1 : 0) == 0) return 0;
    const CCheckPositionRoot* other = setup_.roots[static_cast<std::size_t>(1 - side)];
    // The place told to the check is the row's index, or the current length of the list for an
    // entry at its end.
    const std::ptrdiff_t place = existing != nullptr ? index : static_cast<std::ptrdiff_t>(root.GetPositionCount(0));
    if (host_.RunCheck(setup_.section, side, place, *position, other) == 0) return 0;
    // A new entry hands its ownership to the list, with -1 as the place when the row was empty. A
    // rerun copies the results back, so the existing object keeps its address and place.
    if (newEntry)
        root.InsertPosition(std::move(position), existing != nullptr ? index : -1);
    else
        existing->CopyPosition(*position);
    root.SetEnabled(1);
    changed_ = true;
    // The recount comes last because it has to see the list with the new or updated position.
    root.CountActivePositions();
    return 1;
}

// Column 1 clears the selection, although column 4, the other side's print column, keeps one.
// marker_ is reset only when the selection is cleared; otherwise it holds the distance of the last
// commit.
void CheckPositionPage::SetCurrentCell(int row, int col) {
    currentRow_ = row;
    currentCol_ = col;
    if (col >= 2 && col <= 6) {
        selectedSide_ = SideOfColumn(col);
        selectedIndex_ = row - 2;
    } else {
        selectedSide_ = -1;
        selectedIndex_ = -1;
        marker_ = -1.0;
    }
}

PositionButtons CheckPositionPage::Buttons() const {
    PositionButtons buttons;
    const CRcPosition* position = currentCol_ >= 2 ? PositionAt(currentRow_, currentCol_) : nullptr;
    const bool valid = position != nullptr;
    buttons.recalculate = setup_.editMode != 0 && valid;
    buttons.remove = setup_.editMode != 0 && valid;
    // Bars and details need a calculated position but not edit mode, unlike the two commands
    // above.
    buttons.bars = valid && position->IsEnabled() != 0;
    buttons.detail = buttons.bars;
    return buttons;
}

void CheckPositionPage::Recalculate() {
    const int row = currentRow_, col = currentCol_;
    if (col < 2 || col > 6) return;
    if (!ShearPrerequisites(col)) return;
    // This is a notice only: the run goes on after it.
    if (setup_.shear == 0 && host_.EditionIndex() <= 3 && SideOfColumn(col) == 0 &&
        setup_.effectiveWidthFromDepth != 0 && setup_.roots[1] != nullptr && setup_.roots[1]->m_nCalculated == 0)
        platform::ShowMessage(kLowerNotCalculatedNote, MessageIcon::None);
    const CRcPosition* position = PositionAt(row, col);
    if (position == nullptr) return;
    const double value = RoundDesignValue(DistanceInColumn(*position, col), 3);
    // Passing the same number as value and old makes Commit treat this as a rerun; the duplicate
    // and range checks of EditDistance are not repeated.
    Commit(col, row - 2, value, value);
    // Commit cleared selectedIndex_, so the cell is selected again whether or not the run
    // succeeded.
    SetCurrentCell(row, col);
}

void CheckPositionPage::ShowDetail() {
    const CRcPosition* position = currentCol_ >= 2 ? PositionAt(currentRow_, currentCol_) : nullptr;
    if (position == nullptr) return;
    if (position->IsEnabled() == 0) {
        platform::ShowMessage(kNotCalculated, MessageIcon::None);
        return;
    }
    host_.ShowResults(setup_.section, SideOfColumn(currentCol_), *position);
}

void CheckPositionPage::OnEnterKey() {
    if (setup_.editMode == 0) ShowDetail();
}

void CheckPositionPage::ShowBars() {
    const CRcPosition* position = currentCol_ >= 2 ? PositionAt(currentRow_, currentCol_) : nullptr;
    if (position == nullptr) {
        platform::ShowMessage(kInvalidPosition, MessageIcon::Warning);
        return;
    }
    if (position->IsEnabled() == 0) {
        platform::ShowMessage(kNotCalculated, MessageIcon::None);
        return;
    }
    host_.ShowBars(setup_.section, SideOfColumn(currentCol_), *position);
}

void CheckPositionPage::Remove() {
    if (setup_.editMode == 0) return;
    const int row = currentRow_, col = currentCol_;
    CRcPosition* position = col >= 2 ? PositionAt(row, col) : nullptr;
    if (position == nullptr) {
        platform::ShowMessage(kCannotDelete, MessageIcon::Warning);
        return;
    }
    const int side = SideOfColumn(col);
    CCheckPositionRoot& root = *setup_.roots[static_cast<std::size_t>(side)];
    const char* sideName = GetRebarSideName(side);
    // Default and pile-row positions are never taken out of the list, only set back to
    // uncalculated after a confirmation. The messages use row - 1, the number shown in column 0:
    // row 4 is position 3.
    if ((position->m_nKindBits & (kPositionDefault | kPositionPileRow)) != 0) {
        const char* word = (position->m_nKindBits & kPositionPileRow) != 0 ? "杭位置" : "既定位置";
        if (position->IsEnabled() == 0) {
            platform::ShowMessage(Format("%s : %d\n%sは未計算とするだけで削除できません", sideName, row - 1, word),
                                  MessageIcon::Information);
            return;
        }
        if (platform::ShowMessage(Format("%s : %d\n%sは未計算とするだけで削除できません\n未計算にしますか", sideName,
                                         row - 1, word),
                                  MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        position->SetEnabled(0, 1);
        root.CountActivePositions();
        return;
    }
    if (platform::ShowMessage(Format("%s : %d\n削除してもよろしいですか", sideName, row - 1), MessageIcon::Question,
                              MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The position pointer must not be used after this call. Selecting the same cell again then
    // refers to whatever the shortened list holds at that index.
    root.RemovePosition(row - 2);
    root.CountActivePositions();
    SetCurrentCell(row, col);
}

void CheckPositionPage::Reset() {
    // The short circuit keeps the question from appearing in display mode.
    if (setup_.editMode == 0 || !AskReset(setup_.section)) return;
    host_.ResetPositions(setup_.section, setup_.roots[0], setup_.roots[1]);
    changed_ = true;
    SetCurrentCell(currentRow_, currentCol_);
}

std::vector<SketchMark> CheckPositionPage::Marks() const {
    std::vector<SketchMark> marks;
    const CCheckPositionRoot* root = setup_.roots[selectedSide_ == 0 ? 0 : 1];
    const CRcPosition* selected = nullptr;
    if (root != nullptr) {
        for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
            const CRcPosition& p = *root->GetPosition(static_cast<std::ptrdiff_t>(i));
            if (static_cast<int>(i) == selectedIndex_ && selectedSide_ >= 0) {
                selected = &p;
                continue;
            }
            marks.push_back({p.m_dDistance, 0});
        }
    }
    if (selected != nullptr)
        marks.push_back({selected->m_dDistance, 1});
    else if (marker_ > 0.0)
        marks.push_back({marker_, 1});
    return marks;
}

}  // namespace positions

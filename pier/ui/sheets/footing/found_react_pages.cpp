/*
 * Shows the level-2 foundation reactions of two directions as grids and takes edits of V and H (H8
 * variant) or of ML (H14 variant). CopyIn clones the block's cases into the pages, the grid reads
 * its cells through BuildLayout and CellText, and ValidateEdit and ToggleMlInput write into the
 * clones. TakeInto moves the clones back into the block, so the block keeps its old cases until
 * then. Grid row 1 is record 0, as row 0 is the header.
 */
#include "pier/ui/sheets/footing/found_react_pages.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {

// The value columns.
constexpr int kColV = 4;  // V, or the "ML入力" box
constexpr int kColH = 5;  // H, or ML

}  // namespace

FoundReactPagePresenter::FoundReactPagePresenter(FoundReactVariant variant, int direction)
    : variant_(variant), direction_(direction) {}

void FoundReactPagePresenter::SetUp(int direction, bool editable, std::int32_t unitSystem) {
    direction_ = direction;
    editable_ = editable;
    unitSystem_ = unitSystem;
}

// The changed flag falls with the records, so freshly loaded cases do not count as an edit;
// AddRecord leaves the flag alone.
void FoundReactPagePresenter::ClearRecords() {
    records_.clear();
    changed_ = false;
    fields_.SetModified(false);
}

// A null record is dropped, which lets the other methods dereference the entries without a test.
void FoundReactPagePresenter::AddRecord(std::unique_ptr<CTarvoSafetyLV2Base> record) {
    if (record) records_.push_back(std::move(record));
}

// Ownership passes to the caller and the page is left empty; a second call returns an empty
// vector.
std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> FoundReactPagePresenter::TakeRecords() {
    std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> taken = std::move(records_);
    records_.clear();
    return taken;
}

// The header plus at least four rows: 0 to 4 records give 5 rows, 6 records give 7.
int FoundReactPagePresenter::RowCount() const { return RecordCount() < 4 ? 5 : RecordCount() + 1; }

// Null for the header, for the blank rows below the last record and for a record of another type;
// the callers use that to treat such a row as not editable.
CTarvoSafetyLV2FoundResult* FoundReactPagePresenter::FoundRecord(int row) const {
    if (row < 1 || row > RecordCount()) return nullptr;
    return dynamic_cast<CTarvoSafetyLV2FoundResult*>(records_[static_cast<std::size_t>(row - 1)].get());
}

std::string FoundReactPagePresenter::ValueText(double value) const { return fields::NumberText(NumberFormat(), value); }

// The row must belong to a record: at() throws for the header and for blank rows.
std::string FoundReactPagePresenter::CellText(int row, int col) const {
    const CTarvoSafetyLV2Base& record = *records_.at(static_cast<std::size_t>(row - 1));
    switch (col) {
    case 0: return std::to_string(row);
    case 1: return GetSeismicTypeName(record.GetGroundMotionType(), 0);
    case 2: return GetSideWord(direction_, record.GetInertiaDirection(), 1);
    case 3: return GetConsiderName(record.GetBuoyancy(), 0);
    default: break;
    }
    const CTarvoSafetyLV2FoundResult* found = FoundRecord(row);
    if (found == nullptr) return "-";
    if (variant_ == FoundReactVariant::H8) return ValueText(col == kColV ? found->m_dV : found->m_dHN);
    // The H14 variant has its check box in this column, so there is no text to show.
    if (col == kColV) return std::string();
    return found->m_bMLEntered == 1 ? ValueText(found->m_dML) : "-";
}

editgrid::StyledLayout FoundReactPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    layout.rows = RowCount();
    layout.cols = kCols;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    const std::string unit = CUnitLabel(unitSystem_, 0).GetPlainText(17);
    if (variant_ == FoundReactVariant::H8) {
        layout.colWidths = {600, 1000, 1200, 800, 1000, 1000};
        layout.cells = {{0, 0, "ｹｰｽ", editgrid::kCentre},           {0, 1, "地震動ﾀｲﾌﾟ", editgrid::kCentre},
                        {0, 2, "慣性力方向", editgrid::kCentre},    {0, 3, "浮力", editgrid::kCentre},
                        {0, 4, "Ｖ(" + unit + ")", editgrid::kCentre}, {0, 5, "Ｈ(" + unit + ")", editgrid::kCentre}};
    } else {
        layout.colWidths = {600, 1000, 1200, 800, 800, 1000};
        layout.cells = {{0, 0, "ｹｰｽ", editgrid::kCentre},        {0, 1, "地震動ﾀｲﾌﾟ", editgrid::kCentre},
                        {0, 2, "慣性力方向", editgrid::kCentre}, {0, 3, "浮力", editgrid::kCentre},
                        {0, 4, "ML入力", editgrid::kCentre},     {0, 5, "ＭL(" + unit + ")", editgrid::kCentre}};
    }
    // Runs over the records and not over RowCount(), because CellText would throw on the blank
    // rows.
    for (int row = 1; row <= RecordCount(); ++row) {
        for (int col = 0; col < 4; ++col) layout.cells.push_back({row, col, CellText(row, col), editgrid::kCentre});
        for (int col = kColV; col <= kColH; ++col) {
            const std::string text = CellText(row, col);
            // Numbers go to the right and dashes to the centre; in a row with a check box both
            // value columns are centred.
            layout.cells.push_back({row, col, text, text == "-" || HasCheckBox(row) ? editgrid::kCentre : editgrid::kRight});
        }
    }
    return layout;
}

bool FoundReactPagePresenter::HasCheckBox(int row) const {
    return variant_ == FoundReactVariant::H14 && FoundRecord(row) != nullptr;
}

bool FoundReactPagePresenter::IsChecked(int row) const {
    const CTarvoSafetyLV2FoundResult* found = FoundRecord(row);
    return found != nullptr && found->m_bMLEntered == 1;
}

bool FoundReactPagePresenter::CanEdit(int row, int col) const {
    if (!editable_ || (col != kColV && col != kColH)) return false;
    const CTarvoSafetyLV2FoundResult* found = FoundRecord(row);
    if (found == nullptr) return false;
    // ML can be typed only after its box is ticked; V and H have no such condition.
    return !(variant_ == FoundReactVariant::H14 && col == kColH && found->m_bMLEntered == 0);
}

void FoundReactPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    // Past this test FoundRecord cannot be null, since CanEdit has already asked for it. The check
    // box column is left to ToggleMlInput.
    if (!CanEdit(edit.row, edit.col) || (variant_ == FoundReactVariant::H14 && edit.col == kColV)) return;
    CTarvoSafetyLV2FoundResult& record = *FoundRecord(edit.row);
    double& stored = variant_ == FoundReactVariant::H14 ? record.m_dML
                     : edit.col == kColV                 ? record.m_dV
                                                         : record.m_dHN;
    // Unchecked, nothing is taken: the cell shows its value again.
    if (editgrid::FocusSkipsCheck(focus)) {
        edit.text = CellText(edit.row, edit.col);
        return;
    }
    const double value = fields::ReadNumberText(edit.text);
    // Only H may be 0.
    const bool hColumn = variant_ == FoundReactVariant::H8 && edit.col == kColH;
    const fields::Range range{0.0, kUpper, hColumn ? fields::kSpacedLowerClosed : 0};
    if (!fields_.CheckSpacedRange(value, range, NumberFormat())) {
        // A refused number cancels the edit before anything is written, so the record and the
        // changed flag stay as they were.
        edit.cancel = true;
        return;
    }
    // Entering the stored number again does not count as a change and so does not bring up the
    // question on Cancel.
    if (value != stored) {
        changed_ = true;
        fields_.SetModified();
    }
    stored = value;
    // The text is written anew from the number, giving the cell the same format as the rest of the
    // grid.
    edit.text = ValueText(value);
}

// Unticking clears the flag but not m_dML: the cell then shows "-", and ticking again brings the
// former number back.
void FoundReactPagePresenter::ToggleMlInput(int row, bool checked) {
    CTarvoSafetyLV2FoundResult* found = FoundRecord(row);
    if (found == nullptr || variant_ != FoundReactVariant::H14) return;
    changed_ = true;
    fields_.SetModified();
    found->m_bMLEntered = checked ? 1 : 0;
}

FoundReactSheetPresenter::FoundReactSheetPresenter(FoundReactVariant variant)
    : variant_(variant), pages_{FoundReactPagePresenter(variant, 0), FoundReactPagePresenter(variant, 1)} {
    for (FoundReactPagePresenter& page : pages_) sheet_.AddPage(page);
}

std::string FoundReactSheetPresenter::TabCaption(int direction) { return GetDirectionName(direction, 1); }

bool FoundReactSheetPresenter::CopyIn(const ui::FoundReactionSheetBlock& block, std::int32_t unitSystem) {
    // Both pages are emptied before the first clone is made, so a failure on either page leaves no
    // records of an earlier load.
    for (int d = 0; d < 2; ++d) {
        const ui::FoundReactionPage& source = block.pages[static_cast<std::size_t>(d)];
        FoundReactPagePresenter& page = Page(d);
        page.SetUp(source.direction, source.editable != 0, unitSystem);
        page.ClearRecords();
    }
    for (int d = 0; d < 2; ++d) {
        for (const auto& eqCase : block.pages[static_cast<std::size_t>(d)].cases) {
            std::unique_ptr<CForceTableRoot> clone = eqCase != nullptr ? eqCase->Clone() : nullptr;
            auto* typed = dynamic_cast<CTarvoSafetyLV2Base*>(clone.get());
            // Reached by a null case or a clone of another type; the cases before it are already
            // in the pages, so on false the load is incomplete.
            if (typed == nullptr) return false;
            // The clone is released only after the cast has succeeded; until then it still owns
            // the object and frees it on the early return.
            clone.release();
            Page(d).AddRecord(std::unique_ptr<CTarvoSafetyLV2Base>(typed));
        }
    }
    return true;
}

// True means the sheet may close: without a change nothing is asked, otherwise only Yes allows it.
bool FoundReactSheetPresenter::ConfirmCancel() const {
    if (!AnyChanged()) return true;
    return platform::ShowMessage(kCancelQuestion, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

// Replaces just the cases; caption, direction and the editable flag of the block stay. The pages
// are empty afterwards, so a second call would hand over empty lists.
void FoundReactSheetPresenter::TakeInto(ui::FoundReactionSheetBlock& block) {
    for (int d = 0; d < 2; ++d) block.pages[static_cast<std::size_t>(d)].cases = Page(d).TakeRecords();
}

}  // namespace pier

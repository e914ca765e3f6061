/*
 * Shows the bearing reactions of the load cases on two pages and stores each accepted entry in the
 * page's own copy of the cases. CopyIn must come before Open and BuildLayout, since the method,
 * the bearing count and the cases decide which fields are in use and which columns exist.
 * ColumnMeaning ties a grid column to a stored quantity and bearing line, and drawing, CanEdit and
 * ValidateEdit all rely on it. A changed reaction or method passes through NotifyChange to the
 * notifier that the sheet presenter installs.
 */
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"

#include "common/model/loads/load_names.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace load_dialogs {

namespace {
constexpr int kReactionForceKind = 17, kReactionMomentKind = 37;

// The position in the table fixes the column within a bearing line. Entries with the same group
// word must stay adjacent, because only equal neighbours merge in the heading.
constexpr std::array<SuperloadColumn, 6> kVhm{{{"死荷重", "ＶD", false, SuperloadQuantity::DeadLoadV},
                                               {"死荷重", "Ｍ", true, SuperloadQuantity::DeadLoadMoment},
                                               {"活荷重", "ＶL", false, SuperloadQuantity::LiveLoadV},
                                               {"活荷重", "Ｍ", true, SuperloadQuantity::LiveLoadMoment},
                                               {"水平反力", "Ｈ", false, SuperloadQuantity::Horizontal},
                                               {"水平反力", "Ｍ", true, SuperloadQuantity::HorizontalMoment}}};
// Uses the same quantities as kVhm, so a vertical or horizontal reaction typed under one method
// also appears under the other.
constexpr std::array<SuperloadColumn, 3> kVxhy{{{"死荷重", "ＶD", false, SuperloadQuantity::DeadLoadV},
                                                {"活荷重", "ＶL", false, SuperloadQuantity::LiveLoadV},
                                                {"水平反力", "Ｈ", false, SuperloadQuantity::Horizontal}}};
int PierSuperloadPicture(int index, int method, int) {
    if (index == 0) return method == 0 ? 168 : 165;
    return method == 0 ? 302 : 301;
}
// The first page chooses by side and ignores the method; the second chooses by method and ignores
// the side.
int AbutmentSuperloadPicture(int index, int method, int abutmentSide) {
    if (index == 0) return abutmentSide != 0 ? 267 : 265;
    return method == 0 ? 266 : 264;
}
}  // namespace

// The initializers are matched to the members of SuperloadPageStyle by position, so a member added
// in the middle of the struct shifts the values after it here and in the abutment's style.
const SuperloadPageStyle kPierSuperloadStyle{
    SuperloadPagePresenter::kTemplateId, -1, SuperloadPagePresenter::kIdMethodVhm, SuperloadPagePresenter::kIdMethodVxhy,
    SuperloadPagePresenter::kIdPositionGroup, SuperloadPagePresenter::kIdX1, SuperloadPagePresenter::kIdY1,
    SuperloadPagePresenter::kIdX2, SuperloadPagePresenter::kIdY2, SuperloadPagePresenter::kIdPicture,
    SuperloadPagePresenter::kIdGrid, "支承1 Ｘ", "支承1 Ｙ", SuperloadPagePresenter::kHeaderRows, 0, false,
    &PierSuperloadPicture};
// The -1 for idX2 does more than leave out two controls: it also makes Bearings() 1, whatever
// single-bearing flag is copied in.
const SuperloadPageStyle kAbutmentSuperloadStyle{
    253, 1810, 1085, 1086, 1330, 1328, 1329, -1, -1, 1331, 1324, "作用位置 Ｘ(&X)", "作用位置 Ｙ(&Y)", 2, 6, true,
    &AbutmentSuperloadPicture};

// The spans point at constants that last as long as the program, so callers may keep them.
std::span<const SuperloadColumn> SuperloadColumnsOf(int method) {
    if (method != 0) return kVxhy;
    return kVhm;
}

SuperloadPagePresenter::SuperloadPagePresenter(int index, const SuperloadReactionAccess& access,
                                               const SuperloadPageStyle& style)
    : index_(index), access_(access), style_(style) {
    const fields::Range x = kXRange, y = kYRange;
    fields_.AddField({style_.idX1, x, fields::RangeFamily::B, "%10.3f"}, x1_);
    fields_.AddField({style_.idY1, y, fields::RangeFamily::B, "%10.3f"}, y1_);
    // With one action position the second pair is never registered, which is why UpdatePositionUse
    // returns early for the same condition.
    if (style_.idX2 >= 0) {
        fields_.AddField({style_.idX2, x, fields::RangeFamily::B, "%10.3f"}, x2_);
        fields_.AddField({style_.idY2, y, fields::RangeFamily::B, "%10.3f"}, y2_);
    }
}

void SuperloadPagePresenter::CopyIn(std::int32_t method, double x1, double y1, double x2, double y2,
                                    std::int32_t singleBearing, std::int32_t caseCount, const CCalcCaseRootBase& cases,
                                    std::int32_t unitSystem) {
    // Stored as exactly 0 or 1, because PositionsEnabled compares with 1.
    method_ = method != 0 ? 1 : 0;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    singleBearing_ = singleBearing;
    cases_.Copy(cases);
    // Taken after the copy so that the count cannot exceed the cases held: five announced with
    // three copied gives 3.
    caseCount_ = std::min<int>(caseCount, static_cast<int>(cases_.GetCount()));
    unitSystem_ = unitSystem;
}

void SuperloadPagePresenter::Open() {
    fields_.SetModified(false);
    // Which positions are in use is settled before the fields open, as it depends on the method
    // copied in.
    UpdatePositionUse();
    fields_.Open();
}

void SuperloadPagePresenter::UpdatePositionUse() {
    fields_.SetFieldInUse(style_.idX1, PositionsEnabled());
    fields_.SetFieldInUse(style_.idY1, PositionsEnabled());
    if (style_.idX2 < 0) return;
    fields_.SetFieldInUse(style_.idX2, SecondBearingEnabled());
    fields_.SetFieldInUse(style_.idY2, SecondBearingEnabled());
}

void SuperloadPagePresenter::NotifyChange() {
    // Once the page is marked, further changes are not reported. With a notifier the marking is
    // left to the sheet; without one the page marks itself.
    if (fields_.IsModified()) return;
    if (notify_) notify_();
    else fields_.SetModified(true);
}

bool SuperloadPagePresenter::SetMethod(std::int32_t method) {
    // Reduced to 0 or 1 before the comparison, so a click on the method already set returns false
    // and marks nothing.
    method = method != 0 ? 1 : 0;
    if (method == method_ || !MethodEditable()) return false;
    method_ = method;
    // Must follow the assignment to method_, which the tests for enabled positions read.
    UpdatePositionUse();
    NotifyChange();
    return true;
}

int SuperloadPagePresenter::PictureId() const { return style_.picture(index_, method_, abutmentSide_); }

// Two bearing lines under V-H-M give 2 + 6 × 2 = 14 columns; one line under V-X-H-Y gives 5.
int SuperloadPagePresenter::Cols() const {
    return 2 + static_cast<int>(SuperloadColumnsOf(method_).size()) * Bearings();
}

bool SuperloadPagePresenter::ColumnMeaning(int col, int& quantity, int& line) const {
    const std::span<const SuperloadColumn> columns = SuperloadColumnsOf(method_);
    const int k = static_cast<int>(columns.size());
    const int v = col - 2;
    if (v < 0 || v >= k * Bearings()) return false;
    line = v / k;
    quantity = columns[static_cast<std::size_t>(v % k)].quantity;
    return true;
}

editgrid::Layout SuperloadPagePresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.cols = Cols();
    // An abutment with two cases gets max(2, 6) + 2 = 8 rows; the four spare ones stay empty and
    // CanEdit refuses them.
    layout.rows = std::max(caseCount_, style_.minCaseRows) + HeaderRows();
    layout.fixedRows = HeaderRows();
    layout.fixedCols = 1;
    MergeHeadings(layout);
    layout.colWidths.assign(static_cast<std::size_t>(layout.cols), 1000);
    layout.colWidths[0] = 300;
    layout.colWidths[1] = 3000;
    for (int row = 0; row < HeaderRows(); ++row) {
        AddCell(layout, row, 0, "No.");
        AddCell(layout, row, 1, "荷重ケース名");
    }
    CUnitLabel units(unitSystem_, 1);
    const std::string force = units.GetText(kReactionForceKind, '('), moment = units.GetText(kReactionMomentKind, '(');
    const std::span<const SuperloadColumn> columns = SuperloadColumnsOf(method_);
    const int k = static_cast<int>(columns.size());
    for (int b = 0; b < Bearings(); ++b) {
        for (int i = 0; i < k; ++i) {
            const SuperloadColumn& c = columns[static_cast<std::size_t>(i)];
            // The inverse of ColumnMeaning: b = 1, k = 6 and i = 1 give column 9. Both must change
            // together.
            const int col = 2 + b * k + i;
            // Group and symbol take the last two heading rows. With three heading rows top is 1
            // and row 0 holds the bearing names; with two it is 0 and they are left out.
            const int top = HeaderRows() - 2;
            if (top > 0) AddCell(layout, 0, col, GetSuperloadBearingName(b));
            AddCell(layout, top, col, c.group);
            AddCell(layout, top + 1, col, std::string(c.symbol) + (c.moment ? moment : force));
        }
    }
    const std::string format = ReactionFormat();
    for (int i = 0; i < caseCount_; ++i) {
        const CTarvoCalcCaseBase* c = cases_.GetCase(i);
        if (c == nullptr) break;
        const int row = i + HeaderRows();
        AddCell(layout, row, 0, std::to_string(i + 1));
        AddCell(layout, row, 1, c->m_strName, editgrid::kLeft);
        for (int col = 2; col < layout.cols; ++col) {
            int quantity = 0, line = 0;
            // The result can be ignored because the loop stays between 2 and Cols(), where each
            // column has a meaning.
            ColumnMeaning(col, quantity, line);
            // The reactions are the engineer's entries: each shows as stored.
            AddCell(layout, row, col, fields::FieldValueText(format, access_.Reaction(*c, quantity, line)), editgrid::kRight);
        }
    }
    if (caseCount_ > 0) {
        layout.currentRow = HeaderRows();
        layout.currentCol = 2;
    }
    return layout;
}

bool SuperloadPagePresenter::CanEdit(int row, int col) const {
    int quantity = 0, line = 0;
    return row >= HeaderRows() && row - HeaderRows() < caseCount_ && ColumnMeaning(col, quantity, line);
}

// Either rejects the typed text or stores its number in the page's case copy. An edit outside the
// reaction cells returns with its text unchanged.
void SuperloadPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    int quantity = 0, line = 0;
    // Tested before GetCase so that a heading row never becomes a negative case index.
    if (edit.row < HeaderRows()) return;
    CTarvoCalcCaseBase* c = cases_.GetCase(edit.row - HeaderRows());
    if (!CanEdit(edit.row, edit.col) || c == nullptr || !ColumnMeaning(edit.col, quantity, line)) return;
    const std::string format = ReactionFormat();
    // Read before anything is stored: it is both the text to restore and the value that decides
    // whether a change is reported.
    const double old = access_.Reaction(*c, quantity, line);
    if (editgrid::FocusSkipsCheck(focus)) {
        edit.text = fields::FieldValueText(format, old);
        return;
    }
    const double value = fields::ReadNumberText(edit.text);
    const fields::Range range{-kReactionLimit, kReactionLimit, fields::kBothClosed};
    if (!fields::InRange(value, range)) {
        platform::ShowMessage(fields::RangeMessageB(range, format), platform::MessageIcon::Warning);
        edit.cancel = true;
        edit.text = fields::FieldValueText(format, old);
        return;
    }
    edit.text = fields::FieldValueText(format, value);
    // Stores the number read from the typed text, not one read back from the formatted text.
    access_.SetReaction(*c, quantity, line, value);
    // Typing the same value again reformats the cell but does not mark the sheet as changed.
    if (value != old) NotifyChange();
}

SuperloadSheetPresenter::SuperloadSheetPresenter(const SuperloadReactionAccess& access, const SuperloadPageStyle& style)
    : pages_{SuperloadPagePresenter(0, access, style), SuperloadPagePresenter(1, access, style)} {
    for (SuperloadPagePresenter& page : pages_) {
        sheet_.AddPage(page);
        // The lambda captures this presenter, and a copied or moved one would have pages still
        // reporting to the sheet of the first. Keep it where it was built for as long as its pages
        // are in use.
        page.SetSheetNotifier([this] { sheet_.NotifyModified(); });
    }
}

}  // namespace load_dialogs

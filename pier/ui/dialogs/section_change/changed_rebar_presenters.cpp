/*
 * Lets the user view and edit the reinforcement of a section after its change, for two dialogs.
 * One checks the four faces and hands the detailed bar positions to the shared rebar detail
 * functions. The other shows the layers of index 0 in two grids, the changed section above and the
 * current one below, and accepts edits only above. Accepted edits go straight into the section's
 * layers, after which spacing, areas, sums and ratio are renewed, so the texts read stored values.
 * Both dialogs refuse OK while bar area is missing.
 */
#include "pier/ui/dialogs/section_change/changed_rebar_presenters.h"

#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace pier {

namespace {

using editgrid::kCentre;
using editgrid::kRight;

constexpr long kCyan = editgrid::kCyan;

void NoBars() {
    platform::Messages().Show(kChangedRebarNoBars, kChangedRebarBoxCaption, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
}

// Returns a reference, so the answer for a missing member has to be a static string; a temporary
// would be gone before the caller read it.
const std::string& GradeOf(const CRcMember* member) {
    static const std::string none;
    return member != nullptr ? member->m_material.m_strSteelGrade : none;
}


}  // namespace

// ---- 476 ----

void ChangedSectionRebarPresenter::CopyIn(bool startEndAlike, bool leftRightAlike, bool detailAllowed,
                                          const CRcMember* member, CRcBentStArrInfo* after,
                                          const CRcBentStArrInfo* current) {
    // Only pointers are kept: the member and both records must outlive the presenter, and detail
    // edits act on the caller's section.
    startEndAlike_ = startEndAlike;
    leftRightAlike_ = leftRightAlike;
    detailAllowed_ = detailAllowed;
    member_ = member;
    after_ = after;
    current_ = current;
}

// Null when either the record or its section is missing, so each caller tests the result before
// using it.
CRcBase* ChangedSectionRebarPresenter::AfterSection() const { return after_ != nullptr ? after_->GetSection() : nullptr; }

bool ChangedSectionRebarPresenter::DeleteDetailEnabled() const {
    return AfterSection() != nullptr && AfterSection()->GetUseLevel2Layouts() != 0;
}

bool ChangedSectionRebarPresenter::OnOk() const {
    const CRcBase* section = AfterSection();
    // Every face needs bars, whatever the others hold.
    for (int face = 0; face < 4; ++face) {
        // Written as a negated comparison so that a NaN area is refused too. The first face that
        // fails ends the loop, so the user gets one message even if several faces are empty.
        if (section == nullptr || !(section->GetFaceBarArea(face) > kChangedRebarNoArea)) {
            NoBars();
            return false;
        }
    }
    return true;
}

bool ChangedSectionRebarPresenter::Detail(const DetailRunner& run) {
    CRcBase* section = AfterSection();
    // False here means that the runner was not started, as there is no section or detailed
    // positions are not allowed.
    if (section == nullptr || !detailAllowed_) return false;
    return rebardetail::EditDetailedPositions(*section, startEndAlike_, leftRightAlike_, run);
}

bool ChangedSectionRebarPresenter::DeleteDetail() {
    CRcBase* section = AfterSection();
    return section != nullptr && rebardetail::DeleteDetailedPositions(*section);
}

// ---- 479 ----

ChangedSectionRebar479Presenter::ChangedSectionRebar479Presenter() { fields_.SetCaption(kRangeCaption); }

void ChangedSectionRebar479Presenter::CopyIn(int shapeCode, const CRcMember* member, CRcBentStArrInfo* after,
                                             const CRcBentStArrInfo* current, int unitSystem) {
    shapeCode_ = shapeCode;
    member_ = member;
    after_ = after;
    current_ = current;
    formats_ = mainbars::UnitFormats::Of(unitSystem);
    const CRcBase* shown = SectionOf(kCurrent);
    // The current section's layer count rules both grids: if it has 2 layers, rows 1 and 2 are the
    // ones filled and editable, above as well as below. It is read once, so a new count needs
    // another CopyIn.
    layers_ = shown != nullptr ? shown->GetLayerCount(0) : 0;
    // Both sides' sums as they stand.
    if (CRcBase* section = AfterSection()) Sums(*section);
    // The record is const but its section is not, so the current section's stored areas and ratio
    // are rewritten here as well.
    if (current_ != nullptr && current_->GetSection() != nullptr) Sums(*current_->GetSection());
}

// Any side other than kAfter answers with the current section.
const CRcBase* ChangedSectionRebar479Presenter::SectionOf(int side) const {
    const CRcBentStArrInfo* record = side == kAfter ? after_ : current_;
    return record != nullptr ? record->GetSection() : nullptr;
}

CRcBase* ChangedSectionRebar479Presenter::AfterSection() const { return after_ != nullptr ? after_->GetSection() : nullptr; }

std::string ChangedSectionRebar479Presenter::CellText(int side, int row, int col) const {
    const CRcBase* section = SectionOf(side);
    // Grid rows count from 1 below the heading and layers from 0, so row 3 reads layer 2. Rows
    // beyond the section's layers give an empty text.
    const CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(0, row - 1) : nullptr;
    if (layer == nullptr || row > section->GetLayerCount(0)) return std::string();
    switch (col) {
    case 0: return std::to_string(row) + "段";
    case 1: return FormatNumber(formats_.length, layer->GetCover());
    case 2: return layer->GetBarName();
    default: break;
    }
    // A circle has one count for the whole ring of bars. Other shapes split it into the spaces per
    // arc in column 3 and the straight bars in column 4, which are the vertical ones for kRcVKoban
    // and the horizontal ones otherwise. A layer of another type leaves both columns empty.
    if (IsCircle()) return col == 3 ? std::to_string(layer->GetBarCount()) : std::string();
    const auto* ring = dynamic_cast<const CRcSteelBarKobanInfo*>(layer);
    if (ring == nullptr) return std::string();
    if (col == 3) return std::to_string(ring->m_nSpacesPerArc);
    if (col == 4) return std::to_string(section->GetShapeKind() == kRcVKoban ? ring->m_nVerticalBars : ring->m_nHorizontalBars);
    return std::string();
}

editgrid::StyledLayout ChangedSectionRebar479Presenter::BuildLayout(int side) const {
    editgrid::StyledLayout layout;
    // The grid keeps at least four rows below the heading: 2 layers give 5 rows in all with two
    // left blank, 6 layers give 7.
    const int shownRows = std::max(layers_, 4);
    layout.rows = 1 + shownRows;
    layout.cols = IsCircle() ? 4 : 5;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    std::vector<std::string> headings{"段数", "do(" + formats_.lengthUnit + ")", "鉄筋径"};
    if (IsCircle()) {
        layout.colWidths = {500, 800, 700, 1200};
        headings.push_back("Ｒ部(全周)");
    } else {
        layout.colWidths = {500, 800, 700, 700, 700};
        headings.insert(headings.end(), {"Ｒ部", "直線部"});
    }
    for (int col = 0; col < layout.cols; ++col) layout.cells.push_back({0, col, headings[static_cast<std::size_t>(col)], kCentre});
    for (int row = 1; row <= shownRows; ++row) {
        // Cyan marks cells that cannot be edited, in step with CanEdit: the cover column on both
        // sides, and every further column below.
        layout.SetBack(row, 1, kCyan);
        // The side below is shown only.
        if (side == kCurrent) {
            for (int col = 2; col < layout.cols; ++col) layout.SetBack(row, col, kCyan);
        }
    }
    const CRcBase* section = SectionOf(side);
    // Stops at the first missing layer, so that the rows after it stay blank.
    for (int row = 1; section != nullptr && row <= layers_ && section->GetBarLayer(0, row - 1) != nullptr; ++row) {
        for (int col = 0; col < layout.cols; ++col)
            layout.cells.push_back({row, col, CellText(side, row, col), col == 0 || col == 2 ? kCentre : kRight});
    }
    if (side == kAfter) {
        // The bar column offers the bars of the member's steel grade, read until the table answers
        // 0. ValidateEdit searches the same table, so a name picked from the list is found there.
        auto& items = layout.dropDowns[2];
        CSteelBar bar;
        for (int i = 0; SteelBarTableGetBar(GradeOf(member_), i, bar) != 0; ++i) items.emplace_back(i, bar.m_strName);
    }
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

// Rows added only to fill the grid are refused: with 2 layers, row 3 is not editable. The last
// editable column is 3 for a circle and 4 for the other shapes.
bool ChangedSectionRebar479Presenter::CanEdit(int side, int row, int col) const {
    return side == kAfter && row >= 1 && row <= layers_ && col >= 2 && col <= (IsCircle() ? 3 : 4);
}

// Checks one entry of the upper grid and writes it to the layer. A refused entry sets cancel and
// leaves the section as it was; an accepted one comes back with the text to show.
void ChangedSectionRebar479Presenter::ValidateEdit(editgrid::Edit& edit) {
    CRcBase* section = AfterSection();
    CRcSteelBarInfo* layer = section != nullptr ? section->GetBarLayer(0, edit.row - 1) : nullptr;
    if (layer == nullptr || !CanEdit(kAfter, edit.row, edit.col)) {
        edit.cancel = true;
        return;
    }
    const int i = edit.row - 1;
    const std::string old = CellText(kAfter, edit.row, edit.col);
    if (edit.col == 2) {
        CSteelBar bar;
        bool found = false;
        // found is tested before the next read, so the loop ends with the matching entry still in
        // bar; the area and name below are taken from it.
        for (int b = 0; !found && SteelBarTableGetBar(GradeOf(member_), b, bar) != 0; ++b) found = bar.m_strName == edit.text;
        // Name and area are set together, since the sums work from the area. An unknown name
        // changes nothing, and the last line of this method puts the old one back in the cell.
        if (edit.text != old && found) {
            layer->SetBarArea(bar.m_dArea);
            layer->SetBarName(bar.m_strName);
        }
    } else {
        const double value = fields::ReadNumberText(edit.text);
        // Both ends are allowed, so 0 can be entered for a layer; OnOk is what refuses a section
        // left without bar area.
        const fields::Range range{0.0, static_cast<double>(kMaxValue), fields::kBothClosed | fields::kIntegerBounds};
        if (!fields_.CheckRange(value, range, "%d", kRangeCaption)) {
            edit.cancel = true;
            edit.text = old;
            return;
        }
        const int n = fields::TruncateToInt(value);
        auto* ring = dynamic_cast<CRcSteelBarKobanInfo*>(layer);
        if (IsCircle()) {
            if (n != layer->GetBarCount()) layer->SetBarCount(n);
        } else if (ring != nullptr && edit.col == 3) {
            ring->m_nSpacesPerArc = n;
            // The arc bars follow from the spaces per arc and must change with them: 5 spaces give
            // 20 bars for kRcRRectangle and 10 for the other ring shapes.
            ring->m_nArcBars = (section->GetShapeKind() == kRcRRectangle ? 4 : 2) * n;
        } else if (ring != nullptr) {
            (section->GetShapeKind() == kRcVKoban ? ring->m_nVerticalBars : ring->m_nHorizontalBars) = n;
        }
    }
    // The stored spacing, areas and ratio depend on the layer just written, and AsText and
    // RatioText only read them, so they are renewed before the edit returns.
    section->UpdateLayerSpacing(0, i);
    Sums(*section);
    // Read back from the layer, so that the cell shows what is stored and not what was typed.
    edit.text = CellText(kAfter, edit.row, edit.col);
}

// Const for the presenter only; the section passed in is changed. The order matters: layer areas
// come first, then the total area, the sums and the ratio built on them.
void ChangedSectionRebar479Presenter::Sums(CRcBase& section) const {
    // A circle's layer holds its count of bars; a ring's parts give its area.
    if (section.GetShapeKind() == kRcCircle) {
        for (int k = 0; k < section.GetLayerCount(0); ++k) {
            CRcSteelBarInfo* layer = section.GetBarLayer(0, k);
            // For example, a bar area of 5.0 with 24 bars gives a layer area of 120.0. Without
            // this step a new count or diameter would not reach the totals of a circle.
            if (layer != nullptr) layer->SetLayerArea(layer->GetBarArea() * layer->GetBarCount());
        }
    }
    section.RefreshRebarArea(0);
    // The sums need the member, so without one they are skipped, while the area and the ratio are
    // still renewed.
    if (member_ != nullptr) section.CalcRebarSums(*member_, 0.0);
    section.CalcRebarRatio(0);
}

// Formats the area that Sums last stored and calculates nothing; without a section the text is
// empty.
std::string ChangedSectionRebar479Presenter::AsText(int side) const {
    const CRcBase* section = SectionOf(side);
    return section != nullptr ? FormatNumberTrimmed(formats_.area, section->GetFaceBarArea(0)) : std::string();
}

std::string ChangedSectionRebar479Presenter::RatioText(int side) const {
    const CRcBase* section = SectionOf(side);
    return section != nullptr ? FormatNumberTrimmed(mainbars::kRatioFormat, section->GetFaceRebarRatio(0)) : std::string();
}

bool ChangedSectionRebar479Presenter::OnOk() const {
    const CRcBase* section = SectionOf(kAfter);
    // Only index 0 is tested, the one this dialog shows. A missing section is refused with the
    // same message as one without bars.
    if (section != nullptr && section->GetFaceBarArea(0) > kChangedRebarNoArea) return true;
    NoBars();
    return false;
}

}  // namespace pier

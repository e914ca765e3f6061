/*
 * Binds the numeric fields of four cover page dialogs to presenter members and decides what
 * happens once a field editor accepts a value. An accepted number first lands in the bound member
 * and then reaches an accept handler, which marks the dialog modified. The text and seal-box
 * presenters pass it straight on to the element they point at, while the size and position
 * presenters keep it in their own members for the opener to read. Constructors register the fields
 * under the running program's identifiers, and CopyIn must follow, because it supplies the
 * element, the starting values and the limits that depend on the paper.
 */
#include "common/ui/cover_editor/cover_element_presenters.h"

#include "common/model/globals.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_signet.h"

#include <cstdio>

namespace cover_editor {
namespace {

// A length field of the element dialogs: checked when left and on OK, a refused value held apart.
fields::FieldSpec LengthField(int id, double lower, double upper, int flags) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {lower, upper, flags};
    setup.family = fields::RangeFamily::Held;
    setup.format = kLengthFormat;
    return setup;
}

}  // namespace

// The initialisers are positional, so their order must match the members of CoverDialogIds
// exactly. The choice is made at each call, but a presenter binds the result to a reference when
// it is constructed, so g_AbutmentProgram has to be set before any presenter exists.
const CoverDialogIds& ProgramCoverDialogIds() {
    using T = TextItemPresenter;
    using S = StampFramePresenter;
    using F = FigureSizePresenter;
    using P = ItemPositionPresenter;
    static const CoverDialogIds pier{649, T::kIdText, T::kIdFont, T::kIdSpread, T::kIdSpreadWidth, T::kIdSpreadUnit,
                                     T::kIdSpreadLabel, 702, S::kIdCount, S::kIdWidth, S::kIdTitleHeight,
                                     S::kIdSealHeight, S::kIdFont, S::kIdGrid, 705, F::kIdWidth, F::kIdHeight,
                                     255, P::kIdX, P::kIdY, P::kIdPicture, 253, 83, 1221, 1501, 2081};
    // The 0 stands in the place of positionPicture, as this program's position dialog has no
    // picture.
    static const CoverDialogIds abutment{649,  1063, 1259, 1967, 1968, 1969, 1970, 744,  1725, 1635, 1966, 1968, 1259,
                                         1376, 745,  2176, 1634, 247,  1388, 1389, 0,    698,  103,  1221, 1406, 1971};
    return g_AbutmentProgram != 0 ? abutment : pier;
}

// ---- 649 ----

TextItemPresenter::TextItemPresenter() {
    // The range 10.0 to 10.0 only holds the place until CopyIn puts the paper width in as the
    // upper bound.
    fields_.AddField(LengthField(ids_.textSpreadWidth, 10.0, 10.0, fields::kBothClosed), spreadWidth_);
    fields_.SetOnAccepted([this](int id) {
        if (id == ids_.textSpreadWidth && element_ != nullptr) element_->m_dSpreadWidth = spreadWidth_;
        fields_.SetModified();
    });
}

// Any non-zero flag is stored as 1. Only the members and the range change here; the spread
// controls follow when UpdateSpreadControls or SetSpread runs.
void TextItemPresenter::CopyIn(CTextElement* element, double paperWidth, std::int32_t spread) {
    element_ = element;
    spread_ = spread != 0 ? 1 : 0;
    spreadWidth_ = element->m_dSpreadWidth;
    fields_.SetFieldRange(ids_.textSpreadWidth, {10.0, paperWidth, fields::kBothClosed});
}

void TextItemPresenter::ChangeText(const std::string& text) {
    // Unchanged text returns early, so setting the same string again does not mark the dialog
    // modified.
    if (element_ == nullptr || element_->m_strText == text) return;
    element_->m_strText = text;
    fields_.SetModified();
}

const std::string& TextItemPresenter::Text() const { return element_->m_strText; }

void TextItemPresenter::SetSpread(bool spread) {
    spread_ = spread ? 1 : 0;
    UpdateSpreadControls();
}

void TextItemPresenter::UpdateSpreadControls() {
    fields_.SetFieldInUse(ids_.textSpreadWidth, SpreadEnabled());
    if (!SpreadEnabled()) fields_.WriteText(ids_.textSpreadWidth, kPlaceholder);
}

// Needs a preceding CopyIn, since the element pointer is used without a null test; Text() has the
// same precondition.
CUseFontInfo& TextItemPresenter::Font() { return element_->m_font; }

// ---- 702 ----

StampFramePresenter::StampFramePresenter() {
    fields::FieldSpec count;
    count.id = ids_.stampCount;
    count.range = {1.0, 10.0, fields::kBothClosed | fields::kIntegerBounds};
    count.family = fields::RangeFamily::Held;
    count.format = "%.0f";  // shown as a whole number; the bounds print with "%d"
    fields_.AddField(count, count_);
    fields_.AddField(LengthField(ids_.stampWidth, 3.0, 50.0, fields::kBothClosed), width_);
    fields_.AddField(LengthField(ids_.stampTitleHeight, 3.0, 50.0, fields::kBothClosed), titleHeight_);
    fields_.AddField(LengthField(ids_.stampSealHeight, 3.0, 50.0, fields::kBothClosed), sealHeight_);
    fields_.SetOnAccepted([this](int id) { Accepted(id); });
}

void StampFramePresenter::CopyIn(CTextElementSignet* frame) {
    frame_ = frame;
    count_ = static_cast<std::int32_t>(frame->GetColumnCount());
    // The one width field shows the first column's width. With columns of 20 and 30 it shows 20,
    // and the 30 stays until a width is accepted, which then goes to every column.
    width_ = frame->GetFirstColumnWidth();
    titleHeight_ = frame->m_dTitleHeight;
    sealHeight_ = frame->m_dSealHeight;
    gridChanged_ = false;
}

void StampFramePresenter::Accepted(int id) {
    fields_.SetModified();
    if (frame_ == nullptr) return;
    if (id == ids_.stampCount) {
        // Accepting the count the frame already has leaves its columns and the grid alone.
        if (static_cast<std::size_t>(count_) != frame_->GetColumnCount()) {
            frame_->SetColumnCount(static_cast<std::size_t>(count_));
            gridChanged_ = true;
            if (onGridChanged_) {
                // Cleared before the handler runs, so a change already delivered through it is not
                // reported a second time by TakeGridChanged. Without a handler the flag stays set
                // until it is polled.
                gridChanged_ = false;
                onGridChanged_();
            }
        }
    } else if (id == ids_.stampWidth) {
        frame_->SetAllColumnWidths(width_);
    } else if (id == ids_.stampTitleHeight) {
        frame_->m_dTitleHeight = titleHeight_;
    } else if (id == ids_.stampSealHeight) {
        frame_->m_dSealHeight = sealHeight_;
    }
}

// Read afresh from the frame at each call, so the rows follow an accepted column count. Without a
// frame the list is empty.
std::vector<StampFramePresenter::GridRow> StampFramePresenter::GridRows() const {
    std::vector<GridRow> rows;
    if (frame_ == nullptr) return rows;
    for (std::size_t i = 0; i < frame_->GetColumnCount(); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", static_cast<int>(i + 1));
        rows.push_back({number, frame_->GetColumnTitle(static_cast<int>(i))});
    }
    return rows;
}

void StampFramePresenter::TakeTitle(int row, const std::string& text) {
    // Grid row 0 is the header, so row 1 maps to column index 0.
    if (frame_ != nullptr) frame_->SetColumnTitle(row - 1, text);
}

// Reading the flag also resets it: a second call returns false until the count changes again.
bool StampFramePresenter::TakeGridChanged() {
    const bool changed = gridChanged_;
    gridChanged_ = false;
    return changed;
}

CUseFontInfo& StampFramePresenter::Font() { return frame_->m_font; }

// ---- 705 ----

FigureSizePresenter::FigureSizePresenter() {
    fields_.AddField(LengthField(ids_.sizeWidth, 0.0, 300.0, fields::kBothOpen), width_);
    fields_.AddField(LengthField(ids_.sizeHeight, 0.0, 300.0, fields::kBothOpen), height_);
    fields_.SetOnAccepted([this](int id) { Accepted(id); });
}

void FigureSizePresenter::CopyIn(double width, double height, std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    width_ = width;
    height_ = height;
    // Bitmap heights can be negative for top-down images, so the magnitudes are kept; otherwise
    // the ratio would give a negative side.
    pixelsWide_ = pixelsWide < 0 ? -pixelsWide : pixelsWide;
    pixelsHigh_ = pixelsHigh < 0 ? -pixelsHigh : pixelsHigh;
}

void FigureSizePresenter::Accepted(int id) {
    fields_.SetModified();
    // A bitmap without pixels gives no ratio: the other side stays.
    if (pixelsWide_ == 0 || pixelsHigh_ == 0) return;
    if (id == ids_.sizeWidth) {
        // The double comes first, so nothing is lost to integer division: a 200 x 100 pixel bitmap
        // with an accepted width of 80.0 gives 80.0 * 100 / 200 = 40.0.
        height_ = width_ * pixelsHigh_ / pixelsWide_;
        fields_.ExchangeField(ids_.sizeHeight, false);
    } else if (id == ids_.sizeHeight) {
        width_ = height_ * pixelsWide_ / pixelsHigh_;
        fields_.ExchangeField(ids_.sizeWidth, false);
    }
}

// ---- 255 ----

ItemPositionPresenter::ItemPositionPresenter() {
    // Both ranges are empty placeholders until CopyIn sets the paper's width and height as upper
    // bounds.
    fields_.AddField(LengthField(ids_.positionX, 0.0, 0.0, fields::kBothClosed), x_);
    fields_.AddField(LengthField(ids_.positionY, 0.0, 0.0, fields::kBothClosed), y_);
    fields_.SetOnAccepted([this](int) { fields_.SetModified(); });
}

void ItemPositionPresenter::CopyIn(double x, double y, double paperWidth, double paperHeight) {
    x_ = x;
    y_ = y;
    fields_.SetFieldRange(ids_.positionX, {0.0, paperWidth, fields::kBothClosed});
    fields_.SetFieldRange(ids_.positionY, {0.0, paperHeight, fields::kBothClosed});
}

}  // namespace cover_editor

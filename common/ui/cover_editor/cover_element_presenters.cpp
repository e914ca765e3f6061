#include "common/ui/cover_editor/cover_element_presenters.h"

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

// ---- 649 ----

TextItemPresenter::TextItemPresenter() {
    fields_.AddField(LengthField(kIdSpreadWidth, 10.0, 10.0, fields::kBothClosed), spreadWidth_);
    fields_.SetOnAccepted([this](int id) {
        if (id == kIdSpreadWidth && element_ != nullptr) element_->m_dSpreadWidth = spreadWidth_;
        fields_.SetModified();
    });
}

void TextItemPresenter::CopyIn(CTextElement* element, double paperWidth, std::int32_t spread) {
    element_ = element;
    spread_ = spread != 0 ? 1 : 0;
    spreadWidth_ = element->m_dSpreadWidth;
    fields_.SetFieldRange(kIdSpreadWidth, {10.0, paperWidth, fields::kBothClosed});
}

void TextItemPresenter::ChangeText(const std::string& text) {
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
    fields_.SetFieldInUse(kIdSpreadWidth, SpreadEnabled());
    if (!SpreadEnabled()) fields_.WriteText(kIdSpreadWidth, kPlaceholder);
}

CUseFontInfo& TextItemPresenter::Font() { return element_->m_font; }

// ---- 702 ----

StampFramePresenter::StampFramePresenter() {
    fields::FieldSpec count;
    count.id = kIdCount;
    count.range = {1.0, 10.0, fields::kBothClosed | fields::kIntegerBounds};
    count.family = fields::RangeFamily::Held;
    count.format = "%.0f";  // shown as a whole number; the bounds print with "%d"
    fields_.AddField(count, count_);
    fields_.AddField(LengthField(kIdWidth, 3.0, 50.0, fields::kBothClosed), width_);
    fields_.AddField(LengthField(kIdTitleHeight, 3.0, 50.0, fields::kBothClosed), titleHeight_);
    fields_.AddField(LengthField(kIdSealHeight, 3.0, 50.0, fields::kBothClosed), sealHeight_);
    fields_.SetOnAccepted([this](int id) { Accepted(id); });
}

void StampFramePresenter::CopyIn(CTextElementSignet* frame) {
    frame_ = frame;
    count_ = static_cast<std::int32_t>(frame->GetColumnCount());
    width_ = frame->GetFirstColumnWidth();
    titleHeight_ = frame->m_dTitleHeight;
    sealHeight_ = frame->m_dSealHeight;
    gridChanged_ = false;
}

void StampFramePresenter::Accepted(int id) {
    fields_.SetModified();
    if (frame_ == nullptr) return;
    switch (id) {
    case kIdCount:
        if (static_cast<std::size_t>(count_) != frame_->GetColumnCount()) {
            frame_->SetColumnCount(static_cast<std::size_t>(count_));
            gridChanged_ = true;
            if (onGridChanged_) {
                gridChanged_ = false;
                onGridChanged_();
            }
        }
        break;
    case kIdWidth: frame_->SetAllColumnWidths(width_); break;
    case kIdTitleHeight: frame_->m_dTitleHeight = titleHeight_; break;
    case kIdSealHeight: frame_->m_dSealHeight = sealHeight_; break;
    default: break;
    }
}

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
    if (frame_ != nullptr) frame_->SetColumnTitle(row - 1, text);
}

bool StampFramePresenter::TakeGridChanged() {
    const bool changed = gridChanged_;
    gridChanged_ = false;
    return changed;
}

CUseFontInfo& StampFramePresenter::Font() { return frame_->m_font; }

// ---- 705 ----

FigureSizePresenter::FigureSizePresenter() {
    fields_.AddField(LengthField(kIdWidth, 0.0, 300.0, fields::kBothOpen), width_);
    fields_.AddField(LengthField(kIdHeight, 0.0, 300.0, fields::kBothOpen), height_);
    fields_.SetOnAccepted([this](int id) { Accepted(id); });
}

void FigureSizePresenter::CopyIn(double width, double height, std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    width_ = width;
    height_ = height;
    pixelsWide_ = pixelsWide < 0 ? -pixelsWide : pixelsWide;
    pixelsHigh_ = pixelsHigh < 0 ? -pixelsHigh : pixelsHigh;
}

void FigureSizePresenter::Accepted(int id) {
    fields_.SetModified();
    // A bitmap without pixels gives no ratio: the other side stays.
    if (pixelsWide_ == 0 || pixelsHigh_ == 0) return;
    if (id == kIdWidth) {
        height_ = width_ * pixelsHigh_ / pixelsWide_;
        fields_.ExchangeField(kIdHeight, false);
    } else if (id == kIdHeight) {
        width_ = height_ * pixelsWide_ / pixelsHigh_;
        fields_.ExchangeField(kIdWidth, false);
    }
}

// ---- 255 ----

ItemPositionPresenter::ItemPositionPresenter() {
    fields_.AddField(LengthField(kIdX, 0.0, 0.0, fields::kBothClosed), x_);
    fields_.AddField(LengthField(kIdY, 0.0, 0.0, fields::kBothClosed), y_);
    fields_.SetOnAccepted([this](int) { fields_.SetModified(); });
}

void ItemPositionPresenter::CopyIn(double x, double y, double paperWidth, double paperHeight) {
    x_ = x;
    y_ = y;
    fields_.SetFieldRange(kIdX, {0.0, paperWidth, fields::kBothClosed});
    fields_.SetFieldRange(kIdY, {0.0, paperHeight, fields::kBothClosed});
}

}  // namespace cover_editor

/*
 * Works on a private copy of the cover elements and turns mouse events and menu commands into
 * changes of it, shown through a scaled preview. CopyIn stores the input, Open settles the paper
 * and Resize derives the scale, in that order, since each uses what the one before it set. Mouse
 * points are turned back into millimetres with that scale. A click sets selected_, a bare pointer
 * into elements_ that commands act on and then clear. Changes to the page end in PageChanged,
 * changes of the selection alone in MarkChanged.
 */
#include "common/ui/cover_editor/cover_page_editor.h"

#include "common/graphics/surface/coordinates.h"
#include "common/model/text/design_rounding.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_picture.h"
#include "common/report/cover/text_element_signet.h"
#include "common/ui/fields/field_editor.h"
#include "platform/core/message_service.h"

#include <array>

namespace cover_editor {
namespace {

constexpr CoverPaper kA4{210.0, 297.0};
// Fitting needs this much room between the margins each way.
constexpr double kLeastFitRoom = 100.0;
// A position beyond the paper comes back this far inside its far edge.
constexpr double kInsideFarEdge = 3.0;

bool AskYesNo(const char* question, platform::MessageIcon icon) {
    return platform::ShowMessage(question, icon, platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

// Both limits are inclusive: on paper 210 mm wide, 210 stays 210, 250 becomes 207 and -4 becomes
// 0. Coming back by 3 mm leaves part of the element on the paper.
double Inside(double value, double paperSize) {
    if (value < 0.0) return 0.0;
    if (value > paperSize) return paperSize - kInsideFarEdge;
    return value;
}

}  // namespace

// The tighter direction decides the scale, so the whole paper fits. For A4 in 615 x 609 pixels the
// width would allow 600 / 210 = 2.86 and the height 594 / 297 = 2, so k is 2, the page 420 x 594
// and the origin (95, 5).
CoverPreviewScale FitPreviewScale(int areaWidth, int areaHeight, const CoverPaper& paper, int pixelsPerInch) {
    CoverPreviewScale scale;
    scale.k = (areaWidth - 15) / paper.width;
    const double byHeight = (areaHeight - 15) / paper.height;
    if (byHeight < scale.k) scale.k = byHeight;
    const int pageWidth = graphics::ToCoordinate(scale.k * paper.width);
    const int pageHeight = graphics::ToCoordinate(scale.k * paper.height);
    scale.originX = (areaWidth - pageWidth - 15) / 2 + 5;
    scale.originY = (areaHeight - pageHeight - 15) / 2 + 5;
    // Millimetres per screen pixel times k: about 0.53 at 96 pixels per inch and k = 2. A
    // resolution of zero or less is taken as 96, which also avoids dividing by zero.
    scale.fontScale = 25.4 / (pixelsPerInch > 0 ? pixelsPerInch : 96) * scale.k;
    scale.page = {scale.originX, scale.originY, scale.originX + pageWidth, scale.originY + pageHeight};
    return scale;
}

void CoverPageEditor::CopyIn(const CTextElementRoot& elements, std::int32_t frameStyle, double top, double bottom,
                             double left, double right, std::optional<CoverPaper> printerPaper) {
    elements_.Copy(elements);
    frameStyle_ = frameStyle;
    top_ = top;
    bottom_ = bottom;
    left_ = left;
    right_ = right;
    printerPaper_ = printerPaper;
}

CoverArea CoverPageEditor::Area() const {
    // The braces fill CoverArea by position, the width with left and right first, then the height
    // with top and bottom. CopyIn takes its margins in another order, top and bottom first.
    return CoverArea{paper_.width, left_, right_, paper_.height, top_, bottom_};
}

void CoverPageEditor::Open() {
    elements_.PrepareAll();
    paper_ = printerPaper_ ? CoverPaper{RoundDesignValue(printerPaper_->width, 1), RoundDesignValue(printerPaper_->height, 1)}
                           : kA4;
    // Area() reads paper_, so the paper has to be settled before the default page is built. A
    // cover already built keeps its layout whatever the paper is.
    if (elements_.m_bBuilt == 0) elements_.BuildDefaultCoverPage(host_.MeasureSurface(), Area());
}

void CoverPageEditor::Resize(int areaWidth, int areaHeight, int pixelsPerInch) {
    scale_ = FitPreviewScale(areaWidth, areaHeight, paper_, pixelsPerInch);
    host_.PageChanged();
}

void CoverPageEditor::DrawPage(graphics::DrawingSurface& surface) {
    graphics::SurfaceStateKeeper keep(surface);
    const int ox = scale_.originX, oy = scale_.originY;
    const int right = scale_.page.right, bottom = scale_.page.bottom;
    const graphics::Colour black{0, 0, 0};
    surface.SetPen({black, 0, graphics::LineStyle::Solid});
    surface.SetBrush({black, graphics::FillStyle::Solid});
    // The shadow is two black strips, 5 pixels wide and shifted by 5, along the right and bottom
    // edges.
    surface.DrawRectangle({right, oy + 5, right + 5, bottom});
    surface.DrawRectangle({ox + 5, bottom, right + 5, bottom + 5});
    surface.SetBrush({{255, 255, 255}, graphics::FillStyle::Solid});
    surface.DrawRectangle(scale_.page);

    const double k = scale_.k;
    // Each margin is measured from its own edge. On A4 with k = 2 and ox = 5, a left margin of 20
    // mm falls at pixel 45 and a right margin of 10 mm at (210 - 10) * 2 + 5 = 405.
    const int mL = graphics::ToCoordinate(left_ * k) + ox;
    const int mT = graphics::ToCoordinate(top_ * k) + oy;
    const int mR = graphics::ToCoordinate((paper_.width - right_) * k) + ox;
    const int mB = graphics::ToCoordinate((paper_.height - bottom_) * k) + oy;
    if (frameStyle_ == 1) {
        surface.SetPen({black, 0, graphics::LineStyle::Solid});
        surface.DrawLine({mL, mT}, {mR, mT});
        surface.DrawLine({mL, mB}, {mR, mB});
    } else {
        // Style 0 (no frame printed) shows the margins as a cyan guide, any other style as the box.
        const graphics::Colour colour = frameStyle_ == 0 ? graphics::ColourFromRgbValue(0xFFFF00) : black;
        surface.SetPen({colour, 0, graphics::LineStyle::Solid});
        // The first corner is repeated as the fifth point because a polyline does not close
        // itself.
        const std::array<graphics::Point, 5> box{{{mL, mT}, {mL, mB}, {mR, mB}, {mR, mT}, {mL, mT}}};
        surface.DrawPolyline(box);
    }

    // An element can be dragged partly off the paper, so the clip keeps it from painting over the
    // shadow and the surroundings.
    surface.SetClipRect(scale_.page);
    elements_.DrawAll(surface, ox, oy, scale_.fontScale, k, nullptr);
    surface.ResetClip();
}

void CoverPageEditor::DrawMark(graphics::DrawingSurface& surface) {
    if (selected_ == nullptr) return;
    selected_->Draw(surface, scale_.originX, scale_.originY, scale_.fontScale, scale_.k, false, true);
}

// ---- the mouse ----

void CoverPageEditor::LeftDown(int x, int y) {
    // last_ serves two ends: LeftUp compares with it to find a missed move, and AddAtLastPoint
    // places new elements there.
    last_ = {x, y};
    moved_ = false;
    // The old selection is kept so that a click on empty paper repaints only when it takes a mark
    // away.
    CTextElementBase* const old = selected_;
    selected_ = elements_.HitTest(x, y);
    if (selected_ != nullptr) {
        dragging_ = true;
        // The grip point within the drawn box; without it the element's corner would jump to the
        // pointer at the first move.
        dragOffset_ = {x - selected_->m_drawnRect.left, y - selected_->m_drawnRect.top};
    }
    if (selected_ != nullptr || old != nullptr) host_.MarkChanged();
}

void CoverPageEditor::MouseMove(int x, int y, bool leftDown) {
    if (!leftDown || !dragging_ || selected_ == nullptr) return;
    last_ = {x, y};
    // Whole display pixels, not rounded to 0.1 mm: only the mark follows the pointer, the element is
    // drawn again at its new place on release.
    selected_->m_dX = (x - dragOffset_.x - scale_.originX) / scale_.k;
    // For an element gripped 12 pixels below its top edge, with the pointer at 152, an origin of 5
    // and k = 2, this gives (152 - 12 - 5) / 2 = 67.5 mm.
    selected_->m_dY = (y - dragOffset_.y - scale_.originY) / scale_.k;
    moved_ = true;
    modified_ = true;
    host_.MarkChanged();
}

void CoverPageEditor::LeftUp(int x, int y) {
    // The element ends where the button comes up: a busy system may coalesce or drop the last moves.
    if (dragging_ && selected_ != nullptr && (x != last_.x || y != last_.y)) MouseMove(x, y, true);
    dragging_ = false;
    if (selected_ == nullptr) return;
    // With the left button the selection lasts only until release. A plain click leaves moved_
    // false, so just the mark is redrawn and not the page.
    selected_ = nullptr;
    host_.MarkChanged();
    if (moved_) host_.PageChanged();
    moved_ = false;
}

void CoverPageEditor::DoubleClick(int x, int y) {
    // Ends the drag state, so that moves arriving while the element dialog is up do not shift the
    // element.
    dragging_ = false;
    selected_ = elements_.HitTest(x, y);
    if (selected_ == nullptr) return;
    host_.MarkChanged();
    EditSelected();
    selected_ = nullptr;
    host_.MarkChanged();
}

std::optional<CoverMenuState> CoverPageEditor::RightUp(int x, int y, bool leftDown) {
    // While the left button is down a new hit test could swap the element being dragged. Otherwise
    // the selection is left standing for RunCommand, which needs it and clears it.
    if (leftDown) return std::nullopt;
    last_ = {x, y};
    selected_ = elements_.HitTest(x, y);
    host_.MarkChanged();
    return CoverMenuState{selected_ != nullptr, copySource_ != nullptr};
}

// ---- the commands ----

void CoverPageEditor::Changed() {
    // Dragging does not come through here: MouseMove sets modified_ itself and LeftUp asks for one
    // redraw at the end.
    modified_ = true;
    host_.PageChanged();
}

void CoverPageEditor::RunCommand(int command) {
    switch (command) {
    case kCmdPaste: PasteCopy(); break;
    case kCmdAddText: AddText(); break;
    case kCmdAddSealFrame: AddSealFrame(); break;
    case kCmdAddBitmap: AddBitmap(); break;
    default:
        // The commands below dereference selected_, so without a selection they do nothing; the
        // four above need none.
        if (selected_ == nullptr) break;
        switch (command) {
        case kCmdCopy: copySource_ = selected_->Clone(); break;
        case kCmdEdit: EditSelected(); break;
        case kCmdDelete: DeleteSelected(); break;
        case kCmdSendToBack:
            if (elements_.SendToBack(selected_) != 0) Changed();
            break;
        case kCmdPosition: SetPosition(); break;
        case kCmdAlignLeft:
        case kCmdAlignCentre:
        case kCmdAlignRight: Align(command); break;
        default: break;
        }
    }
    selected_ = nullptr;
    host_.MarkChanged();
}

// The text and seal-box dialogs write into the element they are given, so they get a clone that is
// copied back only on OK. A cancel returns before Changed() and leaves the element as it was. The
// static_casts rely on GetType() matching the real class.
void CoverPageEditor::EditSelected() {
    switch (selected_->GetType()) {
    case CTextElementBase::kText: {
        std::unique_ptr<CTextElementBase> clone = selected_->Clone();
        auto& text = static_cast<CTextElement&>(*clone);
        std::int32_t spread = text.m_bSpread;
        if (!host_.EditText(text, paper_.width, spread)) return;
        // The spread flag travels beside the element, so it must go into the clone before the copy
        // back or the dialog's choice would be lost.
        text.m_bSpread = spread;
        selected_->Copy(text);
        break;
    }
    case CTextElementBase::kSignet: {
        std::unique_ptr<CTextElementBase> clone = selected_->Clone();
        if (!host_.EditSealFrame(static_cast<CTextElementSignet&>(*clone))) return;
        selected_->Copy(*clone);
        break;
    }
    case CTextElementBase::kPicture: {
        auto& picture = static_cast<CTextElementPicture&>(*selected_);
        // Only the size is edited, so two local numbers do the work of a clone.
        double width = picture.m_dWidth, height = picture.m_dHeight;
        const auto [pixelsWide, pixelsHigh] = picture.m_bitmap.GetSize();
        if (!host_.EditFigureSize(width, height, pixelsWide, pixelsHigh)) return;
        picture.m_dWidth = width;
        picture.m_dHeight = height;
        break;
    }
    default: return;
    }
    Changed();
}

void CoverPageEditor::PasteCopy() {
    if (copySource_ == nullptr) return;
    // Cloned once more, because the list takes ownership of what it is given and the kept copy
    // must stay available for further pastes.
    std::unique_ptr<CTextElementBase> element = copySource_->Clone();
    AddAtLastPoint(std::move(element));
}

void CoverPageEditor::AddAtLastPoint(std::unique_ptr<CTextElementBase> element) {
    // Overrides the position a pasted clone brings along. With an origin of 5 and k = 2, a point
    // at x = 105 becomes 50 mm.
    element->m_dX = ToMmX(last_.x);
    element->m_dY = ToMmY(last_.y);
    elements_.AddHead(std::move(element));
    Changed();
}

void CoverPageEditor::SetPosition() {
    double x = selected_->m_dX, y = selected_->m_dY;
    if (!host_.EditPosition(x, y, paper_.width, paper_.height)) return;
    selected_->m_dX = Inside(x, paper_.width);
    selected_->m_dY = Inside(y, paper_.height);
    Changed();
}

void CoverPageEditor::Align(int command) {
    // Centring passes the width between the margins and the left margin, 180 and 20 mm for A4 with
    // margins of 20 left and 10 right. Aligning right passes the full paper width and the right
    // margin instead.
    graphics::DrawingSurface& surface = host_.MeasureSurface();
    if (command == kCmdAlignLeft)
        selected_->m_dX = left_;
    else if (command == kCmdAlignCentre)
        selected_->AlignHorizontally(surface, paper_.width - right_ - left_, left_, true);
    else
        selected_->AlignHorizontally(surface, paper_.width, right_, false);
    Changed();
}

void CoverPageEditor::AddText() {
    auto text = std::make_unique<CTextElement>();
    std::int32_t spread = 0;
    // OK with an empty text ends like a cancel: the new element is dropped and nothing counts as
    // changed.
    if (!host_.EditText(*text, paper_.width, spread) || text->IsEmpty()) return;
    text->m_bSpread = spread;
    AddAtLastPoint(std::move(text));
}

void CoverPageEditor::AddSealFrame() {
    auto frame = std::make_unique<CTextElementSignet>();
    if (!host_.EditSealFrame(*frame)) return;
    AddAtLastPoint(std::move(frame));
}

void CoverPageEditor::AddBitmap() {
    const std::optional<std::filesystem::path> file = host_.ChooseBitmapFile();
    if (!file) return;
    auto picture = std::make_unique<CTextElementPicture>();
    // A file that is no readable bitmap has been refused by the reader with its message.
    if (picture->LoadBitmapFile(host_.MeasureSurface(), *file) != 0) {
        // PrepareAll ran once in Open, so a picture that joins later is prepared on its own.
        picture->PrepareForDrawing();
        AddAtLastPoint(std::move(picture));
    }
    modified_ = true;
}

void CoverPageEditor::DeleteSelected() {
    if (!AskYesNo(kDeleteQuestion, platform::MessageIcon::Question)) return;
    // A copy of its own, so that the deleted element can be pasted back.
    copySource_ = selected_->Clone();
    // selected_ is cleared before the element goes, so it is never left pointing at a deleted one;
    // gone only tells DeleteElement which to remove.
    const CTextElementBase* const gone = selected_;
    selected_ = nullptr;
    if (elements_.DeleteElement(gone) != 0) Changed();
}

void CoverPageEditor::ResetLayout() {
    if (!AskYesNo(kResetQuestion, platform::MessageIcon::Warning)) return;
    // selected_ points into the list about to be rebuilt, so it is dropped first. The kept copy is
    // separate and can still be pasted afterwards.
    selected_ = nullptr;
    elements_.BuildDefaultCoverPage(host_.MeasureSurface(), Area());
    Changed();
}

void CoverPageEditor::FitToMargins() {
    if (!AskYesNo(kFitQuestion, platform::MessageIcon::Warning)) return;
    // Exactly 100 mm is enough; 99.9 mm in either direction ends with a message and the elements
    // untouched.
    const CoverArea area = Area();
    if (area.AvailableWidth() < kLeastFitRoom) {
        platform::ShowMessage(kNarrowWidth, platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    if (area.AvailableHeight() < kLeastFitRoom) {
        platform::ShowMessage(kNarrowHeight, platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    if (elements_.FitAll(host_.MeasureSurface(), area)) Changed();
}

void CoverPageEditor::Accept() {
    selected_ = nullptr;
    elements_.ReleaseAll();
}

bool CoverPageEditor::Cancel() {
    // The question comes only after a change. If the user keeps the changes, the return comes
    // before anything is released, so editing can go on.
    if (modified_ && !fields::AskDiscardChanges()) return false;
    selected_ = nullptr;
    elements_.ReleaseAll();
    return true;
}

}  // namespace cover_editor

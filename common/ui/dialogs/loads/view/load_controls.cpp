/*
 * Provides the name edit with a byte limit and the fixed-size picture. After each typed change
 * ByteLimit compares the new text with the last one it accepted and puts the shortened text back
 * if needed. Text set by the program must go through SetNameText, which keeps that remembered text
 * in step. LoadPicture leaves the drawing to the function it was given and repaints when its
 * bitmap id changes.
 */
#include "common/ui/dialogs/loads/view/load_controls.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <algorithm>
#include <memory>

#include <wx/dcclient.h>
#include <wx/textctrl.h>

namespace load_dialogs {

namespace {

// Keeps what was typed within the limit, as an edit with a text limit does.
class ByteLimit {
public:
    ByteLimit(wxTextCtrl& edit, std::size_t limit) : edit_(edit), limit_(limit) {}
    void OnText(wxCommandEvent& event) {
        // Lets other handlers of the text event see it too.
        event.Skip();
        const std::string text = edit_.GetValue().utf8_string();
        const std::string kept = fields::LimitTypedText(shown_, text, limit_);
        shown_ = kept;
        if (kept == text) return;
        // Moves the caret back by the characters dropped, counted in characters and not bytes.
        // With 6 typed, 4 kept and the caret at 4, it lands at 2; the clamp below keeps it inside
        // the text.
        const long point = edit_.GetInsertionPoint() - static_cast<long>(U(text).length() - U(kept).length());
        // ChangeValue sends no text event, so this handler does not call itself.
        edit_.ChangeValue(U(kept));
        edit_.SetInsertionPoint(std::clamp(point, 0L, edit_.GetLastPosition()));
        // Characters the document cannot store are named; a text past the limit only rings.
        if (!fields::CheckStorableCharacters(text)) return;
        wxBell();
    }
    void Take(const std::string& text) { shown_ = text; }

private:
    wxTextCtrl& edit_;
    std::size_t limit_;
    std::string shown_;
};

class NameEdit : public wxTextCtrl {
public:
    NameEdit(wxWindow* parent, int id, std::size_t limit) : wxTextCtrl(parent, id) {
        if (limit > 0) {
            limit_ = std::make_unique<ByteLimit>(*this, limit);
            // Bound by raw pointer; the edit owns the limiter through limit_.
            Bind(wxEVT_TEXT, &ByteLimit::OnText, limit_.get());
        } else {
            fields::RefuseUnstorableTyping(*this);
        }
    }
    void Take(const std::string& text) {
        // ChangeValue raises no event, so the limiter is told directly; otherwise it would compare
        // the next keystroke with the previous text.
        if (limit_) limit_->Take(text);
        ChangeValue(U(text));
    }

private:
    std::unique_ptr<ByteLimit> limit_;
};

}  // namespace

wxTextCtrl* NewNameEdit(wxWindow* parent, int id, int widthUnits, std::size_t limitBytes) {
    auto* edit = new NameEdit(parent, id, limitBytes);
    // Only the width is converted from dialog units; -1 leaves the height to the control.
    edit->SetInitialSize(wxSize(platform::DialogSizeToPixels(*parent, widthUnits, 12).x, -1));
    return edit;
}

void SetNameText(wxTextCtrl& edit, const std::string& text) {
    if (auto* name = dynamic_cast<NameEdit*>(&edit)) name->Take(text);
    else edit.ChangeValue(U(text));
}

LoadPicture::LoadPicture(wxWindow* parent, int id, int width, int height, PictureDrawer drawer, int bitmapId)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(width, height), wxBORDER_NONE),
      drawer_(std::move(drawer)),
      bitmapId_(bitmapId) {
    SetMinSize(wxSize(width, height));
    SetMaxSize(wxSize(width, height));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LoadPicture::OnPaint, this);
    const auto click = [this](wxMouseEvent& event) {
        event.Skip();
        if (clicked_) clicked_();
    };
    Bind(wxEVT_LEFT_DOWN, click);
    // The second press of a quick pair arrives as a double click and not as another button-down,
    // so both are bound and every press counts.
    Bind(wxEVT_LEFT_DCLICK, click);
}

void LoadPicture::SetBitmapId(int bitmapId) {
    bitmapId_ = bitmapId;
    Refresh();
}

void LoadPicture::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The picture's place is the dialog's face until the program draws into it.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    // With wxBG_STYLE_PAINT the system does not erase the background, so it is cleared here. It is
    // also all that shows when no drawer is set.
    dc.Clear();
    graphics::WxDrawingSurface surface(dc);
    const wxSize size = GetClientSize();
    if (drawer_) drawer_(surface, bitmapId_, size.x, size.y);
}

}  // namespace load_dialogs

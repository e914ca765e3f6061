#include "common/ui/forms/view/form_controls.h"

#include <algorithm>
#include <map>
#include <utility>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/graphics/bitmap/resource_bitmap.h"
#include "common/graphics/wx/image_bitmap.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/theme/classic_scroll_bars.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/one_line_label.h"
#include "platform/ui/wx_text.h"

namespace forms {

namespace {
// The font that controls made on `parent` take, as a key of the sizes measured in it. A group box
// passes on the font its own parent gave it; and asked for its font, a group box asks the toolkit
// for its style again at each call (a form of many fields in group boxes asks once a field).
wxString ChildFontKey(const wxWindow& parent) {
    const wxWindow* window = &parent;
    while (dynamic_cast<const wxStaticBox*>(window) != nullptr && window->GetParent() != nullptr)
        window = window->GetParent();
    return window->GetFont().GetNativeFontInfoDesc();
}
}  // namespace

wxStaticText* MakeLabel(wxWindow* parent, const char* text, int id) {
    return new platform::OneLineLabel(parent, id, U(text));
}

void AddBlankLabel(wxWindow* parent, wxSizer* sizer, int flags) {
    // The size of an empty label among the parent's children, asked of the toolkit once per font.
    static std::map<wxString, wxSize> known;
    const wxString font = ChildFontKey(*parent);
    auto found = known.find(font);
    if (found == known.end()) {
        auto* label = new platform::OneLineLabel(parent, wxID_ANY, wxString());
        found = known.emplace(font, label->GetEffectiveMinSize()).first;
        label->Destroy();
    }
    sizer->Add(found->second.x, found->second.y, 0, flags);
}

wxTextCtrl* MakeField(wxWindow* parent, int id, int width, bool rightAligned) {
    const long style = wxTE_READONLY | (rightAligned ? wxTE_RIGHT : wxTE_LEFT);
    // The toolkit's size of a field in the parent's font and this style, asked of the first such field
    // only: a field made at its size is not measured again as it takes its place (a form makes thirty
    // or more of them).
    static std::map<std::pair<wxString, long>, wxSize> known;
    const std::pair<wxString, long> key(ChildFontKey(*parent), style);
    auto found = known.find(key);
    wxTextCtrl* field = nullptr;
    if (found != known.end()) {
        field = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, found->second, style);
    } else {
        field = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
        found = known.emplace(key, field->GetBestSize()).first;
    }
    // The template's width; a value wider than it widens the field when it is shown (FitFieldsToValues).
    field->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, width, 0).x, found->second.y));
    return field;
}

wxButton* MakeSettingsButton(wxWindow* parent, int id, const char* caption) {
    auto* button = new wxButton(parent, id, U(caption));
    button->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, 50, 0).x, -1));
    return button;
}

platform::FlexGrid* MakeSummaryGrid(wxWindow* parent, int id, int width, int height) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetMinSize(platform::DialogSizeToPixels(*parent, width, height));
    grid->EnableEditing(false);
    return grid;
}

wxWindow* MakePlaceholder(wxWindow* parent, int id, int width, int height) {
    return new wxWindow(parent, id, wxDefaultPosition, platform::DialogSizeToPixels(*parent, width, height));
}

void LayOutOverButton(wxWindow& form, wxSizer* content, int buttonId, int margin, bool grow) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, grow ? 1 : 0, wxALL | wxEXPAND, margin);
    column->Add(MakeSettingsButton(&form, buttonId), 0, wxLEFT | wxBOTTOM, margin);
    form.SetSizer(column);
}

void LayOutUnderButton(wxWindow& form, wxSizer* content, int buttonId, wxWindow* topRight, const char* caption,
                       bool grow) {
    const int margin = platform::DialogSizeToPixels(form, 7, 0).x;
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(MakeSettingsButton(&form, buttonId, caption), 0, wxALIGN_CENTER_VERTICAL);
    top->AddStretchSpacer();
    if (topRight != nullptr) top->Add(topRight, 0, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, margin);
    column->Add(content, grow ? 1 : 0, wxALL | wxEXPAND, margin);
    form.SetSizer(column);
}

void LayOutSheetUnderButton(wxWindow& form, int placeholderId, int widthDu, int heightDu, int buttonId,
                            const char* caption) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakePlaceholder(&form, placeholderId, widthDu, heightDu), 1, wxEXPAND);
    LayOutUnderButton(form, sizer, buttonId, nullptr, caption, true);
}

namespace {
// A form view scrolls over its own content: the content goes on it directly. A second scrolled area
// inside it would scroll nothing the view does not, and would cost the toolkit a window of its own
// with scroll bars each time the form is made. Its bars lie over the content, as the area's did: a
// template as wide as a laptop's pane keeps the pane's whole width when it scrolls down.
// Null for a window that does not scroll (a tab page).
wxWindow* AsOwnScrolledArea(wxWindow& form) {
    if (dynamic_cast<wxScrollHelperBase*>(&form) == nullptr) return nullptr;
    platform::UseOverlayScrollBars(form);
    return &form;
}
}  // namespace

wxWindow* MakeScrolledContent(wxWindow& form) {
    if (wxWindow* own = AsOwnScrolledArea(form)) return own;
    auto* content = new wxScrolledWindow(&form, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL);
    content->SetScrollRate(8, 8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, 1, wxEXPAND);
    form.SetSizer(sizer);
    return content;
}

wxWindow& MoveIntoScrolledArea(wxWindow& form) {
    if (wxWindow* own = AsOwnScrolledArea(form)) return *own;
    const wxWindowList made = form.GetChildren();
    wxWindow& area = *MakeScrolledContent(form);
    for (wxWindow* child : made) child->Reparent(&area);
    return area;
}

void LayOutScrolledUnderButton(wxWindow& form, wxSizer* content, int buttonId, wxWindow* topRight, const char* caption,
                               bool grow) {
    LayOutUnderButton(MoveIntoScrolledArea(form), content, buttonId, topRight, caption, grow);
}

CMarkupStatic* MakeUnitCaption(wxWindow& parent, int id) {
    auto* caption = new CMarkupStatic(&parent, id);
    caption->TakeFontOf(parent);
    return caption;
}

wxStaticBoxSizer* MakeGroupBox(wxWindow* parent, int id, const char* label) {
    return new wxStaticBoxSizer(new wxStaticBox(parent, id, U(label)), wxVERTICAL);
}

FieldRows::FieldRows(wxWindow* parent, int fieldWidth)
    : m_parent(parent), m_fieldWidth(fieldWidth), m_sizer(new wxFlexGridSizer(3, wxSize(8, 4))) {}

void FieldRows::Add(const char* label, int valueId, const char* unit, int labelId, int unitId) {
    m_sizer->Add(MakeLabel(m_parent, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(MakeField(m_parent, valueId, m_fieldWidth), 0, wxALIGN_CENTER_VERTICAL);
    if (*unit == '\0' && unitId == wxID_ANY)
        AddBlankLabel(m_parent, m_sizer, wxALIGN_CENTER_VERTICAL);
    else
        m_sizer->Add(MakeLabel(m_parent, unit, unitId), 0, wxALIGN_CENTER_VERTICAL);
}

void FieldRows::AddWord(const char* label, int valueId, int width, int labelId) {
    m_sizer->Add(MakeLabel(m_parent, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(MakeField(m_parent, valueId, width, false), 0, wxALIGN_CENTER_VERTICAL);
    AddBlankLabel(m_parent, m_sizer, wxALIGN_CENTER_VERTICAL);
}

wxPanel* DisplaySheet::NewPage(const std::string& tab) {
    auto* page = new sheets::PropertyPage(*this, PageCount());
    AddPage(page, U(tab));
    return page;
}

void DisplaySheet::PlaceIn(wxWindow& form, int placeholderId) {
    // The sheet stays hidden until it has its place and size: a tab control or a scroll bar shown
    // at the sheet's first small size would be laid out in nothing. A page of a sheet not yet on the
    // screen (a sheet within a sheet) takes the size its contents need until its own sheet sizes it.
    // The sheet goes where its placeholder is: on the form, or on the form's scrolled area.
    wxWindow* placeholder = form.FindWindow(placeholderId);
    wxWindow& host = placeholder != nullptr && placeholder->GetParent() != nullptr ? *placeholder->GetParent() : form;
    sheets::AttachSheetAsChild(host, *this, false);
    sheets::PlaceSheetOverControl(host, *this, placeholderId);
    Show();
    if (!form.IsShownOnScreen()) {
        const wxSize best = form.GetBestSize(), now = form.GetSize();
        form.SetSize(wxSize(std::max(best.x, now.x), std::max(best.y, now.y)));
    }
    form.Layout();
    Layout();
    // The pages at the room the tab control now leaves them: placed while the sheet was hidden, they
    // were laid out at the room of a tab control that no layout had sized yet. On a form already on
    // the screen (a sheet made when its tab first comes to the front) nothing lays them out again
    // before the toolkit places them, and a scroll bar would be placed in a page of 18 x 14.
    sheets::LayOutPagesAtBookSize(*this);
    for (std::size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i) LayOutPage(*GetBookCtrl()->GetPage(i));
}

void DisplaySheet::MakeWhenFirstShown(std::size_t page, std::function<bool()> made, std::function<void()> make) {
    GetBookCtrl()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this, page, made, make](wxBookCtrlEvent& event) {
        event.Skip();
        if (event.GetEventObject() != GetBookCtrl() || event.GetSelection() != static_cast<int>(page)) return;
        Page(static_cast<int>(page)).MakeIfStillInFront(made, make);
    });
}

void DisplaySheet::LayOutPage(wxWindow& page) {
    page.InvalidateBestSize();
    const wxSize least = page.GetBestSize(), now = page.GetSize();
    if (least.x > now.x || least.y > now.y) page.SetSize(wxSize(std::max(least.x, now.x), std::max(least.y, now.y)));
    page.Layout();
}

void DrawTableLines(wxDC& dc, const wxWindow& form, std::span<const TableLine> lines, bool inPixels) {
    const wxBrush oldBrush = dc.GetBrush();
    const wxPen oldPen = dc.GetPen();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // On a form scrolled down or across, the lines move with the controls they frame.
    wxPoint origin(0, 0);
    if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(&form)) origin = scrolled->CalcScrolledPosition(origin);
    const auto at = [&form, inPixels, origin](int x, int y) {
        return origin + (inPixels ? wxPoint(x, y) : platform::DialogRectToPixels(form, wxRect(x, y, 0, 0)).GetTopLeft());
    };
    for (const TableLine& line : lines) {
        dc.SetPen(wxPen(*wxBLACK, line.width));
        if (line.width == 2)
            dc.DrawRectangle(wxRect(at(line.x0, line.y0), at(line.x1, line.y1)));
        else
            dc.DrawLine(at(line.x0, line.y0), at(line.x1, line.y1));
    }
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}

ShapePicture::ShapePicture(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN) {
    SetMinSize(size);
    Bind(wxEVT_PAINT, &ShapePicture::OnPaint, this);
}

ShapePicture::ShapePicture(wxWindow* parent, int id, const wxSize& size, const wxSize& least)
    : ShapePicture(parent, id, size) {
    SetMinSize(least);
    SetMaxSize(size);
}

void ShapePicture::SetLabel(const wxString& bitmapName) {
    if (bitmapName == m_name && m_bitmap.IsOk()) return;
    m_name = bitmapName;
    m_scaled = wxBitmap();
    graphics::CResourceBitmap bitmap;
    m_bitmap = bitmap.LoadFromResource(bitmapName.utf8_string()) != 0 && bitmap.GetImage()
                   ? graphics::ToWxBitmap(*bitmap.GetImage())
                   : wxBitmap();
    Refresh();
}

void ShapePicture::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_bitmap.IsOk()) return;
    // Laid out smaller than the picture: the whole picture, scaled down with its sides in proportion.
    const wxSize room = GetSize();
    if (room.x >= m_bitmap.GetWidth() && room.y >= m_bitmap.GetHeight()) {
        dc.DrawBitmap(m_bitmap, 0, 0);
        return;
    }
    const double scale = std::min(static_cast<double>(std::max(room.x, 1)) / m_bitmap.GetWidth(),
                                  static_cast<double>(std::max(room.y, 1)) / m_bitmap.GetHeight());
    const wxSize shown(std::max(1, static_cast<int>(m_bitmap.GetWidth() * scale)),
                       std::max(1, static_cast<int>(m_bitmap.GetHeight() * scale)));
    if (!m_scaled.IsOk() || m_scaled.GetSize() != shown)
        m_scaled = wxBitmap(m_bitmap.ConvertToImage().Scale(shown.x, shown.y, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(m_scaled, 0, 0);
}

}  // namespace forms

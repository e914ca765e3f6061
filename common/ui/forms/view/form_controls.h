#pragma once
// The controls that the forms' templates repeat, made the way the templates have them: labels,
// read-only value fields, settings buttons, rows of label, value and unit, and the picture of a shape
// form. Sizes are in dialog units of the parent.

#include <span>
#include <functional>
#include <string>

#include <wx/window.h>

#include "common/ui/forms/table_lines.h"

#include "common/ui/sheets/view/property_sheet.h"

class CMarkupStatic;
class wxBoxSizer;
class wxDC;
class wxButton;
class wxFlexGridSizer;
class wxSizer;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

namespace platform {
class FlexGrid;
}

namespace forms {

wxStaticText* MakeLabel(wxWindow* parent, const char* text, int id = wxID_ANY);
// Room in `sizer` where the template has a label without text that no form ever writes: the size
// an empty label takes among the parent's children, with nothing made for it (a form of many rows
// has dozens of them, each a widget for the toolkit to make, style, measure and place).
void AddBlankLabel(wxWindow* parent, wxSizer* sizer, int flags = 0);
// A read-only edit `width` dialog units wide, its text right-aligned or left.
wxTextCtrl* MakeField(wxWindow* parent, int id, int width, bool rightAligned = true);
wxButton* MakeSettingsButton(wxWindow* parent, int id, const char* caption = "設定(&S)");
// A read-only grid of a summary table, at least `width` × `height` dialog units.
platform::FlexGrid* MakeSummaryGrid(wxWindow* parent, int id, int width, int height);
// The invisible control of a form's template over which an embedded sheet is placed.
wxWindow* MakePlaceholder(wxWindow* parent, int id, int width, int height);
// The form's sizer: its content over its settings button, `margin` pixels around; `grow`: the
// content takes the height the pane gives.
void LayOutOverButton(wxWindow& form, wxSizer* content, int buttonId, int margin, bool grow = false);
// The form's sizer with its button at the top left (and `topRight`, a unit caption for instance, at
// the top right) over the content; `grow`: the content takes the height the pane gives.
void LayOutUnderButton(wxWindow& form, wxSizer* content, int buttonId, wxWindow* topRight = nullptr,
                       const char* caption = "設定(&S)", bool grow = false);
// The scrolled area of a form whose template is taller or wider than the pane may be: it fills the
// form, which lays it out; the caller makes the form's controls on it (and lays them out with
// LayOutUnderButton on it). The form's buttons bound on the form still hear their clicks. A form
// that scrolls itself (a form view) is its own scrolled area.
wxWindow* MakeScrolledContent(wxWindow& form);
// The scrolled area of MakeScrolledContent, into which the controls already made on the form move:
// a form whose content is wider or taller than the pane scrolls rather than squeezing its fields
// below the values they hold (or its grids below their scroll bars). The caller lays the controls out
// on the area.
wxWindow& MoveIntoScrolledArea(wxWindow& form);
// As LayOutUnderButton, on the form's scrolled area (MoveIntoScrolledArea).
void LayOutScrolledUnderButton(wxWindow& form, wxSizer* content, int buttonId, wxWindow* topRight = nullptr,
                               const char* caption = "設定(&S)", bool grow = false);
// The placeholder of a form's embedded sheet (widthDu × heightDu dialog units, growing with the pane)
// under the form's button.
void LayOutSheetUnderButton(wxWindow& form, int placeholderId, int widthDu, int heightDu, int buttonId,
                            const char* caption = "設定(&S)");
// A unit caption (the caption control that renders the unit markup) in the parent's font.
CMarkupStatic* MakeUnitCaption(wxWindow& parent, int id);

// A group box of the template with its id (so that a form can disable it); the caller makes the
// group's controls on its static box (GetStaticBox()).
wxStaticBoxSizer* MakeGroupBox(wxWindow* parent, int id, const char* label);

// The lines of a form's table drawn in black onto `dc`: given in the dialog units of `form`, or
// (inPixels) in its pixels.
void DrawTableLines(wxDC& dc, const wxWindow& form, std::span<const TableLine> lines, bool inPixels = false);

// Rows of label, value and unit in a three-column grid.
class FieldRows {
public:
    FieldRows(wxWindow* parent, int fieldWidth);
    // A labelled read-only number, right-aligned, with its unit.
    void Add(const char* label, int valueId, const char* unit = "", int labelId = wxID_ANY, int unitId = wxID_ANY);
    // A labelled read-only word, left-aligned and `width` dialog units wide.
    void AddWord(const char* label, int valueId, int width, int labelId = wxID_ANY);
    wxFlexGridSizer* Sizer() const { return m_sizer; }

private:
    wxWindow* m_parent;
    int m_fieldWidth;
    wxFlexGridSizer* m_sizer;
};

// A display-only sheet embedded in a form: its pages edit nothing. The form's view makes its pages,
// then attaches it and places it over the template's placeholder (sheets::AttachSheetAsChild,
// sheets::PlaceSheetOverControl).
class DisplaySheet : public sheets::EmbeddedSheet {
public:
    // Hidden until it is placed: a tab control shown before it has its size is laid out at none.
    explicit DisplaySheet(wxWindow* parent) : EmbeddedSheet(parent) { Hide(); }
    // A new page behind the others, on which the view makes the page's controls.
    wxPanel* NewPage(const std::string& tab);
    // Attached to the form, placed over its placeholder control, and only then shown.
    void PlaceIn(wxWindow& form, int placeholderId);
    // A page whose controls cost their making and first drawing while most showings of the form show
    // another: `make` makes them once the page first comes to the front and stays there
    // (sheets::PropertyPage::MakeIfStillInFront). `made` tells whether they were made meanwhile, on
    // request.
    void MakeWhenFirstShown(std::size_t page, std::function<bool()> made, std::function<void()> make);
    // The page laid out at no less than the size its controls need. The toolkit sizes only the page
    // in front; a page behind keeps its first small size until it comes to the front, and laid out
    // at that size it would squeeze its buttons and grids below their least.
    static void LayOutPage(wxWindow& page);
};

// The picture of a shape form: a control of the picture's id that shows the bitmap file its label
// names ("pier_shape_152.bmp") from the program's bitmaps folder, unscaled, at its top left. A
// picture laid out smaller than its bitmap (a form in a pane too short for it, which lets it shrink
// to `least`) shows the whole bitmap scaled down to it.
class ShapePicture : public wxWindow {
public:
    ShapePicture(wxWindow* parent, int id, const wxSize& size);
    // The picture may be laid out from `size` down to `least`, its sides in proportion (wxSHAPED).
    ShapePicture(wxWindow* parent, int id, const wxSize& size, const wxSize& least);
    void SetLabel(const wxString& bitmapName) override;
    wxString GetLabel() const override { return m_name; }
    // Whether the named bitmap was read.
    bool HasPicture() const { return m_bitmap.IsOk(); }
    const wxBitmap& Picture() const { return m_bitmap; }

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_name;
    wxBitmap m_bitmap;
    wxBitmap m_scaled;  // the bitmap at the size it was last drawn smaller, kept for the next paint
};

}  // namespace forms

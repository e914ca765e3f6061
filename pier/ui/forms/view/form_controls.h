#pragma once
// The controls that the forms' templates repeat, made the way the templates have them: labels,
// read-only value fields, settings buttons, rows of label, value and unit, and the picture of a shape
// form. Sizes are in dialog units of the parent.

#include <string>

#include <wx/window.h>

#include "common/ui/sheets/view/property_sheet.h"

class wxBoxSizer;
class wxButton;
class wxFlexGridSizer;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

namespace pier::ui {

wxStaticText* MakeLabel(wxWindow* parent, const char* text, int id = wxID_ANY);
// A read-only edit `width` dialog units wide, its text right-aligned or left.
wxTextCtrl* MakeField(wxWindow* parent, int id, int width, bool rightAligned = true);
wxButton* MakeSettingsButton(wxWindow* parent, int id, const char* caption = "設定(&S)");
// The invisible control of a form's template over which an embedded sheet is placed.
wxWindow* MakePlaceholder(wxWindow* parent, int id, int width, int height);
// The form's sizer: its content over its settings button, `margin` pixels around; `grow`: the
// content takes the height the pane gives.
void LayOutOverButton(wxWindow& form, wxSizer* content, int buttonId, int margin, bool grow = false);

// Rows of label, value and unit in a three-column grid.
class FieldRows {
public:
    FieldRows(wxWindow* parent, int fieldWidth);
    // A labelled read-only number, right-aligned, with its unit.
    void Add(const char* label, int valueId, const char* unit = "", int labelId = wxID_ANY, int unitId = wxID_ANY);
    // A labelled read-only word, left-aligned and `width` dialog units wide.
    void AddWord(const char* label, int valueId, int width);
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
    explicit DisplaySheet(wxWindow* parent) : EmbeddedSheet(parent) {}
    // A new page behind the others, on which the view makes the page's controls.
    wxPanel* NewPage(const std::string& tab);
    // Attached to the form and placed over its placeholder control.
    void PlaceIn(wxWindow& form, int placeholderId);
};

// The picture of a shape form: a control of the picture's id that shows the bitmap file its label
// names ("pier_shape_152.bmp") from the program's bitmaps folder, unscaled, at its top left.
class ShapePicture : public wxWindow {
public:
    ShapePicture(wxWindow* parent, int id, const wxSize& size);
    void SetLabel(const wxString& bitmapName) override;
    wxString GetLabel() const override { return m_name; }
    // Whether the named bitmap was read.
    bool HasPicture() const { return m_bitmap.IsOk(); }
    const wxBitmap& Picture() const { return m_bitmap; }

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_name;
    wxBitmap m_bitmap;
};

}  // namespace pier::ui

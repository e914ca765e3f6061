/*
 * Edits pairs of allowable values, ordinary and seismic, on a modal sheet whose pages are all
 * built by one class. What differs between pages (picture, note, unit and enabled state) comes
 * from the page's presenter and its index. The opener copies the two records into the sheet's
 * presenter before showing it and writes them back only on OK, so any other answer leaves them as
 * they were.
 */
#include "common/ui/option_sheets/stability/view/safe_allow_sheet.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kStressUnitKind = 30;  // the allowable ground reaction intensity
}

CPPageSafeAllow::CPPageSafeAllow(sheets::Sheet& sheet, SafeAllowPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const SafeAllowPagePresenter::Texts& texts = presenter.PageTexts();
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(new wxStaticBitmap(this, SafeAllowPagePresenter::kPictureId, fields::LoadProgramPicture(presenter.Picture())),
              0, wxALL, 2 * gap);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The columns are caption, number and unit. A page without a unit still adds an empty third
    // cell, otherwise the seismic caption would slide into the unit column of the first row.
    auto* rows = new wxFlexGridSizer(3, gap, 2 * gap);
    // Ties each caption to its edit and unit ids; the index is also that of m_units, so both
    // arrays need the same length of 2.
    const struct {
        const char* label;
        int id;
        int unitId;
    } lines[] = {{"常時", SafeAllowPagePresenter::kOrdinaryId, SafeAllowPagePresenter::kUnitOrdinaryId},
                 {"地震時", SafeAllowPagePresenter::kSeismicId, SafeAllowPagePresenter::kUnitSeismicId}};
    for (int i = 0; i < 2; ++i) {
        rows->Add(new wxStaticText(this, wxID_ANY, U(lines[i].label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(this, lines[i].id), 0, wxALIGN_CENTRE_VERTICAL);
        // Only the ground reaction intensity has a unit.
        m_units[i] = new CMarkupStatic(this, presenter.OwnIndex() == 0 ? lines[i].unitId : wxID_ANY);
        rows->Add(m_units[i], 0, wxALIGN_CENTRE_VERTICAL);
    }
    column->Add(rows, 0, wxTOP, 2 * gap);
    // An empty note adds no control. The test reads the first character, so the note must not be
    // null.
    if (*texts.note != '\0') column->Add(new wxStaticText(this, wxID_ANY, U(texts.note)), 0, wxTOP, 3 * gap);
    page->Add(column, 1, wxALL, 2 * gap);
    SetSizer(page);
}

// Whether the page is in use depends on values copied in after construction, so the state is set
// on opening and not in the constructor.
void CPPageSafeAllow::AfterOpen() {
    const bool enabled = m_presenter.IsEnabled();
    Enable(enabled);
    FindWindow(SafeAllowPagePresenter::kOrdinaryId)->Enable(enabled);
    FindWindow(SafeAllowPagePresenter::kSeismicId)->Enable(enabled);
    // The unit text is taken from g_UnitSystem at this moment. Pages other than index 0 get an
    // empty text, which keeps their third column blank.
    for (CMarkupStatic* unit : m_units) {
        unit->TakeFontOf(*this);
        unit->SetLabel(m_presenter.OwnIndex() == 0 ? U(CUnitLabel(g_UnitSystem).GetPlainText(kStressUnitKind)) : wxString());
    }
    Layout();
}

CPSheetSafeAllow::CPSheetSafeAllow(wxWindow* parent, const SafeAllowPictures& pictures)
    : sheets::PropertySheet(parent, U(SafeAllowSheetPresenter::kCaption)), m_presenter(pictures) {
    // Pages are added in tab order because AllowPage finds them by that same number.
    for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) {
        AddPage(new CPPageSafeAllow(*this, m_presenter.Page(tab)), U(SafeAllowPagePresenter::TextsOf(tab).caption));
    }
    sheets::SetupPropertySheet(*this, SafeAllowSheetPresenter::kWidth, true, true, false);
}

int RunSafeAllowSheet(wxWindow* parent, std::int32_t unitSystem, CTarvoSafetyDirectAllow& ordinary,
                      CTarvoSafetyDirectAllow& seismic, std::int32_t bearingCheck, std::int32_t stepFaceCheck,
                      const SafeAllowPictures& pictures) {
    CPSheetSafeAllow sheet(parent, pictures);
    // CopyIn has to precede ShowModal, as the pages take their enabled state from the presenter
    // when they open.
    sheet.Presenter().CopyIn(unitSystem, ordinary, seismic, bearingCheck, stepFaceCheck);
    const int result = sheet.ShowModal();
    if (result == wxID_OK) sheet.Presenter().StoreInto(ordinary, seismic);
    return result;
}

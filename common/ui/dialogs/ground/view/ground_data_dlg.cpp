/*
 * Lays out the ground-data dialog for one of four variants and runs it modally on a block.
 * RunGroundDataDialog builds the dialog, fills its presenter and the embedded sheet's presenter
 * from the block, and writes both back only after OK. The constructor knows just the variant and
 * the ids; what depends on the values, such as unit labels and the chosen radio, waits for
 * TransferDataToWindow, which runs when the dialog is shown. UpdateInputState then carries the
 * presenter's enabling rules over to the controls.
 */
#include "common/ui/dialogs/ground/view/ground_data_dlg.h"

#include "common/ui/dialogs/ground/ground_pages.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace ground_dialogs {

namespace {

using Ground = GroundDataPresenter;
constexpr int kStressUnitKind = 30;

}  // namespace

// PresenterFirst comes before FieldDialog among the bases, so m_presenter already exists when its
// Fields() is handed to the FieldDialog constructor. No block value may be read in this body,
// since CopyIn comes later.
CGroundDataDlg::CGroundDataDlg(wxWindow* parent, GroundDataPresenter::Variant variant, const GroundDataIds& ids)
    : PresenterFirst(variant, ids), fields::FieldDialog(parent, U(GroundDataPresenter::kCaption), m_presenter.Fields()) {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap picture = fields::LoadProgramPicture(m_presenter.PictureFile());
    auto* figure = new wxStaticBitmap(this, ids.picture, picture);
    // Without a loaded picture the static would have no size of its own; 110 by 90 dialog units
    // keep its room in the layout.
    if (!picture.IsOk()) figure->SetMinSize(platform::DialogSizeToPixels(*this, 110, 90));
    top->Add(figure, 0, wxALL, 7);

    auto* rows = new wxFlexGridSizer(4, wxSize(4, 4));
    AddRow(*rows, ids.phi, "支持地盤の内部摩擦角", "φ", wxID_ANY, "度");
    AddRow(*rows, ids.c, "支持地盤の粘着力", "Ｃ", ids.cUnit, nullptr);
    AddRow(*rows, ids.tanPhiB, "地盤と基礎底面の摩擦係数", "tanφB", wxID_ANY, "");
    AddRow(*rows, ids.cB, "基礎底面の粘着力", "ＣB", ids.cBUnit, nullptr);
    const Ground::Variant v = m_presenter.GetVariant();
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(rows, 0, wxALL, 4);
    if (v == Ground::Variant::Reference377) {
        auto* more = new wxFlexGridSizer(4, wxSize(4, 4));
        AddRow(*more, ids.lambda, "基礎の寸法効果に対する補正係数", "λ", wxID_ANY, "");
        AddRow(*more, ids.mu, "", "μ", wxID_ANY, "");
        AddRow(*more, ids.co, "基礎の粘着力の基準値", "Ｃo", ids.coUnit, nullptr, ids.coLabel, ids.coSymbol);
        AddRow(*more, ids.bo, "基礎幅の補正の基準値", "Ｂo", wxID_ANY, "m");
        right->Add(more, 0, wxALL, 4);
    } else if (v == Ground::Variant::SizeEffect638) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U("基礎の寸法効果の程度を表す係数"));
        auto* radios = new wxBoxSizer(wxHORIZONTAL);
        // wxRB_GROUP on the first button starts the group, which the second one joins, so that
        // choosing one clears the other.
        m_sizeModes[0] = new wxRadioButton(box->GetStaticBox(), ids.minusThirdRadio, U("-1/3とする(&F)"),
                                           wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        m_sizeModes[1] = new wxRadioButton(box->GetStaticBox(), ids.enterRadio, U("入力する(&I)"));
        for (int mode = 0; mode < 2; ++mode) {
            radios->Add(m_sizeModes[static_cast<std::size_t>(mode)], 0, wxRIGHT, 12);
            // The mode is captured by value, as the loop variable is gone by the time of a click.
            // The presenter takes the mode first, because UpdateInputState reads it back to set
            // the edits.
            m_sizeModes[static_cast<std::size_t>(mode)]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) {
                m_presenter.SelectSizeMode(mode);
                UpdateInputState();
            });
        }
        box->Add(radios, 0, wxALL, 4);
        auto* exponents = new wxBoxSizer(wxHORIZONTAL);
        for (const auto& [id, symbol] : {std::pair{ids.lambda, "λ="}, std::pair{ids.nu, "υ="}, std::pair{ids.mu, "μ="}}) {
            exponents->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, U(symbol)), 0,
                           wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 3);
            exponents->Add(fields::NewNumberEdit(box->GetStaticBox(), id), 0, wxALIGN_CENTRE_VERTICAL);
        }
        box->Add(exponents, 0, wxALL, 4);
        right->Add(box, 0, wxEXPAND | wxALL, 4);
        auto* more = new wxFlexGridSizer(4, wxSize(4, 4));
        AddRow(*more, ids.co, "基礎の粘着力の基準値", "Ｃo", ids.coUnit, nullptr, ids.coLabel, ids.coSymbol);
        AddRow(*more, ids.qo, "上載荷重の補正の基準値", "ｑo", ids.qoUnit, nullptr, ids.qoLabel, ids.qoSymbol);
        AddRow(*more, ids.bo, "基礎幅の補正の基準値", "Ｂo", wxID_ANY, "m");
        right->Add(more, 0, wxALL, 4);
    }
    if (m_presenter.HasInitialButton())
        right->Add(new wxButton(this, ids.initialButton, U("初期値に設定(&I)")), 0, wxALIGN_RIGHT | wxALL, 4);
    top->Add(right, 1, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top);
    // The sheet goes over this frame.
    auto* frame = new wxWindow(this, ids.sheetFrame, wxDefaultPosition, platform::DialogSizeToPixels(*this, 230, m_presenter.SheetHasSlope() ? 100 : 70));
    column->Add(frame, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    // Fitting lays out the column and gives the frame its size, which the sheet created below
    // copies. The sheet itself is in no sizer; the frame holds its place.
    SetSizerAndFit(column);

    if (m_presenter.SheetHasSlope())
        m_sheet = new CPSheetSafeGraund2(this, ids.directionPages);
    else
        m_sheet = new CPSheetSafeGraund(this, ids.directionPages);
    for (int d = 0; d < 2; ++d) sheets::SetPageCaption(*m_sheet, d, GetDirectionName(d, 1));
    // The sheet has the frame's size from the start: a notebook measured in no width before it is
    // placed over the frame makes the toolkit complain.
    m_sheet->SetSize(frame->GetSize());

    // The button's command event travels up to its parent, so binding on the dialog with the
    // button's id is enough.
    if (m_presenter.HasInitialButton())
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.ResetToInitialValues(); }, ids.initialButton);
}

// Adds exactly four cells, to match the four-column grids. A null unit marks a stress row: its
// unit static stays blank and is remembered in m_stressUnits until the unit system is known. An
// empty string still adds a static, which keeps the next row from sliding into the fourth column.
void CGroundDataDlg::AddRow(wxSizer& grid, int id, const char* label, const char* symbol, int unitId,
                            const char* unit, int labelId, int symbolId) {
    grid.Add(new wxStaticText(this, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    grid.Add(new wxStaticText(this, symbolId, U(symbol)), 0, wxALIGN_CENTRE_VERTICAL);
    grid.Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) {
        grid.Add(new wxStaticText(this, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
    } else {
        auto* markup = new CMarkupStatic(this, unitId);
        m_stressUnits.push_back(markup);
        grid.Add(markup, 0, wxALIGN_CENTRE_VERTICAL);
    }
}

// Runs after CopyIn, so the presenter's unit system and mode are valid here. The unit labels are
// set before Fit, which can then allow for their width, and the sheet is attached as a child
// before it is placed over its frame.
bool CGroundDataDlg::TransferDataToWindow() {
    CUnitLabel units(m_presenter.UnitSystem());
    for (CMarkupStatic* unit : m_stressUnits) {
        unit->TakeFontOf(*this);
        unit->SetLabel(U(units.GetText(kStressUnitKind)));
    }
    // The radios exist only in this variant; in the others the pointers are null. SetValue sends
    // no radio event, so the edits are not switched here but in UpdateInputState.
    if (m_presenter.GetVariant() == Ground::Variant::SizeEffect638)
        m_sizeModes[m_presenter.SizeMode() != 0 ? 1 : 0]->SetValue(true);
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, m_presenter.Ids().sheetFrame);
    Fit();
    OpenFields();
    return true;
}

void CGroundDataDlg::AfterOpen() { UpdateInputState(); }

// The presenter settles its state first, then the controls follow. In 377 Ｃo is greyed together
// with its label and symbol, which is why that row has ids for them. In 638 the exponents are only
// made read-only, so their text stays legible. The other two variants have nothing to switch.
void CGroundDataDlg::UpdateInputState() {
    m_presenter.UpdateInputState();
    const GroundDataIds& ids = m_presenter.Ids();
    if (m_presenter.GetVariant() == Ground::Variant::Reference377) {
        for (int id : {ids.co, ids.coLabel, ids.coSymbol})
            if (wxWindow* w = FindWindow(id)) w->Enable(m_presenter.CoEnabled());
    } else if (m_presenter.GetVariant() == Ground::Variant::SizeEffect638) {
        // FindWindow searches nested children too, which is needed because these edits sit inside
        // the static box.
        for (int id : {ids.lambda, ids.nu, ids.mu})
            if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(id))) edit->SetEditable(m_presenter.ExponentsEditable());
    }
}

// Both pages check their own pending edit as well, so that no refused depth reaches the model.
bool CGroundDataDlg::CheckOnOk() { return m_sheet->ApplyPages(true); }

// Both presenters must be filled before ShowModal, which opens the fields on their values. Any
// result but OK returns with the block untouched. The two stores afterwards do not overlap: the
// dialog's presenter leaves the directions alone, and StoreGroundPages writes only those.
bool RunGroundDataDialog(wxWindow* parent, GroundDataPresenter::Variant variant, const GroundDataIds& ids,
                         GroundDataBlock& block, std::int32_t unitSystem) {
    CGroundDataDlg dialog(parent, variant, ids);
    dialog.Presenter().CopyIn(block, unitSystem);
    CopyGroundPagesIn(dialog.Sheet().Presenter(), block);
    if (dialog.ShowModal() != wxID_OK) return false;
    dialog.Presenter().StoreInto(block);
    StoreGroundPages(dialog.Sheet().Presenter(), block);
    return true;
}

}  // namespace ground_dialogs

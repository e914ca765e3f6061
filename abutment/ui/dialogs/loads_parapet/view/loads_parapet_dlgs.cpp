/*
 * Builds the abutment load and parapet dialogs and runs them for whoever opens them by class name.
 * Each constructor lays out its controls under ids taken from its presenter, plus a few literal
 * label ids that later methods look up again. A runner at the end copies the opener's block into
 * the presenter, then calls ShowModal; wxWidgets then calls TransferDataToWindow, which fills unit
 * captions, radio buttons and derived texts and opens the fields. On OK the presenter's result
 * goes back into the block; on Cancel the block stays as it was.
 */
#include "abutment/ui/dialogs/loads_parapet/view/loads_parapet_dlgs.h"

#include "abutment/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/markup_static.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace abutment::ui {

namespace {

// Returns text that may carry markup, so it belongs in a CMarkupStatic; ForceUnitText below asks
// for plain text and suits an ordinary wxStaticText.
std::string PressureUnitMarkup(std::int32_t unitSystem) { return abutment::CUnitLabel(unitSystem, 0).GetText(30); }

// The rows of label, symbol, edit and unit that every one of these dialogs lays out.
class LoadsParapetRows {
public:
    // Four columns with gaps of 4 pixels; column 0, the labels, takes the spare width when the
    // dialog is wider than its content.
    explicit LoadsParapetRows(wxWindow* dialog) : dialog_(dialog), grid_(new wxFlexGridSizer(4, 4, 4)) {
        grid_->AddGrowableCol(0);
    }
    // unit: plain text; unitId: its control (a markup label when markup is set).
    wxTextCtrl* Add(const char* label, const char* symbol, int editId, const std::string& unit, int unitId = wxID_ANY,
                    bool markup = false, int labelId = wxID_ANY, int symbolId = wxID_ANY) {
        // The sizer fills its cells from left to right, so each row must add exactly four items.
        // An empty symbol or unit still gets its control, or the following rows would slide one
        // column to the left.
        grid_->Add(new wxStaticText(dialog_, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid_->Add(new wxStaticText(dialog_, symbolId, U(symbol)), 0, wxALIGN_CENTRE_VERTICAL);
        wxTextCtrl* edit = fields::NewNumberEdit(dialog_, editId);
        grid_->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
        // A markup label is sized by its text at creation: it starts with the wider of the two units.
        if (markup)
            grid_->Add(new CMarkupStatic(dialog_, unitId, U(unit.empty() ? PressureUnitMarkup(1) : unit)), 0,
                       wxALIGN_CENTRE_VERTICAL);
        else
            grid_->Add(new wxStaticText(dialog_, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
        // The edit is returned so that a caller can change it further, as the span and the seat's
        // fixed dimensions do to become read-only.
        return edit;
    }
    wxFlexGridSizer* Sizer() const { return grid_; }

private:
    // Parent of the controls, which it destroys with itself; this helper is a short-lived local of
    // the constructors and deletes nothing.
    wxWindow* dialog_;
    // Belongs to the sizer it is added to. A caller that never adds Sizer() to its layout would
    // leak the grid and leave its controls unplaced.
    wxFlexGridSizer* grid_;
};

std::string ForceUnitText(std::int32_t unitSystem) { return abutment::CUnitLabel(unitSystem, 1).GetPlainText(17); }

// A picture of the program's data folder, or its place blank (width × height pixels).
wxStaticBitmap* LoadsParapetPicture(wxWindow* parent, int id, const char* file, int width, int height) {
    // A picture that can't be loaded comes back as a bitmap that is not Ok; the dialog still
    // opens, with the reserved size keeping the layout the same.
    const wxBitmap picture = fields::LoadProgramPicture(file);
    auto* figure = new wxStaticBitmap(parent, id, picture);
    if (!picture.IsOk()) figure->SetMinSize(wxSize(width, height));
    return figure;
}

// Comes after the body is complete, because SetSizerAndFit measures the controls that exist at
// that moment; a row added later would not be counted in the window's size. The body takes the
// extra height, the OK and Cancel row keeps its own.
void FinishLoadsParapetDialog(wxDialog* dialog, wxSizer* body) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND | wxALL, 10);
    column->Add(fields::NewOkCancelRow(dialog), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    dialog->SetSizerAndFit(column);
}

void SetUnitLabel(wxWindow* dialog, int id, const std::string& text) {
    // FindWindow searches the children of this dialog by id, and an id that is not there is passed
    // over silently. A wrong id therefore shows up only as a caption that stays empty or keeps its
    // first text.
    if (wxWindow* label = dialog->FindWindow(id)) label->SetLabel(U(text));
}

}  // namespace

// ---- 過載荷重載荷幅の設定 (434) ----

COverloadWidthDlg::COverloadWidthDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(OverloadWidthPresenter::kCaption), m_presenter.Fields()) {
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(LoadsParapetPicture(this, OverloadWidthPresenter::kPictureBitmap, "bitmaps/tamsolo_overload_width.png", 260, 140),
              0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    LoadsParapetRows rows(this);
    // Both rows pass an empty symbol, since the letters L and X are already part of the labels.
    // The unit is a fixed "m", so this dialog has no caption to set when it opens.
    rows.Add("橋軸直角方向載荷幅 L(&L)", "", OverloadWidthPresenter::kIdWidth, "m");
    rows.Add("載荷幅中心位置 X(&X)", "", OverloadWidthPresenter::kIdCentre, "m");
    body->Add(rows.Sizer(), 0, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
}

bool COverloadWidthDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

// ---- 橋台背面の過載荷重の設定 (433) ----

COverloadDlg::COverloadDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(OverloadPresenter::kCaption), m_presenter.Fields()) {
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* link = new wxStaticBoxSizer(wxVERTICAL, this, U("上部工活荷重との関係"));
    // wxRB_GROUP on the first button of each pair starts a new group. With the flag here and on
    // the full-width button further down, choosing a link rule does not clear the width rule.
    link->Add(new wxRadioButton(link->GetStaticBox(), OverloadPresenter::kIdLinkAlways, U("関係無く常に考慮(&L)"),
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    link->Add(new wxRadioButton(link->GetStaticBox(), OverloadPresenter::kIdLinkLive, U("上部工活荷重と連動(&R)")),
              0, wxTOP, 4);
    body->Add(link, 0, wxEXPAND | wxBOTTOM, 6);
    body->Add(new wxCheckBox(this, OverloadPresenter::kIdParapet, U("ﾊﾟﾗﾍﾟｯﾄ部に載荷する(&P)")), 0, wxBOTTOM, 6);

    auto* width = new wxStaticBoxSizer(wxVERTICAL, this, U("橋軸直角方向載荷幅"));
    auto* full = new wxRadioButton(width->GetStaticBox(), OverloadPresenter::kIdFullWidth, U("竪壁全幅(&W)"),
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* entered = new wxRadioButton(width->GetStaticBox(), OverloadPresenter::kIdEnteredWidth, U("入力する(&M)"));
    // Both buttons share one handler, which tells them apart by the event's id; the handler has to
    // run for either choice so that the width button follows it.
    full->Bind(wxEVT_RADIOBUTTON, &COverloadDlg::OnWidthRule, this);
    entered->Bind(wxEVT_RADIOBUTTON, &COverloadDlg::OnWidthRule, this);
    auto* enteredRow = new wxBoxSizer(wxHORIZONTAL);
    enteredRow->Add(entered, 0, wxALIGN_CENTRE_VERTICAL);
    auto* button = new wxButton(width->GetStaticBox(), OverloadPresenter::kIdWidthButton, U("載荷幅の設定(&S)..."));
    button->Bind(wxEVT_BUTTON, &COverloadDlg::OnWidth, this);
    enteredRow->Add(button, 0, wxLEFT, 12);
    width->Add(full);
    width->Add(enteredRow, 0, wxTOP, 4);
    body->Add(width, 0, wxEXPAND | wxBOTTOM, 6);

    auto* intensity = new wxStaticBoxSizer(wxVERTICAL, this, U("荷重強度"));
    LoadsParapetRows rows(this);
    // The unit is left empty because the unit system is not known until the values are copied in;
    // TransferDataToWindow replaces the starting text through the unit id.
    rows.Add("常時", "q", OverloadPresenter::kIdOrdinary, "", OverloadPresenter::kIdOrdinaryUnit, true);
    rows.Add("地震時", "qE", OverloadPresenter::kIdSeismic, "", OverloadPresenter::kIdSeismicUnit, true);
    intensity->Add(rows.Sizer(), 0, wxEXPAND | wxALL, 4);
    body->Add(intensity, 0, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
}

bool COverloadDlg::TransferDataToWindow() {
    // The stored numbers are turned into button choices here. A link of 1 selects the live-load
    // button and any other value the "always" button; likewise a width rule other than
    // kWidthEntered falls back to the full width, so one button of each pair is set even for an
    // unexpected number.
    const COverloadInfo& record = m_presenter.Result();
    static_cast<wxRadioButton*>(FindWindow(record.m_nLoadLink == 1 ? OverloadPresenter::kIdLinkLive
                                                                  : OverloadPresenter::kIdLinkAlways))
        ->SetValue(true);
    static_cast<wxCheckBox*>(FindWindow(OverloadPresenter::kIdParapet))->SetValue(record.m_nParapetLoading != 0);
    // SetValue on a radio button sends no wxEVT_RADIOBUTTON, so OnWidthRule does not run here and
    // the presenter's rule is not written back.
    static_cast<wxRadioButton*>(FindWindow(record.m_nWidthRule == OverloadPresenter::kWidthEntered
                                               ? OverloadPresenter::kIdEnteredWidth
                                               : OverloadPresenter::kIdFullWidth))
        ->SetValue(true);
    const std::string unit = PressureUnitMarkup(m_presenter.UnitSystem());
    SetUnitLabel(this, OverloadPresenter::kIdOrdinaryUnit, unit);
    SetUnitLabel(this, OverloadPresenter::kIdSeismicUnit, unit);
    OpenFields();
    return true;
}

// The presenter decides whether the width button may be pressed. OnWidthRule calls this again
// after each choice, so the rule for enabling stays in one place.
void COverloadDlg::AfterOpen() { FindWindow(OverloadPresenter::kIdWidthButton)->Enable(m_presenter.WidthButtonEnabled()); }

void COverloadDlg::OnWidthRule(wxCommandEvent& event) {
    // The rule must reach the presenter before AfterOpen asks it for the button state, otherwise
    // the button would follow the previous choice. The full width is stored as 0.
    m_presenter.SelectWidthRule(event.GetId() == OverloadPresenter::kIdEnteredWidth ? OverloadPresenter::kWidthEntered : 0);
    AfterOpen();
}

void COverloadDlg::OnWidth(wxCommandEvent&) {
    // A second modal dialog on top of this one, with a presenter of its own. The width values go
    // in before ShowModal, because the fields are filled while it opens, and are taken over only
    // on OK, so Cancel keeps the earlier width.
    COverloadWidthDlg width(this);
    m_presenter.CopyInWidth(width.Presenter());
    if (width.ShowModal() == wxID_OK) m_presenter.TakeWidth(width.Presenter());
}

// ---- 踏掛版による作用力 (263, 265) ----

CCushionSlabForceDlg::CCushionSlabForceDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(CushionSlabForcePresenter::kCaption), m_presenter.Fields()) {
    LoadsParapetRows rows(this);
    rows.Add("踏掛版の長さ", "Ｌo", CushionSlabForcePresenter::kIdLo, "m");
    wxTextCtrl* span = rows.Add("支間長(0.7･Loとする)", "Ｌ", CushionSlabForcePresenter::kIdSpan, "m");
    // The span is derived from the slab length, as its label says, so it can be read and copied
    // but not typed.
    span->SetEditable(false);
    rows.Add("踏掛版の上面舗装の自重", "ｗ1", CushionSlabForcePresenter::kIdW1, "", CushionSlabForcePresenter::kIdW1Unit, true);
    rows.Add("踏掛版の自重", "ｗ2", CushionSlabForcePresenter::kIdW2, "", CushionSlabForcePresenter::kIdW2Unit, true);
    // The seismic coefficient has no unit; the empty text still fills the fourth cell of the row.
    rows.Add("踏掛版の水平震度", "ｋh", CushionSlabForcePresenter::kIdKh, "");
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(rows.Sizer(), 0, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
    // Set once the span's edit exists, since the callback writes into it. It captures this, which
    // holds because the presenter is a part of the same dialog object.
    m_presenter.SetOnSpanChanged([this] { ShowSpan(); });
}

bool CCushionSlabForceDlg::TransferDataToWindow() {
    const std::string unit = PressureUnitMarkup(m_presenter.Result().unitSystem);
    SetUnitLabel(this, CushionSlabForcePresenter::kIdW1Unit, unit);
    SetUnitLabel(this, CushionSlabForcePresenter::kIdW2Unit, unit);
    OpenFields();
    // Shown explicitly on opening, so that the span appears before the user has edited anything
    // and the change callback has had a reason to run.
    ShowSpan();
    return true;
}

bool CCushionSlabForceDlg::CheckOnOk() {
    // Brings the span up to date with the values being accepted before the runner reads Result().
    // It never refuses OK, as it returns true in every case.
    m_presenter.UpdateSpan();
    return true;
}

void CCushionSlabForceDlg::ShowSpan() {
    // ChangeValue, unlike SetValue, sends no text event, so showing the derived span is not taken
    // for an edit by the user.
    if (auto* span = static_cast<wxTextCtrl*>(FindWindow(CushionSlabForcePresenter::kIdSpan)))
        span->ChangeValue(U(m_presenter.SpanText()));
}

CCushionForceInputDlg::CCushionForceInputDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(CushionForceInputPresenter::kCaption), m_presenter.Fields()) {
    LoadsParapetRows rows(this);
    // The force units are plain text, so these rows leave markup off and their captions start
    // empty until the values bring the unit system.
    rows.Add("受台に作用する全鉛直反力", "Ｒv", CushionForceInputPresenter::kIdRv, "", CushionForceInputPresenter::kIdRvUnit);
    rows.Add("踏掛版の地震時慣性力", "Ｒh", CushionForceInputPresenter::kIdRh, "", CushionForceInputPresenter::kIdRhUnit);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(rows.Sizer(), 0, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
}

bool CCushionForceInputDlg::TransferDataToWindow() {
    const std::string unit = ForceUnitText(m_presenter.Result().unitSystem);
    SetUnitLabel(this, CushionForceInputPresenter::kIdRvUnit, unit);
    SetUnitLabel(this, CushionForceInputPresenter::kIdRhUnit, unit);
    OpenFields();
    return true;
}

// ---- 受台部の構造寸法 (259) ----

CParapetSeatDlg::CParapetSeatDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(ParapetSeatPresenter::kCaption), m_presenter.Fields()) {
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(LoadsParapetPicture(this, ParapetSeatPresenter::kIdFigure, "bitmaps/tamsolo_parapet_seat.png", 186, 132), 0,
              wxRIGHT, 10);
    LoadsParapetRows rows(this);
    // One table drives all eight rows, so a new dimension needs one entry here. If the presenter
    // has no field for it, TransferDataToWindow must fill it as well.
    const struct {
        const char* label;
        const char* symbol;
        int id;
    } shown[] = {{"竪壁高", "HW", ParapetSeatPresenter::kIdHW}, {"胸壁高", "HP", ParapetSeatPresenter::kIdHP},
                 {"橋座幅", "BS", ParapetSeatPresenter::kIdBS}, {"胸壁厚", "BP", ParapetSeatPresenter::kIdBP},
                 {"受台位置", "HR1", ParapetSeatPresenter::kIdHR1}, {"受台先端高", "HR2", ParapetSeatPresenter::kIdHR2},
                 {"受台ﾃｰﾊﾟｰ高", "HR3", ParapetSeatPresenter::kIdHR3}, {"受台張出し幅", "BR", ParapetSeatPresenter::kIdBR}};
    for (const auto& row : shown) {
        wxTextCtrl* edit = rows.Add(row.label, row.symbol, row.id, "m");
        // A dimension without a field in the presenter is given from elsewhere and is only
        // displayed; making it read-only keeps the user from typing a value that nothing would
        // take back.
        if (!m_presenter.Fields().HasField(row.id)) edit->SetEditable(false);
    }
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(rows.Sizer(), 0, wxEXPAND);
    right->Add(new wxStaticText(this, wxID_ANY, U("説明")), 0, wxTOP, 8);
    // The size is given in dialog units and converted to pixels, so the box scales with the
    // dialog's font. It is read-only and breaks lines, as several warnings can stand in it at
    // once.
    right->Add(new wxTextCtrl(this, ParapetSeatPresenter::kIdExplanation, wxString(), wxDefaultPosition,
                              platform::DialogSizeToPixels(*this, 180, 24), wxTE_MULTILINE | wxTE_READONLY),
               0, wxEXPAND);
    body->Add(right, 1, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
    // The presenter reports each check through this callback, and the text is fetched afresh from
    // it each time instead of being kept in the window.
    m_presenter.SetOnChecked([this] { ShowExplanation(); });
}

bool CParapetSeatDlg::TransferDataToWindow() {
    const ParapetSeatValues& values = m_presenter.Result();
    // The enumerators are cast to int so that the four pairs have one type, which the braced list
    // needs to be deduced. These are the wall and seat sizes shown for reference; the bracket's
    // own sizes, HR1 to BR, are left to the fields.
    for (auto [id, value] : {std::pair{int(ParapetSeatPresenter::kIdHW), values.hw},
                             std::pair{int(ParapetSeatPresenter::kIdHP), values.hp},
                             std::pair{int(ParapetSeatPresenter::kIdBS), values.bs},
                             std::pair{int(ParapetSeatPresenter::kIdBP), values.bp}})
        static_cast<wxTextCtrl*>(FindWindow(id))->ChangeValue(U(ParapetSeatPresenter::Shown(value)));
    OpenFields();
    // Fills the explanation for the values as they came in, so that it does not wait for a first
    // edit.
    ShowExplanation();
    return true;
}

void CParapetSeatDlg::ShowExplanation() {
    // The control breaks lines at "\n"; the explanation joins its warnings with "\r\n".
    std::string text = m_presenter.Explanation();
    // One carriage return goes per pass until none is left: "a\r\nb" becomes "a\nb". Leaving them
    // in could show up as extra characters or blank lines.
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r')) text.erase(at, 1);
    static_cast<wxTextCtrl*>(FindWindow(ParapetSeatPresenter::kIdExplanation))->ChangeValue(U(text));
}

// ---- Ｔ荷重による作用力 (267) ----

CParapetTLoadDlg::CParapetTLoadDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(ParapetTLoadPresenter::kCaption), m_presenter.Fields()) {
    LoadsParapetRows rows(this);
    rows.Add("Ｔ荷重の片側荷重", "Ｔ", ParapetTLoadPresenter::kIdT, "", ParapetTLoadPresenter::kIdTUnit);
    // The numbers are the ids of the unit, the label and the symbol, in that order of parameters.
    // They have to agree with the presenter's kAbwLabels, through which AfterOpen greys the whole
    // row; an id missing there would leave its text looking active.
    rows.Add("載荷面の橋軸方向の辺長", "ａ", ParapetTLoadPresenter::kIdA, "m", 1152, false, 1429, 1431);
    rows.Add("載荷面の橋軸直角方向の辺長", "ｂ", ParapetTLoadPresenter::kIdB, "m", 1637, false, 1728, 1730);
    rows.Add("Ｔ荷重１組の占有幅", "Ｗ", ParapetTLoadPresenter::kIdW, "m", 1433, false, 1430, 1432);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(rows.Sizer(), 0, wxEXPAND);
    auto* autoSet = new wxButton(this, ParapetTLoadPresenter::kIdAutoSet, U("自動設定(&A)"));
    autoSet->Bind(wxEVT_BUTTON, &CParapetTLoadDlg::OnAutoSet, this);
    body->Add(autoSet, 0, wxALIGN_RIGHT | wxTOP, 8);
    FinishLoadsParapetDialog(this, body);
}

bool CParapetTLoadDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

void CParapetTLoadDlg::AfterOpen() {
    // Runs before the loop, because FieldEnabled is asked for the state this call settles.
    m_presenter.UpdateAbw();
    // The order matters: entry k owns the labels 3k to 3k + 2 of kAbwLabels. For the second edit,
    // k = 1, those are entries 3, 4 and 5.
    const int edits[] = {ParapetTLoadPresenter::kIdA, ParapetTLoadPresenter::kIdB, ParapetTLoadPresenter::kIdW};
    for (std::size_t k = 0; k < 3; ++k) {
        const bool enabled = m_presenter.FieldEnabled(edits[k]);
        FindWindow(edits[k])->Enable(enabled);
        // Each edit's label, symbol and unit caption, three by three.
        for (std::size_t l = 3 * k; l < 3 * k + 3; ++l)
            if (wxWindow* label = FindWindow(ParapetTLoadPresenter::kAbwLabels[l])) label->Enable(enabled);
    }
}

// The presenter does all of the work, and the window copies no values of its own here.
void CParapetTLoadDlg::OnAutoSet(wxCommandEvent&) { m_presenter.AutoSet(); }

// ---- 落橋防止構造による作用力 (273) ----

CFallingBridgeUnitDlg::CFallingBridgeUnitDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(FallingBridgeUnitPresenter::kCaption), m_presenter.Fields()) {
    auto* body = new wxBoxSizer(wxVERTICAL);
    // The rectangle is loaded first, to give the picture its place in the layout; the shape the
    // values really have is known only when the dialog opens.
    body->Add(LoadsParapetPicture(this, FallingBridgeUnitPresenter::kIdFigure, "bitmaps/tamsolo_falling_bridge_rect.png", 359, 116),
              0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    LoadsParapetRows rows(this);
    // The label and symbol carry ids of their own because their wording depends on the buffer:
    // TransferDataToWindow replaces both with the presenter's texts.
    rows.Add("緩衝材の縦幅", "Ｈ", FallingBridgeUnitPresenter::kIdH, "m", wxID_ANY, false, 1778, 1325);
    rows.Add("緩衝材の横幅", "Ｂ", FallingBridgeUnitPresenter::kIdB, "m", wxID_ANY, false, 1728, 1730);
    rows.Add("最外端間の鋼材間隔", "Ｌ", FallingBridgeUnitPresenter::kIdL, "m");
    rows.Add("落橋防止構造の設計に用いる地震力", "ＨF", FallingBridgeUnitPresenter::kIdHF, "",
             FallingBridgeUnitPresenter::kIdHFUnit, false, 1441, 1446);
    rows.Add("橋座面からの作用位置", "y", FallingBridgeUnitPresenter::kIdY, "m");
    rows.Add("落橋防止構造の設置数", "ｎ", FallingBridgeUnitPresenter::kIdN, "箇所", wxID_ANY, false, 1201, 1200);
    rows.Add("設計押抜きせん断力", "Ｓｐ", FallingBridgeUnitPresenter::kIdSp, "", FallingBridgeUnitPresenter::kIdSpUnit,
             false, 1445, 1453);
    body->Add(rows.Sizer(), 0, wxEXPAND);
    FinishLoadsParapetDialog(this, body);
}

bool CFallingBridgeUnitDlg::TransferDataToWindow() {
    const FallingBridgeValues values = m_presenter.Result();
    const std::string unit = ForceUnitText(values.unitSystem);
    SetUnitLabel(this, FallingBridgeUnitPresenter::kIdHFUnit, unit);
    SetUnitLabel(this, FallingBridgeUnitPresenter::kIdSpUnit, unit);
    // These two ids are the label and symbol of the first row, as passed in the constructor;
    // SetUnitLabel serves here for any caption, not just for units.
    SetUnitLabel(this, 1778, m_presenter.BufferLabel());
    SetUnitLabel(this, 1325, m_presenter.BufferSymbol());
    if (auto* figure = static_cast<wxStaticBitmap*>(FindWindow(FallingBridgeUnitPresenter::kIdFigure))) {
        // Shape 0 shows the circle and every other value the rectangle. If the file can't be
        // loaded, the picture from the constructor stays in place.
        const wxBitmap picture = fields::LoadProgramPicture(values.bufferShape == 0 ? "bitmaps/tamsolo_falling_bridge_circle.png"
                                                                                   : "bitmaps/tamsolo_falling_bridge_rect.png");
        if (picture.IsOk()) figure->SetBitmap(picture);
    }
    OpenFields();
    return true;
}

void CFallingBridgeUnitDlg::AfterOpen() {
    // Settles which fields are open before the loop asks IsOpen for each of them.
    m_presenter.UpdateOpenFields();
    // The label ids repeat those given to rows.Add in the constructor, so a change there must be
    // made here too. The rows for H, L and y are missing on purpose of this table's use: their
    // state is not touched here. Ids such as 1728 also occur in the T-load dialog, without
    // conflict, since each window searches its own children.
    const struct {
        int edit;
        int labels[2];
    } groups[] = {{FallingBridgeUnitPresenter::kIdB, {1728, 1730}},
                  {FallingBridgeUnitPresenter::kIdHF, {1441, 1446}},
                  {FallingBridgeUnitPresenter::kIdN, {1201, 1200}},
                  {FallingBridgeUnitPresenter::kIdSp, {1445, 1453}}};
    for (const auto& group : groups) {
        const bool open = m_presenter.IsOpen(group.edit);
        FindWindow(group.edit)->Enable(open);
        for (int id : group.labels)
            if (wxWindow* label = FindWindow(id)) label->Enable(open);
    }
}

// ---- registrations ----

namespace {

// Runs Dialog on the block the opener hands in: its values in, and back on OK.
template <class Dialog, class Block>
forms::DialogRunner LoadsParapetRunner() {
    // The unnamed int is not used. A block of another type makes As return null, which ends as
    // Cancel before a window is built. The dialog is a local, so its result has to be copied out
    // before the function returns.
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        Block* values = block.As<Block>();
        if (values == nullptr) return forms::kIdCancel;
        Dialog dialog(parent);
        // Must precede ShowModal: the fields, units and pictures are set from the presenter while
        // the window opens.
        dialog.Presenter().CopyIn(*values);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        *values = dialog.Presenter().Result();
        return forms::kIdOk;
    };
}

// Separate from the template because the block holds more than the result: CopyIn reads the whole
// OverloadBlock, but only its overload record is written back.
forms::DialogRunner OverloadRunner() {
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        OverloadBlock* values = block.As<OverloadBlock>();
        if (values == nullptr) return forms::kIdCancel;
        COverloadDlg dialog(parent);
        dialog.Presenter().CopyIn(*values);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        values->overload.CopyFrom(dialog.Presenter().Result());
        return forms::kIdOk;
    };
}

forms::DialogRunner TLoadRunner() {
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        TLoadBlock* values = block.As<TLoadBlock>();
        if (values == nullptr) return forms::kIdCancel;
        CParapetTLoadDlg dialog(parent);
        dialog.Presenter().CopyIn(*values);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        // As with the overload, just the T-load record goes back; the other contents of the block
        // serve as input and stay unchanged.
        values->tLoad.Copy(dialog.Presenter().Result());
        return forms::kIdOk;
    };
}

ZW_REGISTER_DIALOG(kOverloadDialog.className, OverloadRunner());
// The extra parentheses keep the comma between the template arguments from being read by the
// preprocessor as a separator of macro arguments.
ZW_REGISTER_DIALOG(kCushionSlabForceDialog.className, (LoadsParapetRunner<CCushionSlabForceDlg, CushionSlabValues>()));
ZW_REGISTER_DIALOG(kCushionForceInputDialog.className, (LoadsParapetRunner<CCushionForceInputDlg, CushionForceValues>()));
ZW_REGISTER_DIALOG(kParapetSeatDialog.className, (LoadsParapetRunner<CParapetSeatDlg, ParapetSeatValues>()));
ZW_REGISTER_DIALOG(kParapetTLoadDialog.className, TLoadRunner());
ZW_REGISTER_DIALOG(kFallingBridgeUnitDialog.className, (LoadsParapetRunner<CFallingBridgeUnitDlg, FallingBridgeValues>()));

}  // namespace

}  // namespace abutment::ui

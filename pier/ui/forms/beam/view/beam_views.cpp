/*
 * Builds the controls of the cap-beam forms and registers each view under its form's number. A
 * view holds its form in its first base, so the form exists before FormView receives it and before
 * any button handler can call it. The views for options, allowable stress and checks lay out their
 * controls in the constructor, while the paged views add their grid pages at the first display.
 * Clicks go to the form, which writes its output, and the view then applies that output to the
 * controls by id or by page number.
 */
#include "pier/ui/forms/beam/view/beam_views.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/ui/markup_static.h"
#include "pier/model/beam/beam_names.h"
#include "pier/ui/forms/beam/beam_pages.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

constexpr int kBeamWordWidth = 130;

// Both numbers are control ids: value is the id of the word field, not the word shown. labelId is
// given only for a label that has to be found again by id; the others keep wxID_ANY.
struct BeamWordRow {
    const char* label;
    int value;
    int labelId = wxID_ANY;
};

// A group box of word rows.
wxStaticBoxSizer* BeamWordGroup(wxWindow& parent, int id, const char* title, std::initializer_list<BeamWordRow> rows) {
    wxStaticBoxSizer* box = MakeGroupBox(&parent, id, title);
    // The rows are made as children of the static box itself, not of the surrounding window, which
    // is how wxWidgets wants the contents of a group box to be parented.
    FieldRows fields(box->GetStaticBox(), kBeamWordWidth);
    for (const BeamWordRow& row : rows) fields.AddWord(row.label, row.value, kBeamWordWidth, row.labelId);
    box->Add(fields.Sizer(), 0, wxALL, 4);
    return box;
}

// A line of text under a page's grid.
void AddPageNote(wxPanel& page, const char* note) {
    // The page must already have its sizer with the grid in it, so this runs after AddPage; added
    // last, the note comes out at the bottom.
    page.GetSizer()->Add(MakeLabel(&page, note), 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
}

}  // namespace

// ---- オプション ----

CFDataBeamOptionView::CFDataBeamOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    using F = CFDataBeamOption;
    // The groups take this inner window as parent, not the view, so that they scroll with it.
    wxWindow& content = *MakeScrolledContent(*this);
    // Two columns filled in the order of the Add calls: the general and corbel groups share the
    // first row, the shear and level-2 groups the second. Moving a call moves its group.
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
    grid->Add(BeamWordGroup(content, wxID_ANY, "一般",
                        {{"架け違い部の応力度照査断面", F::kJointSection},
                         {"鉛直方向の鉄筋の取扱", F::kVerticalRebar},
                         {"鉄筋応力度の照査位置", F::kRebarCheckPosition},
                         {"部材の状態", F::kEnvironment}}),
              0, wxEXPAND);
    grid->Add(BeamWordGroup(content, wxID_ANY, "ｺｰﾍﾞﾙ",
                        {{"ｺｰﾍﾞﾙの判定方法", F::kCorbelRule}, {"ｺｰﾍﾞﾙの計算範囲", F::kCorbelScope}}),
              0, wxEXPAND);
    grid->Add(BeamWordGroup(content, wxID_ANY, "せん断照査",
                        {{"引張主鉄筋比の計算方法", F::kRebarRatioRule},
                         {"ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増", F::kDeepBeam, F::kDeepBeamLabel},
                         {"1/2H以内のせん断照査", F::kHalfHShear, F::kHalfHShearLabel},
                         {"1/2H以内の許容せん断応力度", F::kHalfHDouble},
                         {"許容せん断応力度の割増制限", F::kLimitIncrease}}),
              0, wxEXPAND);
    grid->Add(BeamWordGroup(content, F::kLevel2Group, "ﾚﾍﾞﾙ2地震時に対する照査",
                        {{"ﾚﾍﾞﾙ2地震時に対する照査", F::kLevel2, F::kLevel2Label},
                         {"計算範囲", F::kScope, F::kScopeLabel}}),
              0, wxEXPAND);
    LayOutUnderButton(content, grid, F::kSettingsButton);
    BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
    // Each display writes every word, and the stars and enable state of each option of the edition.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataBeamOption::kFormId, CFDataBeamOptionView);

// ---- 死荷重時の鉄筋の許容応力度 ----

CFDataBeamDeadSigSaView::CFDataBeamDeadSigSaView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    using F = CFDataBeamDeadSigSa;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(this, "死荷重時の鉄筋の許容応力度σsa"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(MakeField(this, F::kValue, 50), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(MakeUnitCaption(*this, F::kUnitCaption), 0, wxALIGN_CENTER_VERTICAL);
    LayOutUnderButton(*this, row, F::kSettingsButton);
    BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataBeamDeadSigSa::kFormId, CFDataBeamDeadSigSaView);

// ---- 梁設計用荷重ケース ----

CFDataBeamCalcCaseView::CFDataBeamCalcCaseView(wxWindow* parent, FormContext& context)
    : CBeamPagedFormView(parent, context, 260, 130) {}

void CFDataBeamCalcCaseView::OnFirstDisplay() {
    // The pages must be added in the order of the form's Page index, because OnDisplayApplied asks
    // the form for Page(i) by number. Here the load direction kind is that index.
    m_pages.Begin(*this);
    for (int kind = 0; kind < 2; ++kind) {
        wxPanel* page = m_pages.AddPage(GetBeamLoadDirectionName(kind), kBeamPageGrid, 250, 100);
        auto* count = new wxBoxSizer(wxHORIZONTAL);
        count->Add(MakeLabel(page, "荷重ケース数", 1461), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        // Both pages use the same field id. This works because each page is filled from its own
        // FormDisplay, so an id has to be unique only within a page.
        count->Add(MakeField(page, kBeamCaseCount, 30), 0, wxALIGN_CENTER_VERTICAL);
        // AddPage has already put the grid into the page's sizer, so the count row is inserted at
        // position 0 to stand above it.
        page->GetSizer()->Insert(0, count, 0, wxALL, 4);
    }
    m_pages.PlaceIn(*this, CFDataBeamCalcCase::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataBeamCalcCase::kFormId, CFDataBeamCalcCaseView);

// ---- 支承位置 ----

CFDataBeamMakeShoePositionView::CFDataBeamMakeShoePositionView(wxWindow* parent, FormContext& context)
    : CBeamPagedFormView(parent, context, 200, 140) {}

void CFDataBeamMakeShoePositionView::OnFirstDisplay() {
    m_pages.Begin(*this);
    for (int line = 0; line < 2; ++line) {
        // Page index and bearing line are the same number here, unlike on the level-2 form, where
        // a page precedes those of the lines.
        wxPanel* page = m_pages.AddPage(GetSuperloadBearingName(line), kBeamPageGrid, 150, 90);
        auto* count = new wxBoxSizer(wxHORIZONTAL);
        count->Add(MakeLabel(page, "支承数(&N)", kBearingCountLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        count->Add(MakeField(page, kBearingCount, 30), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        count->Add(new wxButton(page, kBearingChange, U("変更(&C)")), 0, wxALIGN_CENTER_VERTICAL);
        page->GetSizer()->Insert(0, count, 0, wxALL, 4);
        AddPageNote(*page, "※水平反力Ｈは実際は橋軸方向の作用力。");
    }
    m_pages.PlaceIn(*this, CFDataBeamMakeShoePosition::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataBeamMakeShoePosition::kFormId, CFDataBeamMakeShoePositionView);

// ---- 上部工反力 ----

CFDataBeamMakeSuperloadView::CFDataBeamMakeSuperloadView(wxWindow* parent, FormContext& context)
    : CBeamPagedFormView(parent, context, 200, 130) {}

void CFDataBeamMakeSuperloadView::OnFirstDisplay() {
    m_pages.Begin(*this);
    for (int kind = 0; kind < 2; ++kind) {
        wxPanel* page = m_pages.AddPage(GetBeamLoadDirectionName(kind), kBeamPageGrid, 180, 100);
        auto* button = new wxButton(page, kShowCaseButton, U("表示"));
        page->GetSizer()->Add(button, 0, wxALL, 4);
        // The last grid in the list is the one AddPage has just made, so it has to be fetched
        // before the next pass adds another.
        platform::FlexGrid* grid = m_pages.grids.back();
        // kind and grid are captured by value because the handler runs long after the loop has
        // ended. The cursor row counts the heading row, so row 1 gives case 0 and row 3 gives case
        // 2; a cursor on the heading itself would give -1.
        const auto show = [this, kind, grid] {
            m_form.OnShowCase(kind, grid->GetGridCursorRow() - 1);
            ApplyDisplay();
        };
        // The button is bound directly and not through BindButton, so the closure applies the
        // form's output itself. The double-click below shares it, which keeps both ways of opening
        // a case alike.
        button->Bind(wxEVT_BUTTON, [show](wxCommandEvent&) { show(); });
        grid->OnDoubleClick([show](int, int) { show(); });
    }
    m_pages.PlaceIn(*this, CFDataBeamMakeSuperload::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataBeamMakeSuperload::kFormId, CFDataBeamMakeSuperloadView);

// ---- レベル２地震時データ ----

CFDataBeamYieldDataView::CFDataBeamYieldDataView(wxWindow* parent, FormContext& context)
    : CBeamPagedFormView(parent, context, 230, 140, CFDataBeamYieldData::kSettingsCaption) {}

void CFDataBeamYieldDataView::OnFirstDisplay() {
    m_pages.Begin(*this);
    AddPageNote(*m_pages.AddPage("水平震度", kBeamPageGrid, 200, 60), "※水平震度は梁自重に考慮します。");
    for (int line = 0; line < 2; ++line)
        AddPageNote(*m_pages.AddPage(CFDataBeamYieldData::ReactionCaption(line), kBeamPageGrid, 200, 90),
                "※慣性力は終点→起点方向に作用するものとして計算します。");
    m_pages.PlaceIn(*this, CFDataBeamYieldData::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataBeamYieldData::kFormId, CFDataBeamYieldDataView);

// ---- 曲げモーメント/せん断力に対する照査 ----

template <class CheckForm>
CBeamCheckView<CheckForm>::CBeamCheckView(wxWindow* parent, FormContext& context)
    : platform::FormFirst<CheckForm>(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = MakeSummaryGrid(this, CFDataBeamCheckForm::kGrid, 140, 50);
    sizer->Add(m_grid, 0);
    // The grid is handed to FormView as the target of the form's grid output; m_grid keeps a
    // pointer for Grid().
    SetSummaryGrid(m_grid);
    LayOutUnderButton(*this, sizer, CFDataBeamCheckForm::kCalcButton, nullptr, "計算実行");
    BindButton(CFDataBeamCheckForm::kCalcButton, [this] { m_form.OnCalc(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

// The constructor template is defined in this source file only, so other sources can link against
// it only through these explicit instantiations. A further check form needs its own line here.
template class CBeamCheckView<CFDataBeamMomentCalc>;
template class CBeamCheckView<CFDataBeamShearCalc>;

ZW_REGISTER_FORM(CFDataBeamMomentCalc::kFormId, CFDataBeamMomentCalcView);
ZW_REGISTER_FORM(CFDataBeamShearCalc::kFormId, CFDataBeamShearCalcView);

}  // namespace pier::ui

/*
 * Builds the views of the level 2 column forms, whose values and actions stay in the logic object
 * m_form. Each constructor lays out labelled fields or a grid under the ids of its logic class and
 * binds the one button to OnSettings or, for the calculation, OnCalc. The inertia force view is
 * the exception: its constructor only reserves a place, OnFirstDisplay puts two nested levels of
 * tabs there, and parts of them are made later on demand. Since the tabs repeat the same control
 * ids, OnDisplayApplied sends each page's display to its own panel.
 */
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/model/text/name_tables.h"
#include "pier/ui/forms/column/view/column_views.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

constexpr int kLevel2WordWidth = 110, kLevel2NumberWidth = 40;

// A safety-factor group of a direction: the type I and type II factors.
wxSizer* SafetyFactorGroup(wxWindow& parent, int direction, const char* title) {
    using F = CFDataColumnLV2Option;
    const auto d = static_cast<std::size_t>(direction);
    wxStaticBoxSizer* group = MakeGroupBox(&parent, F::kSafetyGroup[d], title);
    // The rows are children of the static box and not of the parent, as wxWidgets expects for
    // controls inside a wxStaticBoxSizer.
    FieldRows rows(group->GetStaticBox(), kLevel2NumberWidth);
    rows.Add("ﾀｲﾌﾟⅠ", F::kTypeI[d], "", F::kTypeILabel[d]);
    rows.Add("ﾀｲﾌﾟⅡ", F::kTypeII[d], "", F::kTypeIILabel[d]);
    group->Add(rows.Sizer(), 0, wxALL, 4);
    return group;
}

}  // namespace

// ---- オプション ----

CFDataColumnLV2OptionView::CFDataColumnLV2OptionView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    using F = CFDataColumnLV2Option;
    // The fields become children of this scrolled window, not of the view, so that they move with
    // it when the form is taller than its space.
    wxWindow& content = *MakeScrolledContent(*this);
    FieldRows left(&content, kLevel2NumberWidth);
    left.Add("橋脚の高さ方向分割数", F::kDivisions);
    left.AddWord("重要度の区分", F::kImportance, kLevel2WordWidth, F::kImportanceLabel);
    left.AddWord("残留変位の照査", F::kResidual, kLevel2WordWidth, F::kResidualLabel);
    left.AddWord("等価水平震度の取扱(橋軸)", F::kKhcAxis, kLevel2WordWidth);
    left.AddWord("等価水平震度の取扱(橋軸直角)", F::kKhcPerp, kLevel2WordWidth);
    left.AddWord("許容塑性率の制限", F::kLimit, kLevel2WordWidth, F::kLimitLabel);
    left.Add("μaの上限", F::kMu, "", F::kMuLabel);
    left.AddWord("降伏断面二次ﾓｰﾒﾝﾄの取扱", F::kYieldCorrection, kLevel2WordWidth);
    left.AddWord("khcF/khcGの取扱", F::kKhcFG, kLevel2WordWidth);
    left.AddWord("橋軸方向の剛性の取扱", F::kStiffnessAxis, kLevel2WordWidth);
    left.AddWord("橋軸直角方向の剛性の取扱", F::kStiffnessPerp, kLevel2WordWidth);

    auto* right = new wxBoxSizer(wxVERTICAL);
    // The right column needs two sets of rows, safety and rest, because the group boxes of the two
    // directions stand between them.
    FieldRows safety(&content, kLevel2NumberWidth);
    safety.AddWord("安全係数の取扱", F::kSafetyMode, kLevel2WordWidth);
    right->Add(safety.Sizer(), 0, wxBOTTOM, 4);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    // The number selects the control ids as well as the place: 0 takes the first entry of
    // kSafetyGroup, kTypeI and kTypeII, 1 the second. It must agree with the title beside it.
    groups->Add(SafetyFactorGroup(content, 0, "橋軸方向"), 0, wxRIGHT, 6);
    groups->Add(SafetyFactorGroup(content, 1, "橋軸直角方向"), 0);
    right->Add(groups, 0, wxBOTTOM, 6);
    FieldRows rest(&content, kLevel2NumberWidth);
    rest.AddWord("免震設計", F::kIsolation, kLevel2WordWidth);
    rest.Add("橋軸方向の減衰定数", F::kDamping[0], "", F::kDampingLabel[0]);
    rest.Add("橋軸直角方向の減衰定数", F::kDamping[1], "", F::kDampingLabel[1]);
    rest.AddWord("偏心ﾓｰﾒﾝﾄの取扱", F::kEccentric, kLevel2WordWidth);
    rest.AddWord("土圧の取扱", F::kEarthPressure, kLevel2WordWidth);
    rest.AddWord("等価重量の計算", F::kEquivalentWeight, kLevel2WordWidth, F::kEquivalentWeightLabel);
    rest.AddWord("水位の取扱", F::kWaterLevel, kLevel2WordWidth);
    rest.AddWord("任意死荷重の取扱", F::kArbitraryDeadLoad, kLevel2WordWidth);
    right->Add(rest.Sizer(), 0);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left.Sizer(), 0, wxRIGHT, 12);
    columns->Add(right, 0);
    LayOutUnderButton(content, columns, F::kSettingsButton);
    BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
    // Some sixty controls, every value read from the model at each display.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataColumnLV2Option::kFormId, CFDataColumnLV2OptionView);

// ---- 上部構造の慣性力データ ----

CFDataColumnLV2EqInfoView::CFDataColumnLV2EqInfoView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    // Only an empty area with this id is reserved here. OnFirstDisplay passes the same id to
    // PlaceIn, which puts the sheet there.
    LayOutSheetUnderButton(*this, CFDataColumnLV2EqInfo::kSheetPlaceholder, 290, 170,
                           CFDataColumnLV2EqInfo::kSettingsButton);
    BindButton(CFDataColumnLV2EqInfo::kSettingsButton, [this] { m_form.OnSettings(); });
    // A sheet of two pages, each with a sheet of its own: the form takes its copies of the model at
    // every initial update, and the pages show them.
    KeepBetweenClicks();
}

// Null until OnFirstDisplay has made the sheet, so callers must check the result.
wxNotebook* CFDataColumnLV2EqInfoView::Sheet() const {
    return m_sheet != nullptr ? m_sheet->GetBookCtrl() : nullptr;
}

// Completes a direction's tabs before returning them, for callers that cannot wait for a tab to be
// shown. Any direction other than 0 counts as 1. Before the first display there is no page to
// build on, and the result is null.
wxNotebook* CFDataColumnLV2EqInfoView::TypeSheet(int direction) {
    const auto d = static_cast<std::size_t>(direction != 0 ? 1 : 0);
    if (m_sheet != nullptr && (m_typeSheets[d] == nullptr || !m_typeFilled[d][1])) {
        // MakeTypeSheet fills only the first type, so the second is tested separately on the next
        // line. For an untouched direction 1 both steps run, and one ApplyDisplay then serves all
        // the new fields.
        if (m_typeSheets[d] == nullptr) MakeTypeSheet(d);
        if (!m_typeFilled[d][1]) FillTypePage(d, 1);
        // The fields made just now did not exist at the last display, so it is applied again to
        // give them their values.
        ApplyDisplay();
    }
    return m_typeSheets[d] != nullptr ? m_typeSheets[d]->GetBookCtrl() : nullptr;
}

// Builds the sheet from the inside out: both direction pages, then the type tabs of the first, and
// only then the placing, which takes its size from what is already there.
void CFDataColumnLV2EqInfoView::OnFirstDisplay() {
    using F = CFDataColumnLV2EqInfo;
    m_sheet = new DisplaySheet(this);
    for (std::size_t d = 0; d < 2; ++d) {
        wxPanel* page = m_sheet->NewPage(GetDirectionName(static_cast<int>(d), 1));
        m_pages[d] = page;
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        wxStaticBoxSizer* group = MakeGroupBox(page, wxID_ANY, "RD/任意死荷重を計算する荷重ｹｰｽ");
        FieldRows caseRows(group->GetStaticBox(), 30);
        caseRows.Add("ｹｰｽ番号", F::kCaseNumber);
        caseRows.AddWord("荷重ｹｰｽ名", F::kCaseName, 150);
        group->Add(caseRows.Sizer(), 0, wxALL, 4);
        sizer->Add(group, 0, wxALL | wxEXPAND, 4);
        // Both pages use the same placeholder id. They stay apart because MakeTypeSheet gives
        // PlaceIn the page to work in. Proportion 1 with wxEXPAND leaves the type tabs all the
        // height the case group does not use.
        sizer->Add(MakePlaceholder(page, F::kTypeSheet, 270, 90), 1, wxALL | wxEXPAND, 4);
        page->SetSizer(sizer);
        page->Layout();
    }
    // The first direction's types are made with the sheet, so that it takes the size they need (the
    // second direction's are alike); the second's when its tab first comes to the front.
    MakeTypeSheet(0);
    m_sheet->PlaceIn(*this, F::kSheetPlaceholder);
    // The first function tells whether the page is already made, which happens when TypeSheet(1)
    // was called before the tab was shown. Making it twice would replace the pointers in
    // m_typeSheets and m_typePages while the earlier controls were still on the page.
    m_sheet->MakeWhenFirstShown(
        1, [this] { return m_typeSheets[1] != nullptr; },
        [this] {
            MakeTypeSheet(1);
            ApplyDisplay();
        });
}

// Needs m_pages[d], and must run once per direction; its callers test m_typeSheets[d] or run
// before it can be set.
void CFDataColumnLV2EqInfoView::MakeTypeSheet(std::size_t d) {
    using F = CFDataColumnLV2EqInfo;
    wxPanel* page = m_pages[d];
    auto* types = new DisplaySheet(page);
    // Stored before FillTypePage is called below, because that method reads m_typeSheets[d] to
    // decide whether to lay out the tab.
    m_typeSheets[d] = types;
    for (std::size_t t = 0; t < 2; ++t) m_typePages[d][t] = types->NewPage(GetSeismicTypeName(static_cast<int>(t), 0));
    // The first type's values are made with the tabs, so that they take the size the values need
    // (the second type's are alike); the second's when its tab first comes to the front.
    FillTypePage(d, 0);
    types->PlaceIn(*page, F::kTypeSheet);
    // The direction is captured by value, since these functions are called after this method has
    // returned.
    types->MakeWhenFirstShown(
        1, [this, d] { return m_typeFilled[d][1]; },
        [this, d] {
            FillTypePage(d, 1);
            ApplyDisplay();
        });
}

// Puts the five value rows on one type tab. It does not test whether the tab is filled already:
// callers look at m_typeFilled first, or have only just made the tab. All tabs use the same field
// ids.
void CFDataColumnLV2EqInfoView::FillTypePage(std::size_t d, std::size_t t) {
    using F = CFDataColumnLV2EqInfo;
    wxPanel* tab = m_typePages[d][t];
    wxWindow& values = *MakeScrolledContent(*tab);
    FieldRows rows(&values, 50);
    rows.Add("橋脚が支持している上部構造部分の重量 WU", F::kWU, "", F::kWULabel, F::kForceUnit);
    rows.Add("梁天端に作用している偏心ﾓｰﾒﾝﾄ Me", F::kMe, "", F::kMeLabel, F::kMomentUnit);
    rows.Add("梁天端から上部構造部分の慣性力作用位置までの高さ ｈU", F::kHU, "m", F::kHULabel, F::kHeightUnit);
    rows.Add("ＷU,ＷPに乗じる設計水平震度 ｋhcF", F::kKhcF, "", F::kKhcFLabel);
    rows.Add("ＷF/土圧に乗じる設計水平震度 ｋhcG", F::kKhcG, "", F::kKhcGLabel);
    auto* valueSizer = new wxBoxSizer(wxVERTICAL);
    valueSizer->Add(rows.Sizer(), 0, wxALL, 6);
    values.SetSizer(valueSizer);
    // Set only once the controls exist, since OnDisplayApplied takes it as leave to write to this
    // tab. It also keeps the tab from being filled again when it is shown.
    m_typeFilled[d][t] = true;
    // A page filled after its tabs were placed lays out at the size they gave it.
    if (m_typeSheets[d]->IsShown()) tab->Layout();
}

// Passes the display on in two levels: the load case fields go to the direction's page, the five
// values to each type tab that has been filled.
void CFDataColumnLV2EqInfoView::OnDisplayApplied() {
    if (m_sheet == nullptr) return;
    for (int d = 0; d < 2; ++d) {
        const auto a = static_cast<std::size_t>(d);
        ApplyDisplayTo(m_form.Page(d), *m_pages[a]);
        // Pages not made yet are passed over, as their panel pointers are still null. Right after
        // the first display only type 0 of direction 0 is filled, so three displays are applied:
        // two direction pages and one type tab.
        if (m_typeSheets[a] == nullptr) continue;
        for (int t = 0; t < 2; ++t)
            if (m_typeFilled[a][static_cast<std::size_t>(t)])
                ApplyDisplayTo(m_form.TypePage(d, t), *m_typePages[a][static_cast<std::size_t>(t)]);
    }
}

ZW_REGISTER_FORM(CFDataColumnLV2EqInfo::kFormId, CFDataColumnLV2EqInfoView);

// ---- 橋の重要度/地域/地盤種別 ----

namespace {
// Zone with cZ, the importance class with cI (the older form only), the ground type.
void LayOutSeismicClasses(wxWindow& view, bool withImportance) {
    using F = CFDataColumnLV2AreaForm;
    FieldRows rows(&view, kLevel2NumberWidth);
    rows.AddWord("地域区分", F::kZone, 30);
    rows.Add("cZ", F::kCz);
    // The older form shows five rows, the newer one three. Both use the ids of
    // CFDataColumnLV2AreaForm, so one layout serves the two.
    if (withImportance) {
        rows.AddWord("重要度の区分", F::kImportance, 30);
        rows.Add("cI", F::kCi);
    }
    rows.AddWord("地盤種別", F::kGround, 30);
    LayOutUnderButton(view, rows.Sizer(), F::kSettingsButton);
}
}  // namespace

CFDataColumnLV2AreaGraundOldView::CFDataColumnLV2AreaGraundOldView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    LayOutSeismicClasses(*this, true);
    BindButton(CFDataColumnLV2AreaForm::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnLV2AreaGraundOld::kFormId, CFDataColumnLV2AreaGraundOldView);

CFDataColumnLV2AreaGraundView::CFDataColumnLV2AreaGraundView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    LayOutSeismicClasses(*this, false);
    BindButton(CFDataColumnLV2AreaForm::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnLV2AreaGraund::kFormId, CFDataColumnLV2AreaGraundView);

// ---- 橋の固有周期, 等価水平震度, 計算実行 ----

CFDataColumnLV2TEView::CFDataColumnLV2TEView(wxWindow* parent, FormContext& context) : CColumnFormView(parent, context) {
    // LayOutGrid also keeps the grid in m_grid and hands it to SetSummaryGrid, so the constructor
    // has nothing more to store. The size is in dialog units.
    LayOutGrid(CFDataColumnLV2TE::kSettingsButton, "設定(&S)", 250, 45);
    BindButton(CFDataColumnLV2TE::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnLV2TE::kFormId, CFDataColumnLV2TEView);

CFDataColumnLV2KHEView::CFDataColumnLV2KHEView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    LayOutGrid(CFDataColumnLV2KHE::kSettingsButton, "設定(&S)", 250, 55);
    BindButton(CFDataColumnLV2KHE::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnLV2KHE::kFormId, CFDataColumnLV2KHEView);

CFDataColumnLV2CalcView::CFDataColumnLV2CalcView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    // The same layout as the two grid forms above, but the button starts the calculation through
    // OnCalc instead of opening settings.
    LayOutGrid(CFDataColumnLV2Calc::kCalcButton, "計算実行", 250, 55);
    BindButton(CFDataColumnLV2Calc::kCalcButton, [this] { m_form.OnCalc(); });
}

ZW_REGISTER_FORM(CFDataColumnLV2Calc::kFormId, CFDataColumnLV2CalcView);

}  // namespace pier::ui

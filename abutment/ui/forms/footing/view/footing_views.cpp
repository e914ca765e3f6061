/*
 * Lays out the footing settings forms as wxWidgets views and registers form ids with their view
 * classes. The constructors create captioned rows whose control ids are the ones the form classes
 * write to in Display, so an id changed on one side must be changed on the other. The
 * pile-reaction view goes further: its constructor leaves a placeholder, OnFirstDisplay builds a
 * sheet over it, and OnDisplayApplied fills that sheet from the form's pages.
 */
#include "abutment/ui/forms/footing/view/footing_views.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "abutment/ui/dialogs/piles/pile_react_pages.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/forms/view/form_controls.h"

namespace abutment::ui {

namespace {

// Field width of the rows on the two option forms, which show words; the other forms give their
// widths in place.
constexpr int kWordWidth = 120;

// The dimension rows of a one-step footing, and of a two-step one with its third step.
wxSizer* DimensionRows(wxWindow* parent, bool twoSteps) {
    // The five upper and four lower ids are the nine rows that CFootingDimensionForm::Display
    // writes for both forms. A row dropped here would leave that method writing to an id without a
    // control.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(MakeRowGroup(parent, "上面", {
                                                  {"1段目上面高 HA1", 1439, "m"},
                                                  {"2段目上面高 HA2", 1444, "m"},
                                                  {"1段目上面天端幅 BA1", 1446, "m"},
                                                  {"1段目上面斜面幅 SA1", 1418, "m"},
                                                  {"2段目上面天端幅 BA2", 1419, "m"},
                                              }),
                 0, wxRIGHT, 8);
    columns->Add(MakeRowGroup(parent, "下面", {
                                                  {"1段目下面高 HB1", 1450, "m"},
                                                  {"1段目下面斜面幅 SB1", 1452, "m"},
                                                  {"1段目下面天端幅 BB1", 1429, "m"},
                                                  {"段差直角方向底版幅 LF", 1436, "m"},
                                              }));
    // The one-step form ends here with its nine fields.
    if (!twoSteps) return columns;
    // A sizer added to another belongs to it, so returning the outermost one hands over the whole
    // layout and nothing is deleted here.
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(columns);
    // These six ids are the rows marked twoStepsOnly in Display. They exist only when this
    // function is called with true and are written only when the form's m_twoSteps is true, so the
    // two flags have to agree.
    rows->Add(MakeRowGroup(parent, "２段段差", {
                                                   {"3段目上面高 HA3", 1445, "m"},
                                                   {"2段目上面斜面幅 SA2", 1420, "m"},
                                                   {"3段目上面天端幅 BA3", 1421, "m"},
                                                   {"2段目下面高 HB2", 1451, "m"},
                                                   {"2段目下面斜面幅 SB2", 1430, "m"},
                                                   {"2段目下面天端幅 BB2", 1431, "m"},
                                               }),
              0, wxTOP, 6);
    return rows;
}

}  // namespace

// Rows 1503 and 1504 carry a second id, 1792 and 1863, which Display passes to SetApplicable along
// with the field because these two rows can be inapplicable. The other rows always apply and need
// no second id, hence wxID_ANY.
CFDataFootingOptionView::CFDataFootingOptionView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
    Place(MakeRowGroup(this, nullptr,
                       {
                           {"部材の状態", 1553, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"鉄筋の応力度照査位置", 1554, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"部材寸法の設定方法", 1497, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"上側引張時の部材幅の取扱", 1498, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"下側引張時の部材幅の取扱", 1499, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"下側引張時の上載土による作用力", 1502, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"地盤反力による作用力", 1503, "", wxID_ANY, 1792, false, kWordWidth, true},
                           {"受働土圧となる場合の土圧作用力", 1684, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断ｽﾊﾟﾝの計算に用いる作用力", 1688, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断照査方向判定用ﾓｰﾒﾝﾄ位置", 1500, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断ｽﾊﾟﾝによる補正", 1501, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", 1504, "", wxID_ANY, 1863, false, kWordWidth, true},
                           {"せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)", 1696, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断照査時のﾚﾍﾞﾙ2地震時の配筋", 1675, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                       }),
          CFDataFootingOption::kSettingsButton);
    // Every word, value and enable state comes from the model at each display.
    KeepBetweenClicks();
}

// Ids 1504 and 1863 occur in the level-1 view as well, but here Display fills the row from
// kFootLevel2SpanLimit. Row 1686 has the second id 2002 because it applies to pile foundations
// only.
CFDataFootingLV2OptionView::CFDataFootingLV2OptionView(wxWindow* parent, FormContext& context)
    : CRowsFormView(parent, context) {
    Place(MakeRowGroup(this, nullptr,
                       {
                           {"計算対象とする慣性力方向", 1685, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"計算対象とする地震動ﾀｲﾌﾟ", 1692, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"計算対象とする土質常数の低減範囲", 1686, "", wxID_ANY, 2002, false, kWordWidth, true},
                           {"土圧による作用力の取扱", 1699, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"浮力考慮時の上載土", 1694, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"下側鉄筋計算時の上載土", 1691, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"部材計算での浮力による作用力", 1219, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"任意荷重(死荷重)の取扱", 1689, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断照査に用いる作用力", 1693, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断照査時の震度法の配筋", 1697, "", wxID_ANY, wxID_ANY, false, kWordWidth, true},
                           {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", 1504, "", wxID_ANY, 1863, false, kWordWidth, true},
                       }),
          CFDataFootingLV2Option::kSettingsButton);
    // Every word, value and enable state comes from the model at each display.
    KeepBetweenClicks();
}

CFDataFootingEqInfoView::CFDataFootingEqInfoView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
    auto* rows = new wxBoxSizer(wxVERTICAL);
    // These rows have no second id, since Display does not disable them: without a chosen case the
    // number is blank and the name is a line of stars.
    rows->Add(MakeRowGroup(this, "任意荷重(死荷重)を計算する荷重ｹｰｽ",
                           {{"ｹｰｽ番号", CFDataFootingEqInfo::kCaseNumber, "", wxID_ANY, wxID_ANY, false, 30},
                            {"荷重ｹｰｽ名", CFDataFootingEqInfo::kCaseName, "", wxID_ANY, wxID_ANY, false, 160, true}}));
    // Ids 1853 and 1854 on the rows and 1856 on the group let Display switch the captions together
    // with the values. With wxID_ANY in their place the captions would stay enabled beside
    // disabled fields.
    rows->Add(MakeRowGroup(this, "土圧算出用の設計水平震度 khcG",
                           {{"ﾀｲﾌﾟⅠ", CFDataFootingEqInfo::kKhcG1, "", wxID_ANY, 1853, false, 160},
                            {"ﾀｲﾌﾟⅡ", CFDataFootingEqInfo::kKhcG2, "", wxID_ANY, 1854, false, 160}},
                           1856),
              0, wxTOP, 6);
    Place(rows, CFDataFootingEqInfo::kSettingsButton);
    // Every value, word and enable state comes from the model at each display.
    KeepBetweenClicks();
}

CFDataBodyStructFootingView::CFDataBodyStructFootingView(wxWindow* parent, FormContext& context)
    : CRowsFormView(parent, context) {
    // False matches the twoSteps value CFDataBodyStructFooting gives its base class; with true,
    // six fields would be created that Display never fills.
    Place(DimensionRows(this, false), CFootingDimensionForm::kSettingsButton);
    // Every word, value and enable state comes from the model at each display.
    KeepBetweenClicks();
}

CFDataStructFooting2View::CFDataStructFooting2View(wxWindow* parent, FormContext& context)
    : CRowsFormView(parent, context) {
    // True matches CFDataStructFooting2; with false, Display would write to six ids that have no
    // control.
    Place(DimensionRows(this, true), CFootingDimensionForm::kSettingsButton);
    // Every word, value and enable state comes from the model at each display.
    KeepBetweenClicks();
}

// The level is taken once, at construction, and the form offers no way to change it afterwards. It
// settles where the options are read from, which forces are prepared and which sheet
// OnFirstDisplay builds. The opener is kept as a member because the sheet's row callback uses it
// after the constructor has ended.
CFDataFootingPileReactView::CFDataFootingPileReactView(wxWindow* parent, FormContext& context)
    : CRowsFormView(parent, context, context.PileReactionLevel()), m_opener(context.Opener()) {
    auto* rows = new wxBoxSizer(wxVERTICAL);
    // Only the two option words are fields of the form itself; the reactions appear in the sheet.
    rows->Add(MakeRowGroup(this, nullptr,
                           {{"杭頭作用力の取扱", CFDataFootingPileReact::kPileHeadForces, "", wxID_ANY, wxID_ANY, false, 120, true},
                            {"同一列の杭反力の取扱", CFDataFootingPileReact::kRowReaction, "", wxID_ANY, wxID_ANY, false, 120,
                             true}}));
    // The pile-reaction pages are placed here by their sheet.
    rows->Add(forms::MakePlaceholder(this, CFDataFootingPileReact::kSheetPlaceholder, 240, 120), 1, wxEXPAND | wxTOP, 6);
    Place(rows, CFDataFootingPileReact::kSettingsButton);
    // One view per level (the pane keeps it by the level the tab frame chose): each initial update
    // prepares the level's forces where the document changed and fills the pages from the document.
    KeepBetweenClicks();
}

// Builds the sheet that takes the placeholder's position and stores it in m_sheet for
// OnDisplayApplied. The form's level picks the table, and the table's page count picks the sheet
// class.
void CFDataFootingPileReactView::OnFirstDisplay() {
    const piles::PileReactDialogTable& table =
        m_form.Level() == 0 ? piles::kAbutmentPileReactDialog : piles::kAbutmentPileReactSingleDialog;
    // Both sheets are created with this view as parent, which under wxWidgets destroys its
    // children, so there is no delete for them.
    if (table.pages > 1)
        m_sheet = new CPSheetPileReact(this, *table.page, CPSheetPileReact::LaterPages::MadeWhenShown);
    else
        m_sheet = new CPSheetPileReactSingle(this, *table.page);
    // The placeholder's size from the start: a tab control measured in no width complains.
    m_sheet->SetSize(DialogUnits(240, 120));
    // The pages open the reactions of a case (699, 700) through the form's opener, to look at them.
    m_sheet->SetRowDialog([opener = &m_opener](const char* className, int templateId, PileReactRowBlock& block) {
        // The answer is reduced to true for OK and false for anything else. The lambda holds the
        // address of the member m_opener and not of a local, so it can be called for as long as
        // the view exists.
        return forms::OpenDialog(*opener, forms::DialogKey{className, templateId}, block) == forms::kIdOk;
    });
    // Page d is captioned with direction d. FillPages pushes its pages in the same order,
    // direction 0 before 1, which keeps each caption with its own data.
    for (int d = 0; d < m_sheet->PageCount(); ++d) sheets::SetPageCaption(*m_sheet, d, GetDirectionName(d, 1));
    // The sheet becomes a child of the view first and is then put over the placeholder; its pages
    // are laid out last, so that they follow the size the sheet has by then.
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, CFDataFootingPileReact::kSheetPlaceholder);
    for (std::size_t page = 0; page < m_sheet->GetBookCtrl()->GetPageCount(); ++page)
        forms::DisplaySheet::LayOutPage(*m_sheet->GetBookCtrl()->GetPage(page));
}

void CFDataFootingPileReactView::OnDisplayApplied() {
    // The sheet exists only once OnFirstDisplay has run; before that there is nothing to fill.
    if (m_sheet == nullptr) return;
    // Relies on the form having filled its pages already: OnInitialUpdate does so for the first
    // display, and Display itself on later ones. The grids are refreshed after the presenter has
    // the new values, since the other order would draw the previous ones.
    FillPileReactDisplay(m_sheet->Presenter(), m_form.Pages(), m_sheet->PageCount());
    m_sheet->RefreshGrids();
}

// The ids are taken from each form's kFormId, so a renumbered form is registered under its new
// number without a change here.
ZW_REGISTER_FORM(CFDataFootingCalcMoment::kFormId, CFDataFootingCalcMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcShear::kFormId, CFDataFootingCalcShearView);
ZW_REGISTER_FORM(CFDataFootingCalcEqMoment::kFormId, CFDataFootingCalcEqMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcEqShear::kFormId, CFDataFootingCalcEqShearView);
ZW_REGISTER_FORM(CFDataFootingOption::kFormId, CFDataFootingOptionView);
ZW_REGISTER_FORM(CFDataFootingLV2Option::kFormId, CFDataFootingLV2OptionView);
ZW_REGISTER_FORM(CFDataFootingEqInfo::kFormId, CFDataFootingEqInfoView);
// The two dimension views share DimensionRows but are separate registrations, because the one-step
// and two-step forms have ids of their own, 302 and 311.
ZW_REGISTER_FORM(CFDataBodyStructFooting::kFormId, CFDataBodyStructFootingView);
ZW_REGISTER_FORM(CFDataStructFooting2::kFormId, CFDataStructFooting2View);
ZW_REGISTER_FORM(CFDataFootingPileReact::kFormId, CFDataFootingPileReactView);

}  // namespace abutment::ui

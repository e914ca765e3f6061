/*
 * Lays out the cap beam's options on four pages and ties them to a working copy held by the
 * presenter. The constructor copies the caller's block in first and then binds the controls to
 * ints of that copy, so a click changes the copy at once while the caller's block stays as it was.
 * After OK the caller fetches the outcome from Presenter().Result(). The presenter also decides
 * which options can be used, and UpdateRange asks it again whenever the Level 2 box is clicked.
 */
#include "pier/ui/sheets/beam/view/beam_option_sheet_view.h"

#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

namespace pier {

namespace {

using P = BeamOptionSheetPresenter;
using beam_view::CheckBox;
using beam_view::RadioGroup;

// The sizer has to be set here because both Add helpers reach it through GetSizer().
sheets::PropertyPage* NewPage(sheets::Sheet& sheet, int index) {
    auto* page = new sheets::PropertyPage(sheet, index);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    return page;
}

void Add(sheets::PropertyPage& page, wxSizer* item) { page.GetSizer()->Add(item, 0, wxEXPAND | wxALL, 5); }
// Single controls keep their own width, whereas the sizer overload stretches a group box across
// the page.
void Add(sheets::PropertyPage& page, wxWindow* item) { page.GetSizer()->Add(item, 0, wxALL, 8); }

}  // namespace

CPSheetBeamOption::CPSheetBeamOption(wxWindow* parent, const ui::BeamOptionBlock& block, int edition)
    : sheets::PropertySheet(parent, U(P::kCaption)) {
    // Must come before the pages: the controls take their first state from these values, and the
    // enabling below depends on the edition.
    m_presenter.CopyIn(block, edition);
    // Refers to the presenter's own block, a member of the sheet, so the references the controls
    // keep stay valid after the constructor ends.
    ui::BeamOptionBlock& v = m_presenter.Values();

    sheets::PropertyPage& general = *NewPage(*this, 0);
    // The position in the list is the value stored: the outermost bar gives 0 and the bar centroid
    // gives 1. Reordering the choices of a group would change the meaning of stored data, while
    // the ids merely identify the windows.
    Add(general, RadioGroup(general, "鉄筋応力度の照査位置",
                            {{P::kOutermostBar, "最外縁鉄筋位置(&O)"}, {P::kBarCentroid, "鉄筋図心位置(&C)"}},
                            v.rebarCheckPosition));
    Add(general, RadioGroup(general, "部材の状態", {{P::kInAir, "気中部材(&D)"}, {P::kInWater, "水中部材(&W)"}},
                            v.environment));
    Add(general, CheckBox(general, P::kJointSection, "架け違い部を応力度照査断面に考慮する(&K)", v.jointSection));
    Add(general, RadioGroup(general, "鉛直方向の鉄筋の取扱",
                            {{P::kSingleRebar, "単鉄筋(&M)"}, {P::kDoubleRebar, "複鉄筋(&U)"}}, v.verticalRebar));
    AddPage(&general, U("一般"));

    sheets::PropertyPage& corbel = *NewPage(*this, 1);
    Add(corbel, RadioGroup(corbel, "ｺｰﾍﾞﾙの判定方法",
                           {{P::kRoadSpecification, "道路橋示方書による(&S)"},
                            {P::kNexco, "NEXCO(旧日本道路公団)設計要領による(&J)"}},
                           v.corbelRule));
    Add(corbel, RadioGroup(corbel, "ｺｰﾍﾞﾙの計算範囲",
                           {{P::kCorbelOnly, "ｺｰﾍﾞﾙとしてのみ計算(&C)"}, {P::kAlsoAllowable, "許容応力度法の照査も行う(&M)"}},
                           v.corbelScope));
    AddPage(&corbel, U("ｺｰﾍﾞﾙ"));

    sheets::PropertyPage& shear = *NewPage(*this, 2);
    Add(shear, CheckBox(shear, P::kDeepBeam, "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増を行なう(&D)", v.deepBeam));
    Add(shear, CheckBox(shear, P::kHalfHDouble, "1/2H以内の許容せん断応力度を２倍にする(&B)", v.halfHDouble));
    Add(shear, CheckBox(shear, P::kLimitIncrease, "許容せん断応力度の割増を２倍に制限する(&L)", v.limitIncrease));
    Add(shear, CheckBox(shear, P::kHalfHShear, "1/2H以内のせん断照査を行なう(&H)", v.halfHShear));
    Add(shear, RadioGroup(shear, "引張主鉄筋比の計算方法",
                          {{P::kConstantAmount, "鉄筋量一定(&N)"}, {P::kConstantArrangement, "鉄筋配置一定(&P)"}},
                          v.rebarRatioRule));
    // From H8.12 on these two no longer apply; their values go back as they are.
    for (const int id : {P::kDeepBeam, P::kHalfHShear}) shear.FindWindow(id)->Enable(m_presenter.EditionShearOptionsEnabled());
    AddPage(&shear, U("せん断照査"));

    // Set before the controls are made, since UpdateRange looks for them through this pointer.
    m_level2Page = NewPage(*this, 3);
    sheets::PropertyPage& level2 = *m_level2Page;
    // CheckBox writes v.level2 before it calls back, so UpdateRange already sees the new tick.
    Add(level2, CheckBox(level2, P::kLevel2, "ﾚﾍﾞﾙ2地震時に対する照査を行う(&L)", v.level2, [this] { UpdateRange(); }));
    // The group box gets an id of its own so that UpdateRange can grey it together with its
    // buttons.
    Add(level2, RadioGroup(level2, "計算範囲",
                           {{P::kBothTypes, "ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ(&B)"}, {P::kTypeOne, "ﾀｲﾌﾟⅠ地震動のみ(&1)"},
                            {P::kTypeTwo, "ﾀｲﾌﾟⅡ地震動のみ(&2)"}},
                           v.level2Scope, {}, P::kRangeGroup));
    level2.FindWindow(P::kLevel2)->Enable(m_presenter.Level2CheckEnabled());
    // Setting a check box from code sends no click event, so the first state of the range has to
    // be set by hand.
    UpdateRange();
    AddPage(&level2, U("ﾚﾍﾞﾙ2地震時に対する照査"));

    sheets::SetupPropertySheet(*this, P::kWidth, true, true, false);
}

void CPSheetBeamOption::UpdateRange() {
    const bool enabled = m_presenter.Level2RangeEnabled();
    // Lists the box and its three buttons; a choice added to the group needs its id here too, or
    // it is left out when the range is switched.
    for (const int id : {P::kRangeGroup, P::kBothTypes, P::kTypeOne, P::kTypeTwo}) {
        if (wxWindow* control = m_level2Page->FindWindow(id)) control->Enable(enabled);
    }
}

}  // namespace pier

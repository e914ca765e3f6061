/*
 * Shows the abutment's earth-pressure coefficient sheets under five registered class names, all
 * run by one function. The class name decides the sheet kind and the layout, and the layout says
 * whether the common sheet gets this file's own first page. That page's presenter works on the
 * sheet's record, so the sheet must be filled before the presenter is prepared, and destroyed
 * before the presenter is. Run copies the result into the caller's block only after OK on an
 * editable sheet.
 */
#include "abutment/ui/dialogs/earth/view/abut_ep_sheets.h"

#include "abutment/ui/dialogs/earth/abut_ep_sheet_layout.h"
#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/earth/view/earth_pressure_dlgs.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace abutment::ui {

namespace {

using AbutEpCol = AbutColumnEpCommonPresenter;

// A label, a number edit and its unit (a markup static when unit is null).
CMarkupStatic* AddAbutEpRow(wxWindow* parent, wxFlexGridSizer& grid, int labelId, const char* label, int editId,
                            const char* unit, int unitId = wxID_ANY) {
    // Each call adds exactly three cells, which keeps the three-column grid aligned. The return
    // value is the markup static for the caller to label later, or null when a plain unit text was
    // given.
    grid.Add(new wxStaticText(parent, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    grid.Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) {
        grid.Add(new wxStaticText(parent, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
        return nullptr;
    }
    auto* markup = new CMarkupStatic(parent, unitId);
    grid.Add(markup, 0, wxALIGN_CENTRE_VERTICAL);
    return markup;
}

// Compares class names and lets unknown ones fall through to ColumnLevel1, so a new sheet of
// another kind needs its own line here.
EpSheetKind AbutEpSheetKindOf(const std::string& className) {
    if (className == kAbutColumnLv2EpSheet.className) return EpSheetKind::ColumnLevel2;
    if (className == kAbutTarvoEpSheet.className) return EpSheetKind::StepLevel1;
    if (className == kAbutSafetyLv2EpSheet.className) return EpSheetKind::StepLevel2;
    return EpSheetKind::ColumnLevel1;  // behind the abutment, and the parapet's three pages
}

wxBitmap AbutColumnEpBitmap(int pictureId) {
    const wxBitmap whole = fields::LoadProgramPicture(AbutColumnEpPictureFile(pictureId));
    // A picture that failed to load goes back as it is, since no part can be cut from an invalid
    // bitmap.
    if (!whole.IsOk()) return whole;
    // The frame shows the top left of the picture.
    const int width = std::min(whole.GetWidth(), CPPageColumnEpCommon::kPictureWidth);
    // GetSubBitmap needs a rectangle that lies inside the bitmap. Taking the smaller size per
    // direction lets a picture smaller than the frame through whole.
    const int height = std::min(whole.GetHeight(), CPPageColumnEpCommon::kPictureHeight);
    return whole.GetSubBitmap(wxRect(0, 0, width, height));
}

}  // namespace

const char* AbutColumnEpPictureFile(int pictureId) {
    switch (pictureId) {
        case 496: return "bitmaps/tamsolo_earth_wall.png";
        case 491: return "bitmaps/tamsolo_earth_parapet.png";
        case 492: return "bitmaps/tamsolo_earth_parapet_slab.png";
        case 229: return "bitmaps/tamsolo_earth_back_start.png";
        case 230: return "bitmaps/tamsolo_earth_back_end.png";
        // Ids not listed above get this picture too.
        default: return "bitmaps/tamsolo_earth_back_side.png";  // 228
    }
}

// ---- "一般" ----

CPPageColumnEpCommon::CPPageColumnEpCommon(sheets::Sheet& sheet, AbutColumnEpCommonPresenter& presenter)
    : sheets::PropertyPage(sheet, 0, presenter), m_presenter(presenter) {
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* friction = new wxStaticBoxSizer(wxHORIZONTAL, this, U("壁面摩擦角δの取扱"));
    const int frictionIds[] = {AbutEpCol::kFrictionSoilId, AbutEpCol::kFrictionConcreteId, AbutEpCol::kFrictionEnteredId};
    const char* frictionTexts[] = {"土と土(&S)", "土とｺﾝｸﾘｰﾄ(&B)", "入力する(&I)"};
    // Ids and texts are paired by index with m_friction, so all three must keep the same length
    // and order.
    for (std::size_t i = 0; i < m_friction.size(); ++i) {
        m_friction[i] = new wxRadioButton(friction->GetStaticBox(), frictionIds[i], U(frictionTexts[i]),
                                          wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        const int id = frictionIds[i];
        m_friction[i]->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnFriction(id); });
        friction->Add(m_friction[i], 0, wxALL, 3);
    }
    left->Add(friction, 0, wxEXPAND | wxBOTTOM, 6);

    auto* limit = new wxStaticBoxSizer(wxHORIZONTAL, this, U("受働土圧係数計算時の制限"));
    m_limitGroup = limit->GetStaticBox();
    // This form of wxStaticBoxSizer makes its box without a chosen id, so the id is set
    // afterwards.
    m_limitGroup->SetId(AbutEpCol::kLimitGroupId);
    m_limitCheck = new wxCheckBox(m_limitGroup, AbutEpCol::kLimitCheckId, U("制限を行う(&P)"));
    auto* detail = new wxButton(m_limitGroup, AbutEpCol::kLimitDetailId, U("詳細(&D)..."));
    limit->Add(m_limitCheck, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    limit->Add(detail, 0, wxALL, 3);
    left->Add(limit, 0, wxEXPAND | wxBOTTOM, 6);
    // The presenter takes the new setting first; ShowState then reads the state that follows from
    // it, including whether the detail button is enabled.
    m_limitCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_presenter.ClickPassiveLimit(event.IsChecked());
        ShowState();
    });
    detail->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLimitDetail(); });

    auto* grid = new wxFlexGridSizer(3, wxSize(6, 5));
    grid->AddGrowableCol(0);
    AddAbutEpRow(this, *grid, wxID_ANY, "裏込め土のせん断抵抗角 φ(&F)", AbutEpCol::kPhiId, "度");
    // The null unit asks for a markup static. Its text depends on the unit system and is set in
    // AfterOpen.
    m_cohesionUnit = AddAbutEpRow(this, *grid, AbutEpCol::kCohesionLabelId, "裏込め土の粘着力 Ｃ(&C)", AbutEpCol::kCohesionId,
                                  nullptr, AbutEpCol::kCohesionUnitId);
    AddAbutEpRow(this, *grid, wxID_ANY, "裏込め土の傾斜角 α", AbutEpCol::kAlphaId, "度");
    AddAbutEpRow(this, *grid, AbutEpCol::kKhLabelId, "裏込め土の水平震度 ｋH", AbutEpCol::kKhId, "");
    // α and kH are shown only.
    static_cast<wxTextCtrl*>(FindWindow(AbutEpCol::kAlphaId))->SetEditable(false);
    // ShowState switches read-only mode for φ and the cohesion alone, so this setting made once
    // stays in force.
    static_cast<wxTextCtrl*>(FindWindow(AbutEpCol::kKhId))->SetEditable(false);
    left->Add(grid, 0, wxEXPAND);

    auto* width = new wxStaticBoxSizer(wxHORIZONTAL, this, U("土圧作用幅"));
    m_widthGroup = width->GetStaticBox();
    m_widthGroup->SetId(AbutEpCol::kWidthGroupId);
    const int widthIds[] = {AbutEpCol::kWallWidthId, AbutEpCol::kFootingWidthId};
    const char* widthTexts[] = {"竪壁幅(&L)", "底版幅(&T)"};
    for (std::size_t i = 0; i < m_width.size(); ++i) {
        m_width[i] = new wxRadioButton(m_widthGroup, widthIds[i], U(widthTexts[i]), wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        const int id = widthIds[i];
        m_width[i]->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent& event) {
            // Only the button being switched on reports to the presenter; the display is refreshed
            // in either case.
            if (event.IsChecked()) m_presenter.ClickWidth(id);
            ShowState();
        });
        width->Add(m_width[i], 0, wxALL, 3);
    }
    left->Add(width, 0, wxEXPAND | wxTOP, 6);
    page->Add(left, 1, wxEXPAND | wxALL, 8);

    // The picture is chosen once, here, and ShowState does not touch it. The presenter must
    // therefore know its picture id from its constructor, as Prepare runs later.
    m_picture = new wxStaticBitmap(this, AbutEpCol::kPictureId, AbutColumnEpBitmap(presenter.PictureId()), wxDefaultPosition,
                                   wxSize(kPictureWidth, kPictureHeight));
    page->Add(m_picture, 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizer(page);
}

void CPPageColumnEpCommon::AfterOpen() {
    m_presenter.ShowPlaceholders();
    m_cohesionUnit->TakeFontOf(*this);
    // The font is taken over before the text is set, and the Layout call below makes room for the
    // label's new width.
    m_cohesionUnit->SetLabel(U(CUnitLabel(g_UnitSystem).GetPlainText(30)));
    ShowState();
    Layout();
}

void CPPageColumnEpCommon::ShowState() {
    // One snapshot drives the whole page, so the controls cannot show a mixture of two states.
    // Handlers change the presenter and then call this instead of setting controls themselves.
    const AbutColumnEpCommonState s = m_presenter.State();
    for (wxRadioButton* radio : m_friction) {
        radio->SetValue(radio->GetId() == s.frictionRadio);
        radio->Enable(s.frictionEnabled);
    }
    m_limitGroup->Enable(s.limitGroupEnabled);
    m_limitCheck->SetValue(s.limitChecked);
    m_limitCheck->Enable(s.limitCheckEnabled);
    FindWindow(AbutEpCol::kLimitDetailId)->Enable(s.limitDetailEnabled);
    FindWindow(AbutEpCol::kCohesionLabelId)->Enable(s.cohesionEnabled);
    FindWindow(AbutEpCol::kCohesionId)->Enable(s.cohesionEnabled);
    FindWindow(AbutEpCol::kKhLabelId)->Enable(s.khEnabled);
    FindWindow(AbutEpCol::kKhId)->Enable(s.khEnabled);
    // Read-only is separate from enabled: the cohesion edit can be enabled and still refuse
    // typing.
    for (const int id : {AbutEpCol::kPhiId, AbutEpCol::kCohesionId}) {
        static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(!s.editsReadOnly);
    }
    m_widthGroup->Enable(s.widthGroupEnabled);
    for (wxRadioButton* radio : m_width) {
        radio->SetValue(radio->GetId() == s.widthRadio);
        radio->Enable(s.widthRadiosEnabled);
    }
}

void CPPageColumnEpCommon::OnFriction(int id) {
    // Ignores an event from a button that is not the chosen one, so the presenter hears of each
    // choice once.
    if (!static_cast<wxRadioButton*>(FindWindow(id))->GetValue()) return;
    m_presenter.ClickFriction(id);
}

void CPPageColumnEpCommon::OnLimitDetail() {
    const CEarthPressInfo& record = m_presenter.Record();
    CPassiveEpLimitDlg dialog(this, kAbutmentPassiveEpLimitIds);
    // The dialog gets the angle and both limits as values, so nothing it does reaches the record
    // until TakePassiveLimits hands the limits over after OK.
    dialog.Presenter().CopyIn(true, m_presenter.IsEditable(), record.m_dPhi, record.m_dAlphaLimit, record.m_dDeltaLimit);
    if (dialog.ShowModal() == wxID_OK) {
        m_presenter.TakePassiveLimits(dialog.Presenter().AlphaLimit(), dialog.Presenter().DeltaLimit());
    }
}

// ---- the sheets ----

AbutEpSheet::AbutEpSheet(wxWindow* parent, const std::string& className, const AbutEpSheetBlock& block)
    : m_editable(block.editable != 0) {
    const EpSheetKind kind = AbutEpSheetKindOf(className);
    const AbutEpSheetLayout layout = AbutEpSheetLayoutOf(className, g_CodeEdition);
    const bool parapet = className == kAbutParapetEpSheet.className;
    // Stays empty when the layout has no column page, and the sheet is then built without one;
    // m_columnPresenter stays null as well, which the later tests rely on.
    EpOwnCommonPage ownPage;
    if (layout.columnCommonPage) {
        AbutEpSheetBlock pageInputs = block;
        // The level-2 sheet behind the abutment keeps the member kind to itself: its page pictures the
        // footing.
        if (!layout.passesMemberKind) pageInputs.memberKind = kEpMemberFooting;
        // The page needs the finished sheet object and its record, so it is made through this
        // callback. pageInputs is captured by value and does not depend on the local variable's
        // lifetime.
        ownPage = [this, pageInputs](CEpCoefficientSheet& sheet) {
            m_columnPresenter = std::make_unique<AbutColumnEpCommonPresenter>(sheet.Presenter().Record(), pageInputs);
            // The sheet's presenter adjusts to the new friction mode before the condition pages
            // are refreshed, so that the pages show the adjusted values. The captured sheet
            // reference holds as long as m_sheet does.
            m_columnPresenter->SetOnFrictionChanged([&sheet] {
                sheet.Presenter().OnFrictionModeChanged();
                sheet.RefreshConditionPages();
            });
            m_columnPage = new CPPageColumnEpCommon(sheet, *m_columnPresenter);
            return m_columnPage;
        };
    }
    m_sheet = std::make_unique<CEpCoefficientSheet>(parent, kind, kAbutmentEpPageIds, ownPage);

    EpSheetInputs inputs;
    inputs.initialAlpha = block.defaultAlpha;
    inputs.initialHeight = block.referenceHeight;
    inputs.khShown = block.khShown != 0;
    inputs.editable = m_editable;
    // For the other sheets the member kind keeps the default of EpSheetInputs.
    if (parapet) inputs.memberKind = kEpMemberParapet;
    static const char* const kColumnCaption = "橋台背面土圧の設定";
    static const char* const kParapetCaption = "土圧の設定";
    if (layout.columnCommonPage) inputs.ownTitle = parapet ? kParapetCaption : kColumnCaption;
    EpCoefficientSheetPresenter& presenter = m_sheet->Presenter();
    // Copies the caller's record into the sheet. Editing happens there, and Result gives it back
    // in Run.
    presenter.CopyIn(block.record, inputs);
    if (!layout.surchargeEditable) {
        // Which condition pages exist varies with the sheet, so each pointer is tested before use.
        if (EpConditionPagePresenter* ordinary = presenter.Ordinary()) ordinary->SetSurchargeEditable(false);
        if (EpConditionPagePresenter* seismic = presenter.SeismicInfo()) seismic->SetSurchargeEditable(false);
        if (EpH14PagePresenter* seismic = presenter.SeismicH14()) seismic->SetSurchargeEditable(false);
    }
    // Has to follow CopyIn: the column presenter refers to the sheet's record, which holds the
    // caller's values only from then on.
    if (m_columnPresenter) m_columnPresenter->Prepare(g_UnitSystem);
}

// The sheet goes first, while the column presenter that its page refers to still exists. Leaving
// this to the order of the members would tie it to their declaration.
AbutEpSheet::~AbutEpSheet() { m_sheet.reset(); }

int AbutEpSheet::Run(AbutEpSheetBlock& block) {
    const int result = m_sheet->ShowModal();
    // Cancel and read-only runs return here without touching the block.
    if (result != wxID_OK || !m_editable) return result;
    block.record.CopyFrom(m_sheet->Presenter().Result());
    // The load width is chosen on the column page alone, so without that page the block keeps its
    // own value.
    if (m_columnPresenter) block.loadWidth = m_columnPresenter->LoadWidth();
    return result;
}

namespace {

int RunAbutEpSheet(const char* className, wxWindow* parent, forms::DialogBlock dialogBlock) {
    AbutEpSheetBlock* block = dialogBlock.As<AbutEpSheetBlock>();
    if (block == nullptr) return forms::kIdCancel;
    // The keyboard goes back where it was, or into the window that opened the sheet.
    const wxWeakRef<wxWindow> focusBefore = wxWindow::FindFocus();
    int result = wxID_CANCEL;
    {
        // The inner block destroys the sheet before the focus is moved, so the closing window
        // cannot take it back.
        AbutEpSheet sheet(parent, className, *block);
        result = sheet.Run(*block);
    }
    // The weak reference turns null if that window was destroyed in the meantime, or if nothing
    // had the focus; the parent then gets it.
    if (focusBefore) {
        focusBefore->SetFocus();
    } else if (parent != nullptr) {
        parent->SetFocus();
    }
    // Every result other than wxID_OK counts as Cancel.
    return result == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

// The registrations differ only in the class name, which has to be the same in both places:
// RunAbutEpSheet uses it to pick the kind, the layout and the title.
ZW_REGISTER_DIALOG(kAbutColumnEpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutEpSheet(kAbutColumnEpSheet.className, parent, block);
});
ZW_REGISTER_DIALOG(kAbutColumnLv2EpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutEpSheet(kAbutColumnLv2EpSheet.className, parent, block);
});
ZW_REGISTER_DIALOG(kAbutTarvoEpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutEpSheet(kAbutTarvoEpSheet.className, parent, block);
});
ZW_REGISTER_DIALOG(kAbutSafetyLv2EpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutEpSheet(kAbutSafetyLv2EpSheet.className, parent, block);
});
ZW_REGISTER_DIALOG(kAbutParapetEpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutEpSheet(kAbutParapetEpSheet.className, parent, block);
});

}  // namespace

}  // namespace abutment::ui

/*
 * Builds the windows for the inertia presenters: a sheet with two direction pages, each carrying
 * an embedded sheet with one page per motion type. Values and decisions stay in the presenters;
 * the views read their state and set texts and enabling from it. Many controls are made late, when
 * a tab first comes to the front, so code here has to allow for pages without controls. The modal
 * sheet runs through RunSuperInertiaSheet(), while the display sheet is set up once by PlaceOver()
 * and its direction pages are refreshed through Redisplay().
 */
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

using P = EqInfoKhPagePresenter;

constexpr const char* kPicture = "bitmaps/superstructure_inertia.png";

void EnableControl(wxWindow& page, int id, bool enable) {
    // An id with no window on the page is passed over.
    if (wxWindow* control = page.FindWindow(id)) control->Enable(enable);
}

}  // namespace

// ---- one motion type ----

CPPageEqInfoKH::CPPageEqInfoKH(sheets::Sheet& sheet, EqInfoKhPagePresenter& presenter, bool makeControls)
    : sheets::PropertyPage(sheet, presenter.m_nPageIndex, presenter), m_presenter(presenter) {
    if (makeControls) MakeControls();
}

void CPPageEqInfoKH::MakeControls() {
    m_made = true;
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 4));
    grid->AddGrowableCol(0);
    const struct {
        int labelId;
        const char* label;
        int id;
        int unitId;
    } rows[] = {{P::kWeightLabel, "橋脚が支持している上部構造部分の重量 WU", P::kWeight, P::kForceUnit},
                {P::kMomentLabel, "梁天端に作用している偏心ﾓｰﾒﾝﾄ Me", P::kMoment, P::kMomentUnit},
                {P::kHeightLabel, "梁天端から上部構造部分の慣性力作用位置までの高さ ｈU", P::kHeight, P::kHeightUnit},
                {P::kKhcFLabel, "ＷU,ＷPに乗じる設計水平震度 ｋhcF", P::kKhcF, -1},
                {P::kKhcGLabel, "ＷF/土圧に乗じる設計水平震度 ｋhcG", P::kKhcG, -1}};
    // The unit column has three forms: a fixed "m", an empty markup label that AfterOpen() fills
    // by unit system, and nothing for the dimensionless coefficients.
    for (const auto& row : rows) {
        grid->Add(new wxStaticText(this, row.labelId, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, row.id), 0, wxALIGN_CENTRE_VERTICAL);
        if (row.unitId == P::kHeightUnit) {
            grid->Add(new wxStaticText(this, row.unitId, "m"), 0, wxALIGN_CENTRE_VERTICAL);
        } else if (row.unitId > 0) {
            grid->Add(new CMarkupStatic(this, row.unitId), 0, wxALIGN_CENTRE_VERTICAL);
        } else {
            // The empty cell keeps the grid at three columns; without it the next row's label
            // would slide into the unit column.
            grid->AddSpacer(1);
        }
    }
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(grid, 0, wxEXPAND | wxALL, 8);
    SetSizer(page);
}

void CPPageEqInfoKH::MakeControlsNow() {
    // Makes repeated calls harmless, which TypePage() relies on as it calls this each time.
    if (m_made) return;
    MakeControls();
    // The fields can only be opened once their edit controls exist, so this follows
    // MakeControls().
    OpenFields();
}

void CPPageEqInfoKH::OnSetActive() {
    MakeIfStillInFront([this] { return m_made; }, [this] { MakeControlsNow(); });
}

void CPPageEqInfoKH::AfterOpen() {
    // A page still without controls has no unit labels, and the lookups below would give null.
    if (!m_made) return;
    CUnitLabel units(g_UnitSystem);
    for (const auto& [id, kind] : {std::pair{P::kForceUnit, P::kUnitKindForce}, std::pair{P::kMomentUnit, P::kUnitKindMoment}}) {
        auto* unit = static_cast<CMarkupStatic*>(FindWindow(id));
        unit->TakeFontOf(*this);
        unit->SetLabel(U(units.GetPlainText(kind)));
    }
    // Comes after the units are written, so that the layout that follows measures the final texts.
    Redisplay();
    Layout();
}

void CPPageEqInfoKH::Redisplay() {
    m_presenter.Redisplay();
    // The presenter is brought up to date in either case, but ShowState() uses the edit controls
    // without a null check and so needs them made.
    if (m_made) ShowState();
}

void CPPageEqInfoKH::ShowState() {
    const EqInfoKhState s = m_presenter.State();
    // Weight and height share one flag, so their labels, edits and units change together.
    for (const int id : {P::kWeightLabel, P::kWeight, P::kForceUnit, P::kHeightLabel, P::kHeight, P::kHeightUnit}) {
        EnableControl(*this, id, s.weightEnabled);
    }
    for (const int id : {P::kMomentLabel, P::kMoment, P::kMomentUnit}) EnableControl(*this, id, s.meEnabled);
    EnableControl(*this, P::kKhcFLabel, s.khcFEnabled);
    EnableControl(*this, P::kKhcF, s.khcFEnabled);
    EnableControl(*this, P::kKhcGLabel, s.khcGEnabled);
    EnableControl(*this, P::kKhcG, s.khcGEnabled);
    for (const int id : {P::kWeight, P::kMoment, P::kHeight, P::kKhcF, P::kKhcG}) {
        // Read-only is kept apart from enabling: on a display page a value that applies stays
        // enabled but cannot be typed over.
        static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(!s.readOnly);
    }
}

CInertiaTypeSheet::CInertiaTypeSheet(wxWindow* parent, InertiaHostPagePresenter& host)
    : sheets::EmbeddedSheet(parent) {
    for (int tab = 0; tab < host.ChildCount(); ++tab) {
        // The page's constructor passes this index to its base class, and the host's Prepare() may
        // not have set it yet, so it would still be -1.
        host.Child(tab).m_nPageIndex = tab;
        // The pages are alike: the first gives the sheet its size, the others are made as their tabs
        // first come to the front.
        AddPage(new CPPageEqInfoKH(*this, host.Child(tab), tab == 0), U(EqInfoKhPagePresenter::kTemplateCaption));
    }
}

CPPageEqInfoKH& CInertiaTypeSheet::TypePage(int tab) const {
    CPPageEqInfoKH& page = PageAt(tab);
    // Callers get a page whose controls exist, even if its tab was never in front.
    page.MakeControlsNow();
    return page;
}

// ---- a direction page ----

CInertiaHostPage::CInertiaHostPage(sheets::Sheet& sheet, InertiaHostPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.Direction(), presenter), m_presenter(presenter) {
    using H = InertiaHostPagePresenter;
    const bool display = presenter.IsDisplay();
    auto* page = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, U("RD/任意死荷重を計算する荷重ｹｰｽ"));
    // The group's controls are children of the box; FindWindow() on the page still reaches them
    // because it searches nested children.
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 4));
    grid->AddGrowableCol(1);
    // The display page shows number and name as plain labels; the modal page has an edit field for
    // the number and a read-only text for the name.
    if (display) {
        grid->Add(new wxStaticText(box, wxID_ANY, U("ｹｰｽ番号")), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(box, H::kCaseNumberShown, wxString()), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(box, wxID_ANY, U("荷重ｹｰｽ名")), 0, wxALIGN_CENTRE_VERTICAL);
        m_caseName = new wxStaticText(box, H::kCaseNameShown, wxString());
    } else {
        grid->Add(new wxStaticText(box, wxID_ANY, U("ｹｰｽ番号(&C)")), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(box, H::kCaseNumber), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(box, wxID_ANY, U("荷重ｹｰｽ名")), 0, wxALIGN_CENTRE_VERTICAL);
        m_caseName = new wxTextCtrl(box, H::kCaseName, wxString(), wxDefaultPosition,
                                    platform::DialogSizeToPixels(*this, 150, 12), wxTE_READONLY);
    }
    grid->Add(m_caseName, 1, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    group->Add(grid, 1, wxEXPAND | wxALL, 4);
    top->Add(group, 1, wxEXPAND);
    if (!display) top->Add(new wxStaticBitmap(this, wxID_ANY, fields::LoadProgramPicture(kPicture)), 0, wxLEFT, 8);
    page->Add(top, 0, wxEXPAND | wxALL, 8);
    auto* placeholder = new wxPanel(this, H::kChildPlaceholder);
    // The panel only reserves room in the layout: the child sheet is later placed over it, and
    // this minimum keeps that area from collapsing.
    placeholder->SetMinSize(platform::DialogSizeToPixels(*this, 300, 100));
    page->Add(placeholder, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(page);

    // The second direction's child sheet is made when its tab first comes to the front.
    if (presenter.Direction() == 0) MakeTypeSheet();
    // Set last, because the handler writes to the case controls built above. It captures this
    // page, so the page must outlive any call the presenter makes to it.
    presenter.SetOnCaseShown([this] { ShowCase(); });
}

void CInertiaHostPage::MakeTypeSheet() {
    // Both classes are handed the same host presenter; the footing kind gives four tabs and the
    // column kind two.
    if (m_presenter.Kind() == InertiaHostKind::Footing) m_types = new CPSheetEqKH2(this, m_presenter);
    else m_types = new CPSheetEqInfoKH(this, m_presenter);
    // Hidden until it stands over its placeholder: shown at its first size beside the layout, its
    // tab control would be placed in nothing as the sheet around opens.
    m_types->Hide();
}

void CInertiaHostPage::AttachTypeSheet() {
    for (int tab = 0; tab < m_presenter.ChildCount(); ++tab) {
        sheets::SetPageCaption(*m_types, tab, m_presenter.ChildCaption(tab));
    }
    sheets::AttachSheetAsChild(*this, *m_types, false);
    sheets::PlaceSheetOverControl(*this, *m_types, InertiaHostPagePresenter::kChildPlaceholder);
    // Shown only after it has been attached and placed, which ends the hiding begun in
    // MakeTypeSheet().
    m_types->Show();
    // Keeps AfterOpen() from attaching the same sheet again.
    m_attached = true;
}

CInertiaTypeSheet& CInertiaHostPage::TypeSheet() {
    // True for the second direction until its tab is first shown or a caller asks for the sheet.
    // The first direction's sheet is made in the constructor and attached by AfterOpen().
    if (m_types == nullptr) {
        MakeTypeSheet();
        AttachTypeSheet();
        Layout();
    }
    return *m_types;
}

void CInertiaHostPage::AfterOpen() {
    // The second direction normally has no child sheet yet and passes by; TypeSheet() attaches it
    // when it is made.
    if (!m_attached && m_types != nullptr) AttachTypeSheet();
    // The case is shown after the fields have opened, so that the asterisks for an unused case are
    // what remains in the number field.
    m_presenter.ShowCase();
    Layout();
}

void CInertiaHostPage::OnSetActive() {
    // The first function tells whether the child sheet exists, the second makes and attaches it.
    MakeIfStillInFront([this] { return m_types != nullptr; }, [this] { TypeSheet(); });
}

void CInertiaHostPage::ShowCase() {
    const InertiaCaseState s = m_presenter.CaseState();
    if (m_presenter.IsDisplay()) {
        for (const int id : {InertiaHostPagePresenter::kCaseNumberShown, InertiaHostPagePresenter::kCaseNameShown}) {
            wxWindow* shown = FindWindow(id);
            shown->SetLabel(U(id == InertiaHostPagePresenter::kCaseNumberShown ? m_presenter.CaseNumberText()
                                                                               : m_presenter.CaseNameText()));
            shown->Enable(s.nameEnabled);
        }
        return;
    }
    // The cast holds because display pages, whose name control is a label, have returned above.
    // ChangeValue() sets the text without sending a text event.
    static_cast<wxTextCtrl*>(m_caseName)->ChangeValue(U(m_presenter.CaseNameText()));
    m_caseName->Enable(s.nameEnabled);
    // The number's text belongs to its field, so only its enabling is set here.
    EnableControl(*this, InertiaHostPagePresenter::kCaseNumber, s.numberEnabled);
}

void CInertiaHostPage::Redisplay(const InertiaPageInputs& inputs) {
    m_presenter.Redisplay(inputs);
    // A child sheet not made yet shows the presenter's values when it is.
    if (m_types == nullptr) return;
    // The host presenter has already refreshed the children; going through the views as well
    // brings the enabling of their controls up to date.
    for (int tab = 0; tab < m_types->PageCount(); ++tab) m_types->PageAt(tab).Redisplay();
}

// ---- the sheets ----

namespace {

// The two direction pages of the sheet's kind, each handed to `add` with its tab caption.
template <class Add>
void AddDirectionPages(sheets::Sheet& sheet, SuperInertiaSheetPresenter& presenter, Add add) {
    const bool footing = presenter.Kind() == InertiaHostKind::Footing;
    // Pages are added in the order 0, 1, so a tab's position equals its direction, which the
    // caption loops below depend on.
    for (int direction = 0; direction < 2; ++direction) {
        InertiaHostPagePresenter& page = presenter.Page(direction);
        CInertiaHostPage* view = nullptr;
        if (presenter.IsDisplay()) {
            // Both arms are cast to the common base because a conditional expression cannot join
            // pointers to two unrelated sibling classes.
            view = footing ? static_cast<CInertiaHostPage*>(new CPPageEQInfoF2(sheet, page))
                           : static_cast<CInertiaHostPage*>(new CPPageEQInfoFPG1(sheet, page));
        } else {
            view = footing ? static_cast<CInertiaHostPage*>(new CPPageEqInfo2(sheet, page))
                           : static_cast<CInertiaHostPage*>(new CPPageEQInfoPG1(sheet, page));
        }
        add(view, U(SuperInertiaSheetPresenter::TabCaption(direction)));
    }
}

}  // namespace

CSuperInertiaSheet::CSuperInertiaSheet(wxWindow* parent, InertiaHostKind kind)
    : sheets::PropertySheet(parent, U(SuperInertiaSheetPresenter::kCaption)), m_presenter(kind, false) {
    // The views keep references to the pages of m_presenter, which is therefore constructed before
    // them.
    AddDirectionPages(*this, m_presenter, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
    sheets::SetupPropertySheet(*this, SuperInertiaSheetPresenter::kWidth, true, true, false);
}

// The child windows have to go while m_presenter is alive. Members are destroyed before the base
// class, so leaving this to the base destructor would leave the pages with references to dead
// presenters.
CSuperInertiaSheet::~CSuperInertiaSheet() { DestroyChildren(); }

int CSuperInertiaSheet::ShowModal() {
    for (int direction = 0; direction < 2; ++direction) {
        sheets::SetPageCaption(*this, direction, SuperInertiaSheetPresenter::TabCaption(direction));
    }
    return sheets::PropertySheet::ShowModal();
}

bool CSuperInertiaSheet::TransferDataToWindow() {
    // Loads the children and sets formats and use flags before the base class fills the controls.
    // CopyIn() has to have been called by then.
    m_presenter.Prepare(g_UnitSystem);
    return sheets::PropertySheet::TransferDataToWindow();
}

CSuperInertiaDisplaySheet::CSuperInertiaDisplaySheet(wxWindow* parent, InertiaHostKind kind)
    : sheets::EmbeddedSheet(parent), m_presenter(kind, true) {
    // Hidden until it is placed: a tab control shown before it has its size is laid out at none.
    Hide();
    AddDirectionPages(*this, m_presenter, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
}

// The same order of destruction matters here: windows first, then the presenter they refer to.
CSuperInertiaDisplaySheet::~CSuperInertiaDisplaySheet() { DestroyChildren(); }

bool CSuperInertiaDisplaySheet::PlaceOver(wxWindow& host, int placeholderId) {
    // The children take the exclusion of the weights only on this first Prepare(), so inputs that
    // exclude them have to be copied in beforehand.
    m_presenter.Prepare(g_UnitSystem);
    for (int direction = 0; direction < 2; ++direction) {
        sheets::SetPageCaption(*this, direction, SuperInertiaSheetPresenter::TabCaption(direction));
    }
    sheets::AttachSheetAsChild(host, *this, false);
    // The result is kept for the caller; the sheet is shown and laid out whichever value it has.
    const bool placed = sheets::PlaceSheetOverControl(host, *this, placeholderId);
    Show();
    // The host is laid out first, then the sheet inside it.
    host.Layout();
    Layout();
    return placed;
}

int RunSuperInertiaSheet(wxWindow* parent, InertiaHostKind kind, std::array<InertiaPageInputs, 2>& pages) {
    std::unique_ptr<CSuperInertiaSheet> sheet;
    if (kind == InertiaHostKind::Footing) sheet = std::make_unique<CPSheetFootingEqInfo2>(parent);
    else sheet = std::make_unique<CPSheetFootingEqInfo>(parent);
    SuperInertiaSheetPresenter& presenter = sheet->Presenter();
    // Must precede ShowModal(), during which the children take their values from these inputs.
    for (int direction = 0; direction < 2; ++direction) presenter.CopyIn(direction, pages[static_cast<std::size_t>(direction)]);
    const int result = sheet->ShowModal();
    // Any result but OK leaves the caller's pages untouched.
    if (result != wxID_OK) return result;
    for (int direction = 0; direction < 2; ++direction) {
        // A column has one side, so only records[0] is replaced and records[1] stays as it came; a
        // footing gets both back.
        for (int side = 0; side < presenter.Page(direction).SideCount(); ++side) {
            pages[static_cast<std::size_t>(direction)].records[static_cast<std::size_t>(side)] =
                presenter.Result(direction, side);
        }
    }
    return result;
}

}  // namespace pier

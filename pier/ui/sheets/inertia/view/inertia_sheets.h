#pragma once
// "上部構造の慣性力ﾃﾞｰﾀ": the superstructure's level-2 inertia data per direction, each direction page
// carrying a child sheet of the motion types (../inertia_sheet.h has what they decide).
//
// Editable, run by the level-2 seismic forms' "設定(&S)" (RunSuperInertiaSheet does all of it):
//
//     CPSheetFootingEqInfo sheet(parent);                     // the footing: CPSheetFootingEqInfo2
//     for (int d = 0; d < 2; ++d) sheet.Presenter().CopyIn(d, inputs[d]);
//     if (sheet.ShowModal() == wxID_OK) ... sheet.Presenter().Result(d, side) ...
//
// Shown in a form, over its placeholder 1221:
//
//     m_sheet = new CPSheetFootingEQInfoF(this);              // the footing: CPSheetFootingEQInfoF2
//     for (int d = 0; d < 2; ++d) m_sheet->Presenter().CopyIn(d, inputs[d]);
//     m_sheet->PlaceOver(*this, SuperInertiaSheetPresenter::kDisplayPlaceholder);
//     ...
//     m_sheet->Redisplay(d, inputs[d]);                       // whenever the form's data change

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/inertia/inertia_sheet.h"

#include <array>

class wxTextCtrl;
class wxStaticText;

namespace pier {

// One motion type's values. A page other than the first makes its controls when it first comes to
// the front, or when asked for them: the pages are alike, so the first gives the sheet its size, and
// a click on the form's tree item, or the opening of the editable sheet, pays for the page it shows.
// Until then its values stand in its presenter, from which OK checks and hands them back.
class CPPageEqInfoKH : public sheets::PropertyPage {
public:
    CPPageEqInfoKH(sheets::Sheet& sheet, EqInfoKhPagePresenter& presenter, bool makeControls = true);
    EqInfoKhPagePresenter& Presenter() { return m_presenter; }
    // The presenter's values and, where the controls are made, in them.
    void Redisplay();
    // The controls made now, bound to the fields and showing the values, if they were not yet.
    void MakeControlsNow();
    bool HasControls() const { return m_made; }

private:
    void MakeControls();
    void AfterOpen() override;
    void OnSetActive() override;
    void ShowState();

    EqInfoKhPagePresenter& m_presenter;
    bool m_made = false;
};

// The child sheet of a direction page: its CPPageEqInfoKH pages in tab order.
class CInertiaTypeSheet : public sheets::EmbeddedSheet {
public:
    CInertiaTypeSheet(wxWindow* parent, InertiaHostPagePresenter& host);
    // A type page with its controls (made now if they were not yet).
    CPPageEqInfoKH& TypePage(int tab) const;
    // A type page as it is.
    CPPageEqInfoKH& PageAt(int tab) const { return static_cast<CPPageEqInfoKH&>(Page(tab)); }
};
// Type I and type II.
class CPSheetEqInfoKH : public CInertiaTypeSheet {
public:
    using CInertiaTypeSheet::CInertiaTypeSheet;
};
// Type I of both footing sides, then type II of both.
class CPSheetEqKH2 : public CInertiaTypeSheet {
public:
    using CInertiaTypeSheet::CInertiaTypeSheet;
};

// A direction page: the load case and, over its placeholder, the child sheet.
// The second direction's child sheet (four tab pages of fifteen controls on the footing) is made only
// when that direction's tab first comes to the front, or when asked for: a click on the form's tree
// item, or the opening of the editable sheet, pays for the pages it shows. The first direction's is
// made with the page, so that the sheet takes the size its child sheets need (both directions' are
// alike).
class CInertiaHostPage : public sheets::PropertyPage {
public:
    CInertiaHostPage(sheets::Sheet& sheet, InertiaHostPagePresenter& presenter);
    InertiaHostPagePresenter& Presenter() { return m_presenter; }
    // The child sheet, made and shown now if it was not yet.
    CInertiaTypeSheet& TypeSheet();
    bool HasTypeSheet() const { return m_types != nullptr; }
    // A display page: new records and flags.
    void Redisplay(const InertiaPageInputs& inputs);

private:
    void AfterOpen() override;
    void OnSetActive() override;
    void ShowCase();
    void MakeTypeSheet();
    // The child sheet over its placeholder, its captions set and its pages showing their values.
    void AttachTypeSheet();

    InertiaHostPagePresenter& m_presenter;
    CInertiaTypeSheet* m_types = nullptr;
    wxWindow* m_caseName = nullptr;
    bool m_attached = false;
};
class CPPageEQInfoPG1 : public CInertiaHostPage {
public:
    using CInertiaHostPage::CInertiaHostPage;
};
class CPPageEqInfo2 : public CInertiaHostPage {
public:
    using CInertiaHostPage::CInertiaHostPage;
};
class CPPageEQInfoFPG1 : public CInertiaHostPage {
public:
    using CInertiaHostPage::CInertiaHostPage;
};
class CPPageEQInfoF2 : public CInertiaHostPage {
public:
    using CInertiaHostPage::CInertiaHostPage;
};

// The editable sheets.
class CSuperInertiaSheet : public sheets::PropertySheet {
public:
    CSuperInertiaSheet(wxWindow* parent, InertiaHostKind kind);
    // The pages go first: their fields may still hear the focus leave them, and they work on the
    // presenter.
    ~CSuperInertiaSheet() override;
    SuperInertiaSheetPresenter& Presenter() { return m_presenter; }
    CInertiaHostPage& DirectionPage(int direction) const {
        return static_cast<CInertiaHostPage&>(Page(direction != 0 ? 1 : 0));
    }
    int ShowModal() override;

private:
    bool TransferDataToWindow() override;

    SuperInertiaSheetPresenter m_presenter;
};
class CPSheetFootingEqInfo : public CSuperInertiaSheet {
public:
    explicit CPSheetFootingEqInfo(wxWindow* parent) : CSuperInertiaSheet(parent, InertiaHostKind::Column) {}
};
class CPSheetFootingEqInfo2 : public CSuperInertiaSheet {
public:
    explicit CPSheetFootingEqInfo2(wxWindow* parent) : CSuperInertiaSheet(parent, InertiaHostKind::Footing) {}
};

// The display sheets of the forms.
class CSuperInertiaDisplaySheet : public sheets::EmbeddedSheet {
public:
    CSuperInertiaDisplaySheet(wxWindow* parent, InertiaHostKind kind);
    // The pages go first (as for the editable sheets).
    ~CSuperInertiaDisplaySheet() override;
    SuperInertiaSheetPresenter& Presenter() { return m_presenter; }
    CInertiaHostPage& DirectionPage(int direction) const {
        return static_cast<CInertiaHostPage&>(Page(direction != 0 ? 1 : 0));
    }
    // The tab captions, then attached to `host` over its placeholder control; the pages show their
    // values. False when the host has no such control.
    bool PlaceOver(wxWindow& host, int placeholderId);
    void Redisplay(int direction, const InertiaPageInputs& inputs) { DirectionPage(direction).Redisplay(inputs); }

private:
    SuperInertiaSheetPresenter m_presenter;
};
class CPSheetFootingEQInfoF : public CSuperInertiaDisplaySheet {
public:
    explicit CPSheetFootingEQInfoF(wxWindow* parent) : CSuperInertiaDisplaySheet(parent, InertiaHostKind::Column) {}
};
class CPSheetFootingEQInfoF2 : public CSuperInertiaDisplaySheet {
public:
    explicit CPSheetFootingEQInfoF2(wxWindow* parent) : CSuperInertiaDisplaySheet(parent, InertiaHostKind::Footing) {}
};

// The editable sheet on the inputs of both directions; on wxID_OK each page's records hold what the
// user entered (the second footing side with the first side's case).
int RunSuperInertiaSheet(wxWindow* parent, InertiaHostKind kind, std::array<InertiaPageInputs, 2>& pages);

}  // namespace pier

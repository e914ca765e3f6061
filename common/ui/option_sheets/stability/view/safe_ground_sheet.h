#pragma once
// "地盤ﾃﾞｰﾀ": the embedment depths of a direct foundation per direction (CPSheetSafeGraund, pages
// CPPageSafeGraundPG1), with the slope angle and the front margin on the slope (CPSheetSafeGraund2,
// pages CPPageSafeGraund2PG1). Both are embedded sheets: the ground-data forms show one read-only,
// the ground-data dialogs edit one next to the soil constants; ../safe_ground_presenter.h has what
// they decide.
//
//     auto* sheet = new CPSheetSafeGraund2(dialog);            // in the host's initialisation
//     sheet->Presenter().CopyIn(records, slopeFlags, true);
//     sheets::AttachSheetAsChild(dialog, *sheet);
//     sheets::PlaceSheetOverControl(dialog, *sheet, placeholderId);
//     ...on the host's OK: sheet->ApplyPages(true), then Presenter().StoreInto(records)

#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class CPPageSafeGraund : public sheets::PropertyPage {
public:
    CPPageSafeGraund(sheets::Sheet& sheet, SafeGroundPagePresenter& presenter);
    // The host changed the page's values: shows them again (LoadControls).
    void Reload() { OpenFields(); }

private:
    void AfterOpen() override;

    SafeGroundPagePresenter& m_presenter;
};

class CPSheetSafeGraundBase : public sheets::EmbeddedSheet {
public:
    SafeGroundSheetPresenter& Presenter() { return m_presenter; }
    CPPageSafeGraund& GroundPage(int direction) const {
        return static_cast<CPPageSafeGraund&>(Page(direction != 0 ? 1 : 0));
    }
    // Both pages show the presenter's values again.
    void Reload();

protected:
    CPSheetSafeGraundBase(wxWindow* parent, bool withSlope, const SafeGroundIds& ids);

private:
    SafeGroundSheetPresenter m_presenter;
};

// h1 and h2.
class CPSheetSafeGraund : public CPSheetSafeGraundBase {
public:
    // ids: the program's (the abutment's pages are 335 with their own edits).
    explicit CPSheetSafeGraund(wxWindow* parent, const SafeGroundIds& ids = kPierSafeGroundIds)
        : CPSheetSafeGraundBase(parent, false, ids) {}
};

// h1, h2, β and b.
class CPSheetSafeGraund2 : public CPSheetSafeGraundBase {
public:
    explicit CPSheetSafeGraund2(wxWindow* parent, const SafeGroundIds& ids = kPierSafeGroundIds)
        : CPSheetSafeGraundBase(parent, true, ids) {}
};

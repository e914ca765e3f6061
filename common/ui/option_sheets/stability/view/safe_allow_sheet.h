#pragma once
// "許容値": the allowable values of the stability check of a direct foundation, five pages
// (CPPageSafeAllowPG1 to PG5, one view class here) of the ordinary and the seismic value with the
// picture of each; ../safe_allow_presenter.h has what they decide.

#include "common/ui/option_sheets/stability/safe_allow_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class CMarkupStatic;

class CPPageSafeAllow : public sheets::PropertyPage {
public:
    CPPageSafeAllow(sheets::Sheet& sheet, SafeAllowPagePresenter& presenter);

private:
    void AfterOpen() override;

    SafeAllowPagePresenter& m_presenter;
    CMarkupStatic* m_units[2] = {};
};

class CPSheetSafeAllow : public sheets::PropertySheet {
public:
    CPSheetSafeAllow(wxWindow* parent, const SafeAllowPictures& pictures);
    SafeAllowSheetPresenter& Presenter() { return m_presenter; }
    CPPageSafeAllow& AllowPage(int tab) const { return static_cast<CPPageSafeAllow&>(Page(tab)); }

private:
    SafeAllowSheetPresenter m_presenter;
};

// The allowable-values form's opener: the sheet on the two records; on wxID_OK they hold the ten
// values entered (their other members as they were). The pages show the program's pictures.
int RunSafeAllowSheet(wxWindow* parent, std::int32_t unitSystem, CTarvoSafetyDirectAllow& ordinary,
                      CTarvoSafetyDirectAllow& seismic, std::int32_t bearingCheck, std::int32_t stepFaceCheck,
                      const SafeAllowPictures& pictures);

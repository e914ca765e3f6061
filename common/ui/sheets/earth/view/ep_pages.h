#pragma once
// The pages of the earth-pressure coefficient sheets (../ep_common_page.h and ../ep_condition_pages.h
// have what they decide): the common pages "一般" of the column and of the step, the condition page
// of one loading state and the seismic page of the newest edition. Each binds its controls to its
// presenter; the sheet tells the condition pages when the wall-friction rule changed.

#include "common/ui/sheets/earth/ep_common_page.h"
#include "common/ui/sheets/earth/ep_condition_pages.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <functional>

class CMarkupStatic;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticBoxSizer;
class wxTextCtrl;

// "一般": both variants; the column page has the loaded width, the step page H0.
class CPPageEpCommon : public sheets::PropertyPage {
public:
    CPPageEpCommon(sheets::Sheet& sheet, EpCommonPagePresenter& presenter);

    EpCommonPagePresenter& Presenter() { return m_presenter; }
    // After the rule changed: the sheet refreshes its condition pages.
    void SetOnFrictionChanged(std::function<void()> handler) { m_onFrictionChanged = std::move(handler); }
    void ShowState();

private:
    void AfterOpen() override;
    void OnFriction(int mode);
    void OnLimitCheck(wxCommandEvent& event);
    void OnLimitDetail(wxCommandEvent& event);
    void OnWidth(int mode);
    void OnReset(wxCommandEvent& event);

    EpCommonPagePresenter& m_presenter;
    std::function<void()> m_onFrictionChanged;
    std::array<wxRadioButton*, 3> m_friction{};
    std::array<wxRadioButton*, 3> m_width{};
    wxStaticBoxSizer* m_limitGroup = nullptr;
    wxCheckBox* m_limitCheck = nullptr;
    wxButton* m_limitDetail = nullptr;
    wxButton* m_reset = nullptr;
    CMarkupStatic* m_cohesionUnit = nullptr;
};

// The names of the two common pages.
class CPPageColumnEpCommon : public CPPageEpCommon {
public:
    using CPPageEpCommon::CPPageEpCommon;
};
class CPPageTarvoEpCommon : public CPPageEpCommon {
public:
    using CPPageEpCommon::CPPageEpCommon;
};

// "常時", or "地震時" before the newest edition.
class CPPageEpInfo : public sheets::PropertyPage {
public:
    CPPageEpInfo(sheets::Sheet& sheet, EpConditionPagePresenter& presenter);

    EpConditionPagePresenter& Presenter() { return m_presenter; }
    // The δ fields after the wall-friction rule changed.
    void RefreshFriction();

private:
    void AfterOpen() override;
    void ShowState();

    EpConditionPagePresenter& m_presenter;
    CMarkupStatic* m_unit = nullptr;
};

// "地震時" of the newest edition.
class CPPageEpH14EQ : public sheets::PropertyPage {
public:
    CPPageEpH14EQ(sheets::Sheet& sheet, EpH14PagePresenter& presenter);

    EpH14PagePresenter& Presenter() { return m_presenter; }
    // Everything after the wall-friction rule changed.
    void RefreshAll();

private:
    void AfterOpen() override;
    void ShowState();
    void OnDetail(wxCommandEvent& event);

    EpH14PagePresenter& m_presenter;
    CMarkupStatic* m_unit = nullptr;
    wxStaticBoxSizer* m_passiveGroup = nullptr;
};

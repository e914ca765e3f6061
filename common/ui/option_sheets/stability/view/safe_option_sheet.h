#pragma once
// "安定計算ｵﾌﾟｼｮﾝ": the options of the stability check of a direct foundation in seven pages
// (CPPageSafeOptPG1 to PG6, one view class here built from the presenter's tables of radio groups and
// check boxes); ../safe_option_presenter.h has what they decide. Pages 0, 1 and 4 have pictures whose
// parts a click selects.

#include "common/ui/option_sheets/stability/safe_option_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <vector>

class wxChoice;
class wxRadioButton;
class wxStaticBitmap;

class CPPageSafeOpt : public sheets::PropertyPage {
public:
    CPPageSafeOpt(sheets::Sheet& sheet, SafeOptionPagePresenter& presenter);

    // The picture of page 1 (220) or 4 (352) whose parts a click selects; null on the other pages.
    wxStaticBitmap* ClickPicture() const { return m_picture; }

private:
    struct Radio {
        const SafeOptionRadioGroup* group;
        std::size_t index;
        wxRadioButton* button;
    };

    void AddRadioGroup(wxSizer& sizer, const SafeOptionRadioGroup& group);
    void AddMethods(wxSizer& sizer);
    void AddGamma(wxSizer& sizer);
    void AfterOpen() override;
    void ShowRadios();
    void ShowMethods();
    void CheckRadio(const SafeOptionRadioGroup& group, int index);
    const SafeOptionRadioGroup* GroupOf(std::int32_t CTarvoSafetyDirectInfo::*member) const;

    SafeOptionPagePresenter& m_presenter;
    SafeOptionSheetPresenter& m_sheet;
    std::vector<Radio> m_radios;
    wxStaticBitmap* m_picture = nullptr;
    wxChoice* m_slopeMethod = nullptr;
    wxChoice* m_levelMethod = nullptr;
    wxChoice* m_levelOnSlopeMethod = nullptr;
};

class CPSheetSafeOption : public sheets::PropertySheet {
public:
    CPSheetSafeOption(wxWindow* parent, const SafeOptionWords& words);
    SafeOptionSheetPresenter& Presenter() { return m_presenter; }
    CPPageSafeOpt& OptionPage(int tab) const { return static_cast<CPPageSafeOpt&>(Page(tab)); }

private:
    SafeOptionSheetPresenter m_presenter;
};

// The option form's opener: the sheet on a copy of the direct-foundation data and the footing's step
// position; on wxID_OK `options` is the copy with the options edited.
int RunSafeOptionSheet(wxWindow* parent, const SafeOptionWords& words, CTarvoSafetyDirectInfo& options,
                       std::int32_t stepPosition);

#pragma once
// "ｵﾌﾟｼｮﾝ" of the column's level-2 check (CPSheetColumnLV2Option) on the screen: the five pages of
// ../column_lv2_option_presenter.h, each a thin view over its page presenter. RunColumnLv2OptionSheet
// is the opener's way in: the values in, wxID_OK with the values edited.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/column_lv2_option_presenter.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;

namespace pier {

class CPPageColumnLV2OptionCommon : public sheets::PropertyPage {
public:
    CPPageColumnLV2OptionCommon(sheets::Sheet& sheet, Lv2OptionCommonPage& presenter);

private:
    void AfterOpen() override;
    void ShowStates();
    Lv2OptionCommonPage& m_presenter;
};

class CPPageColumnLV2OptionBeam : public sheets::PropertyPage {
public:
    CPPageColumnLV2OptionBeam(sheets::Sheet& sheet, Lv2OptionBeamPage& presenter);

private:
    void AfterOpen() override;
    Lv2OptionBeamPage& m_presenter;
};

class CPPageColumnLV2OptionAnzenritu : public sheets::PropertyPage {
public:
    CPPageColumnLV2OptionAnzenritu(sheets::Sheet& sheet, Lv2OptionSafetyPage& presenter);

private:
    void AfterOpen() override;
    void ShowStates();
    Lv2OptionSafetyPage& m_presenter;
};

class CPPageColumnLV2OptionMensin : public sheets::PropertyPage {
public:
    CPPageColumnLV2OptionMensin(sheets::Sheet& sheet, Lv2OptionIsolationPage& presenter);

private:
    void AfterOpen() override;
    void ShowStates();
    Lv2OptionIsolationPage& m_presenter;
};

class CPPageColumnLV2OptionForce : public sheets::PropertyPage {
public:
    CPPageColumnLV2OptionForce(sheets::Sheet& sheet, Lv2OptionForcePage& presenter);

private:
    void AfterOpen() override;
    Lv2OptionForcePage& m_presenter;
};

class CPSheetColumnLV2Option : public sheets::PropertySheet {
public:
    explicit CPSheetColumnLV2Option(wxWindow* parent);
    ColumnLv2OptionPresenter& Presenter() { return m_presenter; }

private:
    ColumnLv2OptionPresenter m_presenter;
};

int RunColumnLv2OptionSheet(wxWindow* parent, ColumnLv2OptionValues& values);

}  // namespace pier

#pragma once
// The two footing option sheets: "ｵﾌﾟｼｮﾝ" of the level-1 checks (CPSheetFootingOption, four pages)
// and of the level-2 checks (CPSheetFootingOptionLV2, three pages); ../footing_option_sheet.h and
// ../footing_lv2_option_sheet.h say what they decide. The opener constructs the sheet on the values,
// runs it and, on wxID_OK, takes Presenter().Result().

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/footing/footing_lv2_option_sheet.h"
#include "pier/ui/sheets/footing/footing_option_sheet.h"
#include "common/ui/option_sheets/view/option_page_builder.h"

namespace pier {

namespace footing_view = ::option_controls;

class CPSheetFootingOption : public sheets::PropertySheet {
public:
    CPSheetFootingOption(wxWindow* parent, const CFootingOption& options, std::int32_t directFoundation, int edition);
    FootingOptionSheetPresenter& Presenter() { return m_presenter; }

private:
    void ShowStates();

    FootingOptionSheetPresenter m_presenter;
    footing_view::OptionPageBinding m_binding;
};

class CPSheetFootingOptionLV2 : public sheets::PropertySheet {
public:
    CPSheetFootingOptionLV2(wxWindow* parent, const ui::FootingOptionLv2SheetBlock& block, int edition);
    FootingOptionLv2SheetPresenter& Presenter() { return m_presenter; }

private:
    void ShowStates();

    FootingOptionLv2SheetPresenter m_presenter;
    footing_view::OptionPageBinding m_binding;
};

// The runners of the opener seam: the sheet on the block, the block as edited after OK. wxID_OK or
// wxID_CANCEL.
int RunFootingOptionSheet(wxWindow* parent, ui::FootingOptionSheetBlock& block, int edition);
int RunFootingOptionLv2Sheet(wxWindow* parent, ui::FootingOptionLv2SheetBlock& block, int edition);

}  // namespace pier

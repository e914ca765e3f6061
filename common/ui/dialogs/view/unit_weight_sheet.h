#pragma once
// "単位重量の設定": the unit weights on the pages "コンクリート" (CDataUWPG1), "水" (CDataUWPG2) and
// "土" (CDataUWPG3), with the unit of the unit system beside the fields (its exponent raised). The
// opener copies the weights and the unit system into Presenter() before ShowModal and reads them
// back after OK.

#include "common/ui/dialogs/unit_weight_presenter.h"
#include "common/ui/fields/view/field_sheet.h"

#include <vector>

class CMarkupStatic;

class CDataUWPage : public fields::FieldPage {
public:
    CDataUWPage(fields::FieldSheet& sheet, int index, UnitWeightSheetPresenter& presenter);

protected:
    // The unit captions take the page's font and the unit of the unit system.
    void AfterOpen() override;

private:
    UnitWeightSheetPresenter& m_presenter;
    std::vector<CMarkupStatic*> m_units;
};

class CDataUWPG1 : public CDataUWPage {  // コンクリート
public:
    CDataUWPG1(fields::FieldSheet& sheet, UnitWeightSheetPresenter& presenter) : CDataUWPage(sheet, 0, presenter) {}
};

class CDataUWPG2 : public CDataUWPage {  // 水
public:
    CDataUWPG2(fields::FieldSheet& sheet, UnitWeightSheetPresenter& presenter) : CDataUWPage(sheet, 1, presenter) {}
};

class CDataUWPG3 : public CDataUWPage {  // 土
public:
    CDataUWPG3(fields::FieldSheet& sheet, UnitWeightSheetPresenter& presenter) : CDataUWPage(sheet, 2, presenter) {}
};

class CDataUWPropSheet : public fields::FieldSheet {
public:
    explicit CDataUWPropSheet(wxWindow* parent, const UnitWeightSheetLayout& layout = UnitWeightSheetPresenter::PierLayout());

    UnitWeightSheetPresenter& Presenter() { return m_presenter; }

private:
    UnitWeightSheetPresenter m_presenter;
};

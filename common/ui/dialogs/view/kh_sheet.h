#pragma once
// "水平震度の設定": the level-1 horizontal seismic coefficients, one page per direction
// (CDataHSCJiku "橋軸方向", CDataHSCTyokkaku "橋軸直角方向"), six edits in the groups "コンクリート"
// and "土". The opener copies both directions into Presenter() before ShowModal and reads them back
// after OK.

#include "common/ui/dialogs/kh_sheet_presenter.h"
#include "common/ui/fields/view/field_sheet.h"

class CDataHSCPage : public fields::FieldPage {
public:
    CDataHSCPage(fields::FieldSheet& sheet, int direction, KhSheetPresenter& presenter);
};

class CDataHSCJiku : public CDataHSCPage {
public:
    CDataHSCJiku(fields::FieldSheet& sheet, KhSheetPresenter& presenter) : CDataHSCPage(sheet, 0, presenter) {}
};

class CDataHSCTyokkaku : public CDataHSCPage {
public:
    CDataHSCTyokkaku(fields::FieldSheet& sheet, KhSheetPresenter& presenter) : CDataHSCPage(sheet, 1, presenter) {}
};

class CDataHSCPropSheet : public fields::FieldSheet {
public:
    explicit CDataHSCPropSheet(wxWindow* parent, const KhSheetLayout& layout = kPierKhSheetLayout);

    KhSheetPresenter& Presenter() { return m_presenter; }

private:
    KhSheetPresenter m_presenter;
};

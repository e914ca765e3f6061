#pragma once
// The abutment body's live dialogs: "フーチング部の構造寸法の設定" (309, 312) on the shared footing
// dialog, "竪壁部の構造寸法の設定" (308, 310) and "竪壁中心位置の設定" (307). Every accepted value is
// already in the document when the dialog closes (body_openers.h says what the opener does then).

#include "abutment/ui/dialogs/body/footing_dimension.h"
#include "abutment/ui/dialogs/body/soil_sheet.h"
#include "abutment/ui/dialogs/body/wall_dimension.h"
#include "common/ui/dialogs/structure/view/footing_dimension_dlg.h"
#include "common/ui/dialogs/structure/view/soil_sheet.h"
#include "common/ui/fields/view/field_dialog.h"

namespace abutment::ui {

class CFootingDimensionDlg : protected platform::PresenterFirst<AbutFootingDimensionPresenter>,
                             public structure_dialogs::FootingDimensionDlg {
public:
    CFootingDimensionDlg(wxWindow* parent, bool twoSteps)
        : PresenterFirst(twoSteps), structure_dialogs::FootingDimensionDlg(parent, m_presenter) {}

    AbutFootingDimensionPresenter& Presenter() { return m_presenter; }
};

class CWallDimensionDlg : protected platform::PresenterFirst<WallDimensionPresenter>, public fields::FieldDialog {
public:
    // 310 when varying, else 308.
    CWallDimensionDlg(wxWindow* parent, bool varying);

    WallDimensionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override { ShowDerived(); }
    // BW of 308 and the explanation.
    void ShowDerived();
};

class CWallPositionDlg : protected platform::PresenterFirst<WallPositionPresenter>, public fields::FieldDialog {
public:
    explicit CWallPositionDlg(wxWindow* parent);

    WallPositionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

// "裏込め土の勾配" (464): α with its picture 440.
class CDataSoilPG4 : public fields::FieldPage {
public:
    CDataSoilPG4(fields::FieldSheet& sheet, BackfillSlopePage& page);
};

// "上載土の設定" of the abutment: the shared three pages and the fourth, 395 pixels wide.
class CDataSoilPropSheet : protected platform::PresenterFirst<AbutSoilSheetPresenter>,
                           public structure_dialogs::SoilPropSheet {
public:
    explicit CDataSoilPropSheet(wxWindow* parent);

    AbutSoilSheetPresenter& Presenter() { return m_presenter; }
};

}  // namespace abutment::ui

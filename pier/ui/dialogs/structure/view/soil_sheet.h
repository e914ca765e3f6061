#pragma once
// "上載土の設定": the surcharge soil in three pages, "上載土の形状" (CDataSoilPG1), "上載土の高さ"
// (CDataSoilPG2) and "地震時慣性力" (CDataSoilPG3), 395 pixels wide. The pictures are clickable
// choices; the figures follow the shape chosen on the first page. The opener copies the model's
// soil data into Presenter() before ShowModal and stores Presenter().Result() after OK.

#include "common/ui/fields/view/field_sheet.h"
#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"

namespace pier::ui {

class PicturePanel;

class CDataSoilPG1 : public fields::FieldPage {
public:
    CDataSoilPG1(fields::FieldSheet& sheet, SoilShapePagePresenter& page);

private:
    void AfterOpen() override;
    SoilShapePagePresenter& m_page;
};

class CDataSoilPG2 : public fields::FieldPage {
public:
    CDataSoilPG2(fields::FieldSheet& sheet, SoilHeightPagePresenter& page);
    // The enable states and the figure of the page's shape.
    void ShowState();

private:
    void AfterOpen() override;
    SoilHeightPagePresenter& m_page;
    PicturePanel* m_figure = nullptr;
};

class CDataSoilPG3 : public fields::FieldPage {
public:
    CDataSoilPG3(fields::FieldSheet& sheet, SoilInertiaPagePresenter& page);
    void ShowState();

private:
    void AfterOpen() override;
    SoilInertiaPagePresenter& m_page;
    PicturePanel* m_figure = nullptr;
};

class CDataSoilPropSheet : public fields::FieldSheet {
public:
    explicit CDataSoilPropSheet(wxWindow* parent);

    SoilSheetPresenter& Presenter() { return m_presenter; }

private:
    SoilSheetPresenter m_presenter;
    CDataSoilPG2* m_height = nullptr;
    CDataSoilPG3* m_inertia = nullptr;
};

}  // namespace pier::ui

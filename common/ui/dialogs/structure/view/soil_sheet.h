#pragma once
// "上載土の設定" of both programs: the surcharge soil in three pages, "上載土の形状" (CDataSoilPG1),
// "上載土の高さ" (CDataSoilPG2) and "地震時慣性力" (CDataSoilPG3), on the program's table of ids and
// pictures. The pictures are clickable choices; the figures follow the shape chosen on the first
// page. A program's sheet owns the presenter, adds its own pages behind these, finishes the sheet
// (its width) and has ShowPageStates run when the first page's shape reached the others.

#include "common/ui/dialogs/structure/soil_sheet_presenter.h"
#include "common/ui/fields/view/field_sheet.h"
#include "platform/core/built_first.h"

namespace structure_dialogs {

class PicturePanel;

class CDataSoilPG1 : public fields::FieldPage {
public:
    CDataSoilPG1(fields::FieldSheet& sheet, SoilShapePage& page, const SoilSheetTable& table);

private:
    void AfterOpen() override;
    SoilShapePage& m_page;
};

class CDataSoilPG2 : public fields::FieldPage {
public:
    CDataSoilPG2(fields::FieldSheet& sheet, SoilHeightPage& page, const SoilSheetTable& table);
    // The enable states and the figure of the page's shape.
    void ShowState();

private:
    void AfterOpen() override;
    SoilHeightPage& m_page;
    PicturePanel* m_figure = nullptr;
};

class CDataSoilPG3 : public fields::FieldPage {
public:
    CDataSoilPG3(fields::FieldSheet& sheet, SoilInertiaPage& page, const SoilSheetTable& table);
    void ShowState();

private:
    void AfterOpen() override;
    SoilInertiaPage& m_page;
    PicturePanel* m_figure = nullptr;
};

class SoilPropSheet : public fields::FieldSheet {
public:
    SoilPropSheet(wxWindow* parent, SoilShapePage& shape, SoilHeightPage& height, SoilInertiaPage& inertia,
                  const SoilSheetTable& table);

    // The second and third pages' enable states and figures.
    void ShowPageStates();

private:
    CDataSoilPG2* m_height = nullptr;
    CDataSoilPG3* m_inertia = nullptr;
};

}  // namespace structure_dialogs

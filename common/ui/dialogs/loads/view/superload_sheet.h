#pragma once
// "上部工反力の設定" (CDataSuperloadPropSheet, 480 pixels): a page per direction (CDataSuperloadPG1,
// 269) with the input method, the bearing positions, a picture and the reactions of the cases typed
// into their grid cells.

#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "common/ui/dialogs/loads/view/load_controls.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <vector>

class wxRadioButton;
class wxStaticBox;

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

class CDataSuperloadPG1 : public sheets::PropertyPage {
public:
    CDataSuperloadPG1(sheets::Sheet& sheet, SuperloadPagePresenter& presenter, PictureDrawer pictures);
    SuperloadPagePresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }
    // An edit still open in the grid is ended and checked; false when it was refused.
    bool CommitEdit();

private:
    void AfterOpen() override;
    void OnMethod(int method);
    void ShowPositions();

    // A position's label, edit and unit.
    struct PositionControls {
        int edit;
        std::array<wxWindow*, 3> windows;
    };

    SuperloadPagePresenter& m_presenter;
    wxStaticBox* m_methodGroup = nullptr;
    wxRadioButton* m_vhm = nullptr;
    wxRadioButton* m_vxhy = nullptr;
    wxStaticBox* m_positionGroup = nullptr;
    std::vector<PositionControls> m_positions;
    platform::FlexGrid* m_grid = nullptr;
    LoadPicture* m_picture = nullptr;
};

class CDataSuperloadPropSheet : public sheets::PropertySheet {
public:
    CDataSuperloadPropSheet(wxWindow* parent, const SuperloadReactionAccess& access, PictureDrawer pictures,
                            const SuperloadPageStyle& style = kPierSuperloadStyle);
    SuperloadSheetPresenter& Presenter() { return m_presenter; }
    CDataSuperloadPG1& ReactionPage(int index) const { return static_cast<CDataSuperloadPG1&>(Page(index)); }

private:
    SuperloadSheetPresenter m_presenter;
};

}  // namespace load_dialogs

#pragma once
// The abutment's earth-pressure coefficient sheets on the screen (../abut_ep_sheet_layout.h lists
// them): the shared sheet (common/ui/sheets/earth/view/ep_coefficient_sheets.h) on the abutment's
// control ids, with the abutment's own common page "一般" (CPPageColumnEpCommon, 792) behind the
// abutment, on the wall and on the parapet, and the shared step page behind the footing step.
// Each answers the opener seam under its class name on an AbutEpSheetBlock: the sheet edits a copy
// of the block's record and OK of an editable run hands the record and the load width back.

#include "abutment/ui/dialogs/earth/abut_column_ep_common_presenter.h"
#include "common/ui/sheets/earth/view/ep_coefficient_sheets.h"

#include <array>
#include <memory>

class CMarkupStatic;
class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticBox;

namespace abutment::ui {

// "一般" of the sheets behind the abutment, of the wall and of the parapet.
class CPPageColumnEpCommon : public sheets::PropertyPage {
public:
    static constexpr int kPictureWidth = 168, kPictureHeight = 171;

    CPPageColumnEpCommon(sheets::Sheet& sheet, AbutColumnEpCommonPresenter& presenter);

    AbutColumnEpCommonPresenter& Presenter() { return m_presenter; }
    void ShowState();

private:
    void AfterOpen() override;
    void OnFriction(int id);
    void OnLimitDetail();

    AbutColumnEpCommonPresenter& m_presenter;
    std::array<wxRadioButton*, 3> m_friction{};
    std::array<wxRadioButton*, 2> m_width{};
    wxStaticBox* m_limitGroup = nullptr;
    wxCheckBox* m_limitCheck = nullptr;
    wxStaticBox* m_widthGroup = nullptr;
    CMarkupStatic* m_cohesionUnit = nullptr;
    wxStaticBitmap* m_picture = nullptr;
};

// The sheet of the class name of one of the five (EpSheetKind by the layout), built on the block's
// record, or null for another name. The sheet edits a copy; Result() is what OK hands back.
class AbutEpSheet {
public:
    AbutEpSheet(wxWindow* parent, const std::string& className, const AbutEpSheetBlock& block);
    ~AbutEpSheet();

    CEpCoefficientSheet& Window() { return *m_sheet; }
    // The abutment's column page, null behind the step.
    CPPageColumnEpCommon* ColumnPage() const { return m_columnPage; }
    // Runs the sheet; on OK of an editable run the block gets the record and the load width.
    int Run(AbutEpSheetBlock& block);

private:
    std::unique_ptr<AbutColumnEpCommonPresenter> m_columnPresenter;  // outlives the sheet's pages
    std::unique_ptr<CEpCoefficientSheet> m_sheet;
    CPPageColumnEpCommon* m_columnPage = nullptr;
    bool m_editable = true;
};

// The bitmap file of a picture of the column page (AbutColumnEpPicture).
const char* AbutColumnEpPictureFile(int pictureId);

}  // namespace abutment::ui

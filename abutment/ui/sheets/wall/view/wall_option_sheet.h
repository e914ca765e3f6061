#pragma once
// "オプション" of the wall (CPSheetWallOption) on the screen: the three pages of
// ../wall_option_presenter.h, each a thin view over its page presenter. It answers the opener seam
// as "CPSheetWallOption" on the wall option form's block.

#include "abutment/ui/sheets/wall/wall_option_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class wxStaticBitmap;

namespace abutment::ui {

class CPPageWallOptionPG1 : public sheets::PropertyPage {
public:
    CPPageWallOptionPG1(sheets::Sheet& sheet, WallOptionCommonPage& presenter);

private:
    void AfterOpen() override;
    WallOptionCommonPage& m_presenter;
};

class CPPageWallOptionPG2 : public sheets::PropertyPage {
public:
    CPPageWallOptionPG2(sheets::Sheet& sheet, WallOptionForcePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void AfterOpen() override;
    void ShowMethod();
    WallOptionForcePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPPageWallOptionPG3 : public sheets::PropertyPage {
public:
    CPPageWallOptionPG3(sheets::Sheet& sheet, WallOptionChangePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void AfterOpen() override;
    void ShowMethod();
    WallOptionChangePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPSheetWallOption : public sheets::PropertySheet {
public:
    explicit CPSheetWallOption(wxWindow* parent);
    WallOptionPresenter& Presenter() { return m_presenter; }

private:
    WallOptionPresenter m_presenter;
};

// Runs the sheet on the block; on OK the block holds the values entered.
int RunWallOptionSheet(wxWindow* parent, WallOptionSheetBlock& block);

}  // namespace abutment::ui

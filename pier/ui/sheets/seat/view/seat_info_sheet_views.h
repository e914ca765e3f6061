#pragma once
// The bridge-seat data sheets on the screen: "橋座ﾃﾞｰﾀ" (one seat; CPSheetSetShoeSeatInfo) and
// "橋座ﾃﾞｰﾀ初期値/補正係数" (the initial values and β; CPSheetShoeSeatInfo), built from the pages
// below; ../seat_info_sheets.h says what they decide. The opener fills the presenter before
// ShowModal and takes the values back after wxID_OK.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/seat/seat_info_sheets.h"

class wxRadioButton;
class wxSpinButton;
class CMarkupStatic;

namespace platform {
class FlexGrid;
}

namespace forms {
class ShapePicture;
}

namespace pier {

namespace ui {
using forms::ShapePicture;
struct ShoeSeatInfoSheetBlock;
}  // namespace ui

class CPPageShoeSeatCordinate : public sheets::PropertyPage {
public:
    CPPageShoeSeatCordinate(sheets::Sheet& sheet, int index, SeatCoordinatePagePresenter& presenter);

private:
    void AfterOpen() override;
    SeatCoordinatePagePresenter& m_presenter;
};

class CPPageShoeSeatStruct : public sheets::PropertyPage {
public:
    CPPageShoeSeatStruct(sheets::Sheet& sheet, int index, SeatTypePagePresenter& presenter);
    // A click at (x, y) on the picture of both types (pixels from its corner), as the mouse does.
    void ClickTypesPicture(int x, int y);

private:
    void AfterOpen() override;
    void ChooseType(int type);
    SeatTypePagePresenter& m_presenter;
    wxRadioButton* m_type[2] = {};
    ui::ShapePicture* m_picture = nullptr;
    CMarkupStatic* m_anUnit = nullptr;
};

class CPPageShoeSeatCorrect : public sheets::PropertyPage {
public:
    CPPageShoeSeatCorrect(sheets::Sheet& sheet, int index, SeatCorrectPagePresenter& presenter);

private:
    void AfterOpen() override;
    SeatCorrectPagePresenter& m_presenter;
};

class CPPageShoeSeatSteel : public sheets::PropertyPage {
public:
    CPPageShoeSeatSteel(sheets::Sheet& sheet, int index, SeatSteelPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;
    void ShowRows();
    SeatSteelPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    wxSpinButton* m_spin = nullptr;
    CMarkupStatic* m_sumUnit = nullptr;
};

class CPSheetSetShoeSeatInfo : public sheets::PropertySheet {
public:
    explicit CPSheetSetShoeSeatInfo(wxWindow* parent, SeatDataSheetPresenter& presenter);
    int ShowModal() override;
    SeatDataSheetPresenter& Presenter() { return m_presenter; }
    CPPageShoeSeatStruct& TypePage() const { return *m_typePage; }
    CPPageShoeSeatSteel& SteelPage() const { return *m_steelPage; }

private:
    SeatDataSheetPresenter& m_presenter;
    CPPageShoeSeatStruct* m_typePage = nullptr;
    CPPageShoeSeatSteel* m_steelPage = nullptr;
};

class CPSheetShoeSeatInfo : public sheets::PropertySheet {
public:
    explicit CPSheetShoeSeatInfo(wxWindow* parent);
    SeatInitialSheetPresenter& Presenter() { return m_presenter; }
    CPPageShoeSeatStruct& TypePage() const { return *m_typePage; }
    CPPageShoeSeatSteel& SteelPage() const { return *m_steelPage; }

private:
    SeatInitialSheetPresenter m_presenter;
    CPPageShoeSeatStruct* m_typePage = nullptr;
    CPPageShoeSeatSteel* m_steelPage = nullptr;
};

// The initial-value sheet on the form's block: wxID_OK with the values back in it, or wxID_CANCEL.
int RunShoeSeatInfoSheet(wxWindow* parent, ui::ShoeSeatInfoSheetBlock& block);
// The one-seat sheet over a presenter the check page filled: true on OK.
bool RunSetShoeSeatInfoSheet(wxWindow* parent, SeatDataSheetPresenter& presenter);

}  // namespace pier

#pragma once
// The bridge-seat check sheet ("橋座の照査", CPSheetCalcShoeSeat): two CPPageCalcShoeSeat pages, one per
// bearing line, embedded by the seat check dialog (593) over its placeholder 1523. The dialog sets
// each page up on its line before it attaches the sheet, redraws a line's rows after a calculation
// or a reset, and reads AnyChanged() before it is cancelled; ../calc_seat_page.h says what a page
// decides.
//
//     auto* sheet = new pier::CPSheetCalcShoeSeat(this);
//     sheet->SetUpPage(0, editMode, pier, seats);   // and line 1
//     sheets::SetPageCaption(*sheet, 0, "支承ﾗｲﾝ-1"); ...
//     sheets::AttachSheetAsChild(*this, *sheet);
//     sheets::PlaceSheetOverControl(*this, *sheet, 1523);

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/seat/calc_seat_page.h"

#include <array>
#include <cstdint>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageCalcShoeSeat : public sheets::PropertyPage {
public:
    CPPageCalcShoeSeat(sheets::Sheet& sheet, int index, CalcSeatPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }
    CalcSeatPagePresenter& Presenter() { return m_presenter; }
    // The rows of the seats from record `first` on (-1: all); the page shows every row again.
    void FillGridRows(int first, int toEnd);

private:
    void AfterOpen() override;
    void ShowButtons();

    CalcSeatPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetCalcShoeSeat : public sheets::EmbeddedSheet {
public:
    static constexpr int kPlaceholder = 1523;

    explicit CPSheetCalcShoeSeat(wxWindow* parent);
    // Page `line`: the mode (1 edit, 0 display), the pier's structure and the dialog's seat data,
    // which outlives the sheet. The seat sheet and the result dialog open over the host.
    void SetUpPage(int line, std::int32_t editMode, const CTarvoStructPier& pier, CPierShoeSeatInfo& seats);
    void RefreshRows(int line);
    bool AnyChanged() const;
    CPPageCalcShoeSeat& Page(int line) const { return *m_pages[line != 0 ? 1 : 0]; }
    CalcSeatPagePresenter& Presenter(int line) { return m_presenters[line != 0 ? 1 : 0]; }

private:
    std::array<CalcSeatPagePresenter, 2> m_presenters;
    std::array<CPPageCalcShoeSeat*, 2> m_pages{};
};

}  // namespace pier

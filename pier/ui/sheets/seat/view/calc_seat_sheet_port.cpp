/*
 * Puts the bearing-line sheet behind the port interface of the seat check dialog: the factory
 * makes one adapter per host, and the adapter forwards each call to its sheet.
 */
#include "pier/ui/sheets/seat/view/calc_seat_sheet_port.h"

#include "pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h"
#include "pier/ui/sheets/seat/view/calc_seat_sheet.h"

#include <memory>

namespace pier {

namespace {

class CalcSeatSheetPort : public ui::ShoeSeatSheetPort {
public:
    // The host must already exist as a window, since it becomes the sheet's parent; destroying the
    // port leaves the sheet alone.
    explicit CalcSeatSheetPort(wxWindow& host) : m_sheet(new CPSheetCalcShoeSeat(&host)) {}
    sheets::EmbeddedSheet& Sheet() override { return *m_sheet; }
    void SetUpPage(int line, std::int32_t editMode, const CTarvoStructPier& pier, CPierShoeSeatInfo& seats) override {
        m_sheet->SetUpPage(line, editMode, pier, seats);
    }
    void RefreshRows(int line) override { m_sheet->RefreshRows(line); }
    bool AnyChanged() const override { return m_sheet->AnyChanged(); }

private:
    CPSheetCalcShoeSeat* m_sheet;  // a child of the dialog, which destroys it
};

}  // namespace

void InstallShoeSeatSheet() {
    ui::SetShoeSeatSheetFactory([](wxWindow& host) { return std::make_unique<CalcSeatSheetPort>(host); });
}

}  // namespace pier

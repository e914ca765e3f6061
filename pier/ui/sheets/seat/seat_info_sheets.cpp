/*
 * Joins the seat pages into two sheets and moves values between them and the data. CopyIn turns
 * the stored rules into the flags that the pages understand, the pages then hold the edited
 * values, and StoreInto writes them back in one step. Neither StoreInto checks values, so it
 * belongs after the sheet was accepted.
 */
#include "pier/ui/sheets/seat/seat_info_sheets.h"

#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "pier/ui/forms/seat/seat_blocks.h"

namespace pier {

SeatDataSheetPresenter::SeatDataSheetPresenter() {
    // Pages are added in the order of kTabs, so the two lists must change together.
    sheet_.AddPage(coordinates_);
    sheet_.AddPage(type_);
    sheet_.AddPage(correct_);
    sheet_.AddPage(steel_);
}

void SeatDataSheetPresenter::CopyIn(const CShoeSeatInfo& seat, const CPierShoeSeatInfo& data, int unitSystem) {
    coordinates_.CopyIn(seat.m_strName, seat.m_dX, seat.m_dY, data.m_nPositionRule == 1);
    const bool alphaAuto = data.m_nAlphaRule == 0;
    type_.CopyIn(seat.m_nShoeType, seat.m_dAn, seat.m_dLh, seat.m_dLv, alphaAuto, unitSystem);
    // Rd counts as computed just when both rules are 0. With position rule 1 and Rd rule 0, rdAuto
    // is false, and Rd can be edited if α is computed.
    const bool rdAuto = data.m_nPositionRule == 0 && data.m_nRdRule == 0;
    // β comes from the common data, not from the seat, which is why StoreInto does not write it.
    correct_.CopyIn(false, seat.m_dAlpha, data.m_dBeta, seat.m_dPd, seat.m_dRd, alphaAuto, rdAuto, unitSystem);
    // The steel page keeps the address of data for its initial groups, so data must outlive the
    // use of this sheet.
    steel_.CopyIn(false, &data, data.m_strSteelGrade, seat.m_nSteelInput, seat.m_nSteel, seat.m_steel, unitSystem);
}

void SeatDataSheetPresenter::StoreInto(CShoeSeatInfo& seat) const {
    seat.m_strName = coordinates_.Name();
    seat.m_dX = coordinates_.X();
    seat.m_dY = coordinates_.Y();
    seat.m_nShoeType = type_.Type();
    seat.m_dAn = type_.An();
    seat.m_dLh = type_.Lh();
    seat.m_dLv = type_.Lv();
    seat.m_dAlpha = correct_.Alpha();
    seat.m_dPd = correct_.Pd();
    seat.m_dRd = correct_.Rd();
    seat.m_nSteelInput = steel_.Method();
    seat.m_nSteel = steel_.Count();
    seat.m_steel = steel_.Steel();
}

SeatInitialSheetPresenter::SeatInitialSheetPresenter() {
    sheet_.AddPage(type_);
    sheet_.AddPage(correct_);
    sheet_.AddPage(steel_);
}

void SeatInitialSheetPresenter::CopyIn(const ui::ShoeSeatInfoSheetBlock& block, int unitSystem) {
    // The block stores this flag the other way round from m_nAlphaRule: here non-zero means
    // computed, there 0 does.
    const bool alphaAuto = block.alphaComputed != 0;
    type_.CopyIn(block.seatType, block.an, block.lh, block.lv, alphaAuto, unitSystem);
    // Initial mode has no forces, so Pd and Rd are passed as 0 and StoreInto leaves them out.
    correct_.CopyIn(true, block.alpha, block.beta, 0.0, 0.0, alphaAuto, true, unitSystem);
    steel_.CopyIn(true, nullptr, block.steelGrade, 0, block.steelCount, block.steel, unitSystem);
}

void SeatInitialSheetPresenter::StoreInto(ui::ShoeSeatInfoSheetBlock& block) const {
    block.seatType = type_.Type();
    block.an = type_.An();
    block.lh = type_.Lh();
    block.lv = type_.Lv();
    block.alpha = correct_.Alpha();
    block.beta = correct_.Beta();
    block.steelCount = steel_.Count();
    block.steel = steel_.Steel();
}

}  // namespace pier

/*
 * Shows and edits the bearing seat data of the pier in three forms: the calculation options, the
 * initial values with correction factors, and the check. Each Display rebuilds its output from the
 * document's seat record. Edits pass through a block that a dialog fills; the record takes the
 * dialog's values after OK, and other results leave before that step. The cap beam's material is
 * copied into the seats before the initial value sheet or the check opens, so both work with the
 * beam's current grade and strengths.
 */
#include "pier/ui/forms/seat/f_data_shoe_seat.h"

#include <algorithm>
#include <string>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/seat/seat_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/seat/seat_blocks.h"

namespace pier::ui {

namespace {

constexpr int kLengthKind = 4;  // cm, mm
constexpr int kAreaKind = 5;    // cm2, mm2

// Both unit systems show the same resolution: 0.01 cm is 0.1 mm, and for areas 0.01 cm2 is 1 mm2.
const char* LengthFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* AreaFormat() { return g_UnitSystem != 0 ? "%10.0f" : "%10.2f"; }

}  // namespace

// Copies the steel grade, the concrete design strength and the yield value of the reinforcement.
// It writes to the document's seat record itself, so callers must run it before they fill a block
// from that record.
void TakeCapBeamMaterial(CTarvoPCalc& model) {
    const CRcMaterial& material = model.GetBeamInfo().m_member.m_material;
    CPierShoeSeatInfo& seats = model.GetShoeSeatInfo();
    seats.m_strSteelGrade = material.m_strSteelGrade;
    seats.m_dSigmaCk = material.m_dDesignStrength;
    seats.m_dSigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
}

// --- ｵﾌﾟｼｮﾝ ---

void CFDataShoeSeatOption::Display() {
    const CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    const std::string stars(kStars, '*');
    Out().SetText(kPositionRule, GetShoeSeatPositionRuleName(s.m_nPositionRule));
    // The line rule counts just when the position rule isn't 0; otherwise its field is disabled
    // and shows stars.
    const bool entered = s.m_nPositionRule != 0;
    Out().Enable(kLineRuleLabel, entered);
    Out().Enable(kLineRule, entered);
    Out().SetText(kLineRule, entered ? std::string(GetShoeSeatLineRuleName(s.m_nLineRule)) : stars);
    Out().SetText(kAlphaRule, CommonOptionText(s.m_nAlphaRule));
    // The Rd rule shows its value when both the position rule and the α rule are 0. With position
    // rule 0 and α rule 1, for example, the field shows stars.
    Out().SetText(kRdRule, entered || s.m_nAlphaRule != 0 ? stars : std::string(CommonOptionText(s.m_nRdRule)));
}

void CFDataShoeSeatOption::OnSettings() {
    const CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    // The values go in by position, so their order must follow the block's fields.
    ShoeSeatOptionBlock block{s.m_nPositionRule, s.m_nLineRule, s.m_nAlphaRule, s.m_nRdRule};
    ExchangeSettings(kShoeSeatOptionDialog, block,
                     [this](const ShoeSeatOptionBlock& edited) {
                         CPierShoeSeatInfo& seats = Model().GetShoeSeatInfo();
                         seats.m_nPositionRule = edited.positionRule;
                         seats.m_nLineRule = edited.lineRule;
                         seats.m_nAlphaRule = edited.alphaRule;
                         seats.m_nRdRule = edited.rdRule;
                         // Takes no arguments and works from the model, so it has to come after
                         // the edited rules are stored.
                         Model().UpdateSeatLineRule();
                     },
                     CalcBit::ShoeSeat, false);
}

// --- 初期値/補正係数 ---

void CFDataShoeSeatInfo::Display() {
    GridCells& grid = Out().Grid();
    // Starts from an empty grid, so sizes, widths and headings must all be set again below. The
    // headings contain the unit texts, which can change between two displays.
    grid = GridCells();
    grid.SetRows(6);
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const std::string length = CUnitLabel(g_UnitSystem, 1).GetPlainText(kLengthKind);
    const std::string area = CUnitLabel(g_UnitSystem, 1).GetPlainText(kAreaKind);
    const struct {
        std::string text;
        int width;
    } heads[] = {{"No.", 500}, {"hi(" + length + ")", 800}, {"鉄筋径", 700}, {"本数", 800}, {"As(" + area + ")", 1000}};
    for (int col = 0; col < 5; ++col) {
        grid.SetColWidth(col, heads[col].width);
        grid.SetGridCell(0, col, heads[col].text, kAlignCentre);
    }

    const CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    const std::string stars(kStars, '*');
    // The captions on the form take the markup form of the area unit, while the grid headings
    // above use the plain text.
    const std::string markupArea = CUnitLabel(g_UnitSystem, 0).GetText(kAreaKind);
    Out().SetText(kAreaUnit, markupArea);
    Out().SetText(kSumUnit, markupArea);
    Out().SetText(kLengthUnit, length);
    Out().SetText(kLengthUnit2, length);
    Out().SetText(kSeatType, GetShoeSeatTypeName(s.m_nShoeType));

    // An and α exclude each other: with α rule 0 An shows and α has stars, with another rule it is
    // the reverse. Labels are enabled along with their value.
    const bool alphaComputed = s.m_nAlphaRule == 0;
    Out().SetText(kAn, alphaComputed ? FormatNumberTrimmed(AreaFormat(), s.m_dAn) : stars);
    for (int id : {kAn, kAnLabels[0], kAnLabels[1]}) Out().Enable(id, alphaComputed);
    // Lh and Lv belong to seat type 0; for other types they are starred and disabled, though the
    // record keeps its numbers.
    const bool type1 = s.m_nShoeType == 0;
    Out().SetText(kLh, type1 ? FormatNumberTrimmed(LengthFormat(), s.m_dLh) : stars);
    Out().SetText(kLv, type1 ? FormatNumberTrimmed(LengthFormat(), s.m_dLv) : stars);
    for (int id : {kLh, kLhLabels[0], kLhLabels[1], kLv, kLvLabels[0], kLvLabels[1]}) Out().Enable(id, type1);
    Out().SetText(kAlpha, alphaComputed ? stars : FormatNumberTrimmed("%10.3f", s.m_dAlpha));
    for (int id : {kAlpha, kAlphaLabels[0], kAlphaLabels[1]}) Out().Enable(id, !alphaComputed);
    Out().SetNumber(kBeta, "%10.3f", s.m_dBeta, true);
    Out().SetText(kSteelCount, std::to_string(s.m_nSteel));
    Out().SetNumber(kSteelSum, AreaFormat(), s.GetInitialSteelSum(), false);

    for (int row = 1; row <= kSeatSteelGroups; ++row) {
        // Rows count from 1 and the steel groups from 0, so row 1 reads m_steel[0]. With two
        // groups, rows 1 and 2 hold values and the rows after them show "-".
        if (row <= s.m_nSteel) {
            const CShoeSeatSteel& steel = s.m_steel[static_cast<std::size_t>(row - 1)];
            grid.SetGridCell(row, 0, std::to_string(row), kAlignCentre);
            grid.SetGridCell(row, 1, FormatNumberTrimmed(LengthFormat(), steel.m_dH), kAlignRight);
            grid.SetGridCell(row, 2, steel.m_strBar, kAlignCentre);
            grid.SetGridCell(row, 3, std::to_string(steel.m_nBars), kAlignRight);
            grid.SetGridCell(row, 4, FormatNumberTrimmed(AreaFormat(), steel.m_dAs), kAlignRight);
        } else {
            for (int col = 0; col < 5; ++col) grid.SetGridCell(row, col, "-", kAlignCentre);
        }
    }
}

void CFDataShoeSeatInfo::OnSettings() {
    // Must precede the filling of the block, which takes the steel grade from the seats.
    TakeCapBeamMaterial(Model());
    const CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    ShoeSeatInfoSheetBlock block;
    block.alphaComputed = s.m_nAlphaRule == 0 ? 1 : 0;
    block.seatType = s.m_nShoeType;
    block.an = s.m_dAn;
    block.lh = s.m_dLh;
    block.lv = s.m_dLv;
    block.alpha = s.m_dAlpha;
    block.beta = s.m_dBeta;
    block.steelGrade = s.m_strSteelGrade;
    // Keeps the count within the fixed array of groups, as the loop below indexes by it.
    block.steelCount = std::clamp(s.m_nSteel, 0, kSeatSteelGroups);
    for (int i = 0; i < block.steelCount; ++i)
        block.steel[static_cast<std::size_t>(i)].CopyFrom(s.m_steel[static_cast<std::size_t>(i)]);
    if (forms::OpenDialog(Opener(), kShoeSeatInfoSheet, block) != forms::kIdOk) return;
    CPierShoeSeatInfo& seats = Model().GetShoeSeatInfo();
    seats.m_nShoeType = block.seatType;
    seats.m_dAn = block.an;
    seats.m_dLh = block.lh;
    seats.m_dLv = block.lv;
    seats.m_dAlpha = block.alpha;
    // β is the only value that the calculated seats use; the others are initial values of seats made
    // later.
    const bool betaChanged = block.beta != seats.m_dBeta;
    // Stored after the comparison above; the other way round, betaChanged would always be false
    // for ordinary numbers.
    seats.m_dBeta = block.beta;
    // The count that comes back is limited again before it is used as an index. Groups beyond it
    // aren't copied, so their old contents stay in the record but aren't displayed.
    seats.m_nSteel = std::clamp(block.steelCount, 0, kSeatSteelGroups);
    for (int i = 0; i < seats.m_nSteel; ++i)
        seats.m_steel[static_cast<std::size_t>(i)].CopyFrom(block.steel[static_cast<std::size_t>(i)]);
    // A new β passes the seat calculation's bit, while a change of the other values alone passes
    // 0.
    AcceptEdit(betaChanged ? CalcBit::ShoeSeat : 0, false);
}

// --- 照査 ---

void CFDataShoeSeatCalc::Display() {
    GridCells& grid = Out().Grid();
    grid = GridCells();
    grid.SetRows(4);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1000);
    grid.SetColWidth(1, 1200);
    grid.SetColWidth(2, 1200);
    const char* titles[] = {"支承位置", "橋座数", "計算数", "ｱｳﾄ数"};
    for (int row = 0; row < 4; ++row) grid.SetGridCell(row, 0, titles[row], kAlignCentre);
    grid.SetGridCell(0, 1, "支承ﾗｲﾝ-1", kAlignCentre);
    grid.SetGridCell(0, 2, "支承ﾗｲﾝ-2", kAlignCentre);

    const CPierShoeSeatInfo& s = Model().GetShoeSeatInfo();
    for (int line = 0; line < CPierShoeSeatInfo::kLineCount; ++line) {
        const int col = line + 1;
        // The second bearing line counts under line rule 1 alone. Otherwise its three cells show
        // "-", and the skip keeps any counts stored for that line off the grid.
        if (line == 1 && s.m_nLineRule != 1) {
            for (int row = 1; row < 4; ++row) grid.SetGridCell(row, col, "-", kAlignCentre);
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(line);
        grid.SetGridCell(1, col, std::to_string(s.GetSeatCount(line)), kAlignCentre);
        grid.SetGridCell(2, col, std::to_string(s.m_nComputed[i]), kAlignCentre);
        grid.SetFailureCountCell(3, col, s.m_nFailing[i]);
    }
}

void CFDataShoeSeatCalc::OnCalculate() {
    // The seats are prepared as for the cap beam's calculation: its input checked, then the seats
    // made from (or fitted to) the bearings.
    if (!CheckPreconditions(calc::CalcType::CapBeam)) return;
    // A result of 0 ends the method before the dialog opens.
    if (Model().InitShoeSeatData() == 0) return;
    // Comes before the copy into the block, so the dialog's seats carry the beam's material.
    TakeCapBeamMaterial(Model());
    ShoeSeatCheckBlock block;
    // The dialog gets the document by pointer but the seats as a copy. Results reach the
    // document's seats by the copy back after OK; after any other result the seats stay as
    // prepared above.
    block.document = &Document();
    block.seats.CopyFrom(Model().GetShoeSeatInfo());
    if (forms::OpenDialog(Opener(), kShoeSeatCheckDialog, block) != forms::kIdOk) return;
    CPierShoeSeatInfo& seats = Model().GetShoeSeatInfo();
    seats.CopyFrom(block.seats);
    // Counts on the seats just copied back, so it has to follow CopyFrom.
    seats.CountResults();
    // No calculation bit is passed here, unlike an edit of β.
    AcceptEdit(0, false);
}

}  // namespace pier::ui

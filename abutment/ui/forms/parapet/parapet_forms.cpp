/*
 * Shows the parapet record in its setting forms, opens their dialogs and runs the two parapet
 * checks. Each Display reads the model and writes to the controls through Out(), while OnSettings
 * opens a dialog and displays again only after an accepted edit. The option sheet exchanges a
 * block of numbers with the record here; the other settings go through the Edit functions of the
 * openers. Bending has to be calculated before shear, which refuses while m_nMomentDone is 0.
 * Bending lets its dialog work on the record and restores a snapshot on cancel, while shear gives
 * its dialog a copy and writes that back on OK.
 */
#include "abutment/ui/forms/parapet/parapet_forms.h"

#include <string>

#include "abutment/calc/checks/fall_prevention_input.h"
#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/model/text/unit_label.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/materials/rc_member_names.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

// Filler texts for rows that do not apply. They live at namespace scope, so the pointers from
// c_str() stay valid after a Display returns.
const std::string kStars25(25, '*');
const std::string kStars17(17, '*');
constexpr std::int32_t kParapetResultsMask = 0x3;
constexpr int kFirstDeviceEdition = 3;
constexpr int kParapetFormForceKind = 17;
constexpr int kParapetFormForcePerAreaKind = 30;

// The label is built on each call, so a change of g_UnitSystem shows at the next display.
std::string UnitText(int kind) {
    CUnitLabel units(g_UnitSystem);
    return units.GetText(kind);
}


void ShowParapetMessage(const char* text) {
    platform::Messages().Show(text, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

}  // namespace

// Gives the option sheet numbered access to named fields. A number outside 3 to 15 yields 0, which
// the caller cannot tell from a stored 0.
std::int32_t GetParapetOption(const CParapetInfo& p, int option) {
    switch (option) {
    case 3: return p.m_nMomentPosition;
    case 4: return p.m_nShearPosition;
    case 5: return p.m_nEarthPressureMode;
    case 6: return p.m_nSeatInHeight;
    case 7: return p.m_nAnyloads;
    case 8: return p.m_nDoubleShearAllowable;
    case 9: return p.m_nShearIncreaseLimit;
    case 10: return p.m_nApproachSlab;
    case 11: return p.m_nApproachSlabForces;
    case 12: return p.m_nDevice;
    case 13: return p.m_nBufferShape;
    case 14: return p.m_nDeviceForceMode;
    case 15: return p.m_nPunchingForceMode;
    default: return 0;
    }
}

// The inverse of GetParapetOption; both need the same pairs of number and field. An option known
// only to the getter would lose its edits, and one known only to the setter would be overwritten
// with 0 on OK. Unknown numbers are ignored, and values are stored without a range check.
void SetParapetOption(CParapetInfo& p, int option, std::int32_t value) {
    switch (option) {
    case 3: p.m_nMomentPosition = value; break;
    case 4: p.m_nShearPosition = value; break;
    case 5: p.m_nEarthPressureMode = value; break;
    case 6: p.m_nSeatInHeight = value; break;
    case 7: p.m_nAnyloads = value; break;
    case 8: p.m_nDoubleShearAllowable = value; break;
    case 9: p.m_nShearIncreaseLimit = value; break;
    case 10: p.m_nApproachSlab = value; break;
    case 11: p.m_nApproachSlabForces = value; break;
    case 12: p.m_nDevice = value; break;
    case 13: p.m_nBufferShape = value; break;
    case 14: p.m_nDeviceForceMode = value; break;
    case 15: p.m_nPunchingForceMode = value; break;
    default: break;
    }
}

// A force of 12.34 shows as 12.3 when g_UnitSystem is nonzero and as 12.34 when it is 0,
// right-aligned to ten characters by the pattern.
const char* CParapetSettingForm::ForcePattern() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

// Used by the option sheet, whose values are written to the record in this file. The other setting
// forms call Display themselves once their Edit function returns true.
void CParapetSettingForm::Accepted() { AcceptEdit(kParapetResultsMask, false); }

// --- Options ---

void CFDataParapetOption::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetText(1372, GetParapetCheckPosName(p.m_nMomentPosition));
    Out().SetText(1373, GetParapetShearPosName(p.m_nShearPosition));
    Out().SetText(1391, GetIncreaseName(p.m_nDoubleShearAllowable));
    // The limit is reduced to 0 or 1 before the lookup, so a stored 2 shows the same word as 1.
    Out().SetText(1310, GetDoName(p.m_nShearIncreaseLimit != 0 ? 1 : 0));
    Out().SetText(1374, GetEpCoefModeName(p.m_nEarthPressureMode));
    Out().SetText(1375, ConsiderText(p.m_nSeatInHeight));
    Out().SetText(1376, ConsiderText(p.m_nAnyloads));
    // The check position and the environment belong to the member's material, not to the numbered
    // options, so they travel in their own fields of the sheet's block.
    Out().SetText(1452, CoverReferenceName(p.m_member.m_material.m_nRebarCheckPosition));
    Out().SetText(1157, EnvironmentName(p.m_member.m_material.m_nEnvironment));
    Out().SetText(1377, GetInstallName(p.m_nApproachSlab));
    Out().SetText(1378, GetDimsOrInputName(p.m_nApproachSlabForces));
    // Without an approach slab the caption and value of the force mode are greyed, but the stored
    // mode is still written and remains readable.
    Out().Enable(1379, p.m_nApproachSlab != 0);
    Out().Enable(1378, p.m_nApproachSlab != 0);
    // Below edition index 3 the device shows as not installed whatever the record holds. Only the
    // display changes: a stored 1 shows again once the edition index reaches 3.
    const bool deviceRows = g_CodeEdition >= kFirstDeviceEdition;
    Out().SetText(1380, GetInstallName(deviceRows ? p.m_nDevice : 0));
    Out().Enable(1048, deviceRows);
    Out().Enable(1380, deviceRows);
    // The detail rows need both an edition with devices and an installed device. 1387, 1388 and
    // 1386 are the captions of 1381, 1382 and 1385, so each row greys as a whole.
    const bool device = deviceRows && p.m_nDevice != 0;
    Out().SetText(1381, GetBufferShapeName(p.m_nBufferShape));
    Out().SetText(1382, GetAutoSetOrInputName(p.m_nDeviceForceMode));
    Out().SetText(1385, GetCountAutoOrInputName(p.m_nPunchingForceMode));
    for (int id : {1387, 1388, 1386, 1381, 1382, 1385}) Out().Enable(id, device);
}

void CFDataParapetOption::OnSettings() {
    CParapetInfo& p = Model().GetParapetInfo();
    const bool deviceRows = g_CodeEdition >= kFirstDeviceEdition;
    ParapetOptionSheetBlock block;
    // The index is the option number itself, so slots 0 to 2 of the sixteen stay 0.
    for (int option = 3; option <= 15; ++option) block.options[option] = GetParapetOption(p, option);
    if (!deviceRows) block.options[12] = 0;
    block.memberState = p.m_member.m_material.m_nEnvironment;
    block.checkPosition = p.m_member.m_material.m_nRebarCheckPosition;
    block.flag = 1;
    // The record is untouched up to this point, so a cancelled sheet needs no undo.
    if (forms::OpenDialog(Opener(), kParapetOptionSheet, block) != forms::kIdOk) return;
    // Option 12 is skipped below edition index 3, because the block then carries the 0 set above
    // instead of the user's choice. With edition index 2 and a stored m_nDevice of 1, the sheet
    // sees 0 and the record keeps 1.
    for (int option = 3; option <= 15; ++option)
        if (option != 12 || deviceRows) SetParapetOption(p, option, block.options[option]);
    p.m_member.m_material.m_nEnvironment = block.memberState;
    p.m_member.m_material.m_nRebarCheckPosition = block.checkPosition;
    // Comes after the last write to the record, since it also redisplays the form.
    Accepted();
}

// --- Earth pressure, computed coefficients ---

bool CFDataParapetEp::ForParapet() { return Document().m_nEarthPressForm[0] == 0; }

void CFDataParapetEp::Display() {
    if (!ForParapet()) {
        // The earth pressure in the document is another member's: the form shows none of it, every
        // row blank and shown as the form first shows it (a form kept between clicks keeps no
        // value of an earlier display).
        for (int id : {1391, 1392, 1393, 1395, 1396, 1397, 1398, 1517, 1394, 1710, 1524, 1525}) Out().SetText(id, "");
        for (int id : {1392, 1393, 1395, 1396, kEnteredDeltaCaptions[0], kEnteredDeltaCaptions[1], kEnteredDeltaUnits[0],
                       kEnteredDeltaUnits[1], kRuleDeltaCaptions[0], kRuleDeltaCaptions[1], kRuleDeltaUnits[0],
                       kRuleDeltaUnits[1]})
            Out().Show(id, true);
        for (int id : {1397, 1398, 1526}) Out().Enable(id, true);
        return;
    }
    const CEarthPressInfo& ep = Model().GetParapetInfo().m_earthPressure;
    const std::string unit = UnitText(kParapetFormForcePerAreaKind);
    Out().SetText(1524, unit);
    Out().SetText(1525, unit);
    static const char* const kFrictionRules[] = {"土と土", "土とコンクリート", "入力する"};
    const std::int32_t rule = ep.m_nWallFrictionRule;
    // The range test comes before the lookup: a rule of -1 or 3 shows a blank instead of reading
    // outside the three names.
    Out().SetText(1391, rule >= 0 && rule <= 2 ? kFrictionRules[rule] : "");
    // Only rule 2 shows the rows with angles. Any other value, also one outside 0 to 2, shows the
    // rows with words. Both pairs are switched on each display, so changing the rule never leaves
    // the two visible together.
    const bool entered = ep.m_nWallFrictionRule == 2;
    for (int id : {1392, 1393, kEnteredDeltaCaptions[0], kEnteredDeltaCaptions[1], kEnteredDeltaUnits[0],
                   kEnteredDeltaUnits[1]})
        Out().Show(id, entered);
    for (int id : {1395, 1396, kRuleDeltaCaptions[0], kRuleDeltaCaptions[1], kRuleDeltaUnits[0], kRuleDeltaUnits[1]})
        Out().Show(id, !entered);
    if (entered) {
        Out().SetNumber(1392, "%10.2f", ep.m_dDeltaActive, true);
        Out().SetNumber(1393, "%10.2f", ep.m_dDeltaActiveSeismic, true);
    } else {
        // The second argument picks the ordinary (0) or seismic (1) name. A null result is written
        // as an empty text, which also removes the word of an earlier rule.
        const char* ordinary = GetWallFrictionName(rule, 0);
        const char* seismic = GetWallFrictionName(rule, 1);
        Out().SetText(1395, ordinary != nullptr ? ordinary : "");
        Out().SetText(1396, seismic != nullptr ? seismic : "");
    }
    // The surcharge row never applies to the parapet.
    Out().SetApplicable(1397, {1526}, false, "", kStars17.c_str());
    // The list of companions is empty because the caption 1526 belongs to the row of 1397, handled
    // just above.
    Out().SetApplicable(1398, {}, false, "", kStars17.c_str());
    Out().SetNumber(1517, "%10.2f", ep.m_dPhi, true);
    Out().SetNumber(1394, "%10.2f", ep.m_dKh[0], true);
    Out().SetNumber(1710, "%10.2f", ep.m_dAlpha, true);
}

void CFDataParapetEp::OnSettings() {
    // The same test as in Display: while the form shows another member's blank rows, its button
    // opens nothing.
    if (!ForParapet()) return;
    if (EditParapetEarthPress(Opener(), Document())) Display();
}

// --- Earth pressure, entered coefficients ---

void CFDataParapetEpKA::Display() {
    // With another member selected nothing is written, whereas the computed-coefficient form
    // blanks its rows.
    if (Document().m_nEarthPressForm[0] != 0) return;
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetNumber(1399, "%10.3f", p.m_dKA, true);
    Out().SetNumber(1400, "%10.3f", p.m_dKEA, true);
    Out().SetNumber(1392, "%10.2f", p.m_dDelta, true);
    Out().SetNumber(1402, "%10.2f", p.m_dDeltaE, true);
}

void CFDataParapetEpKA::OnSettings() {
    if (Document().m_nEarthPressForm[0] != 0) return;
    if (EditParapetEpCoef(Opener(), Document())) Display();
}

std::vector<forms::TableLine> CFDataParapetEpKA::TableLines() {
    // The order is a contract with CParapetTableView, which reads the lines by index: outer frame,
    // header diagonal, the two column rules, then the two row rules. These numbers give columns of
    // 130, 80 and 80 and rows of 20, 30 and 30 units.
    return {{20, 25, 310, 105, 2}, {20, 25, 150, 45, 1}, {150, 25, 150, 105, 1},
            {230, 25, 230, 105, 1}, {20, 45, 310, 45, 1}, {20, 75, 310, 75, 1}};
}

// --- Seat ---

void CFDataParapetStructType1::Display() {
    const CTarvoACalc& model = Model();
    // HP and BP come from the wall record, where they are kept. The parapet record has its own
    // m_dHP and m_dBP, but those are refreshed when the bending check starts and can lag behind
    // until then.
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const CParapetInfo& p = model.GetParapetInfo();
    // Right-aligned statics: the pattern's blanks stay.
    for (const auto& [id, value] : {std::pair{1439, wall.m_dHW}, std::pair{1392, wall.m_dHP},
                                    std::pair{1396, wall.m_dBS}, std::pair{1395, wall.m_dBP},
                                    std::pair{1463, p.m_dHR1}, std::pair{1410, p.m_dHR2},
                                    std::pair{1465, p.m_dHR3}, std::pair{1413, p.m_dBR}})
        Out().SetNumber(id, "%10.3f", value, false);
}

void CFDataParapetStructType1::OnSettings() {
    if (EditParapetSeat(Opener(), Document())) Display();
}

// --- Approach slab ---

void CFDataCushionSlabForce::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetNumber(1333, "%10.3f", p.m_dLo, true);
    Out().SetNumber(1334, "%10.3f", p.m_dL, true);
    // Loads per area take one decimal more than ForcePattern gives in the same unit system.
    const char* load = g_UnitSystem != 0 ? "%10.2f" : "%10.3f";
    Out().SetNumber(1417, load, p.m_dW1, true);
    Out().SetNumber(1418, load, p.m_dW2, true);
    Out().SetNumber(1394, "%10.2f", p.m_dKh, true);
    const std::string unit = UnitText(kParapetFormForcePerAreaKind);
    Out().SetText(1415, unit);
    Out().SetText(1416, unit);
}

void CFDataCushionSlabForce::OnSettings() {
    if (EditCushionSlabForce(Opener(), Document())) Display();
}

void CFDataCushionForceInput::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetNumber(1419, ForcePattern(), p.m_dRv, true);
    Out().SetNumber(1420, ForcePattern(), p.m_dRh, true);
    const std::string unit = UnitText(kParapetFormForceKind);
    Out().SetText(1421, unit);
    Out().SetText(1422, unit);
}

void CFDataCushionForceInput::OnSettings() {
    if (EditCushionForceInput(Opener(), Document())) Display();
}

// --- T-load ---

void CFDataParapetTLoadInfo::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetText(1426, UnitText(kParapetFormForceKind));
    Out().SetNumber(1425, ForcePattern(), p.m_tLoad.m_dT, true);
    // The calculation's own rules decide which rows apply, so the form shows a length or width
    // only where the check takes it. The width depends on the code edition as well.
    const bool lengths = calc::ParapetTakesTLoadLengths(p);
    const bool width = calc::ParapetTakesTLoadWidth(p, g_CodeEdition);
    // The list names the row's caption, symbol and unit, so that they change state together with
    // the value.
    Out().SetApplicable(1147, {1429, 1431, 1152}, lengths, FormatNumberTrimmed("%10.3f", p.m_tLoad.m_dA),
                        kStars25.c_str());
    Out().SetApplicable(1524, {1728, 1730, 1637}, lengths, FormatNumberTrimmed("%10.3f", p.m_tLoad.m_dB),
                        kStars25.c_str());
    Out().SetApplicable(1427, {1430, 1432, 1433}, width, FormatNumberTrimmed("%10.3f", p.m_tLoad.m_dW),
                        kStars25.c_str());
}

void CFDataParapetTLoadInfo::OnSettings() {
    if (EditParapetTLoad(Opener(), Document())) Display();
}

// --- Fall-prevention device ---

void CFDataFallingBridgeUnit::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    Out().SetNumber(1711, "%10.3f", p.m_dBufferH, true);
    // A circular buffer has a single dimension, kept in m_dBufferH. Its caption and symbol are
    // therefore rewritten to the diameter and Ｄ, and the width row below does not apply. For other
    // shapes the words given by the view, 緩衝材の高さ and Ｈ, are used.
    const bool circular = p.m_nBufferShape == 0;
    if (circular) {
        Out().SetText(1778, "緩衝材の直径");
        Out().SetText(1325, "Ｄ");
    }
    Out().SetApplicable(1524, {1728, 1730}, !circular, FormatNumberTrimmed("%10.3f", p.m_dBufferB), kStars25.c_str());
    Out().SetNumber(1334, "%10.3f", p.m_dLs, true);
    const std::string force = UnitText(kParapetFormForceKind);
    Out().SetText(1444, force);
    Out().SetText(1452, force);
    // The design force is a value of this form only in mode 1; in any other mode the row gets the
    // filler.
    Out().SetApplicable(1454, {1441, 1446}, p.m_nDeviceForceMode == 1, FormatNumberTrimmed(ForcePattern(), p.m_dHF),
                        kStars25.c_str());
    Out().SetNumber(1173, "%10.3f", p.m_dY, true);
    // The count and the punching force exclude each other. In mode 1 the entered force shows and
    // the count gets the filler; in any other mode it is the reverse.
    const bool punchingEntered = p.m_nPunchingForceMode == 1;
    Out().SetApplicable(1195, {1201, 1200}, !punchingEntered, std::to_string(p.m_nDeviceCount), kStars25.c_str());
    Out().SetApplicable(1456, {1445, 1453}, punchingEntered, FormatNumberTrimmed(ForcePattern(), p.m_dSp),
                        kStars25.c_str());
}

void CFDataFallingBridgeUnit::OnSettings() {
    if (EditFallingBridgeUnit(Opener(), Document())) Display();
}

// --- Arbitrary loads ---

void CFDataParapetAnyload::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    // The unit stands inside the column heading, so the whole heading is rebuilt at each display,
    // as in 作用力 H(kN).
    Out().SetText(1778, "作用力 H(" + UnitText(kParapetFormForceKind) + ")");
    // Entry 0 fills the table row for the front bars and entry 1 the row for the back bars.
    Out().SetNumber(1434, ForcePattern(), p.m_anyloads[0].m_dH, true);
    Out().SetNumber(1436, "%10.3f", p.m_anyloads[0].m_dY, true);
    Out().SetNumber(1435, ForcePattern(), p.m_anyloads[1].m_dH, true);
    Out().SetNumber(1437, "%10.3f", p.m_anyloads[1].m_dY, true);
}

void CFDataParapetAnyload::OnSettings() {
    if (EditParapetAnyload(Opener(), Document())) Display();
}

std::vector<forms::TableLine> CFDataParapetAnyload::TableLines() {
    // In the same order as the coefficient table, which CParapetTableView relies on. The columns
    // come to 100, 110 and 110 units and the rows to 20, 30 and 30.
    return {{20, 25, 340, 105, 2}, {20, 25, 120, 45, 1}, {120, 25, 120, 105, 1},
            {230, 25, 230, 105, 1}, {20, 45, 340, 45, 1}, {20, 75, 340, 75, 1}};
}

// --- Checks ---

void CParapetCheckForm::Display() {
    const CParapetInfo& p = Model().GetParapetInfo();
    forms::GridCells& grid = Out().Grid();
    // Starting from an empty grid drops the texts and colours of the previous display, so a red
    // verdict cannot outlast a new calculation.
    grid = forms::GridCells();
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1000);
    grid.SetGridCell(0, 0, "計算位置", forms::kAlignCentre);
    grid.SetGridCell(1, 0, "判定", forms::kAlignCentre);
    // Column 0 holds the row headings, so face 0 goes to column 1 and face 1 to column 2.
    for (int face = 0; face < 2; ++face) {
        grid.SetGridCell(0, 1 + face, std::string(GetFaceName(face)) + "側", forms::kAlignCentre);
        const bool on = (m_shear ? p.IsShearCheckOn(face) : p.IsMomentCheckOn(face)) != 0;
        const bool passes = (m_shear ? p.IsShearCheckPassed(face) : p.IsMomentCheckPassed(face)) != 0;
        // A face whose check is off shows "-" whatever its pass flag says; only a face that is on
        // and fails shows OUT, in red.
        const char* verdict = !on ? "-" : passes ? "OK" : "OUT";
        grid.SetGridCell(1, 1 + face, verdict, forms::kAlignCentre);
        // Takes no cell position, so it has to stay directly after the SetGridCell of the verdict.
        grid.SetCellForeColour(on && !passes ? forms::kGridRed : forms::kGridDefaultColour);
    }
}

void CFDataParapetMomentCalc::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    CTarvoACalc& model = Model();
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    // Written as a negated comparison so that a NaN is refused along with zero and negative sizes.
    if (!(wall.m_dHP > 0.0) || !(wall.m_dBP > 0.0)) {
        ShowParapetMessage(kParapetSizeMessage);
        return;
    }
    CParapetInfo& p = model.GetParapetInfo();
    // The parapet record carries its own copies of these wall and body values. They are brought up
    // to date before PrepareChecks runs on that record.
    p.m_nWallThicknessType = model.GetBodyOptionRecord().m_nWallThickness;
    p.m_dHP = wall.m_dHP;
    p.m_dBP = wall.m_dBP;
    if (p.PrepareChecks() == 0) return;
    if (calc::CheckFallPreventionBendingInput(model) == 0) return;
    p.m_member.m_material.m_nMinRebarStandard = model.GetOptionRecord().m_nMinRebarRule;
    // Taken after the preparation above and before the dialog opens. Cancel therefore returns to
    // the record as prepared here, not as it was before the button was pressed.
    CParapetInfo snapshot;
    snapshot.CopyFrom(p);
    // Kept apart from the snapshot because the modified state belongs to the document, not to the
    // parapet record.
    const bool wasModified = Document().IsModified();
    ParapetMomentBlock block{&Document()};
    // OK needs no copying back, since the results are already in the record.
    if (forms::OpenDialog(Opener(), kParapetMomentDialog, block) == forms::kIdOk) {
        MarkModified();
    } else {
        // The dialog calculated on the record itself: everything it did is undone.
        model.GetParapetInfo().CopyFrom(snapshot);
        Document().SetModifiedFlag(wasModified);
    }
    // Runs after OK and after cancel, so the verdicts match the record in either case.
    Display();
}

void CFDataParapetShearCalc::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    CParapetInfo& p = Model().GetParapetInfo();
    // Shear builds on a finished bending check; without one the user gets a message and no dialog
    // opens.
    if (p.m_nMomentDone == 0) {
        ShowParapetMessage(kParapetNoBendingMessage);
        return;
    }
    if (calc::CheckFallPreventionShearInput(Model()) == 0) return;
    ParapetShearBlock block;
    block.document = &Document();
    // The block owns the copy through the unique_ptr. On cancel it is freed with the block, and
    // the record and the shown verdicts stay as they were, so no redisplay is needed.
    block.parapet = std::make_unique<CParapetInfo>();
    block.parapet->CopyFrom(p);
    if (forms::OpenDialog(Opener(), kParapetShearDialog, block) != forms::kIdOk) return;
    // Has to come before Display, which reads the verdicts from the record and not from the block.
    p.CopyFrom(*block.parapet);
    MarkModified();
    Display();
}

}  // namespace abutment::ui

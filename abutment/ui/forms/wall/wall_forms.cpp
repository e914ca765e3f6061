/*
 * Shows the wall's options, calculation range and check results, and runs the dialogs that change
 * them. The Display methods turn the model's wall record into texts, enable states and grid cells;
 * the button handlers check their preconditions, fill a block, open a dialog and keep its outcome
 * on OK. The forms share that one wall record, so their order matters: the shear check refuses to
 * start until the bending check is done, and it takes its top height from the first bending list.
 * Changed options clear the wall results.
 */
#include "abutment/ui/forms/wall/wall_forms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_earth_pressure_input.h"
#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/tolerances.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/sheets/wall/wall_shear_pages.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/materials/rc_member_names.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

// Shown in place of a value that does not apply under the current settings.
const std::string kStars42(42, '*');
// Bits 2 and 3 (0x4 and 0x8), the two wall results that an option change makes stale.
constexpr std::int32_t kWallResultsMask = 0xC;
// Editions with index 0 to 2 have the section-change settings; from 3 on they are greyed and
// starred.
constexpr int kFirstFixedSectionEdition = 3;
constexpr int kMinimumDataRows = 5;

void ShowWallMessage(const char* text) {
    platform::Messages().Show(text, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// Drops the check sections at or above the height from the end of the list; the wall base stays.
void DropSectionsFrom(CAbutTWallInfo& wall, double height) {
    std::ptrdiff_t keep = static_cast<std::ptrdiff_t>(wall.GetSectionCount());
    // Walks down from the end and stops at the first section below the height, so it relies on
    // heights rising along the list. With sections at 0, 3 and 6 and a height of 5, the one at 6
    // goes, the one at 3 stops the walk and two remain. The tolerance makes a section lying
    // practically on the height count as reached.
    while (keep > 1) {
        const CWallMomentRoot* root = wall.GetMomentRoot(keep - 1);
        if (root == nullptr || root->GetHeight() < height - tolerance::kLength) break;
        --keep;
    }
    // Nothing to drop. This also catches an empty list, where keep is 0 and the index below would
    // be -1.
    if (keep == static_cast<std::ptrdiff_t>(wall.GetSectionCount())) return;
    // Placing a copy of the last section kept drops every section after it.
    const CWallMomentRoot* last = wall.GetMomentRoot(keep - 1);
    // A clone is needed because SetSection takes ownership, while the original still belongs to
    // the wall.
    if (std::unique_ptr<CWallMomentRoot> copy = last != nullptr ? last->Clone() : nullptr)
        wall.SetSection(std::move(copy), keep - 1);
}

bool OverloadOn(const CTarvoACalc& model) {
    COverloadInfo overload;
    model.GetOverload(overload);
    return overload.m_nParapetLoading != 0;
}

}  // namespace

const WallFormRuns& DefaultWallFormRuns() {
    // Built once at the first call; each form copies the set into its m_runs.
    static const WallFormRuns runs{
        [](CTarvoACalc& model) { return calc::UpdateWallWaterCases(model); },
        [](CTarvoACalc& model, CAbutTWallInfo& work) {
            // The calculation works on the model's record: it runs there on the working copy and the
            // model's record is put back as it was.
            CAbutTWallInfo saved;
            saved.CopyFrom(model.GetWallInfo());
            model.GetWallInfo().CopyFrom(work);
            std::vector<calc::WallBaseEarthPressure> baseRecords;
            const int done = calc::UpdateWallShearRecords(model, calc::MakeModelWallForceTerms(model), baseRecords);
            // Results reach the working copy on success only; after a failure it is as the caller
            // passed it.
            if (done != 0) work.CopyFrom(model.GetWallInfo());
            // Done for both outcomes, so the computed records do not show in the model before the
            // dialog is accepted.
            model.GetWallInfo().CopyFrom(saved);
            return done;
        },
    };
    return runs;
}

// --- Options ---

void CFDataWallOption::Display() {
    const CTarvoACalc& model = Model();
    const CAbutTWallInfo& wall = model.GetWallInfo();
    const CRcMember& member = wall.m_member;
    // Any non-zero flag counts as on, and is brought to 1 before it serves as a name index.
    Out().SetText(1599, GetDoName(wall.m_nAxialCorrection != 0 ? 1 : 0));
    Out().SetText(1618, GetDoName(wall.m_nCompareHeight != 0 ? 1 : 0));
    Out().SetText(1600, MemberTypeName(member.m_nMinRebarRange));
    Out().SetText(1601, MinRebarRuleName(member.m_nMinRebarRule));
    Out().SetText(1452, CoverReferenceName(member.m_material.m_nRebarCheckPosition));
    Out().SetText(1157, EnvironmentName(member.m_material.m_nEnvironment));
    Out().SetText(1602, GetMomentMethodName(wall.m_nMomentMethod));
    // Ho has a meaning only for a moment method other than 0; with method 0 its row shows the
    // stars.
    const bool ho = wall.m_nMomentMethod != 0;
    Out().SetApplicable(kHo, {1777, 1582}, ho, FormatNumberTrimmed("%10.3f", wall.m_dZeroMomentHeight),
                        kStars42.c_str());
    Out().SetText(1603, GetConsiderName(wall.m_nVerticalEccentricity != 0 ? 1 : 0, 1));
    Out().SetText(1604, GetConsiderName(wall.m_nAnyloadEccentricity != 0 ? 1 : 0, 1));
    Out().SetText(1616, GetConsiderName(wall.m_nEarthPressureVertical != 0 ? 1 : 0, 1));
    const bool overload = OverloadOn(model);
    Out().Enable(1315, overload);
    Out().Enable(1617, overload);
    // Without the overload the row is blank, as the form first shows it.
    Out().SetText(1617, overload ? GetConsiderName(wall.m_nParapetOverload != 0 ? 1 : 0, 1) : "");
    const bool change = g_CodeEdition < kFirstFixedSectionEdition;
    // The list holds the group box, labels and values together, so the section-change group is
    // switched as a whole.
    for (int id : {1610, 1611, 1396, 1583, 1612, 1592, 1613, 1614, 1607, 1517, 1608, 1609, 1453}) Out().Enable(id, change);
    if (!change) {
        // Only the displayed texts are starred; the stored settings stay in the model and appear
        // again under an earlier edition.
        for (int id : {1607, 1517, 1608, 1609, 1453}) Out().SetText(id, kStars42);
        return;
    }
    Out().SetText(1607, member.m_nSectionChangeMethod == 0 ? "方法Ａ" : "方法Ｂ");
    Out().SetNumber(1517, "%10.1f", member.m_dLapLength, true);
    Out().SetText(1608, GetChangeHandlingName(wall.m_nChangeHandling, g_CodeEdition));
    Out().SetText(1609, wall.m_strWeldMinBar);
    Out().SetNumber(1453, "%10.2f", member.m_dAllowReduction, true);
}

void CFDataWallOption::OnSettings() {
    CTarvoACalc& model = Model();
    CAbutTWallInfo& wall = model.GetWallInfo();
    // The sheet edits this block and not the record, so a cancel needs no undoing. An option added
    // to the block needs a line both here and in the copies after OK, or its edit is lost.
    WallOptionSheetBlock block;
    block.axialCorrection = wall.m_nAxialCorrection;
    block.compareHeight = wall.m_nCompareHeight;
    block.momentMethod = wall.m_nMomentMethod;
    block.zeroMomentHeight = wall.m_dZeroMomentHeight;
    block.verticalEccentricity = wall.m_nVerticalEccentricity;
    block.anyloadEccentricity = wall.m_nAnyloadEccentricity;
    block.earthPressureVertical = wall.m_nEarthPressureVertical;
    block.parapetOverload = wall.m_nParapetOverload;
    // Carried through the sheet although Display has no row for it.
    block.backWaterPressure = wall.m_nBackWaterPressure;
    block.changeHandling = wall.m_nChangeHandling;
    block.weldMinBar = wall.m_strWeldMinBar;
    block.member.Copy(wall.m_member);
    // This flag and the next only tell the sheet what to enable; they are not copied back.
    block.overloadOn = OverloadOn(model) ? 1 : 0;
    block.sectionChangeEnabled = g_CodeEdition < kFirstFixedSectionEdition ? 1 : 0;
    if (forms::OpenDialog(Opener(), kWallOptionSheet, block) != forms::kIdOk) return;
    wall.m_nAxialCorrection = block.axialCorrection;
    wall.m_nCompareHeight = block.compareHeight;
    wall.m_nMomentMethod = block.momentMethod;
    wall.m_dZeroMomentHeight = block.zeroMomentHeight;
    wall.m_nVerticalEccentricity = block.verticalEccentricity;
    wall.m_nAnyloadEccentricity = block.anyloadEccentricity;
    wall.m_nEarthPressureVertical = block.earthPressureVertical;
    wall.m_nParapetOverload = block.parapetOverload;
    wall.m_nBackWaterPressure = block.backWaterPressure;
    wall.m_nChangeHandling = block.changeHandling;
    wall.m_strWeldMinBar = block.weldMinBar;
    wall.m_member.Copy(block.member);
    // Comes last, when the record already holds every new value.
    AcceptEdit(kWallResultsMask, false);
}

// --- Calculation range ---

void CFDataWallCalcRange::Display() {
    const CTarvoACalc& model = Model();
    const std::int32_t range = model.GetWallInfo().m_nCalcRange;
    std::string text = GetWallCalcRangeName(range);
    // Range 3 is the one shown with a wall height, read from the structure record and not from the
    // wall record.
    if (range == 3) text += " (Hw=" + FormatNumberTrimmed("%10.3f", model.GetStructWallRecord().m_dHw) + " m)";
    Out().SetText(kRange, text);
}

void CFDataWallCalcRange::OnSettings() {
    // "竪壁の計算範囲の設定" through EditWallCalcRange: the mode and Hw stored, the footing and wall
    // values re-derived, modified, the wall results (0xC) cleared.
    if (EditWallCalcRange(Opener(), Document())) Display();
}

// --- Bending ---

void CFDataWallMomentCalc::Display() {
    const CAbutTWallInfo& wall = Model().GetWallInfo();
    forms::GridCells& grid = Out().Grid();
    // Starts from an empty grid, so no cell or colour of an earlier display with more sections
    // survives.
    grid = forms::GridCells();
    const int n = static_cast<int>(wall.GetSectionCount());
    grid.SetCols(3);
    // One heading row plus at least five data rows: 2 sections give 6 rows, 7 sections give 8.
    grid.SetRows(std::max(n, kMinimumDataRows) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 600);
    grid.SetColWidth(1, 2000);
    grid.SetColWidth(2, 600);
    grid.SetGridCell(0, 0, "断面", forms::kAlignCentre);
    grid.SetGridCell(0, 1, "範囲", forms::kAlignCentre);
    grid.SetGridCell(0, 2, "判定", forms::kAlignCentre);
    if (n == 0) {
        grid.SetGridCell(1, 1, "(未計算)", forms::kAlignCentre);
        grid.SetGridCell(1, 2, "-", forms::kAlignCentre);
        return;
    }
    // Takes a zero-based section index; a missing section gives an empty text.
    auto height = [&](int index) {
        const CWallMomentRoot* root = wall.GetMomentRoot(index);
        return root != nullptr ? FormatNumberTrimmed("%10.3f", root->GetHeight()) + " m" : std::string();
    };
    // Row r shows section r - 1, from its own height up to the next section's. With three
    // sections, row 1 runs from the wall base to height(1), row 2 from height(1) to height(2), and
    // row 3 from height(2) to the bridge seat.
    for (int r = 1; r <= n; ++r) {
        const std::string from = r == 1 ? "壁基部" : height(r - 1);
        const std::string to = r < n ? height(r) : "橋座位置";
        grid.SetGridCell(r, 0, std::to_string(r), forms::kAlignCentre);
        grid.SetGridCell(r, 1, from + " ～ " + to, forms::kAlignCentre);
        const CWallMomentRoot* root = wall.GetMomentRoot(r - 1);
        // A section that is missing or not enabled counts as OUT, the same as one that fails its
        // check.
        const bool ok = root != nullptr && root->IsEnabled() != 0 && wall.IsSectionOk(r - 1) != 0;
        grid.SetGridCell(r, 2, ok ? "OK" : "OUT", forms::kAlignCentre);
        grid.SetCellForeColour(ok ? forms::kGridDefaultColour : forms::kGridRed);
    }
}

void CFDataWallMomentCalc::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    CTarvoACalc& model = Model();
    const CTarvoStructWall& structure = model.GetStructWallRecord();
    // Written as a negated comparison so that a NaN size is refused too, which a test for <= 0.0
    // would let through.
    if (!(structure.m_dHw > 0.0) || !(structure.m_dBW > 0.0)) {
        ShowWallMessage(kNoWallSizeMessage);
        return;
    }
    if (model.GetCalcCases().GetCalcCaseCount(0) == 0) {
        ShowWallMessage(kWallLoadCaseMessage);
        return;
    }
    CAbutTWallInfo& wall = model.GetWallInfo();
    // Ends without a message from this method, unlike the checks around it.
    if (wall.ValidateMaterial() == 0) return;
    if (!calc::IsWallEarthPressureEntered(wall.m_backfill)) {
        ShowWallMessage(kWallNoEarthPressureMessage);
        return;
    }
    // Refreshed from the options before each check. It precedes the snapshot, so a cancelled
    // dialog does not take it back.
    wall.m_member.m_material.m_nMinRebarStandard = model.GetOptionRecord().m_nMinRebarRule;
    // Read before the dialog opens, because the dialog works on the same record and the answer is
    // needed again after OK.
    const bool calculatedBefore = wall.IsBendingDone() != 0;
    // Height of the wall below the parapet part: m_dHw of 8.0 and m_dHP of 1.5 give 6.5.
    const double top = structure.m_dHw - structure.m_dHP;
    if (!calculatedBefore) {
        if (m_runs.updateWaterCases(model) == 0) {
            ShowWallMessage(kWallWaterCheckMessage);
            return;
        }
        // On a first check each bending list starts at the full height; the shear form later reads
        // the first list's value as its top height.
        for (auto& list : wall.m_bending) list.m_dCheckedHeight = top;
    }
    // Has to be taken before the dialog opens, as it is the state a cancel returns to.
    CAbutTWallInfo snapshot;
    snapshot.CopyFrom(wall);
    WallMomentBlock block{&Document()};
    if (forms::OpenDialog(Opener(), kWallMomentDialog, block) == forms::kIdOk) {
        // Only a first check trims the list to the wall's top; on a repeated check the sections
        // stay as the dialog left them.
        if (!calculatedBefore) DropSectionsFrom(wall, top);
        MarkModified();
    } else {
        model.GetWallInfo().CopyFrom(snapshot);
    }
    Display();
}

// --- Shear ---

void CFDataWallShearCalc::Display() {
    ++m_pageRefreshes;
    const CTarvoACalc& model = Model();
    const CAbutTWallInfo& wall = model.GetWallInfo();
    // Each page is replaced by a fresh display, so nothing from the last refresh is carried over.
    m_pages[0] = forms::FormDisplay();
    m_pages[0].Grid() = BuildWallShearCaseGrid(wall, model);
    m_pages[1] = forms::FormDisplay();
    m_pages[1].Grid() = BuildWallHoopGrid(wall, wall.m_bending[0].m_dCheckedHeight, false, g_UnitSystem);
}

void CFDataWallShearCalc::OnCalculate() {
    CTarvoACalc& model = Model();
    // A hoop range beyond its dialog is mended in this dialog alone, the only place that edits the
    // ranges: it opens on them once they are named, its check left until every range lies within.
    const bool mendHoops = calc::OnlyWallHoopsOutside(model);
    // The call stands first so that it runs even when mendHoops is true; with the operands
    // swapped, the values beyond their dialogs would not be named before the dialog opens.
    if (!RequireInputWithinDialogs() && !mendHoops) return;
    CAbutTWallInfo& wall = model.GetWallInfo();
    if (wall.IsBendingDone() == 0) {
        ShowWallMessage(kWallNoBendingMessage);
        return;
    }
    WallShearBlock block;
    block.document = &Document();
    // The dialog gets its own copy, and leaving without OK simply discards it with the block.
    block.wall = std::make_unique<CAbutTWallInfo>();
    block.wall->CopyFrom(wall);
    block.steelGrade = wall.m_member.m_material.m_strSteelGrade;
    block.topHeight = wall.m_bending[0].m_dCheckedHeight;
    if (mendHoops) {
        // Marks the check undone on the copy alone and skips the calculation; the model's record
        // keeps its state until OK.
        block.wall->SetShearDone(0);
    } else if (wall.IsShearDone() == 0) {
        // Records already computed are reused, so the run happens only while the shear check is
        // not done. The cursor's scope ends before the dialog opens.
        WaitCursor wait(*this);
        if (m_runs.updateShearRecords(model, *block.wall) == 0) {
            ShowWallMessage(kWallShearFailedMessage);
            return;
        }
    }
    if (forms::OpenDialog(Opener(), kWallShearDialog, block) != forms::kIdOk) return;
    // Copies into the existing record, so references to the model's wall record stay valid.
    wall.CopyFrom(*block.wall);
    MarkModified();
    Display();
}

}  // namespace abutment::ui

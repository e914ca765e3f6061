/*
 * Runs the footing's bending and shear checks at two levels from four forms and fills their
 * summary grids. Each OnCalculate first tests its preconditions, then generates check positions in
 * the model, and RunSheet opens a sheet on copies of those lists. After OK the copies are stored
 * back before done flags and failure counts are updated, since both are taken from the model. The
 * bending forms then re-run the shear checks that depend on their bars. A form's shear and level1
 * values select the lists, the sheet and the grid throughout.
 */
#include "abutment/ui/forms/footing/footing_check_forms.h"

#include <cstddef>

#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/footing/footing_design_runs.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/positions/footing_default_positions.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/globals.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

constexpr std::int32_t kFailureTextColour = 0x010101;
constexpr int kSeparateLevel2EarthPressure = 3;  // "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"

// Level 1 has four sections and level 2 two, so a section index valid at level 1 can be out of
// range at level 2.
int SectionCountOf(int level1) {
    return level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
}

void RefuseWith(const char* message) {
    platform::Messages().Show(message, "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

// The fixed part of the level-1 and level-2 shear grids: "断面" over two merged heading columns,
// the sections' names, and per bar layer "照査数" / "ｱｳﾄ数".
void LayoutCountGrid(int sections, forms::GridCells& grid) {
    // Starting from an empty grid keeps cells of an earlier display from surviving. The five rows
    // are one heading and two for each of the two bar layers.
    grid = forms::GridCells();
    grid.SetRows(5);
    // Two heading columns come before the sections: 6 columns at level 1 and 4 at level 2.
    grid.SetCols(2 + sections);
    grid.SetFixedRows(1);
    grid.SetFixedCols(2);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetColWidth(0, 800);
    grid.SetColWidth(1, 800);
    // Both heading cells get the same text because they are shown merged; the layer names below
    // are doubled for the same reason.
    grid.SetGridCell(0, 0, "断面", forms::kAlignCentre);
    grid.SetGridCell(0, 1, "断面", forms::kAlignCentre);
    for (int s = 0; s < sections; ++s) {
        grid.SetColWidth(2 + s, 900);
        grid.SetGridCell(0, 2 + s, GetFootingSectionName(s, 1), forms::kAlignCentre);
    }
    // Layer 0 takes rows 1 and 2, layer 1 rows 3 and 4. ShowCountGrid relies on the same
    // arithmetic.
    for (int layer = 0; layer < 2; ++layer) {
        grid.SetGridCell(1 + 2 * layer, 0, GetRebarSideName(layer), forms::kAlignCentre);
        grid.SetGridCell(2 + 2 * layer, 0, GetRebarSideName(layer), forms::kAlignCentre);
        grid.SetGridCell(1 + 2 * layer, 1, "照査数", forms::kAlignCentre);
        grid.SetGridCell(2 + 2 * layer, 1, "ｱｳﾄ数", forms::kAlignCentre);
    }
}

// No row or column is passed, so the colours go to the cell written last. Call this directly after
// SetGridCell.
void SetCellColours(forms::GridCells& grid, bool highlight) {
    grid.SetCellBackColour(highlight ? forms::kGridRed : forms::kGridDefaultColour);
    grid.SetCellForeColour(highlight ? kFailureTextColour : forms::kGridDefaultColour);
}

void ShowCountGrid(const CTarvoACalc& model, int shear, int level1, forms::GridCells& grid) {
    const int sections = SectionCountOf(level1);
    LayoutCountGrid(sections, grid);
    for (int s = 0; s < sections; ++s) {
        for (int layer = 0; layer < 2; ++layer) {
            const int row = 1 + 2 * layer;
            const std::int32_t state = shear != 0 ? calc::GetShearRootState(model, s, layer, level1)
                                                  : calc::GetMomentRootState(model, s, layer, level1);
            // State 0 means there is no result to count, so both rows get a dash instead of a 0
            // that would read as a check without failures.
            if (state == 0) {
                grid.SetGridCell(row, 2 + s, "-", forms::kAlignCentre);
                SetCellColours(grid, false);
                grid.SetGridCell(row + 1, 2 + s, "-", forms::kAlignCentre);
                SetCellColours(grid, false);
                continue;
            }
            const std::size_t count = shear != 0 ? calc::GetShearCheckPositionCount(model, s, layer, level1, 1)
                                                 : calc::GetMomentCheckPositionCount(model, s, layer, level1, 1);
            const std::int32_t failed = shear != 0 ? calc::GetShearFailCount(model, s, layer, level1)
                                                   : calc::GetMomentFailCount(model, s, layer, level1);
            grid.SetGridCell(row, 2 + s, std::to_string(count), forms::kAlignCentre);
            SetCellColours(grid, false);
            grid.SetGridCell(row + 1, 2 + s, std::to_string(failed), forms::kAlignCentre);
            // Only the failure count turns red. With 12 positions and 3 failures the 12 keeps the
            // default colours and the 3 is highlighted.
            SetCellColours(grid, failed > 0);
        }
    }
}

// Has one row per bar layer and one column per section, and shows a verdict instead of counts. The
// loops run to 2 directly, matching the two level-2 sections.
void ShowEqMomentGrid(const CTarvoACalc& model, forms::GridCells& grid) {
    grid = forms::GridCells();
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetGridCell(0, 0, "断面", forms::kAlignCentre);
    for (int s = 0; s < 2; ++s) grid.SetGridCell(0, 1 + s, GetFootingSectionName(s, 1), forms::kAlignCentre);
    for (int layer = 0; layer < 2; ++layer) {
        grid.SetGridCell(1 + layer, 0, GetRebarSideName(layer), forms::kAlignCentre);
        for (int s = 0; s < 2; ++s) {
            if (calc::GetMomentRootState(model, s, layer, 0) == 0) {
                grid.SetGridCell(1 + layer, 1 + s, "-", forms::kAlignCentre);
                SetCellColours(grid, false);
                continue;
            }
            const bool ok = calc::IsEqMomentCheckOk(model, s, layer) != 0;
            grid.SetGridCell(1 + layer, 1 + s, ok ? "OK" : "OUT", forms::kAlignCentre);
            SetCellColours(grid, !ok);
        }
    }
}

// Stricter than asking whether a list has a state: at least one position must be counted with the
// trailing argument at 1.
bool HasEnabledBending(const CTarvoACalc& model, int section, int layer, int level1) {
    return calc::GetMomentCheckPositionCount(model, section, layer, level1, 1) > 0;
}

int QuietLevel1ShearCheck(CTarvoACalc& model, int section, int side, std::ptrdiff_t index, CRcPosition& position) {
    return calc::CalcFootingShearCheck(model, section, side, index, position, 1);
}

// The index is accepted only to fit the signature of the check step. The level-2 calculation takes
// none.
int QuietLevel2ShearCheck(CTarvoACalc& model, int section, int side, std::ptrdiff_t, CRcPosition& position) {
    return calc::CalcFootingEqShearCheck(model, section, side, position, 1);
}

}  // namespace

const FootingCheckRuns& DefaultFootingCheckRuns() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Each form nevertheless takes its own copy.
    static const FootingCheckRuns runs{
        [](CTarvoACalc& model) { return calc::RefreshStabilityForces(model); },
        [](CTarvoACalc& model) { return calc::BuildLevel2Cases(model); },
        [](CTarvoACalc& model) {
            // Only the check step is replaced; the other steps keep the defaults of
            // FootingShearRunSteps.
            calc::FootingShearRunSteps steps;
            steps.check = QuietLevel1ShearCheck;
            return calc::RunFootingShearChecks(model, steps);
        },
        [](CTarvoACalc& model) {
            calc::FootingShearRunSteps steps;
            steps.check = QuietLevel2ShearCheck;
            return calc::RunFootingEqShearChecks(model, steps);
        },
    };
    return runs;
}

void ShowFootingCheckGrid(const CTarvoACalc& model, int shear, int level1, forms::GridCells& grid) {
    // Level-2 bending is the one combination with a verdict grid; the other three share the count
    // grid.
    if (shear == 0 && level1 == 0)
        ShowEqMomentGrid(model, grid);
    else
        ShowCountGrid(model, shear, level1, grid);
}

void CFootingCheckForm::Display() { ShowFootingCheckGrid(Model(), m_shear, m_level1, Out().Grid()); }

void FillFootingCheckSheetBlock(CTamsoloDoc& document, int shear, int level1, FootingCheckSheetBlock& block) {
    CTarvoACalc& model = document.GetModel();
    const CFootingOption& options = model.GetFootingOptionRecord();
    const bool piles = model.GetFoundationType() != 0;
    // Clearing before the resize gives every page its default values. With a reused block, resize
    // alone would keep the old pages and the case names would be appended a second time.
    block.pages.clear();
    block.document = &document;
    block.shear = shear;
    block.level1 = level1;
    const int sections = SectionCountOf(level1);
    block.pages.resize(static_cast<std::size_t>(sections));
    for (int s = 0; s < sections; ++s) {
        FootingCheckPage& page = block.pages[static_cast<std::size_t>(s)];
        page.caption = GetFootingSectionName(s, 1);
        page.section = s;
        page.direction = calc::GetFootingSectionDirection(s);
        // Level 2 reads the cases of direction 0 whatever the section, while page.direction still
        // serves the pile drawing below.
        const int caseDirection = level1 != 0 ? page.direction : 0;
        if (shear != 0 || level1 != 0) {
            // A null case is left out, so caseNames can be shorter than the case count.
            for (int i = 0; i < model.GetCalcCases().GetCalcCaseCount(caseDirection); ++i)
                if (const CTarvoCalcCaseInfo* c = model.GetCalcCases().GetCalcCase(caseDirection, i))
                    page.caseNames.push_back(c->m_strName);
        }
        // The wall width is halved for the face offset: a width of 2.0 gives 1.0.
        const double halfWall = calc::GetWallWidth(model, level1 != 0 ? page.direction : 0) * 0.5;
        for (int layer = 0; layer < 2; ++layer) {
            const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, shear, s, layer, level1);
            // The sheet edits a duplicate, so a cancel leaves the model's list alone. A missing
            // list gives an empty pointer, which StoreFootingCheckSheetBlock skips.
            std::unique_ptr<CCheckPositionRoot> copy = root != nullptr ? root->Duplicate() : nullptr;
            if (copy) {
                // Both distances are set on the copy from the current geometry, not on the model's
                // list.
                copy->m_dOverhang = calc::GetFootingEdgeDistance(model, s);
                copy->m_dFaceOffset = halfWall;
            }
            page.roots[static_cast<std::size_t>(layer)] = std::move(copy);
            // Bending pages need no bar source, so their bendingAvailable stays 0.
            if (shear == 0) continue;
            // The shear check takes its bars from a bending check of its level, or of the other
            // level where the option says so.
            const bool available =
                level1 != 0
                    ? HasEnabledBending(model, s, layer, 1) ||
                          (options.Get(kFootLevel1RefersLevel2Bars) != 0 && s < CTarvoACalc::kFootingEqSectionCount &&
                           calc::GetMomentRootState(model, s, layer, 0) != 0)
                    : calc::GetMomentRootState(model, s, layer, 0) != 0 ||
                          (options.Get(kFootLevel2RefersLevel1Bars) != 0 && HasEnabledBending(model, s, layer, 1));
            // The two levels are tested differently: level-1 bending needs an enabled position,
            // level-2 bending only a non-zero root state. The section limit keeps level 1 from
            // asking level 2 about sections it lacks: section 2 at level 1 can only use its own
            // level's bending check, whatever the option says.
            page.bendingAvailable[static_cast<std::size_t>(layer)] = available ? 1 : 0;
        }
        // Each page gets only the flag of its own kind of check, and the other keeps its default
        // 0. The shear-span flag needs both the option and an edition index of 2 or lower, so
        // index 3 gives 0 even with the option on.
        if (shear == 0)
            page.upperWidthFlag = options.Get(kFootUpperTensionWidth) == 1 ? 1 : 0;
        else
            page.shearSpanFlag = options.Get(kFootShearSpanCorrection) != 0 && g_CodeEdition <= 2 ? 1 : 0;
        if (piles) {
            page.pileFoundation = 1;
            model.CopyPileDrawElements(page.direction, page.pileElements);
        }
    }
}

void StoreFootingCheckSheetBlock(const FootingCheckSheetBlock& block, CTarvoACalc& model) {
    for (const FootingCheckPage& page : block.pages) {
        for (int layer = 0; layer < 2; ++layer) {
            const auto& edited = page.roots[static_cast<std::size_t>(layer)];
            // The target is looked up again by section, layer, kind and level, so the block must
            // keep the shear and level1 values it was filled with. The contents are copied into
            // the existing list, which stays the model's own object.
            CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, block.shear, page.section, layer, block.level1);
            if (edited && root != nullptr) root->Copy(*edited);
        }
    }
}

bool CFootingCheckForm::RunSheet() {
    FootingCheckSheetBlock block;
    FillFootingCheckSheetBlock(Document(), m_shear, m_level1, block);
    // Level 1 uses one sheet for bending and shear, and the block's shear value tells them apart.
    // Level 2 has a separate sheet for each.
    const forms::DialogKey& sheet = m_level1 != 0            ? kFootingMomentPosSheet
                                    : m_shear == 0 ? kFootingEqMomentSheet
                                                   : kFootingEqShearPosSheet;
    // Leaving here destroys the block and the edited copies with it. The model is written only
    // after OK.
    if (forms::OpenDialog(Opener(), sheet, block) != forms::kIdOk) return false;
    StoreFootingCheckSheetBlock(block, Model());
    return true;
}

bool CFootingCheckForm::PileLayoutEntered() { return calc::CheckPileFoundationInput(Model()) != 0; }

void CFDataFootingCalcMoment::OnCalculate() {
    // The guards come before anything is generated, so a refusal leaves the check positions as
    // they were.
    if (!RequireInputWithinDialogs()) return;
    if (!RequireCalcDone(CTarvoACalc::kGroundReaction, 0, kNoGroundReactionMessage)) return;
    if (!PileLayoutEntered()) return;
    CTarvoACalc& model = Model();
    // The refresh is needed only for a foundation type other than 0, and only until level-1
    // bending is marked done.
    if (model.GetFoundationType() != 0 && model.IsCalcDone(CTarvoACalc::kFootingBending, 0) == 0) {
        // The pages check on the pile forces: when they cannot be computed (the refresh has said
        // so) nothing runs on partial forces.
        WaitCursor wait(*this);
        if (Runs().refreshStabilityForces(model) == 0) return;
    }
    // Must come before RunSheet, which copies the lists as they stand in the model.
    calc::SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 0);
    if (RunSheet()) {
        calc::UpdateMomentDoneFlag(model, 0, 0);
        calc::CountFailedPositions(model, 0, 1);
        MarkModified();
        WaitCursor wait(*this);
        // The shear results rest on the bars of the lists just stored, so they are recalculated at
        // once. If that fails, the done bit is cleared so that old results no longer count as
        // current.
        if (Runs().recheckLevel1Shear(model) == 0) model.ClearCalcDone(CTarvoACalc::kFootingShear);
        // Level-2 shear is affected only when the option lets it use level-1 bars. With the option
        // off the second operand is not evaluated, so neither the re-run nor the clearing happens.
        if (model.GetFootingOptionRecord().Get(kFootLevel2RefersLevel1Bars) != 0 &&
            Runs().recheckLevel2Shear(model) == 0)
            model.ClearCalcDone(CTarvoACalc::kFootingEqShear);
    }
    // Also reached after a cancel, because the generated positions are in the model by then and
    // the grid has to show them.
    Display();
}

void CFDataFootingCalcShear::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    if (!RequireCalcDone(CTarvoACalc::kGroundReaction, 0, kNoGroundReactionMessage)) return;
    if (!PileLayoutEntered()) return;
    CTarvoACalc& model = Model();
    // Generates the level-1 shear positions ahead of the sheet, as the bending form does for its
    // own. After OK no other check is re-run, since the dependency goes from bending to shear.
    calc::SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 0);
    if (RunSheet()) {
        calc::CountFailedPositions(model, 1, 1);
        calc::UpdateShearDoneFlag(model, 0, 0, 1);
        MarkModified();
    }
    Display();
}

void CFDataFootingCalcEqMoment::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    if (!RequireCalcDone(CTarvoACalc::kGroundReaction, 0, kNoStabilityMessage)) return;
    if (!PileLayoutEntered()) return;
    CTarvoACalc& model = Model();
    // The level-2 cases are built on every click, before positions are generated. A failure ends
    // the run with this form's own message and leaves the lists and the grid untouched.
    if (Runs().buildLevel2Cases(model) == 0) {
        RefuseWith(kLevel2CasesFailedMessage);
        return;
    }
    // This preparation is skipped once IsCalcDone answers non-zero for the level-2 bits. The flag
    // tables are cleared first, and the coefficients are updated only when the option selects
    // separate level-2 earth pressure.
    if (model.IsCalcDone(CTarvoACalc::kFootingEqBending | CTarvoACalc::kFootingEqShear, 0) == 0) {
        calc::ClearEqEarthPressFlagTables(model);
        if (model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == kSeparateLevel2EarthPressure) {
            calc::UpdateEarthPressCoefficients(model, 1, 3, 0, nullptr);
            if (model.GetStepDirection() == 0) calc::UpdateEarthPressCoefficients(model, 0, 3, 0, nullptr);
        }
    }
    calc::SetFootingMomentCheckPositions(model, 0, -1, nullptr, nullptr, 0);
    if (RunSheet()) {
        calc::UpdateEqMomentDoneFlag(model, 0, 0);
        calc::CountFailedPositions(model, 0, 0);
        MarkModified();
        WaitCursor wait(*this);
        // Mirrors the level-1 form: shear of the same level is always re-run after OK, shear of
        // the other level only when its option refers to these bars.
        if (Runs().recheckLevel2Shear(model) == 0) model.ClearCalcDone(CTarvoACalc::kFootingEqShear);
        if (model.GetFootingOptionRecord().Get(kFootLevel1RefersLevel2Bars) != 0 &&
            Runs().recheckLevel1Shear(model) == 0)
            model.ClearCalcDone(CTarvoACalc::kFootingShear);
    }
    Display();
}

void CFDataFootingCalcEqShear::OnCalculate() {
    if (!RequireInputWithinDialogs()) return;
    if (!RequireCalcDone(CTarvoACalc::kGroundReaction, 0, kNoStabilityMessage)) return;
    if (!PileLayoutEntered()) return;
    CTarvoACalc& model = Model();
    calc::SetFootingShearCheckPositions(model, 0, -1, nullptr, nullptr, 0);
    if (RunSheet()) {
        // Marks each section and bar layer as done, four calls for two sections with two layers,
        // without looking at the single results. Failures are reported by the count that follows.
        for (int s = 0; s < CTarvoACalc::kFootingEqSectionCount; ++s)
            for (int layer = 0; layer < 2; ++layer) calc::MarkEqShearDone(model, s, layer, 1);
        calc::CountFailedPositions(model, 1, 0);
        MarkModified();
    }
    // Redraws after OK and after a cancel alike; only the early returns above leave the grid as it
    // was.
    Display();
}

}  // namespace abutment::ui

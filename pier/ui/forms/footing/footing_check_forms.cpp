/*
 * Runs the footing checks from their forms: bending and shear at level 1 and level 2, and the slab
 * check. An OnCalculate passes its gates, which can show a message and stop, has check positions
 * set in the model, hands copies to a modal sheet or dialog, writes the edits back after OK and
 * redraws the grid. The section forms share RunSheet and Display, which choose by m_shear and
 * m_level1. Bending runs also rerun shear checks that depend on their bars, so the done bits in
 * the model link one form's work to another's.
 */
#include "pier/ui/forms/footing/footing_check_forms.h"

#include "pier/calc/checks/pier_input_bounds.h"

#include <cstddef>
#include <memory>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/column/design_seismic_coefficients.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_check_grids.h"
#include "pier/ui/forms/footing/footing_option_values.h"
#include "platform/core/message_service.h"

namespace pier::ui {

namespace {

// The level's bending list of the section side has positions.
bool HasBendingPositions(const CTarvoPCalc& model, int section, int side, int level1) {
    // A missing list counts as one without positions.
    const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, 0, section, side, level1);
    return root != nullptr && root->GetPositionCount(0) > 0;
}

// Asks for a stored check state, which is a stronger condition than the list merely having
// positions.
bool IsBendingChecked(const CTarvoPCalc& model, int section, int side, int level1) {
    return calc::GetMomentRootState(model, section, side, level1) != 0;
}

}  // namespace

// --- The four section forms ---

bool CFootingCheckForm::Refuse(const char* message) {
    // The fixed false result lets a gate show its message and fail in a single return statement.
    platform::ShowMessage(message);
    return false;
}

// Informs without stopping: nothing is returned, and the callers go on to open the sheet.
void CFootingCheckForm::NoteListsWithoutPositions(int level1) {
    const std::string note = calc::ShearListsWithoutPositionsNote(Model(), level1);
    if (!note.empty()) platform::ShowMessage(note, platform::MessageIcon::Information);
}

void CFootingCheckForm::Display() {
    // Level-2 bending has a grid of its own; the other three combinations share the count grid.
    if (m_shear == 0 && m_level1 == 0)
        ShowEqMomentGrid(Model(), Out().Grid());
    else
        ShowCheckCountGrid(Model(), m_shear, m_level1, Out().Grid());
}

bool CFootingCheckForm::InputWithinDialogs() {
    return calc::CheckPierInput(Model(), input_bounds::When::Calculating);
}

// Each failure shows its own message and ends the chain, so the user sees one reason at a time.
// The order matters: the last two steps do work on the model, building the level-2 cases and
// setting the design seismic coefficients, and are reached only when the edition, the stability
// result and the ground reaction setting allow it.
bool CFootingCheckForm::Level2Preconditions() {
    CTarvoPCalc& model = Model();
    if (g_CodeEdition < footing::kFirstLevel2Edition) return Refuse(kNotLevel2Edition);
    if (model.IsCalcDone(CalcBit::GroundReaction, 0) == 0) return Refuse(kNoStabilityResult);
    if (model.ConsidersGroundReaction() == 0) return Refuse(kNoGroundReactionLevel2);
    if (calc::BuildLevel2Cases(model) == 0) return Refuse(kLevel2CasesFailed);
    if (calc::AutoSetDesignSeismicCoefficients(model, calc::SeismicCoefficientTable::Footing) == 0)
        return Refuse(kSeismicCoefficientsFailed);
    return true;
}

void CFootingCheckForm::FillPages(CheckPositionSheetBlock& block) {
    FillCheckPositionPages(Document(), m_shear, m_level1, block);
}

// Expects a newly made block. Case names are appended and the pile flag is only ever set to 1, so
// filling a used block again would double the names and keep an old flag.
void FillCheckPositionPages(CVelquinDoc& document, int shear, int level1, CheckPositionSheetBlock& block) {
    const CTarvoPCalc& model = document.GetModel();
    const CFootingOption options = calc::FootingOptionsOf(model);
    const bool piles = model.GetFoundationType() != 0;
    block.document = &document;
    block.mode = shear;
    block.level1 = level1;
    for (int s = 0; s < 4; ++s) {
        CheckPositionPage& page = block.pages[static_cast<std::size_t>(s)];
        page.caption = GetFootingSectionName(s, 1);
        page.section = s;
        page.direction = calc::GetFootingSectionDirection(s);
        // The level-2 bending pages work on the level-2 cases, not on the load cases.
        if (shear != 0 || level1 != 0) {
            // Null cases are passed over, so the name list can be shorter than the case count.
            for (std::size_t i = 0; i < model.GetCalcCaseCount(page.direction); ++i)
                if (const CTarvoCalcCaseBase* c = model.GetCalcCase(page.direction, static_cast<std::ptrdiff_t>(i)))
                    page.caseNames.push_back(c->m_strName);
        }
        for (int side = 0; side < 2; ++side) {
            // A list the model does not have becomes a null entry on the page.
            const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, shear, s, side, level1);
            std::unique_ptr<CCheckPositionRoot> copy = root != nullptr ? root->Duplicate() : nullptr;
            if (copy) {
                // Both lengths are taken from the current geometry and written to the copy; a
                // column width of 3.0 gives a face offset of 1.5.
                copy->m_dOverhang = calc::GetFootingOverhang(model, s);
                copy->m_dFaceOffset = calc::GetColumnWidth(model, s) * 0.5;
            }
            page.roots[static_cast<std::size_t>(side)] = std::move(copy);
            if (shear == 0) continue;
            // The bars of a shear check come from a bending check of the same level, or of the
            // other level where the option says so.
            const bool sameLevel = level1 != 0 ? HasBendingPositions(model, s, side, 1) : IsBendingChecked(model, s, side, 0);
            // The test depends on the level that supplies the bars, not on the one that asks:
            // level 1 needs only positions in its bending list, level 2 needs a check that was
            // carried out. A level-2 shear page with no level-2 bending check still gets 1 if
            // kFootLevel2RefersLevel1Bars is on and the level-1 list has a position.
            const bool otherLevel = level1 != 0
                                        ? options.Get(kFootLevel1RefersLevel2Bars) != 0 && IsBendingChecked(model, s, side, 0)
                                        : options.Get(kFootLevel2RefersLevel1Bars) != 0 && HasBendingPositions(model, s, side, 1);
            page.bendingReferences[static_cast<std::size_t>(side)] = sameLevel || otherLevel ? 1 : 0;
        }
        if (shear == 0) {
            page.memberWidthFlag = options.Get(kFootUpperTensionWidth) == footing::kWidthWithEffectiveDepth ? 1 : 0;
        } else {
            // The option alone is not enough: under an edition after kLastShearSpanEdition the
            // flag is 0 even when the correction is switched on.
            page.shearSpanFlag =
                options.Get(kFootShearSpanCorrection) != 0 && g_CodeEdition <= footing::kLastShearSpanEdition ? 1 : 0;
        }
        if (piles) {
            page.pileFoundation = 1;
            model.CopyPileDrawElements(page.direction, page.pileElements);
        }
    }
}

// Returns true only after OK, when the edits are in the model; the bending forms use this to
// decide whether dependent shear checks must run again. A cancel returns before any list or flag
// is touched here.
bool CFootingCheckForm::RunSheet() {
    CheckPositionSheetBlock block;
    FillPages(block);
    const forms::DialogKey& sheet = m_shear == 0 && m_level1 == 0 ? kEqMomentSheet : kMomentPosSheet;
    if (forms::OpenDialog(Opener(), sheet, block) != forms::kIdOk) return false;
    CTarvoPCalc& model = Model();
    for (int s = 0; s < 4; ++s) {
        for (int side = 0; side < 2; ++side) {
            const auto& edited = block.pages[static_cast<std::size_t>(s)].roots[static_cast<std::size_t>(side)];
            CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, m_shear, s, side, m_level1);
            if (edited && root != nullptr) root->Copy(*edited);
            // Exactly one of these four conditions holds for a given form. The flag is updated for
            // every section and side, also where no list was copied back.
            if (m_shear == 0 && m_level1 != 0) calc::UpdateMomentDoneFlag(model, s, side);
            if (m_shear == 0 && m_level1 == 0) calc::UpdateEqMomentDoneFlag(model, s, side);
            if (m_shear != 0 && m_level1 != 0) calc::UpdateShearDoneFlag(model, s, side, 1);
            if (m_shear != 0 && m_level1 == 0) calc::MarkEqShearDone(model, s, side, 1);
        }
    }
    // Works on the whole check rather than one section, so it waits until all eight lists, four
    // sections by two sides, are written back.
    calc::CountFailedPositions(model, m_shear, m_level1);
    model.RefreshFootingDoneFlag(m_shear, m_level1, 0);
    MarkModified();
    return true;
}

void CFDataFootingCalcMoment::OnCalculate() {
    CTarvoPCalc& model = Model();
    if (model.IsCalcDone(CalcBit::GroundReaction, 0) == 0) {
        Refuse(kNoGroundReactionResult);
        return;
    }
    // The range gate and the shape checks run whether results are stored or not: a document read
    // with results and a value no dialog accepts is refused like one without.
    if (!CheckPreconditions(calc::CalcType::FootingLevel1)) return;
    if (model.IsCalcDone(CalcBit::FootingMoment1, 0) == 0) {
        // The pages check on the forces of the pile foundation: when they cannot be computed (the
        // calculation has said so) the sheet does not open on stale ones.
        if (model.GetFoundationType() != 0) {
            // The wait cursor lives in this inner block and is gone before the sheet opens.
            WaitCursor wait(*this);
            if (calc::PrepareFootingForces(model) == 0) return;
        }
    }
    calc::SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 1);
    if (RunSheet()) {
        WaitCursor wait(*this);
        // Level-1 shear may take its bars from the lists just edited, so it runs again after each
        // OK. If that fails, its done bit is cleared and the earlier results no longer count as
        // current.
        if (calc::RunAllShearChecks(model) == 0) model.ClearCalcDone(CalcBit::FootingShear1);
        // Level-2 shear follows only when the option lets it use level-1 bars; the && keeps it
        // from running otherwise. A failure also clears the slab bit, because the slabs are
        // checked on level-2 results.
        if (calc::FootingOptionsOf(model).Get(kFootLevel2RefersLevel1Bars) != 0 && calc::RunAllEqShearChecks(model) == 0)
            model.ClearCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab);
    }
    Display();
}

void CFDataFootingCalcShear::OnCalculate() {
    CTarvoPCalc& model = Model();
    if (model.IsCalcDone(CalcBit::GroundReaction, 0) == 0) {
        Refuse(kNoGroundReactionResult);
        return;
    }
    if (!InputWithinDialogs()) return;
    calc::SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 1);
    // Comes after the positions are set, since only then is it known which lists remain empty.
    NoteListsWithoutPositions(1);
    RunSheet();
    Display();
}

void CFDataFootingCalcEqMoment::OnCalculate() {
    // Evaluated from left to right: values out of range stop the run before Level2Preconditions
    // builds cases from them.
    if (!InputWithinDialogs() || !Level2Preconditions() || !CheckPreconditions(calc::CalcType::FootingLevel2)) return;
    CTarvoPCalc& model = Model();
    if (model.IsCalcDone(CalcBit::Footing2 | CalcBit::FootingSlab, 0) == 0) {
        // The table is emptied before the step earth pressures are computed, and both happen
        // before the sheet runs its checks.
        calc::ClearEqEarthPressureTable(model);
        calc::CalcStepEarthPressures(model, calc::StepPressureMember::Footing, 0);
    }
    calc::SetFootingMomentCheckPositions(model, 0, -1, nullptr, nullptr, 1);
    if (RunSheet()) {
        WaitCursor wait(*this);
        // The mirror image of the level-1 bending form: level-2 shear runs again after each OK,
        // level-1 shear only when its option refers to level-2 bars.
        if (calc::RunAllEqShearChecks(model) == 0) model.ClearCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab);
        if (calc::FootingOptionsOf(model).Get(kFootLevel1RefersLevel2Bars) != 0 && calc::RunAllShearChecks(model) == 0)
            model.ClearCalcDone(CalcBit::FootingShear1);
    }
    Display();
}

void CFDataFootingCalcEqShear::OnCalculate() {
    if (!InputWithinDialogs() || !Level2Preconditions()) return;
    calc::SetFootingShearCheckPositions(Model(), 0, -1, nullptr, nullptr, 1);
    NoteListsWithoutPositions(0);
    RunSheet();
    Display();
}

// --- The slab check ---

void CFDataFootingSlabCalc::Display() { ShowSlabGrid(Model(), Out().Grid()); }

// Returns whether any slab needs the check, counts in checkable those that can be checked now, and
// puts in refusal the reason for the first one that cannot. The caller passes refusal in empty,
// otherwise no reason would be recorded.
bool CFDataFootingSlabCalc::MarkCheckableSlabs(int& checkable, std::string& refusal) {
    CTarvoPCalc& model = Model();
    const CFootingOption options = calc::FootingOptionsOf(model);
    const bool barsOfTheirOwn = options.Get(kFootSlabBarSource) == footing::kSlabBarsEnteredApart;
    const bool level1Bars = options.Get(kFootLevel2RefersLevel1Bars) != 0;
    bool needed = false;
    checkable = 0;
    for (int i = 0; i < 4; ++i) {
        CFootingSlabRoot* slab = model.GetFootingSlabRoot(i);
        if (slab == nullptr || calc::slab::Needed(*slab) == 0) continue;
        needed = true;
        // Reset first, so a mark from an earlier click does not survive when a face is no longer
        // ready.
        calc::slab::Ready(*slab) = 0;
        bool ready = true;
        // All three faces must be ready; the loop ends at the first that is not.
        for (int face = 0; face < 3 && ready; ++face) {
            const int section = MapSlabFaceIndex(i, face);
            // The faces take the lower bars of a bending check, or the level-2 lower shear check
            // of the section as a beam.
            ready = barsOfTheirOwn ? IsBendingChecked(model, section, 1, 0) ||
                                         (level1Bars && IsBendingChecked(model, section, 1, 1))
                                   : calc::GetShearRootState(model, section, 1, 0) != 0;
        }
        if (ready) {
            calc::slab::Ready(*slab) = 1;
            ++checkable;
        } else if (refusal.empty()) {
            // "%s が参照する…" with the slab's section.
            refusal = std::string(GetFootingSectionName(i, 1)) +
                      (barsOfTheirOwn ? " が参照する断面の曲げ照査を行っていません"
                                      : " が参照するﾚﾍﾞﾙ2地震時の下側せん断照査を行っていません");
        }
    }
    return needed;
}

void CFDataFootingSlabCalc::OnCalculate() {
    // The slabs are checked on the level-2 results: the same range gate as those checks.
    if (!calc::CheckPierInput(Model(), input_bounds::When::Calculating)) return;
    CTarvoPCalc& model = Model();
    // Runs before the slabs are marked, and a failure ends the click before any slab's readiness
    // is judged.
    if (calc::CalcFootingSlab(model) == 0) {
        platform::ShowMessage("版としての照査位置の設定に失敗しました");
        return;
    }
    int checkable = 0;
    std::string refusal;
    const bool needed = MarkCheckableSlabs(checkable, refusal);
    // With no slab checkable, needed chooses the message: the first slab's reason, or that no
    // check is required. If at least one slab can be checked, the dialog opens and the reason for
    // the others is not shown.
    if (checkable == 0) {
        platform::ShowMessage(needed ? refusal : std::string("版としての照査を行う必要はありません"),
                              platform::MessageIcon::None);
        return;
    }
    SlabCheckBlock block;
    block.document = &Document();
    for (int i = 0; i < 4; ++i) {
        // Every entry gets a record, default-built where the model has no slab, so none of the
        // four pointers is null when the dialog opens.
        auto copy = std::make_unique<CFootingSlabRoot>();
        if (const CFootingSlabRoot* slab = model.GetFootingSlabRoot(i)) copy->CopyFrom(*slab);
        block.slabs[static_cast<std::size_t>(i)] = std::move(copy);
    }
    // A cancel drops the copies only; the ready marks set above stay in the model.
    if (forms::OpenDialog(Opener(), kSlabCheckDialog, block) != forms::kIdOk) return;
    for (int i = 0; i < 4; ++i) {
        CFootingSlabRoot* slab = model.GetFootingSlabRoot(i);
        // Copied into the model's existing record, so the model keeps its own object and an index
        // without a slab stays without one.
        if (slab != nullptr && block.slabs[static_cast<std::size_t>(i)]) slab->CopyFrom(*block.slabs[static_cast<std::size_t>(i)]);
    }
    model.RefreshFootingDoneFlag(0, 0, 1);
    MarkModified();
    Display();
}

}  // namespace pier::ui

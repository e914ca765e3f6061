/*
 * Runs the wall's bending check one section at a time, from the base upward. Calculate builds a
 * new section, fills it either from the base run or through DesignChange, which starts from the
 * bars of the section below, and then stores and checks it in the wall. The calculations are
 * reached through WallMomentRuns, a set of callbacks sharing the earth pressure records that the
 * base run is given to fill. Other windows are opened through the form opener with a block of
 * pointers, so the logic itself creates no window.
 */
#include "abutment/ui/dialogs/wall/wall_moment_run.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "platform/core/message_service.h"

#include <string>
#include <utility>
#include <vector>

namespace abutment::ui {

namespace {

// Converts metres to the section's length unit: 1.5 m becomes 1500 in unit system 1 and 150
// otherwise.
double WallUnitScale() { return g_UnitSystem == 1 ? 1000.0 : 100.0; }

// The cut mode of a face's bars from its change kind: a gas pressure weld takes the second rule
// (σs = α･σsa), anchorage and lap splice the normal one.
int CutModeOfKind(std::int32_t kind) { return kind == 0 ? 0 : kind == 2 ? 2 : 1; }

}  // namespace

// Each call makes one new, empty set of records. The callbacks hold it by shared pointer, so it
// lives as long as any of them and what the base run leaves there is seen by the later section
// runs.
WallMomentRuns MakeWallMomentRuns() {
    // The earth pressure the wall base kept per sub-case, for the sections above it in this dialog.
    auto records = std::make_shared<std::vector<calc::WallBaseEarthPressure>>();
    WallMomentRuns runs;
    runs.baseForces = [records](CTarvoACalc& model, CWallMomentRoot& root, CForceListRoot& forces) {
        // Refreshed first, so that the force run and the note on the coefficients both work from
        // current values.
        model.UpdateEarthPressCoefficients(1);
        // The height 0.0 stands for the wall base; changeForces passes the height of a changed
        // section in the same place.
        const int done = calc::CalcWallSectionForces(model, calc::MakeModelWallForceTerms(model), &root, forces, 0.0,
                                                     1, *records);
        // A seismic active coefficient of the backfill below its ordinary one is named.
        const CEarthPressInfo& backfill = calc::GetEarthPressInfo(model, calc::EarthPressMember::Wall, 1, 1);
        // The note appears only after a successful run with input method 0, and it does not alter
        // the result.
        if (done != 0 && backfill.m_nInputMethod == 0) {
            const std::string note = backfill.SeismicBelowOrdinaryNote();
            if (!note.empty())
                platform::Messages().Show(note, GetProgramTitle(), platform::MessageIcon::Warning,
                                          platform::MessageButtons::Ok);
        }
        return done;
    };
    runs.selectBars = [](CTarvoACalc& model, CRcBentStArrInfo& bars, const CForceListRoot& forces,
                         std::array<int, 2>& governing, int& cancelled) {
        CAbutTWallInfo& wall = model.GetWallInfo();
        // The required area the dialog shows counts no bars on the compressed face: the check of
        // the bars chosen takes what that face holds.
        const CRcMember sized = WallRequiredAreaMember(wall.m_member);
        CRcArrangeDesign design;
        // The design keeps a pointer to this local copy, so it must not outlive the call. The
        // wall's own member is left as it is.
        design.m_pMember = &sized;
        design.m_pSections = {&bars, nullptr};
        design.m_nDirectionSelection = 1;
        design.m_nSectionSelection = 1;
        design.m_strCaptions[0] = "壁基部";
        // The names by the section's bar layout: the back face's tension bars lie in layout 0.
        design.m_strTexts[calc::GetWallSectionBarFace(0)] = "前面";
        design.m_strTexts[calc::GetWallSectionBarFace(1)] = "背面";
        // The slot takes a pointer to a non-const list, hence the cast. The list still belongs to
        // the caller.
        design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = const_cast<CForceListRoot*>(&forces);
        cancelled = 0;
        // Leaves before governing is written, so the caller's starting values stand after a
        // cancelled or failed selection.
        if (design.SelectArrangement(&cancelled) == 0) return 0;
        // The design numbers its results by bar layout and the caller wants them by wall face, so
        // the index is translated: governing[1], the back face, is read from layout 0.
        for (int f = 0; f < 2; ++f)
            governing[static_cast<std::size_t>(f)] =
                design.m_nGoverningCases[0][static_cast<std::size_t>(calc::GetWallSectionBarFace(f))];
        return 1;
    };
    runs.anyloadPositions = [](CTarvoACalc& model, CWallMrListRoot& list) {
        return calc::BuildWallMomentCaseList(model, list);
    };
    runs.sectionChange = [records](CTarvoACalc& model, int p, CWallMomentRoot& root) {
        CWallChangeInfo* change = root.GetChangeInfo();
        CRcBase* section = root.GetBentBarArrangement()->GetSection();
        if (change == nullptr || section == nullptr) return 0;
        const calc::WallForceTerms terms = calc::MakeModelWallForceTerms(model);
        // The cut mode is looked up through the change record, so the change type of both faces
        // must be set before this callback runs. DesignChange does that just ahead of the call.
        const calc::WallSectionChangeInputs inputs = calc::MakeWallSectionChangeInputs(
            model, terms, p, *section, *records,
            [change](int face) { return CutModeOfKind(change->m_faces[static_cast<std::size_t>(face & 1)].changeType); });
        return calc::CalcWallSectionChange(model, terms, p, *section, *records, inputs, *change);
    };
    runs.changeStress = [records](CTarvoACalc& model, CWallMomentRoot& root) {
        CWallChangeInfo* change = root.GetChangeInfo();
        CRcBase* section = root.GetBentBarArrangement()->GetSection();
        if (change == nullptr || section == nullptr) return 0;
        calc::WallChangeStresses out;
        if (calc::CalcWallChangeStresses(model, calc::MakeModelWallForceTerms(model), *section, *change, *records,
                                         out) == 0)
            return 0;
        // The results are gathered in a local and copied only for a face that was computed; a face
        // that was not keeps what it held. Slot 0 takes the stresses at the crossing, slot 1 those
        // at half the allowable stress.
        for (std::size_t f = 0; f < 2; ++f) {
            if (out.computed[f] == 0) continue;
            change->m_results[f][0].Copy(out.atCrossing[f]);
            change->m_results[f][1].Copy(out.atHalfAllowable[f]);
        }
        return 1;
    };
    runs.changeForces = [records](CTarvoACalc& model, CWallMomentRoot& root, CForceListRoot& forces,
                                  CForceListRoot& atAnchorage) {
        const calc::WallForceTerms terms = calc::MakeModelWallForceTerms(model);
        const CRcBentStArrInfo& bars = root.GetArrangement();
        // Reads the heights DesignChange has stored in the arrangement: value 0 is the start of
        // the changed bars and value 3 the decided anchorage. They must be in place before this
        // runs.
        if (calc::CalcWallSectionForces(model, terms, &root, forces, bars.m_dValues[0], 1, *records) == 0) return 0;
        // The second run passes no root and fills only the list for the anchorage position, so the
        // root stays with the run at the start height.
        return calc::CalcWallSectionForces(model, terms, nullptr, atAnchorage, bars.m_dValues[3], 1, *records);
    };
    runs.resistMoments = [records](CTarvoACalc& model) {
        return calc::CalcWallResistMoments(model, calc::MakeModelWallForceTerms(model), *records);
    };
    return runs;
}

// Picks the heights of the governing face, which is face 1 when the second word is 1 and face 0
// otherwise. In handling mode 1 the start moves with the decided anchorage: with a required height
// of 2.0, a computed one of 3.2 and a decided one of 3.5, it is 3.5 - (3.2 - 2.0) = 2.3. In any
// other mode the start is the required height, 2.0.
WallChangeHeights WallChangeHeightsOf(const CWallChangeInfo& change, int handlingMode) {
    const auto w = static_cast<std::size_t>(change.m_nWords[1] == 1 ? 1 : 0);
    const CWallChangeInfo::Face& face = change.m_faces[w];
    WallChangeHeights h;
    // The face's word chooses between the two candidate heights: nonzero takes the HoPrime value,
    // zero the HoSecond value.
    h.required = face.word != 0 ? face.values[CWallChangeInfo::kHoPrime] : face.values[CWallChangeInfo::kHoSecond];
    h.halfStress = face.values[CWallChangeInfo::kHalfSigmaSa];
    h.decided = change.m_dDecidedAnchorage;
    h.lap = face.values[CWallChangeInfo::kLapLength];
    const double computed = face.values[CWallChangeInfo::kHx];
    h.start = handlingMode == 1 ? h.decided - (computed - h.required) : h.required;
    return h;
}

// Model and wall are taken from the document, which therefore has to outlive this object, as does
// the opener.
WallMomentDialogLogic::WallMomentDialogLogic(CTamsoloDoc& document, forms::FormOpener& opener, WallMomentRuns runs)
    : document_(document),
      model_(document.GetModel()),
      wall_(model_.GetWallInfo()),
      opener_(opener),
      runs_(std::move(runs)) {}

int WallMomentDialogLogic::Edition() const { return g_CodeEdition; }

forms::GridCells WallMomentDialogLogic::Grid() const { return BuildWallSectionGrid(wall_, true); }

int WallMomentDialogLogic::Sections() const { return static_cast<int>(wall_.GetSectionCount()); }

bool WallMomentDialogLogic::CalculateEnabled(int row) const {
    return WallMomentButtonsAt(row, Sections(), Edition()).calculate;
}

bool WallMomentDialogLogic::BarsEnabled(int row) const { return WallMomentButtonsAt(row, Sections(), Edition()).bars; }

bool WallMomentDialogLogic::ResistDiagramEnabled() const { return wall_.IsBendingDone() != 0; }

// The fixed false lets a caller show the message and leave in one statement. Where the run goes on
// after the warning, the result is ignored.
bool WallMomentDialogLogic::Fail(const char* message) const {
    platform::ShowMessage(message, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
}

// Returns true only when the section was stored. The work is done on a new root and on copies of
// the bending lists, so a refusal, a cancelled dialog or a failed run before the storing step
// leaves the wall's lists and sections unreplaced.
bool WallMomentDialogLogic::Calculate(int row) {
    const int p = row - 1;
    const std::string refusal = WallSectionRequest(p, Sections(), Edition());
    // The request has three answers: a dash refuses without a message, an empty text lets the run
    // go on, and any other text is the message to show.
    if (refusal == "-") return false;
    if (!refusal.empty()) return Fail(refusal.c_str());

    std::unique_ptr<CWallMomentRoot> root = CAbutTWallInfo::CreateSectionRoot(p == 0 ? 0 : 1);
    if (root == nullptr) return false;
    CForceListRoot forces;
    CForceListRoot atAnchorage;  // a section change: the forces at its anchorage position
    // The base run decides the faces' bending lists, stored with the section.
    std::array<CWallMrListRoot, 2> lists;
    if (p == 0) {
        // Starting from the wall's own lists keeps the values that the loop below does not set.
        for (std::size_t f = 0; f < 2; ++f) lists[f].Copy(wall_.m_bending[f]);
        if (runs_.baseForces(model_, *root, forces) == 0) return Fail(kForcesFailed);
        CRcBentStArrInfo& bars = *root->GetBentBarArrangement();
        if (CRcBase* section = bars.GetSection()) {
            // The base section is a strip one metre wide with the wall's thickness as its height:
            // a thickness of 1.5 m gives 1500 by 1000 in unit system 1. It has to be set before
            // the bars are selected for it.
            section->SetHeight(model_.GetStructWallRecord().m_dBW * WallUnitScale());
            section->SetWidth(WallUnitScale());
        }
        bars.m_dValues[0] = 0.0;
        // Minus one means that the face has no governing case.
        std::array<int, 2> governing{-1, -1};
        int cancelled = 0;
        if (runs_.selectBars(model_, bars, forces, governing, cancelled) == 0) return false;
        for (std::size_t f = 0; f < 2; ++f) {
            CWallMrListRoot& list = lists[f];
            // The index is tested before the list is asked. A face without a case is marked with
            // -1, which also makes the diagram's label for it empty, and skips the allowables and
            // the case list.
            const CForceList* force = governing[f] >= 0 ? forces.GetAt(governing[f]) : nullptr;
            if (force == nullptr) {
                list.m_nGoverningCase = -1;
                continue;
            }
            list.m_nGoverningCase = governing[f];
            list.m_nCaseNumber = force->m_nCaseIndex;
            list.m_nInertiaDirection = force->m_nInertiaDirection;
            list.m_nBuoyancy = force->m_nBuoyancy;
            double ca = 0.0, caN = 0.0, sa = 0.0, saC = 0.0;
            // The allowable stresses are asked for the governing force itself, so each face gets
            // those of its own load case. The list keeps three of the four values.
            wall_.m_member.GetAllowableStresses(*force, ca, caN, sa, saC);
            list.m_dAllowables = {ca, sa, saC};
            if (runs_.anyloadPositions(model_, list) == 0) return Fail(kAnyloadFailed);
        }
    } else if (!DesignChange(p, *root, forces, atAnchorage)) {
        return false;
    }

    // Stored: section p replaced (every section above it goes) and checked.
    if (p == 0)
        for (std::size_t f = 0; f < 2; ++f) wall_.m_bending[f].Copy(lists[f]);
    // Ownership of the root passes to the wall here, so root must not be used afterwards. Storing
    // comes before checking because CheckSection is given only the index.
    if (wall_.SetSection(std::move(root), p) == 0) return false;
    // The base has no anchorage position, so it passes no second force list.
    wall_.CheckSection(forces, p, p == 0 ? nullptr : &atAnchorage);
    // From here on leaving with Cancel asks first.
    calculated_ = true;
    // A failure here only warns: the section is already stored, so the answer stays true and the
    // grid is refilled.
    if (runs_.resistMoments(model_) == 0) Fail(kResistFailed);
    return true;
}

// Designs the changed section p, which is at least 1, in two dialogs: first the bars, then the
// position of the change. OK in the second ends the loop, its Back answer returns to the bars, and
// anything else gives up. After the loop the heights are stored and the stresses and forces are
// computed for them.
bool WallMomentDialogLogic::DesignChange(int p, CWallMomentRoot& root, CForceListRoot& forces,
                                         CForceListRoot& atAnchorage) {
    CWallMomentRoot* belowRoot = wall_.GetMomentRoot(p - 1);
    if (belowRoot == nullptr) return false;
    CRcBentStArrInfo& below = *belowRoot->GetBentBarArrangement();
    CRcBentStArrInfo& after = *root.GetBentBarArrangement();
    CWallChangeInfo& change = *root.GetChangeInfo();
    // The new section starts with the bars of the one below. The copy stands outside the loop, so
    // going back or being refused keeps the bars already edited.
    after.Copy(&below);
    const CRcMember& member = wall_.m_member;
    const std::string& grade = member.m_material.m_strSteelGrade;
    const CTarvoStructWall& structure = model_.GetStructWallRecord();

    for (;;) {
        WallChangedRebarBlock bars;
        bars.member = &member;
        bars.grade = grade;
        bars.below = &below;
        bars.after = &after;
        bars.unitSystem = g_UnitSystem;
        if (forms::OpenDialog(opener_, kWallChangedRebarDialog, bars) != forms::kIdOk) return false;
        // Bars equal to those below make no section change, so the bar dialog is opened again
        // after the message.
        if (after.CompareChanges(&below, grade.c_str(), wall_.m_strWeldMinBar.c_str()) == 0) {
            Fail(kBarsUnchanged);
            continue;
        }
        // Each wall face's change kind, from the kind of its bar layout.
        for (int f = 0; f < 2; ++f)
            change.m_faces[static_cast<std::size_t>(f)].changeType = after.GetChangeKind(calc::GetWallSectionBarFace(f));
        // The callback is optional. The pair encloses only the calculation, so the cursor is
        // normal again before a message or the next dialog appears, after a failure too.
        if (busy_) busy_(true);
        const int placed = runs_.sectionChange(model_, p, root);
        if (busy_) busy_(false);
        if (placed == 0) return Fail(kPositionFailed);
        // The same rule as in WallChangeHeightsOf, so the dialog is chosen by the face whose
        // heights are stored later.
        const int governing = change.m_nWords[1] == 1 ? 1 : 0;
        const int templateId = WallChangePositionPresenter::DialogFor(
            change.m_faces[static_cast<std::size_t>(governing)].changeType, member.m_nSectionChangeMethod);
        // Zero means that no position dialog fits this change; the design ends without a message.
        if (templateId == 0) return false;
        WallChangePositionBlock position;
        position.templateId = templateId;
        position.input.handlingMode = wall_.m_nChangeHandling;
        position.input.lapFactor = member.m_dLapLength;
        position.input.alpha = member.m_dAllowReduction;
        // The section below: its start as the cut-off, its decided anchorage (none at the base).
        position.input.previousCutoff = below.m_dValues[0];
        // For p = 1 the section below is the base and the anchorage is 0.0; for p = 2 it is the
        // one decided for section 1.
        position.input.previousAnchorage = p - 1 == 0 ? 0.0 : below.m_dValues[3];
        // With m_dHw at 8.0 and m_dHP at 2.0 the seat lies at 6.0.
        position.input.seatHeight = structure.m_dHw - structure.m_dHP;
        position.record = &change;
        const forms::DialogKey key = templateId == 333   ? kWallChangePosition333
                                     : templateId == 800 ? kWallChangePosition800
                                                         : kWallChangePosition801;
        if (forms::OpenDialog(opener_, key, position) == forms::kIdOk) break;
        // Only a Back answer goes round again, and the next pass recomputes kinds and positions
        // from the edited bars.
        if (!position.back) return false;
    }

    const WallChangeHeights h = WallChangeHeightsOf(change, wall_.m_nChangeHandling);
    // The order of these five values is relied on elsewhere: the force run reads 0 and 3, and the
    // design of the next section up reads the same two as its previous cut-off and anchorage. They
    // must be stored before the runs that follow.
    after.m_dValues[0] = h.start;
    after.m_dValues[1] = h.required;
    after.m_dValues[2] = h.halfStress;
    after.m_dValues[3] = h.decided;
    after.m_dValues[4] = h.lap;
    if (runs_.changeStress(model_, root) == 0) return Fail(kStressFailed);
    if (runs_.changeForces(model_, root, forces, atAnchorage) == 0) return Fail(kForcesFailed);
    return true;
}

void WallMomentDialogLogic::ShowBars(int row) {
    // The row is tested again here, so a call for a row without bars does nothing.
    if (BarsEnabled(row)) OpenWallSectionBars(opener_, wall_, row - 1);
}

void WallMomentDialogLogic::ShowResistDiagram() { OpenWallResistDiagram(opener_, wall_); }

void OpenWallSectionBars(forms::FormOpener& opener, const CAbutTWallInfo& wall, int section) {
    const CWallMomentRoot* root = wall.GetMomentRoot(section);
    // A missing section or an arrangement without one ends quietly. The layouts and captions of
    // the two pages stay as the block sets them by default.
    const CRcBase* bars = root != nullptr ? root->GetArrangement().GetSection() : nullptr;
    if (bars == nullptr) return;
    WallBarsDisplayBlock block;
    block.section = bars;
    forms::OpenDialog(opener, kWallSteelArrangeSheet, block);
}

void OpenWallResistDiagram(forms::FormOpener& opener, const CAbutTWallInfo& wall) {
    // Without a finished bending check there is nothing to lay out, so the user gets a warning and
    // no window.
    if (wall.IsBendingDone() == 0) {
        platform::ShowMessage(WallMomentDialogLogic::kNotCalculated, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
        return;
    }
    WallDiagramBlock block{&wall};
    forms::OpenDialog(opener, kWallResistMomentDialog, block);
}

// Leaving is free until a section has been stored. After that only a clear Yes allows it; any
// other answer keeps the dialog open.
bool WallMomentDialogLogic::QueryCancel() const {
    if (!calculated_) return true;
    return platform::Messages().Show(kCancelQuestion, "", platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace abutment::ui

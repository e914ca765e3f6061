/*
 * Runs the bending or shear check for one parapet face at a time and writes the outcome into the
 * parapet record. Line derives from stored results which actions a face offers; Run refuses a
 * closed face and hands the rest to RunBending or RunShear. Both start on a local copy of the
 * face's root. Bending stores that copy once its last dialog is confirmed, while shear puts it
 * into the record before its first dialog and restores the old state on failure or cancel. Shear
 * reads the face's bending bars, so bending has to come first. The two free functions carry out
 * the dialogs these runs open through the form opener.
 */
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/positions/rc_object_list.h"
#include "common/ui/dialogs/footing/stirrup_confirmation.h"
#include "common/rc/section/rc_base.h"
#include "platform/core/message_service.h"

#include <memory>

namespace abutment::ui {

namespace {

void TellParapetRun(const char* text) {
    platform::Messages().Show(text, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

std::string ParapetDesignTitle(int face) { return std::string("胸壁") + GetFaceName(face) + "側鉄筋"; }

}  // namespace

// The document, parapet and opener are held by reference and must outlive this object.
ParapetCheckDialogLogic::ParapetCheckDialogLogic(CTamsoloDoc& document, CParapetInfo& parapet,
                                                 forms::FormOpener& opener, bool shear)
    : document_(document), model_(document.GetModel()), parapet_(parapet), opener_(opener), shear_(shear) {}

// Length units of a section per metre: 1000 (mm) for unit system 1, otherwise 100 (cm). A wall
// width of 0.5 m becomes a section height of 500 or 50, and the bare factor serves as the width of
// a 1 m strip.
double ParapetCheckDialogLogic::UnitScale() const { return g_UnitSystem == 1 ? 1000.0 : 100.0; }

bool ParapetCheckDialogLogic::Device(int face) const { return IsDeviceCase(parapet_, face, g_CodeEdition); }

// The same height feeds the design forces and the stirrup dialog's distance, so both refer to one
// section. A 0.5 m wide parapet is checked 0.25 m above its base unless the position is 1.
double ParapetCheckDialogLogic::CheckHeight() const {
    return parapet_.m_nShearPosition == 1 ? 0.0 : 0.5 * model_.GetStructWallRecord().m_dBP;
}

ParapetFigureInput ParapetCheckDialogLogic::Figure() const {
    const CTarvoStructWall& wall = model_.GetStructWallRecord();
    return ParapetFigureInput::Of(parapet_, wall.m_dHP, wall.m_dBP, wall.m_dBS, shear_);
}

ParapetCheckDialogLogic::FaceLine ParapetCheckDialogLogic::Line(int face) const {
    FaceLine line;
    const FaceVerdict v = shear_ ? ShearVerdict(parapet_, face, g_CodeEdition)
                                 : BendingVerdict(parapet_, face, g_CodeEdition);
    line.text = v.text;
    line.red = v.red;
    if (shear_) {
        // Shear takes its section and smallest bar from the bending root, so the face's bending
        // result has to be enabled first.
        line.runEnabled = parapet_.GetMomentRoot(face).IsEnabled() != 0 && parapet_.CanCheckShear(face) != 0;
        const CParapetShearRoot& root = parapet_.GetShearRoot(face);
        bool arranged = root.m_nDiagonalBars != 0;
        // With the device, stirrups arranged for the device alone are enough to open the bar
        // display.
        if (Device(face)) arranged = arranged || parapet_.m_device.m_nBarsArranged != 0;
        line.barsEnabled = root.IsEnabled() != 0 && arranged;
    } else {
        // The back face can always run. The front face needs an approach slab and, when the back
        // face carries the device, an enabled back-face bending result, because back-face bars
        // enter the front section as compression steel.
        line.runEnabled = face == 1 || (parapet_.m_nApproachSlab != 0 &&
                                        (!Device(1) || parapet_.GetMomentRoot(1).IsEnabled() != 0));
        line.barsEnabled = parapet_.GetMomentRoot(face).IsEnabled() != 0;
    }
    return line;
}

// Returns Cancel before any design starts if the bars, their section, the forces or the member are
// absent. The design works on the block's own pointers, so the confirmed arrangement lands in the
// caller's bars.
int RunParapetBarDesign(ParapetRebarSelectBlock& block) {
    if (block.bars == nullptr || block.bars->GetSection() == nullptr || block.forces == nullptr ||
        block.member == nullptr)
        return forms::kIdCancel;
    CRcArrangeDesign design;
    design.m_pMember = block.member;
    design.m_pSections = {block.bars, nullptr};
    design.m_nDirectionSelection = 1;
    design.m_nSectionSelection = 1;
    design.m_strCaptions[0] = block.title;
    design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = block.forces;
    // Both values stay 0 for the back face, which adds no compression steel.
    design.m_calc.m_addedCompression = {block.backHalfArea, block.backHalfDepth};
    int cancelled = 0;
    return design.SelectArrangement(&cancelled) == 1 ? forms::kIdOk : forms::kIdCancel;
}

int RunParapetStirrupRequirement(ParapetStirrupBlock& block, ShearStirrupPresenter& requirement,
                                 StirrupSelectPresenter& selection, std::int32_t unitSystem,
                                 const std::function<bool()>& runRequirement,
                                 const std::function<bool()>& runSelection) {
    // Cleared first, so leaving through Cancel reports no stirrups whatever the block held before.
    block.arranged = false;
    requirement.CopyIn(block.inputs, unitSystem);
    CRcShearArrangeDesign design;
    CRcChoiceList candidates;
    // Both callbacks capture locals of this function by reference, so they are valid only while
    // runRequirement is running.
    const auto prepare = [&] {
        if (block.data == nullptr || block.member == nullptr || block.arrangement == nullptr) return false;
        design.m_pMember = block.member;
        design.m_data = *block.data;
        // The check data is copied, then pointed at the block's arrangement: the chosen stirrups
        // go there and the caller's data keeps its own pointer.
        design.m_data.m_pArrangement = block.arrangement;
        design.m_strCaption = block.inputs.title;
        return design.PrepareCandidates(candidates) != 0;
    };
    const auto select = [&] {
        StirrupChoice choice{block.inputs.title, block.inputs.requiredPerLength, block.arrangement, &design,
                             block.inputs.distance};
        return ConfirmFootingStirrups(choice, selection, unitSystem, runSelection) == 1;
    };
    requirement.SetArrange(prepare, select);
    if (!runRequirement()) return forms::kIdCancel;
    block.arranged = requirement.Arranged();
    return forms::kIdOk;
}

// Always returns false, so a failing step can show its message and leave in one statement.
bool ParapetCheckDialogLogic::Fail(const char* message) {
    TellParapetRun(message);
    return false;
}

// Line is evaluated again here, so a call for a disabled face does nothing. Once a run has stored
// something, calculated_ stays set, even if a later run is cancelled.
bool ParapetCheckDialogLogic::Run(int face) {
    if (!Line(face).runEnabled) return false;
    const bool stored = shear_ ? RunShear(face) : RunBending(face);
    if (stored) calculated_ = true;
    return stored;
}

// Up to the storing step everything happens on work, device and mu, so each earlier return leaves
// the record untouched.
bool ParapetCheckDialogLogic::RunBending(int face) {
    CParapetMomentRoot work;
    work.Copy(parapet_.GetMomentRoot(face));
    CForceListRoot forces;
    if (calc::CalcParapetDesignForces(model_, face, 0.0, work, forces) == 0) return Fail(kForcesFailed);
    CRcBentStArrInfo& bars = *work.GetBentBarArrangement();
    if (CRcBase* section = bars.GetSection()) {
        // The selection designs a strip 1 m wide with the parapet's thickness as section height.
        section->SetHeight(model_.GetStructWallRecord().m_dBP * UnitScale());
        section->SetWidth(UnitScale());
    }

    ParapetRebarSelectBlock select;
    select.title = ParapetDesignTitle(face);
    select.side = face == 0 ? 2 : 1;
    select.bars = &bars;
    select.forces = &forces;
    select.member = &parapet_.m_member;
    // Only the front face takes the other face's bars as compression steel.
    if (face == 0) {
        const CRcLumpedSteel back = parapet_.FrontFaceCompressionBars();
        select.backHalfArea = back.area;
        select.backHalfDepth = back.depth;
    }
    if (forms::OpenDialog(opener_, kParapetRebarSelection, select) != forms::kIdOk) return false;

    CFallingBridgeResult device = parapet_.m_device;
    std::unique_ptr<FallingBridgeMuBlock> mu;
    if (face == 1 && Device(1)) {
        if (calc::CalcFallingBridgeForce(model_, device) == 0) return false;
        mu = std::make_unique<FallingBridgeMuBlock>();
        mu->bars.Copy(&bars);
        if (CRcBase* s = mu->bars.GetSection()) {
            // The device's force is resisted over its own width m_dB instead of the 1 m strip, so
            // the bars are copied first and the face's own section keeps the strip width.
            s->SetUnitWidthMode(0);
            s->SetWidth(device.m_dB);
            device.m_dH = s->GetHeight() / UnitScale();
        }
        mu->result = device;
        mu->member = &parapet_.m_member;
        mu->unitSystem = g_UnitSystem;
        mu->edition = g_CodeEdition;
        if (forms::OpenDialog(opener_, kFallingBridgeMuDialog, *mu) != forms::kIdOk) return false;
    }

    // Stored: the working root, the device's bars and result.
    parapet_.GetMomentRoot(face).Copy(work);
    if (mu) {
        parapet_.m_deviceBendBars.Copy(&mu->bars);
        parapet_.m_device = mu->result;
    }
    // The check works on the record's root, so it has to follow the copy above. If it fails, the
    // bars stay stored with a result flag of 0, and the run still counts as stored.
    const std::int32_t done = parapet_.CalcMomentCheck(forces, face) != 0 ? 1 : 0;
    parapet_.SetMomentCheckResult(face, done);
    if (done != 0) model_.SetCalcDone(CTarvoACalc::kParapetBending, 1);
    return true;
}

bool ParapetCheckDialogLogic::RunShear(int face) {
    const CRcBase* bending = parapet_.GetMomentRoot(face).GetBars().GetSection();
    const double smallest =
        bending != nullptr ? bending->GetMinBarDiameter(parapet_.m_member.m_material.m_strSteelGrade) : -1.0;
    // Covers both a missing bending section (-1) and one without a usable bar, so bending can be
    // dereferenced below.
    if (!(smallest > 0.0)) return Fail(kNoBars);

    CParapetShearRoot work;
    work.Copy(parapet_.GetShearRoot(face));
    {
        // A clone, because the width, height and bar area change below and the bending root must
        // keep its own.
        std::unique_ptr<CRcBase> section = bending->Clone();
        if (section == nullptr) return Fail(kNoBars);
        const double oldWidth = section->GetWidth();
        section->SetUnitWidthMode(1);
        section->SetWidth(UnitScale());
        section->SetHeight(model_.GetStructWallRecord().m_dBP * UnitScale());
        // Keeps the steel per unit width when the section becomes a 1 m strip: 5000 mm² over 2000
        // mm turns into 2500 mm² over 1000 mm. The old width therefore has to be read before
        // SetWidth, and a zero width skips the scaling.
        if (oldWidth > 0.0) section->SetFaceBarArea(0, section->GetFaceBarArea(0) * UnitScale() / oldWidth);
        work.GetShearArrangement()->SetSection(std::move(section));
    }
    CForceListRoot forces;
    if (calc::CalcParapetDesignForces(model_, face, CheckHeight(), work, forces) == 0) return Fail(kForcesFailed);
    // Each load case needs its own allowable stirrup stress before the check runs. The other three
    // stresses are not used here.
    for (std::size_t i = 0; i < forces.GetCount(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        CForceList* force = forces.GetAt(index);
        auto* result = dynamic_cast<CRcShearAnswerInfo*>(work.GetResult(index, 1));
        if (force == nullptr || result == nullptr) return false;
        double ca = 0.0, caN = 0.0, sa = 0.0, saC = 0.0;
        parapet_.m_member.GetAllowableStresses(*force, ca, caN, sa, saC);
        result->m_dSigmaSa = sa;
    }

    // The check runs on the record's root: what it held comes back on any exit before storing.
    CParapetShearRoot kept;
    kept.Copy(parapet_.GetShearRoot(face));
    const CFallingBridgeResult keptDevice = parapet_.m_device;
    // Needed on the two exits after the record is overwritten: a failed check and a cancelled
    // stirrup dialog.
    auto restore = [&] {
        parapet_.GetShearRoot(face).Copy(kept);
        parapet_.m_device = keptDevice;
    };
    parapet_.GetShearRoot(face).Copy(work);
    CRcShearRebarData data;
    data.m_dMainBarDiameter = smallest;
    // First pass: it yields the largest required stirrup area, which the dialog below starts from.
    if (parapet_.CalcShearCheck(data, face) == 0) {
        restore();
        return Fail(kShearFailed);
    }
    CParapetShearRoot& root = parapet_.GetShearRoot(face);
    ParapetStirrupBlock stirrups;
    stirrups.inputs.title = ParapetDesignTitle(face);
    stirrups.inputs.memberKind = parapet_.m_nShearPosition == 1 ? 5 : 0;
    stirrups.inputs.distance = CheckHeight();
    stirrups.inputs.angle = root.GetBars().m_dTheta;
    stirrups.inputs.requiredPerLength = data.m_dMaxRequiredArea;
    // Points into the record's root, not into work, so a selection changes the record at once.
    // That is why Cancel has to restore.
    stirrups.arrangement = root.GetShearArrangement();
    stirrups.data = &data;
    stirrups.member = &parapet_.m_member;
    if (forms::OpenDialog(opener_, kParapetStirrupRequirement, stirrups) != forms::kIdOk) {
        restore();
        return false;
    }
    root.m_nDiagonalBars = stirrups.arranged ? 1 : 0;

    if (face == 1 && Device(1)) {
        CRcBase* s = parapet_.m_deviceShearBars.GetSection();
        if (s != nullptr) {
            s->SetUnitWidthMode(0);
            s->SetWidth(parapet_.m_device.m_dB);
        }
        // Runs after the width is set and before the required area, minimum area and angle are
        // read from m_deviceShearBars below.
        parapet_.CalcDevicePunching();
        // The device's stirrups are designed on the same parapet section as the face's, for the
        // area per unit length that the device's force leaves over the concrete's share, at the
        // device's angle; "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." offers their candidates.
        CRcShearRebarData deviceData = data;
        deviceData.m_dMaxRequiredArea = parapet_.m_deviceShearBars.m_dRequiredArea;
        deviceData.m_dMaxMinimumArea = parapet_.m_deviceShearBars.m_dMinimumArea;
        deviceData.m_dTheta = parapet_.m_deviceShearBars.m_dTheta;
        deviceData.m_pArrangement = &parapet_.m_deviceShearBars;
        ParapetStirrupBlock device;
        device.inputs.title = "落橋防止構造によるせん断耐力の照査";
        device.inputs.memberKind = 0;
        device.inputs.distance = 0.0;
        device.inputs.angle = parapet_.m_deviceShearBars.m_dTheta;
        device.inputs.requiredPerLength = parapet_.m_deviceShearBars.m_dRequiredArea;
        device.arrangement = &parapet_.m_deviceShearBars;
        device.data = &deviceData;
        device.member = &parapet_.m_member;
        // The answer is not tested: Cancel leaves device.arranged false, which records the device
        // as having no stirrups, and the face's own choice stands.
        forms::OpenDialog(opener_, kParapetStirrupRequirement, device);
        parapet_.m_device.m_nBarsArranged = device.arranged ? 1 : 0;
    }
    CRcShearRebarData evaluation;
    // Second pass, now with the stirrup choices for face and device settled; its outcome is the
    // one recorded for the face.
    const std::int32_t done = parapet_.CalcShearCheck(evaluation, face) != 0 ? 1 : 0;
    parapet_.SetShearCheckResult(face, done);
    if (done != 0) model_.SetCalcDone(CTarvoACalc::kParapetShear, 1);
    return true;
}

void ParapetCheckDialogLogic::ShowBars(int face) {
    if (shear_) OpenShearBars(opener_, parapet_, face, g_CodeEdition, g_UnitSystem);
    else OpenBendingBars(opener_, parapet_, face, g_CodeEdition);
}

// Closes without asking as long as no run has stored a result.
bool ParapetCheckDialogLogic::QueryCancel() {
    if (!calculated_) return true;
    return platform::Messages().Show(kCancelQuestion, "", platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace abutment::ui

/*
 * Keeps the state of a decision dialog and runs its checks against the design being edited. The
 * checks read the section through Record and Section, refuse missing or overlapping bars with a
 * message, have the design recompute the required areas, and only then collect results for the
 * viewer. Each step returns false to stop the check, and CheckDone is reached only after the
 * viewer was called. Open must come first, because it supplies the design and resets the flags.
 */
#include "common/ui/dialogs/main_bars/decision_protocol.h"

#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "platform/core/message_service.h"

#include <cstdio>

namespace mainbars {

// A protocol object that is used again needs Open before each dialog: Back and Accept leave back_
// cleared, which would let the next Cancel pass without its question, and an old check would leave
// OK enabled.
void DecisionProtocol::Open(CRcArrangeDesign* design, bool firstRecord) {
    design_ = design;
    firstRecord_ = firstRecord;
    back_ = true;
    checkDone_ = false;
}

CRcBentStArrInfo* DecisionProtocol::Record() const {
    if (design_ == nullptr) return nullptr;
    if (!firstRecord_) return GoverningRecord(*design_);
    CRcBentStArrInfo* first = design_->m_pSections[0];
    // A first record without a section counts as no record, so callers have a single null case to
    // handle.
    return first != nullptr && first->GetSection() != nullptr ? first : nullptr;
}

CRcBase* DecisionProtocol::Section() const {
    const CRcBentStArrInfo* record = Record();
    return record != nullptr ? record->GetSection() : nullptr;
}

std::string DecisionProtocol::Heading() const {
    return design_ != nullptr ? design_->m_strCaptions[static_cast<std::size_t>(GoverningRecordIndex(*design_))]
                              : std::string();
}

bool DecisionProtocol::QueryCancel() const {
    if (!back_) return true;
    return platform::ShowMessage(kCancelQuestion, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

bool DecisionProtocol::HasBars(double providedArea) const {
    if (providedArea > kNoArea) return true;
    platform::ShowMessage(kNoBars, platform::MessageIcon::Warning);
    return false;
}

bool DecisionProtocol::FaceHasBars(int face) const {
    const CRcBase* section = Section();
    if (section != nullptr && section->GetFaceBarArea(face) > kNoArea) return true;
    platform::ShowMessage(FaceName(*design_, face) + kNoFaceBars, platform::MessageIcon::Warning);
    return false;
}

bool DecisionProtocol::FaceBarsFit(int face, bool named) const {
    const CRcBase* section = Section();
    if (section == nullptr) return false;
    // FindOverlappingLayer gives a 0-based layer, negative when none overlaps. The message counts
    // from 1, so layer 0 is reported as 1.
    const int layer = design_->FindOverlappingLayer(*section, face);
    if (layer < 0) return true;
    const CRcSteelBarInfo& bars = *section->GetBarLayer(face, layer);
    char text[256];
    // snprintf cuts the text at 255 bytes plus the terminator, so a long bar name shortens the
    // message and cannot overrun the buffer.
    std::snprintf(text, sizeof text, kBarsOverlap, layer + 1, bars.GetSpacing(), bars.GetBarName().c_str());
    platform::ShowMessage((named ? FaceName(*design_, face) + "側 " : std::string()) + text,
                          platform::MessageIcon::Warning);
    return false;
}

// Fills values only once the stresses were computed; after false the caller's object is as it was.
// The required area and case come from the section, so UpdateRequiredAreas has to run before this.
bool DecisionProtocol::StressResultOf(int face, int direction, StressResultValues& values) const {
    const CRcBase* section = Section();
    if (section == nullptr || design_->m_pMember == nullptr) return false;
    CRcStressAnswerInfo answer;
    if (design_->CalcGoverningStresses(face, &answer, direction, -1) == 0) return false;
    values.FromAnswer(answer, section->GetRequiredRebarCase(face));
    values.m_nCompressionIgnored = design_->m_pMember->m_nIgnoreCompressionBars;
    values.m_nRequiredRebarMode = design_->IsSimpleMode();
    // Equality passes: a required area of 20.0 against a provided 20.0 gives 1.
    values.m_nRebarSufficient = section->GetRequiredRebarArea(face) <= section->GetFaceBarArea(face) ? 1 : 0;
    if (design_->m_failedBesidesStresses) values.m_strFailedBesides = design_->m_failedBesidesStresses(*section, face);
    return true;
}

bool DecisionProtocol::YieldResultOf(int face, YieldMomentValues& values) const {
    const CRcBase* section = Section();
    if (section == nullptr) return false;
    CRcFootingYieldMomentInfo record;
    if (design_->CalcFaceBalancedRebar(face, &record, -1) == 0) return false;
    values.m_nGoverningCase = section->GetRequiredRebarCase(face);
    values.m_dMd = record.GetMoment();
    values.m_dMy = record.m_dMy;
    values.m_dAs = record.m_dAs;
    values.m_dHalfAsb = record.m_dBalancedAsHalf;
    return true;
}

// Like StressResultOf, but it passes -1 as the direction and leaves the caption to the caller.
bool DecisionProtocol::FaceStressOf(int face, FaceStressPage& page) const {
    const CRcBase* section = Section();
    if (section == nullptr) return false;
    CRcStressAnswerInfo answer;
    if (design_->CalcGoverningStresses(face, &answer, -1, -1) == 0) return false;
    page.values.FromAnswer(answer, section->GetRequiredRebarCase(face));
    if (design_->m_failedBesidesStresses) page.values.m_strFailedBesides = design_->m_failedBesidesStresses(*section, face);
    return true;
}

// The order matters. Bars are looked for before beforeRecalc is run, the overlap test follows it
// because the callback may alter the layers, and the required areas are renewed before the results
// that read them. A stop at any step leaves the check-done flag as it was.
bool DecisionProtocol::CheckOneFace(CheckResultViewer& viewer, int direction, bool yieldAllowed,
                                    const std::function<void()>& beforeRecalc) {
    const CRcBase* section = Section();
    if (section == nullptr || !HasBars(section->GetFaceBarArea(0))) return false;
    if (beforeRecalc) beforeRecalc();
    if (!FaceBarsFit(0, false)) return false;
    if (design_->UpdateRequiredAreas() == 0) return false;
    // The yield moment is shown only when m_nStressCheck is 0 and the caller allows it; either
    // condition failing leads to the stress result.
    if (yieldAllowed && design_->m_nStressCheck == 0) {
        YieldMomentValues values;
        if (!YieldResultOf(0, values)) return false;
        viewer.ShowYield(values);
    } else {
        StressResultValues values;
        if (!StressResultOf(0, direction, values)) return false;
        viewer.ShowStress(values);
    }
    CheckDone();
    return true;
}

bool DecisionProtocol::CheckFaces(CheckResultViewer& viewer, const std::vector<int>& faces,
                                  const std::vector<std::string>& captions, const std::function<void()>& beforeRecalc) {
    // This test also ensures that design_ is set, which the face messages below need to name a
    // face.
    if (Section() == nullptr) return false;
    // All faces are tested for bars before the callback runs, so a missing face stops the check
    // before the callback can change anything.
    for (const int face : faces) {
        if (!FaceHasBars(face)) return false;
    }
    if (beforeRecalc) beforeRecalc();
    for (const int face : faces) {
        // With a single face the message leaves out the face's name.
        if (!FaceBarsFit(face, faces.size() > 1)) return false;
    }
    if (design_->UpdateRequiredAreas() == 0) return false;
    // Every page is computed before the sheet opens, so a failure on the last face shows no
    // partial sheet.
    std::vector<FaceStressPage> pages(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (!FaceStressOf(faces[i], pages[i])) return false;
        // A caption list shorter than the face list gives the remaining tabs empty names.
        pages[i].caption = i < captions.size() ? captions[i] : std::string();
    }
    viewer.ShowFaceStresses(pages);
    CheckDone();
    return true;
}

}  // namespace mainbars

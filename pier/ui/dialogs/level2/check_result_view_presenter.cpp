/*
 * Turns one column check result into the texts, colours and states of the result view. CopyIn
 * keeps a pointer to the result, and the other methods read from it each time they are asked, so
 * it must be called first. A few small predicates decide which checks apply and whether they pass;
 * Text, IsEnabled, IsShown and IsRed build on these, which keeps sign, verdict and colour in step.
 * The global code edition and unit system are also read at each call.
 */
#include "pier/ui/dialogs/level2/check_result_view_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/column/level2/column_eq_basic_info.h"
#include "pier/model/column/level2/column_level2_result.h"

namespace pier {

namespace {

constexpr int kForceUnitKind = 17;
constexpr int kUltimateState = 3;  // the governing point of the ultimate state is the check position
constexpr const char* kSmallFormat = "%10.5f";

// Forces get one decimal in a nonzero unit system and two otherwise.
std::string ForceText(double value) {
    return FormatNumberTrimmed(g_UnitSystem != 0 ? "%10.1f" : "%10.2f", value);
}

// The controls of the residual-displacement group, out of use for a case without that check.
bool InResidualGroup(int id) {
    // A control added to the residual group has to be listed here too, or it stays enabled when
    // the check does not apply.
    switch (id) {
    case CheckResultViewPresenter::kIdResidualGroup:
    case CheckResultViewPresenter::kIdDeltaRLabel:
    case CheckResultViewPresenter::kIdDeltaR:
    case CheckResultViewPresenter::kIdDeltaRUnit:
    case CheckResultViewPresenter::kIdResidualRelation:
    case CheckResultViewPresenter::kIdResidualDots:
    case CheckResultViewPresenter::kIdResidualVerdict:
    case CheckResultViewPresenter::kIdDeltaRaLabel:
    case CheckResultViewPresenter::kIdDeltaRa:
    case CheckResultViewPresenter::kIdDeltaRaUnit:
    case CheckResultViewPresenter::kIdMuRLabel:
    case CheckResultViewPresenter::kIdMuR:
    case CheckResultViewPresenter::kIdMuRClose: return true;
    default: return false;
    }
}

}  // namespace

// Only the addresses of result and directionData are kept, so both objects must outlive the use of
// this presenter.
void CheckResultViewPresenter::CopyIn(int type, int side, int direction, const CColumnLevel2Result& result,
                                      const CColumnEqDirectionInfo* directionData, std::int32_t printMode) {
    type_ = type;
    side_ = side;
    directionIndex_ = direction;
    result_ = &result;
    direction_ = directionData;
    printMode_ = printMode;
}

std::string CheckResultViewPresenter::Caption() const {
    std::string caption = std::string(GetDirectionName(directionIndex_, 1)) + " : " + GetDirectionSideName(directionIndex_, side_);
    // The ground-motion type is named only from edition 3 on; for edition 2 the caption ends after
    // the side.
    if (g_CodeEdition > 2) caption += std::string(" : ") + GetSeismicTypeName(type_, 0);
    return caption;
}

bool CheckResultViewPresenter::ResidualChecked() const { return result_->m_bResidualChecked != 0; }
bool CheckResultViewPresenter::CapacityOk() const { return result_->m_bCapacityOk != 0; }
// Without the check the verdict counts as satisfied.
bool CheckResultViewPresenter::ResidualOk() const { return !ResidualChecked() || result_->m_bResidualOk != 0; }
// The comparison of Pu and Pc applies only from edition 3 on and for failure mode 0.
bool CheckResultViewPresenter::PuPcShown() const { return g_CodeEdition >= 3 && result_->m_nFailureMode == 0; }
// A comparison that does not apply counts as met, so it never turns red.
bool CheckResultViewPresenter::PuPcOk() const { return !PuPcShown() || result_->m_bPcBelowPu != 0; }

std::string CheckResultViewPresenter::Text(int id) const {
    const CColumnLevel2Result& r = *result_;
    const bool residual = ResidualChecked();
    // Gives the number if the residual check was made, else the stars, so an unchecked case does
    // not show a value that looks calculated.
    auto small = [&](double value) { return residual ? FormatNumberTrimmed(kSmallFormat, value) : std::string(kStars); };
    switch (id) {
    case kIdPosition: return FormatNumberTrimmed("%10.3f", r.m_states[kUltimateState].m_dHeight) + " m";
    case kIdFailureMode: return FailureModeName(r.m_nFailureMode, 1);
    // All six force units share one text, which follows the unit system.
    case kIdPaUnit:
    case kIdKhwUnit:
    case kIdPsUnit:
    case kIdPsoUnit:
    case kIdPuUnit:
    case kIdPcUnit: return CUnitLabel(g_UnitSystem, 1).GetPlainText(kForceUnitKind);
    case kIdPs: return ForceText(r.m_ps.m_dPs);
    // Edition 2 shows stars for Pso, edition 3 the value; IsEnabled greys the same controls at the
    // same limit.
    case kIdPso: return g_CodeEdition > 2 ? ForceText(r.m_ps0.m_dPs) : std::string(kStars);
    case kIdPu: return ForceText(r.m_dPu);
    case kIdPc: return ForceText(r.m_dPc);
    // The sign is given even where the comparison does not apply; IsShown hides the control then.
    case kIdPuPcRelation: return r.m_bPcBelowPu != 0 ? ">" : "<";
    case kIdPa: return ForceText(r.m_dPa);
    case kIdKhw: return ForceText(r.m_dKhW);
    case kIdKhwLabel: return g_CodeEdition >= 4 ? "khc･W" : "khe･W";
    case kIdCapacityRelation: return CapacityOk() ? ">" : "<";
    case kIdCapacityVerdict: return CapacityOk() ? "OK" : "OUT";
    case kIdDeltaRa: return small(r.m_dDeltaRa);
    case kIdDeltaR: return small(r.m_dDeltaR);
    // Reads the flag directly and not through ResidualOk, which is also true when no check was
    // made and would show ">" here.
    case kIdResidualRelation: return residual ? (r.m_bResidualOk != 0 ? ">" : "<") : std::string(kStars);
    case kIdResidualVerdict: return residual ? (r.m_bResidualOk != 0 ? "OK" : "OUT") : std::string(kStars);
    case kIdMuR: return small(r.m_dMuR);
    case kIdMuRLabel: return g_CodeEdition >= 4 ? "(μr" : "(μR";
    case kIdMua: return FormatNumberTrimmed("%20.5f", r.m_dMua);
    default: return std::string();
    }
}

// Everything is enabled except the residual group without its check and the Pso controls before
// edition 3.
bool CheckResultViewPresenter::IsEnabled(int id) const {
    if (InResidualGroup(id) && !ResidualChecked()) return false;
    if ((id == kIdPsoLabel || id == kIdPso || id == kIdPsoUnit) && g_CodeEdition < 3) return false;
    return true;
}

bool CheckResultViewPresenter::IsShown(int id) const { return id != kIdPuPcRelation || PuPcShown(); }

// The sign and the verdict of a check turn red together. An unchecked residual displacement stays
// uncoloured, because ResidualOk is true for it.
bool CheckResultViewPresenter::IsRed(int id) const {
    switch (id) {
    case kIdCapacityRelation:
    case kIdCapacityVerdict: return !CapacityOk();
    case kIdResidualRelation:
    case kIdResidualVerdict: return !ResidualOk();
    case kIdPuPcRelation: return !PuPcOk();
    default: return false;
    }
}

// Joins the messages in their order, each ended by a line break, also the last. Null entries are
// skipped, and without messages the text is empty.
std::string CheckReportText(const CColumnEqBasicInfo& basic) {
    std::string text;
    for (std::size_t i = 0; i < basic.GetMessageCount(); ++i) {
        if (const std::string* note = basic.GetMessage(static_cast<std::ptrdiff_t>(i))) text += *note + "\r\n";
    }
    return text;
}

}  // namespace pier

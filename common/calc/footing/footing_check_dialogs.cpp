/*
 * Moves section values between a check position and whichever dialogs are installed, holding edits
 * in a copy until OK. The pointer to the dialogs is shared by the whole program and not owned, so
 * the installed object must stay alive until another is set; ScopedFootingCheckDialogs ties this
 * to a scope by putting the previous one back.
 */
#include "common/calc/footing/footing_check_dialogs.h"

#include "common/rc/positions/rc_position.h"

#include <memory>

namespace {
FootingCheckDialogs* g_footingCheckDialogs = nullptr;
}  // namespace

FootingCheckDialogs* SetFootingCheckDialogs(FootingCheckDialogs* dialogs) {
    FootingCheckDialogs* previous = g_footingCheckDialogs;
    g_footingCheckDialogs = dialogs;
    return previous;
}

FootingCheckDialogs* GetFootingCheckDialogs() { return g_footingCheckDialogs; }

void TakePositionSectionValues(const CRcPosition& position, CheckSectionData& data) {
    data.offset = position.m_dReference;
    data.distance = position.m_dDistance;
    data.h = position.m_dH;
    data.b = position.m_dB;
    data.y = position.m_dY;
    data.d = position.m_dD;
    data.tanGamma = position.GetSlopeUpper();
    data.tanBeta = position.GetSlopeLower();
    data.increase = position.GetIncreaseFactor();
}

// data is taken by value, so a cancelled edit vanishes with it, and on OK the caller finds the new
// values in the position only.
int EditPositionSection(CRcPosition& position, CheckSectionData data, const std::function<void(CRcPosition&)>& setUp) {
    FootingCheckDialogs* dialogs = GetFootingCheckDialogs();
    if (dialogs == nullptr) return 0;
    TakePositionSectionValues(position, data);
    // "初期設定" fills the dialog from the geometry; the position changes only on OK.
    const auto defaults = [&](CheckSectionData& target) {
        std::unique_ptr<CRcPosition> scratch = position.Duplicate();
        if (!scratch) return;
        setUp(*scratch);
        TakePositionSectionValues(*scratch, target);
    };
    if (dialogs->EditSection(data, defaults) != 1) return 0;
    position.m_dH = data.h;
    position.m_dB = data.b;
    position.m_dY = data.y;
    // For a bending position d, the slopes and the factor are not taken over, even if the dialog
    // changed them.
    if (data.shear != 0) {
        position.m_dD = data.d;
        position.SetSlopeUpper(data.tanGamma);
        position.SetSlopeLower(data.tanBeta);
        position.SetIncreaseFactor(data.increase);
    }
    return 1;
}

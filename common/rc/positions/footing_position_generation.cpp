#include "common/rc/positions/footing_position_generation.h"

#include "common/model/text/name_tables.h"
#include "common/rc/positions/check_position_root.h"
#include "platform/core/message_service.h"

#include <memory>

int BeginPositionRegeneration(CCheckPositionRoot& root, int regenerate) {
    // A list without positions has no default position either.
    const int mode = root.HasFlaggedPosition() != 0 ? regenerate : 1;
    root.ClearKeepMarks();
    return mode;
}

void EndPositionRegeneration(CCheckPositionRoot& root, int removeDefaults) {
    root.RemoveGeneratedPositions(removeDefaults);
    root.UpdateEnabled();
}

int AddFootingCheckPosition(int section, int side, CCheckPositionRoot& root, double a, double overhang,
                            double halfWidth, int kindBits, int pileRow, const std::string& caption) {
    if (!(overhang > a && a >= 0.0)) return 1;
    std::unique_ptr<CRcPosition> position = root.CreatePosition();
    if (!position) {
        const std::string text = std::string(GetFootingSectionName(section, 1)) + " 断面 : " + GetRebarSideName(side) +
                                 "\n照査位置の設定に失敗しました";
        platform::Messages().Show(text, caption, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    }
    position->m_nKindBits = kindBits;
    position->m_nPileRow = pileRow;
    position->m_dReference = a;
    position->m_dDistance = a + halfWidth;
    root.InsertPosition(std::move(position), -1);
    return 1;
}

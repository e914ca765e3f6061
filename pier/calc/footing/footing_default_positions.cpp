#include "pier/calc/calc_messages.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/footing/footing_default_positions.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <memory>
#include <string>

namespace pier::calc {

namespace {

constexpr double kDefaultOverhangTolerance = 0.0001;

void ShowDefaultPositionFailure(int section, int side) {
    const std::string text = std::string(GetFootingSectionName(section, 1)) + " 断面 : " + GetRebarSideName(side) +
                             "\n照査位置の設定に失敗しました";
    ShowCalcMessage(text);
}

// Steps 1 and 2 of a regeneration: clears the kept marks and answers whether unkept generated
// defaults go.
int BeginDefaultRegeneration(CCheckPositionRoot& root, int keep) {
    const int hadPositions = root.GetPositionCount(0) > 0 ? 1 : 0;
    int remove = hadPositions != 0 ? keep : 1;
    if (root.HasFlaggedPosition() == 0) remove = 1;
    root.ClearKeepMarks();
    return remove;
}

void EndDefaultRegeneration(CCheckPositionRoot& root, int remove) {
    root.RemoveGeneratedPositions(remove);
    root.UpdateEnabled();
}

// Inserts a generated position; false when the list cannot make one.
bool InsertGeneratedPosition(CCheckPositionRoot& root, int kindBits, int pileRow, double offset, double halfWidth) {
    std::unique_ptr<CRcPosition> position = root.CreatePosition();
    if (!position) return false;
    position->m_nKindBits = kindBits;
    position->m_nPileRow = pileRow;
    position->m_dReference = offset;
    position->m_dDistance = offset + halfWidth;
    root.InsertPosition(std::move(position), -1);
    return true;
}

// The lists to work on: the two working copies, or the model's lists of each chosen section.
template <class Work>
void ForEachDefaultRoot(CTarvoPCalc& model, int shear, int level1, int section, CCheckPositionRoot* rootSide0,
                 CCheckPositionRoot* rootSide1, Work work) {
    if (rootSide0 != nullptr && rootSide1 != nullptr) {
        work(section, 0, *rootSide0);
        work(section, 1, *rootSide1);
        return;
    }
    for (int s = 0; s < 4; ++s) {
        if (section != -1 && section != s) continue;
        for (int side = 0; side < 2; ++side) work(s, side, *GetFootingCheckRoot(model, shear, s, side, level1));
    }
}

double DefaultHalfColumnWidth(const CTarvoPCalc& model, int section) { return RoundLength(GetColumnWidth(model, section) * 0.5); }

}  // namespace

int SetFootingMomentCheckPositions(CTarvoPCalc& model, int level1, int section, CCheckPositionRoot* rootSide0,
                                   CCheckPositionRoot* rootSide1, int keep) {
    UpdateColumnCheckWidths(model);
    int inserted = 0;
    ForEachDefaultRoot(model, 0, level1, section, rootSide0, rootSide1, [&](int s, int side, CCheckPositionRoot& root) {
        const int remove = BeginDefaultRegeneration(root, keep);
        if (remove != 0 && GetFootingOverhang(model, s) > kDefaultOverhangTolerance) {
            if (!InsertGeneratedPosition(root, kPositionDefault, -1, 0.0, DefaultHalfColumnWidth(model, s))) {
                ShowDefaultPositionFailure(s, side);
                return;
            }
            inserted = 1;
        }
        EndDefaultRegeneration(root, remove);
    });
    return inserted;
}

int SetFootingShearCheckPositions(CTarvoPCalc& model, int level1, int section, CCheckPositionRoot* rootSide0,
                                  CCheckPositionRoot* rootSide1, int keep) {
    UpdateColumnCheckWidths(model);
    CFootingOption options;
    model.GetFootingOption(options);
    const bool pileFoundation = model.GetFoundationType() != 0;
    const bool newestEdition = g_CodeEdition >= 4;
    int ran = 0;
    ForEachDefaultRoot(model, 1, level1, section, rootSide0, rootSide1, [&](int s, int side, CCheckPositionRoot& root) {
        const int direction = GetFootingSectionDirection(s);
        const double hw = DefaultHalfColumnWidth(model, s);
        const double thickness = GetFootingSectionHeight(model, s, hw, nullptr, 0);
        const double overhang = GetFootingOverhang(model, s);
        const double sign = (s == 1 || s == 3) ? 1.0 : -1.0;

        double offset = 0.0;
        if (side == 0) {
            offset = newestEdition ? RoundLength(thickness * 0.5) : 0.0;
        } else if (level1 != 0 || pileFoundation || newestEdition || options.Get(kFootLevel2ShearPosition) != 0) {
            offset = RoundLength(thickness * 0.5);
        } else {
            offset = RoundLength(overhang - 0.05 * model.GetFootingLength(direction));
        }

        const int remove = BeginDefaultRegeneration(root, keep);
        if ((root.HasFlaggedPosition() == 0 || remove != 0) && overhang > offset && offset >= 0.0) {
            if (!InsertGeneratedPosition(root, kPositionDefault, -1, offset, hw)) {
                ShowDefaultPositionFailure(s, side);
                return;
            }
        }
        ran = 1;

        if (pileFoundation && (side == 1 || newestEdition)) {
            const CTarvoPileArrangement& piles = model.GetPileArrangement();
            const double c = model.GetColumnOffset(direction);
            for (int row = 0; row < piles.GetRowCount(direction); ++row) {
                if (piles.GetPileCountInRow(direction, row) <= 0) continue;
                const double rowOffset = RoundLength(sign * (piles.GetRowPosition(direction, row) - c) - hw);
                if (!(overhang > rowOffset && rowOffset >= 0.0)) continue;
                if (!InsertGeneratedPosition(root, kPositionPileRow, row, rowOffset, hw)) {
                    ShowDefaultPositionFailure(s, side);
                    return;
                }
            }
        }
        EndDefaultRegeneration(root, remove);
    });
    return ran;
}

}  // namespace pier::calc

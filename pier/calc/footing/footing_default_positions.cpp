#include "pier/calc/checks/preconditions.h"
#include "pier/calc/footing/footing_default_positions.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/footing_position_generation.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

constexpr double kDefaultOverhangTolerance = 0.0001;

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
        const int remove = BeginPositionRegeneration(root, keep);
        const double overhang = GetFootingOverhang(model, s);
        if (remove != 0 && overhang > kDefaultOverhangTolerance) {
            if (AddFootingCheckPosition(s, side, root, 0.0, overhang, DefaultHalfColumnWidth(model, s), kPositionDefault,
                                        -1, GetAppTitle()) == 0)
                return;
            inserted = 1;
        }
        EndPositionRegeneration(root, remove);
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

        const int remove = BeginPositionRegeneration(root, keep);
        if (remove != 0 &&
            AddFootingCheckPosition(s, side, root, offset, overhang, hw, kPositionDefault, -1, GetAppTitle()) == 0)
            return;
        ran = 1;

        if (pileFoundation && (side == 1 || newestEdition)) {
            const CTarvoPileArrangement& piles = model.GetPileArrangement();
            const double c = model.GetColumnOffset(direction);
            for (int row = 0; row < piles.GetRowCount(direction); ++row) {
                if (piles.GetPileCountInRow(direction, row) <= 0) continue;
                const double rowOffset = RoundLength(sign * (piles.GetRowPosition(direction, row) - c) - hw);
                if (AddFootingCheckPosition(s, side, root, rowOffset, overhang, hw, kPositionPileRow, row,
                                            GetAppTitle()) == 0)
                    return;
            }
        }
        EndPositionRegeneration(root, remove);
    });
    return ran;
}

std::string ShearListsWithoutPositionsNote(const CTarvoPCalc& model, int level1) {
    std::string lists;
    for (int s = 0; s < 4; ++s) {
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, s, side, level1);
            if (root == nullptr || root->GetPositionCount(0) != 0) continue;
            if (!lists.empty()) lists += ", ";
            lists += std::string(GetFootingSectionName(s, 1)) + "･" + GetRebarSideName(side);
        }
    }
    if (lists.empty()) return lists;
    return lists + " :\n既定のせん断照査位置が底版先端を越えるため照査位置がありません\n(照査位置を入力して照査できます)";
}

}  // namespace pier::calc

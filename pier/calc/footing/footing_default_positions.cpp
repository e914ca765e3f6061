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
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The default shear position of a list, from the column face (m): half the footing's thickness
// there, at the column face for the upper bars under the older editions, or, for the level-2 lower
// bars of a direct foundation under the older editions with "ﾚﾍﾞﾙ2せん断照査位置" off, 5 % of the
// footing's dimension in the section's direction short of its end.
struct DefaultShearOffset {
    double offset = 0.0;
    bool fromThickness = false;  // half the thickness
};

DefaultShearOffset DefaultShearOffsetOf(const CTarvoPCalc& model, const CFootingOption& options, int level1, int s,
                                        int side) {
    const bool pileFoundation = model.GetFoundationType() != 0;
    const bool newestEdition = g_CodeEdition >= 4;
    const double thickness = GetFootingSectionHeight(model, s, DefaultHalfColumnWidth(model, s), nullptr, 0);
    if (side == 0) {
        if (!newestEdition) return {0.0, false};
        return {RoundLength(thickness * 0.5), true};
    }
    if (level1 != 0 || pileFoundation || newestEdition || options.Get(kFootLevel2ShearPosition) != 0)
        return {RoundLength(thickness * 0.5), true};
    const int direction = GetFootingSectionDirection(s);
    return {RoundLength(GetFootingOverhang(model, s) - 0.05 * model.GetFootingLength(direction)), false};
}

std::string Metres(double value) { return FormatNumber("%.3f", value) + "m"; }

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
        const double overhang = GetFootingOverhang(model, s);
        const double sign = (s == 1 || s == 3) ? 1.0 : -1.0;
        const double offset = DefaultShearOffsetOf(model, options, level1, s, side).offset;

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

std::string ShearListsWithoutPositionsNote(const CTarvoPCalc& model, int level1, int section) {
    CFootingOption options;
    model.GetFootingOption(options);
    // The lists by why their default is not made, each group with the values that decide it, in
    // the order of the sections and sides.
    struct Group {
        DefaultShearOffset offset;
        double overhang = 0.0;
        std::string lists;
    };
    std::vector<Group> groups;
    for (int s = 0; s < 4; ++s) {
        if (section != -1 && section != s) continue;
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, s, side, level1);
            if (root == nullptr || root->GetPositionCount(0) != 0) continue;
            const DefaultShearOffset offset = DefaultShearOffsetOf(model, options, level1, s, side);
            const double overhang = GetFootingOverhang(model, s);
            // A default that fits the overhang is made when the defaults are set: such a list is
            // empty only before that, and is not this note's.
            if (offset.offset >= 0.0 && overhang > offset.offset && overhang > kDefaultOverhangTolerance) continue;
            const std::string name = std::string(GetFootingSectionName(s, 1)) + "･" + GetRebarSideName(side);
            auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return std::fabs(g.offset.offset - offset.offset) < kDefaultOverhangTolerance &&
                       g.offset.fromThickness == offset.fromThickness &&
                       std::fabs(g.overhang - overhang) < kDefaultOverhangTolerance;
            });
            if (same == groups.end()) {
                groups.push_back({offset, overhang, name});
            } else {
                same->lists += ", " + name;
            }
        }
    }
    std::string note;
    for (const Group& g : groups) {
        if (!note.empty()) note += "\n\n";
        note += g.lists + " :\n";
        const std::string overhang = "張出し長 " + Metres(g.overhang);
        if (g.overhang <= kDefaultOverhangTolerance) {
            // The column stands at the footing's edge: no position can be entered either.
            note += "柱前面から底版先端までの張出しがないため照査位置がありません";
            continue;
        }
        if (g.offset.offset < 0.0) {
            note += "既定のせん断照査位置(" + overhang + "－底版幅の5%)が\n柱前面より内側となるため照査位置がありません";
        } else {
            const std::string at = std::string(g.offset.fromThickness ? "柱前面から底版厚の1/2 " : "柱前面から ") +
                                   Metres(g.offset.offset);
            const bool atEnd = std::fabs(g.offset.offset - g.overhang) < kDefaultOverhangTolerance;
            note += "既定のせん断照査位置(" + at + ")が\n底版先端(" + overhang + ")" + (atEnd ? "に達する" : "を越える") +
                    "ため照査位置がありません";
        }
        note += "\n(柱前面から " + Metres(g.overhang) + " 未満の照査位置を入力して照査できます)";
    }
    return note;
}

}  // namespace pier::calc

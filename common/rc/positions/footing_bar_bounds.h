#pragma once
// The footing's main bars at its bending check positions, with the arrangement dialogs' ranges
// (common/rc/section/bar_layer_bounds.h): each position of a level-1 or level-2 bending list that
// is switched on carries the section whose layers the engineer lays ("配筋の設定"); and the stirrups
// of its level-1 shear positions (common/rc/check/shear_bar_bounds.h). A list switched off is
// neither calculated nor printed, nor can its bars be edited until it is on again: it is not read.

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/rc/positions/footing_check_root_set.h"
#include "common/rc/section/bar_layer_bounds.h"

#include <string>
#include <vector>

namespace footing_bar_bounds {

// "底版 A-A断面 上側鉄筋 位置2", "底版(ﾚﾍﾞﾙ2) B-B断面 下側鉄筋 位置1" (section 0 "A-A", side 0 the upper bars).
std::string PositionName(int level1, int section, int side, std::size_t position);

template <int Sections, int EqSections>
void AddFootingBarLayers(const FootingCheckRootSet<Sections, EqSections>& roots, int unitSystem, bool every,
                         std::vector<input_bounds::BoundedValue>& out) {
    for (int level1 = 1; level1 >= 0; --level1)
        for (int section = 0; section < FootingCheckRootSet<Sections, EqSections>::FootingSectionCount(level1);
             ++section)
            for (int side = 0; side < 2; ++side) {
                const CCheckPositionRoot* root = roots.GetFootingCheckRoot(0, section, side, level1);
                if (root == nullptr || root->m_nCalculated == 0) continue;
                for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                    CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                    const CRcBentStArrInfo* bars = position != nullptr ? position->GetBentBarArrangement() : nullptr;
                    if (bars == nullptr || bars->GetSection() == nullptr) continue;
                    bar_layer_bounds::AddBarLayers(*bars->GetSection(), PositionName(level1, section, side, i),
                                                   unitSystem, every, out);
                }
            }
}

// The stirrups of every position of the level-1 shear lists that are on: "<position> ｽﾀｰﾗｯﾌﾟ 組数".
template <int Sections, int EqSections>
void AddFootingStirrups(const FootingCheckRootSet<Sections, EqSections>& roots, int unitSystem, bool every,
                        std::vector<input_bounds::BoundedValue>& out) {
    for (int section = 0; section < Sections; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = roots.GetFootingCheckRoot(1, section, side, 1);
            if (root == nullptr || root->m_nCalculated == 0) continue;
            for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                const CRcShearStArrInfo* bars = position != nullptr ? position->GetShearArrangement() : nullptr;
                if (bars == nullptr) continue;
                shear_bar_bounds::AddStirrups(*bars, PositionName(1, section, side, i) + " ｽﾀｰﾗｯﾌﾟ", unitSystem,
                                              every, out);
            }
        }
}

}  // namespace footing_bar_bounds

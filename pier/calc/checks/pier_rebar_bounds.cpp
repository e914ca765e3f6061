/*
 * Gathers the reinforcement values of the beam, the column and the footing in two passes, one for
 * the bar layers of the sections and one for the shear reinforcement. Both take the members in
 * that order and skip absent records and beam checks that are off. Except for the slab's diagonal
 * bars, unpacking a record is left to shared helpers, which get a name telling the engineer where
 * the value sits.
 */
#include "pier/calc/checks/pier_rebar_bounds.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/rc/positions/footing_bar_bounds.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

void AddPierRebar(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    using bar_layer_bounds::AddBarLayers;
    // The cap beam: the sections of the checks that are on, as the check's sheet lists them.
    const CPierBeamInfo& beam = model.GetBeamInfo();
    const char* const sides[] = {"左側の梁", "右側の梁"};
    const char* const directions[] = {"鉛直方向", "水平方向"};
    for (int side = 0; side < 2; ++side)
        for (int direction = 0; direction < 2; ++direction) {
            // side and direction index both the records and the name arrays above, so their order
            // must agree: the root at (0, 1) is named "梁 左側の梁 水平方向".
            const CPierBeamMomentRoot* root = beam.GetMomentRoot(side, direction);
            if (root == nullptr || root->IsEnabled() == 0 || root->GetSection() == nullptr) continue;
            AddBarLayers(*root->GetSection(), std::string("梁 ") + sides[side] + " " + directions[direction],
                         g_UnitSystem, every, out);
        }
    // The column: every check section, and the level-2 sections.
    const CPierColumnInfo& column = model.GetColumnInfo();
    for (std::size_t i = 0; i < column.GetSectionCount(); ++i) {
        // The number in the name is the record's position plus one, and skipped records count too:
        // if the second of three has no section, the names run 断面1, 断面3.
        const CRcBentStArrInfo* bars = column.GetSectionBentRecord(static_cast<int>(i));
        if (bars == nullptr || bars->GetSection() == nullptr) continue;
        AddBarLayers(*bars->GetSection(), "柱 断面" + std::to_string(i + 1), g_UnitSystem, every, out);
    }
    // The level-2 sections have their own count and records, so a number can occur at both levels;
    // "(ﾚﾍﾞﾙ2)" in the name keeps the two apart.
    for (std::size_t i = 0; i < column.GetLevel2SectionCount(); ++i) {
        const CColumnSteelArrangeInfoLevel2* record = column.GetLevel2Section(static_cast<std::ptrdiff_t>(i));
        if (record == nullptr || record->GetSection() == nullptr) continue;
        AddBarLayers(*record->GetSection(), "柱(ﾚﾍﾞﾙ2) 断面" + std::to_string(i + 1), g_UnitSystem, every, out);
    }
    footing_bar_bounds::AddFootingBarLayers(model, g_UnitSystem, every, out);
}

void AddPierShearBars(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    // The cap beam's stirrups at the shear positions of the checks that are on.
    const CPierBeamInfo& beam = model.GetBeamInfo();
    const char* const sides[] = {"左側の梁", "右側の梁"};
    const char* const directions[] = {"鉛直方向", "水平方向"};
    for (int side = 0; side < 2; ++side)
        for (int direction = 0; direction < 2; ++direction) {
            // The switch here is the beam's flag for this side and direction, not a state of the
            // root as with the moment checks. The positions are read only when the root exists and
            // the flag is set.
            const CPierBeamShearRoot* root = beam.GetShearRoot(side, direction);
            if (root == nullptr || beam.GetShearCheckFlag(side, direction) == 0) continue;
            for (std::size_t i = 0; i < root->GetCount(); ++i) {
                const CPierBeamShearPosition* position = root->GetItem(static_cast<std::ptrdiff_t>(i));
                if (position == nullptr) continue;
                shear_bar_bounds::AddStirrups(position->GetShearBars(),
                                              std::string("梁 ") + sides[side] + " " + directions[direction] +
                                                  " 位置" + std::to_string(i + 1) + " ｽﾀｰﾗｯﾌﾟ",
                                              g_UnitSystem, every, out);
            }
        }
    // The column's hoops and lateral ties, range by range, at level 1 and 2.
    const CPierColumnInfo& column = model.GetColumnInfo();
    const char* const columnDirections[] = {"橋軸方向", "橋軸直角方向"};
    for (int direction = 0; direction < 2; ++direction) {
        // Each direction has its own number of ranges, and one with none adds nothing.
        // AddHoopsAndTies is not given `every`, so this call is the same whether all values are
        // asked for or only those outside their range.
        for (int i = 0; i < column.GetTieCount(direction); ++i)
            if (const CRcShearConfinedArrInfo* tie = column.GetTie(direction, i))
                shear_bar_bounds::AddHoopsAndTies(*tie,
                                                  std::string("柱 ") + columnDirections[direction] + " 範囲" +
                                                      std::to_string(i + 1),
                                                  g_UnitSystem, out);
        for (int i = 0; i < column.GetLevel2TieCount(direction); ++i)
            if (const CRcShearConfinedArrInfo* tie = column.GetLevel2Tie(direction, i))
                shear_bar_bounds::AddHoopsAndTies(*tie,
                                                  std::string("柱(ﾚﾍﾞﾙ2) ") + columnDirections[direction] + " 範囲" +
                                                      std::to_string(i + 1),
                                                  g_UnitSystem, out);
    }
    footing_bar_bounds::AddFootingStirrups(model, g_UnitSystem, every, out);
    // The footing slab's diagonal tension bars ("斜引張鉄筋の設定"): θ from 0 to 180 degrees, Aw up
    // to 100000000, both bounds included; an Aw of 0 is bars not laid yet.
    for (int index = 0; index < 4; ++index) {
        // Records 0 to 3 become sections A-A to D-D: index 2 gives 'A' + 2 = 'C'. A missing record
        // is passed over and the others keep their letters.
        const CFootingSlabRoot* slab = model.GetFootingSlabRoot(index);
        if (slab == nullptr) continue;
        const char letter = static_cast<char>('A' + index);
        const std::string name = std::string("底版の斜引張鉄筋 ") + letter + "-" + letter + "断面 ";
        out.push_back({name + "θ", slab->m_dTheta, kDiagonalBarAngle, "度"});
        // Only the unit's label follows the unit system: the stored area is passed on unconverted
        // and held against the same range in mm2 and in cm2.
        out.push_back({name + "Aw", slab->m_dAw, kDiagonalBarArea, g_UnitSystem == 1 ? "mm2" : "cm2"});
    }
}

}  // namespace pier::calc

/*
 * Appends the inputs of a computed earth pressure to the caller's list, each with its label, range
 * and unit; the page decides which of the two fields in the record's first block is read.
 */
#include "common/model/document/earth_coefficient_bounds.h"

#include "common/model/soil/earth_press_info.h"

namespace earth_coefficient_bounds {

void AddComputedInputs(const CEarthPressInfo& record, Page page, const std::string& item, int unitSystem,
                       std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    const auto upTo = [](double upper) { return Range{0.0, upper, false, false, true}; };
    const std::string prefix = item + " ";
    out.push_back({prefix + "段差背面土のせん断抵抗角 φ", record.m_dPhi, upTo(85.0), "度"});
    // Only the unit's label follows the unit system: the value is not converted, and the limit of
    // 100000 applies to either unit.
    out.push_back({prefix + "段差背面土の粘着力 Ｃ", record.m_dC, upTo(100000.0), unitSystem == 1 ? "kN/m2" : "tf/m2"});
    out.push_back({prefix + "地表面と水平面のなす角 α", record.m_dAlpha, upTo(85.0), "度"});
    // The step's height is m_dValue2 of the block, the column's width m_dValue1.
    if (page == Page::Step) out.push_back({prefix + "土圧下端高さ Ｈo", record.m_blocks[0].m_dValue2, upTo(1000.0), "m"});
    out.push_back({prefix + "土圧作用高さ Ｈ", record.m_dH, upTo(1000.0), "m"});
    // "作用幅" is edited only with "入力する"; otherwise the column's or footing's width applies.
    if (page == Page::Column && record.m_nLoadWidthRule == 2)
        out.push_back({prefix + "作用幅", record.m_blocks[0].m_dValue1, upTo(1000.0), "m"});
}

}  // namespace earth_coefficient_bounds

#pragma once
// What the tests of the members' bar ranges share in both programs: the main-bar rows a table reads
// per member, and the layer of a section or a footing position that a case sets beyond its range.

#include "common/model/document/input_bounds.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace bar_layer_rows {

// Per member (the name's first word), how many layers' covers the table reads.
inline std::map<std::string, int> CoverRowsPerMember(const std::vector<input_bounds::BoundedValue>& all) {
    std::map<std::string, int> rows;
    for (const input_bounds::BoundedValue& v : all)
        if (v.name.find("段 do") != std::string::npos) rows[v.name.substr(0, v.name.find(' '))] += 1;
    return rows;
}

inline CRcSteelBarInfo* Layer(CRcBase* section, int face, int layer) {
    CRcSteelBarInfo* info = section != nullptr ? section->GetBarLayer(face, layer) : nullptr;
    if (info == nullptr) ADD_FAILURE() << "the fixture has no such layer";
    return info;
}

// The section of a footing's first check position (level 1 or level 2), either program's model.
template <class Model>
CRcBase* FootingSection(Model& model, bool level1, int section, int side) {
    CCheckPositionRoot* root = level1 ? static_cast<CCheckPositionRoot*>(model.GetMomentCheckRoot(section, side))
                                      : model.GetEqMomentCheckRoot(section, side);
    CRcPosition* position = root != nullptr ? root->GetPosition(0) : nullptr;
    CRcBentStArrInfo* bars = position != nullptr ? position->GetBentBarArrangement() : nullptr;
    return bars != nullptr ? bars->GetSection() : nullptr;
}

}  // namespace bar_layer_rows

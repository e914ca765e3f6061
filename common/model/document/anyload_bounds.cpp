#include "common/model/document/anyload_bounds.h"

#include "common/model/loads/anyload_form_rows.h"
#include "common/model/loads/anyload_info.h"

#include <string>

namespace anyload_bounds {

namespace {

std::string UnitOf(anyload_rows::Quantity quantity, int unitSystem) {
    const std::string force = unitSystem == 1 ? "kN" : "tf";
    switch (quantity) {
    case anyload_rows::Quantity::Force: return force;
    case anyload_rows::Quantity::Moment: return force + "･m";
    case anyload_rows::Quantity::LineLoad: return force + "/m";
    case anyload_rows::Quantity::AreaLoad: return force + "/m2";
    default: return "m";
    }
}

}  // namespace

void AddAnyload(const CAnyloadInfo& load, std::size_t index, int unitSystem,
                std::vector<input_bounds::BoundedValue>& out) {
    const std::string name = "任意荷重 No." + std::to_string(index + 1) + "(" + load.m_strName + ") ";
    for (int row = 0; row < anyload_rows::kRows; ++row) {
        const anyload_rows::Row& r = anyload_rows::RowOf(load.m_nLoadForm, row);
        if (r.slot < 0) continue;
        // An extent below 0 (a load laid from Ｘ1 back towards the front) is carried by the
        // calculations as it stands; it is not named.
        const bool namesBelow = r.quantity != anyload_rows::Quantity::Extent;
        out.push_back({name + r.caption, load.m_dValues[static_cast<std::size_t>(r.slot)],
                       input_bounds::Range{anyload_rows::LowerOf(r.quantity), anyload_rows::UpperOf(r.quantity), false,
                                           false, namesBelow},
                       UnitOf(r.quantity, unitSystem)});
    }
}

}  // namespace anyload_bounds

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
        // calculations as it stands, as far back as the dialog lets it reach forward (−1000 m); only
        // one beyond that is named.
        const bool extent = r.quantity == anyload_rows::Quantity::Extent;
        const double upper = anyload_rows::UpperOf(r.quantity);
        input_bounds::Range range{anyload_rows::LowerOf(r.quantity), upper, false, false, !extent};
        if (extent) range.carriedFrom = -upper;
        out.push_back({name + r.caption, load.m_dValues[static_cast<std::size_t>(r.slot)], range,
                       UnitOf(r.quantity, unitSystem)});
    }
}

}  // namespace anyload_bounds

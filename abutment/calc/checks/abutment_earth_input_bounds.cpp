#include "abutment/calc/checks/abutment_earth_input_bounds.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/earth_coefficient_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"

#include <string>

namespace abutment::calc {

void AddComputedEarthPressures(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    const Range angle{0.0, 85.0, false, false, true};
    const Range cohesion{0.0, 100000.0, false, false, true};
    const CEarthPressInfo& abutmentBack1 = GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1);
    const CEarthPressInfo& stepBack1 = GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1);
    const struct {
        int member;
        int abutmentBack;
        int level1;
        const char* name;
    } records[] = {{EarthPressMember::Footing, 1, 1, "橋台背面土圧"},
                   {EarthPressMember::Footing, 0, 1, "段差背面土圧"},
                   {EarthPressMember::Wall, 1, 1, "竪壁設計用土圧"},
                   {EarthPressMember::Footing, 1, 0, "フーチングの設計用橋台背面土圧"},
                   {EarthPressMember::Footing, 0, 0, "フーチングの設計用段差背面土圧"}};
    for (const auto& r : records) {
        const CEarthPressInfo& record = GetEarthPressInfo(model, r.member, r.abutmentBack, r.level1);
        // Without level-2 data of its own the footing reads its level-1 records at level 2 as well.
        if (r.level1 == 0 && (&record == &abutmentBack1 || &record == &stepBack1)) continue;
        if (record.m_nInputMethod != 0) continue;
        if (r.abutmentBack == 0) {
            earth_coefficient_bounds::AddComputedInputs(record, earth_coefficient_bounds::Page::Step, r.name,
                                                        g_UnitSystem, out);
            continue;
        }
        const std::string prefix = std::string(r.name) + " ";
        out.push_back({prefix + "裏込め土のせん断抵抗角 φ", record.m_dPhi, angle, "度"});
        out.push_back({prefix + "裏込め土の粘着力 Ｃ", record.m_dC, cohesion, g_UnitSystem == 1 ? "kN/m2" : "tf/m2"});
    }
}

}  // namespace abutment::calc

/*
 * Walks the abutment's earth-pressure records and lists the inputs of those whose coefficients are
 * computed. The walk decides which records count and what they are called; it does not look at the
 * input method, so each visitor filters on that itself.
 */
#include "abutment/calc/checks/abutment_earth_input_bounds.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/earth_coefficient_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"

#include <string>

namespace abutment::calc {

void ForEachOwnEarthPressRecord(const CTarvoACalc& model, const std::function<void(const OwnEarthPressRecord&)>& visit) {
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
        // Compared by address, because a level-2 request can return a level-1 record. If both
        // footing requests do, three of the five rows are visited; without the skip, the same
        // record would be listed twice under different names.
        if (r.level1 == 0 && (&record == &abutmentBack1 || &record == &stepBack1)) continue;
        visit({record, r.abutmentBack != 0, r.level1 != 0, r.name});
    }
}

void AddComputedEarthPressures(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    // The first two flags keep both ends inside the range, so exactly 0 and exactly 85 pass.
    const Range angle{0.0, 85.0, false, false, true};
    const Range cohesion{0.0, 100000.0, false, false, true};
    ForEachOwnEarthPressRecord(model, [&](const OwnEarthPressRecord& r) {
        if (r.record.m_nInputMethod != 0) return;
        if (!r.abutmentBack) {
            earth_coefficient_bounds::AddComputedInputs(r.record, earth_coefficient_bounds::Page::Step, r.name,
                                                        g_UnitSystem, out);
            return;
        }
        const std::string prefix = std::string(r.name) + " ";
        out.push_back({prefix + "裏込め土のせん断抵抗角 φ", r.record.m_dPhi, angle, "度"});
        // Only the unit label follows the unit system; the value and its 100000 limit are not
        // converted.
        out.push_back({prefix + "裏込め土の粘着力 Ｃ", r.record.m_dC, cohesion, g_UnitSystem == 1 ? "kN/m2" : "tf/m2"});
    });
}

}  // namespace abutment::calc

/*
 * Gathers the bars of the parapet, the wall and the footing for the range check, main bars and
 * stirrups in separate passes. Both passes take the parapet's faces by index and leave the footing
 * to shared helpers that pick its positions from the model. The wall appears only among the main
 * bars. The flag that asks for every value is passed down unchanged, so the filtering happens in
 * the helpers.
 */
#include "abutment/calc/checks/abutment_rebar_bounds.h"

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/rc/positions/footing_bar_bounds.h"
#include "common/rc/section/bar_layer_bounds.h"

#include <string>

namespace abutment::calc {

void AddAbutmentRebar(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    using bar_layer_bounds::AddBarLayers;
    // The parapet: the front and the back face where their bending check is on.
    const CParapetInfo& parapet = model.GetParapetInfo();
    const char* const faces[] = {"前面", "背面"};
    for (int face = 0; face < 2; ++face) {
        // Bars of a face whose bending check is off are passed over, even if some are stored.
        if (parapet.IsMomentCheckOn(face) == 0) continue;
        const CRcBase* section = parapet.GetMomentRoot(face).GetBars().GetSection();
        if (section != nullptr)
            AddBarLayers(*section, std::string("ﾊﾟﾗﾍﾟｯﾄ ") + faces[face], g_UnitSystem, every, out);
    }
    // The wall: every bending section.
    const CAbutTWallInfo& wall = model.GetWallInfo();
    for (std::size_t i = 0; i < wall.GetSectionCount(); ++i) {
        const CRcBentStArrInfo* bars = wall.GetSectionArrangement(static_cast<std::ptrdiff_t>(i));
        // Both the arrangement and its section may be absent; such a section is skipped but keeps
        // its number, so the labels after it do not shift.
        if (bars == nullptr || bars->GetSection() == nullptr) continue;
        AddBarLayers(*bars->GetSection(), "竪壁 断面" + std::to_string(i + 1), g_UnitSystem, every, out);
    }
    footing_bar_bounds::AddFootingBarLayers(model, g_UnitSystem, every, out);
}

// The shear check has its own switch per face, so a face can be listed here and not among the main
// bars, or the reverse.
void AddAbutmentShearBars(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    // The parapet's stirrups where its shear check is on.
    const CParapetInfo& parapet = model.GetParapetInfo();
    const char* const faces[] = {"前面", "背面"};
    for (int face = 0; face < 2; ++face)
        if (parapet.IsShearCheckOn(face) != 0)
            shear_bar_bounds::AddStirrups(parapet.GetShearRoot(face).GetBars(),
                                          std::string("ﾊﾟﾗﾍﾟｯﾄ ") + faces[face] + " ｽﾀｰﾗｯﾌﾟ", g_UnitSystem, every,
                                          out);
    footing_bar_bounds::AddFootingStirrups(model, g_UnitSystem, every, out);
}

}  // namespace abutment::calc

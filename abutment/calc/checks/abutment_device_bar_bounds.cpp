#include "abutment/calc/checks/abutment_device_bar_bounds.h"

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/rc/section/bar_layer_bounds.h"

namespace abutment::calc {

void AddFallPreventionDeviceBars(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.HasDevice() == 0) return;
    // The bars exist once the back face's bending check has been run with the device; the report
    // prints them from then on.
    if (const CRcBase* section = parapet.m_deviceBendBars.GetSection())
        bar_layer_bounds::AddBarLayers(*section, "落橋防止構造 胸壁背面側鉄筋", g_UnitSystem, every, out);
    // The device's shear capacity is judged with its stirrups in the back face's shear check.
    if (parapet.IsShearCheckOn(1) != 0)
        shear_bar_bounds::AddStirrups(parapet.m_deviceShearBars, "落橋防止構造 ｽﾀｰﾗｯﾌﾟ", g_UnitSystem, every, out);
}

}  // namespace abutment::calc

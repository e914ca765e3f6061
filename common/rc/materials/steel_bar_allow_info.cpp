#include "common/rc/materials/steel_bar_allow_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CSteelBarAllowInfo, platform::PersistentObject, 0)

namespace {
int SteelValueSlot(int kind) { return kind >= 1 && kind < CSteelBarAllowInfo::kKindCount ? kind : 0; }
}  // namespace

double CSteelBarAllowInfo::GetValue(int kind) const { return m_dValues[SteelValueSlot(kind)]; }

void CSteelBarAllowInfo::SetValue(int kind, double value) { m_dValues[SteelValueSlot(kind)] = value; }

void CSteelBarAllowInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nFirst);
    for (double& value : m_dValues) ar.Transfer(value);
}

void StoreSteelBarAllowInfo(platform::Archive& ar, const CSteelBarAllowInfo& info) {
    ar << info.m_nFirst;
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) ar << info.GetValue(kind);
}

void LoadSteelBarAllowInfo(platform::Archive& ar, CSteelBarAllowInfo& info) {
    ar >> info.m_nFirst;
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) {
        double value = 0.0;
        ar >> value;
        info.SetValue(kind, value);
    }
}

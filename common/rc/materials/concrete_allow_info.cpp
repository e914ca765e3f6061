#include "common/rc/materials/concrete_allow_info.h"

#include "common/model/text/design_rounding.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <algorithm>

ZW_IMPLEMENT_PERSISTENT(CConcreteAllowInfo, platform::PersistentObject, 0)

namespace {
// Kinds 9 to 12 are the second names of 3 to 6; -1 for a kind that has no value.
int AllowableSlot(int kind) {
    if (kind >= 0 && kind < CConcreteAllowInfo::kValueCount) return kind;
    if (kind >= 9 && kind <= 12) return kind - 6;
    return -1;
}

double R(double value, int decimals) { return RoundDesignValue(value, decimals); }
}  // namespace

double CConcreteAllowInfo::GetAllowableStress(int kind) const {
    const int slot = AllowableSlot(kind);
    return slot < 0 ? 0.0 : m_dValues[slot];
}

void CConcreteAllowInfo::SetAllowableStress(int kind, double value) {
    const int slot = AllowableSlot(kind);
    if (slot >= 0) m_dValues[slot] = value;
}

void CConcreteAllowInfo::CopyFrom(const CConcreteAllowInfo& other) {
    m_nVersion = other.m_nVersion;
    m_dValues = other.m_dValues;
}

// The rules are stated in kgf/cm²; an SI strength is converted in and the values out again.
void CConcreteAllowInfo::SetFromDesignStrength(double sigmaCk, int memberKind) {
    const double x = g_UnitSystem == 1 ? sigmaCk * 10.0 : sigmaCk;
    const double c = std::max(x, 180.0);
    auto& v = m_dValues;

    if (memberKind == kConcretePrestressed) {
        if (c <= 400) v[0] = R((c - 300) * 0.3 + 120, 1);
        else if (c <= 600) v[0] = R((c - 400) * 0.2 + 150, 0);
        else v[0] = R((c - 600) * 0.4 + 190, 0);
        v[1] = v[0] - ((c <= 300 || (c > 400 && c <= 500)) ? 35 : 40);
        if (c <= 500) v[2] = R((c - 210) * 0.01 + 3.6, 1);
        else if (c <= 600) v[2] = R((c - 500) * 0.005 + 6.5, 1);
        else v[2] = R((c - 600) * 0.0075 + 7.0, 1);
        v[3] = 0.0;
        v[4] = -30.0;
        v[5] = 0.0;
        v[6] = -50.0;
        // The two bond stresses stay as they were.
    } else {
        if (c <= 300) v[0] = R(c / 3, 1);
        else if (c <= 500) v[0] = R((c - 300) * 0.35 + 100, 0);
        else v[0] = R((c - 500) / 3 + 170, 0);

        if (c <= 300) v[1] = v[0] - 15;
        else if (c <= 400) v[1] = R((c - 300) * 0.3 + 85, 0);
        else if (c <= 500) v[1] = R((c - 400) * 0.2 + 115, 0);
        else v[1] = R((c - 500) * 0.31666666666666665 + 135, 0);

        if (g_CodeEdition < 3) v[2] = R((c - 210) * 0.01 + 3.6, 1);
        else if (c <= 300) v[2] = R((c - 210) * 0.0033333333333333335 + 2.2, 1);
        else if (c <= 400) v[2] = R((c - 300) * 0.011 + 2.5, 1);
        // Above 400 kgf/cm² the newer editions give no τa1: the value stays as it was.

        if (c <= 240) v[3] = R((c - 240) * 0.006666666666666667 + 3.5, 1);
        else if (c <= 300) v[3] = R((c - 240) * 0.0033333333333333335 + 3.5, 1);
        else v[3] = R((c - 300) * 0.004 + 3.7, 1);

        if (c <= 300) v[4] = R((c - 210) * 0.13333333333333333 + 28, 1);
        else if (c <= 400) v[4] = R((c - 300) * 0.13 + 40, 1);
        else if (c <= 500) v[4] = R((c - 400) * 0.07 + 53, 1);
        else v[4] = 60.0;

        v[5] = R((c - 210) / 30 + 16, 1);

        if (c <= 300) v[6] = R((c - 210) / 60 + 8.5, 1);
        else if (c < 400) v[6] = R((c - 300) * 0.01 + 10, 1);
        else v[6] = 11.0;

        if (memberKind == kConcreteCastInPlace) {
            v[7] = R((c - 240) / 30 + 6, 1);
            v[8] = R((c - 240) / 30 + 12, 1);
        } else if (c < 240) {
            v[7] = R((c - 210) / 30 + 7, 1);
            v[8] = R((c - 210) / 15 + 14, 1);
        } else if (c < 400) {
            v[7] = R((c - 240) / 60 + 8, 1);
            v[8] = R((c - 240) / 30 + 16, 1);
        } else {
            v[7] = 10.0;
            v[8] = 20.0;
        }

        // Below 180 kgf/cm² the values of 180 are scaled down in proportion.
        if (x < 180) {
            const double factor = x * 0.005555555555555556;
            for (double& value : v) value = R(value * factor, 1);
        }
    }

    if (g_UnitSystem == 1) {
        for (double& value : v) value *= 0.1;
    }
}

void CConcreteAllowInfo::Store(platform::Archive& ar, const CConcreteAllowInfo& info) {
    ar << info.m_nVersion;
    for (double value : info.m_dValues) ar << value;
}

void CConcreteAllowInfo::Load(platform::Archive& ar, CConcreteAllowInfo& info) {
    ar >> info.m_nVersion;
    for (double& value : info.m_dValues) ar >> value;
}

void CConcreteAllowInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) Store(ar, *this); else Load(ar, *this);
}

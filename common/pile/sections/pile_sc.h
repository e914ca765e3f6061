#pragma once
// The SC pile (kind 8, concrete in an outer steel pipe): the program only stores, copies and writes
// it; it never passes a check.

#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"

#include <array>

class CPileSC : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    CPileSC() : CPileBase(kPileSC) {}

    // The base part, int32 type version, nine doubles.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    double GetSectionValueA() const override { return m_dValues9[2]; }
    double GetSectionValueB() const override { return m_dValues9[6]; }

    double GetScValue1() const { return m_dValues9[0]; }
    void SetScValue1(double value) { m_dValues9[0] = value; }
    void SetScValue3(double value) { m_dValues9[2] = value; }

    std::int32_t m_nTypeVersion = 0;
    std::array<double, 9> m_dValues9{};
};

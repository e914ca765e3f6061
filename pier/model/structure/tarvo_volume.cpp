#include "pier/model/structure/tarvo_volume.h"

#include "common/model/text/design_rounding.h"
#include "pier/model/calc_status_bits.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoVolume, platform::PersistentObject, 0)

namespace {

// Amount of an item in thousand yen, rounded to the yen thousand.
double Amount(double unitPrice, double quantity) { return RoundDesignValue(unitPrice * quantity * 0.001, 0); }

}  // namespace

const char* GetFormworkName(int index) {
    static const char* const names[CTarvoVolume::kItemCount] = {"梁部", "柱部", "底版部", "普通型枠", "円形型枠",
                                                                "中空部型枠", "梁部", "柱部", "底版部", "足場工",
                                                                "支保工", "掘削", "杭"};
    if (index < 0 || index >= CTarvoVolume::kItemCount) return "";
    return names[index];
}

// Version 2: ints version, flag; doubles α, H, d, n, normal, circular and hollow formwork totals,
// spare, shoring, excavation, total cost; int pile flag, string pile title, int pile count, doubles
// pile diameter, pile length, total pile length; rows 0-5 of parts 0, 1, 2; pairs (U, C) of items
// 0-12. Version 1: no pile block after the total cost and twelve pairs.
void CTarvoVolume::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = kCurrentVersion;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nFlag);
    if (ar.IsLoading() && m_nVersion <= 0) {
        ReadVersion0(ar);
        return;
    }
    const bool current = ar.IsStoring() || m_nVersion >= 2;
    // The quantities are the quantity calculation's results, the amounts and the total the cost
    // calculation's: a number of either that is not finite names its own results when it is saved.
    using Group = platform::Archive::ResultGroup;
    for (double* value : {&m_dSlopeAngle, &m_dExcavationDepth, &m_dExcavationMargin, &m_dExcavationSlope})
        ar.Transfer(*value);
    {
        const Group quantities(ar, CalcBit::Volume);
        for (double* value : {&m_dNormalFormworkTotal, &m_dCircularFormworkTotal, &m_dHollowFormworkTotal, &m_dSpare,
                              &m_dHollowShoring, &m_dExcavation})
            ar.Transfer(*value);
    }
    {
        const Group cost(ar, CalcBit::Cost);
        ar.Transfer(m_dTotalCost);
    }
    if (current) {
        ar.Transfer(m_bPile);
        ar.Transfer(m_strPileTitle);
        ar.Transfer(m_nPileCount);
        ar.Transfer(m_dPileDiameter);
        ar.Transfer(m_dPileLength);
        ar.Transfer(m_dPileTotalLength);
    } else {
        m_strPileTitle.clear();
    }
    for (int part = 0; part < kPartCount; ++part)
        for (int row = 0; row < kRowCount; ++row) {
            const Group quantities(ar, row == kRebarPerConcrete ? 0 : CalcBit::Volume);
            ar.Transfer(m_dQuantity[row][part]);
        }
    const int items = current ? kItemCount : kPileItem;
    for (int i = 0; i < items; ++i) {
        ar.Transfer(m_dUnitPrice[i]);
        const Group cost(ar, CalcBit::Cost);
        ar.Transfer(m_dAmount[i]);
    }
    if (!current) m_dUnitPrice[kPileItem] = m_dAmount[kPileItem] = 0.0;
}

// Version 0 knew neither the hollow-part formwork (its total, its row, item 5) nor the pile item.
void CTarvoVolume::ReadVersion0(platform::Archive& ar) {
    for (double* value : {&m_dSlopeAngle, &m_dExcavationDepth, &m_dExcavationMargin, &m_dExcavationSlope,
                          &m_dNormalFormworkTotal, &m_dCircularFormworkTotal, &m_dSpare, &m_dHollowShoring,
                          &m_dExcavation, &m_dTotalCost})
        ar >> *value;
    m_strPileTitle.clear();
    for (int part = 0; part < kPartCount; ++part) {
        for (int row : {kRebarPerConcrete, kConcrete, kNormalFormwork, kCircularFormwork, kRebar})
            ar >> m_dQuantity[row][part];
    }
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) ar >> m_dUnitPrice[i] >> m_dAmount[i];
    m_dHollowFormworkTotal = 0.0;
    for (int part = 0; part < kPartCount; ++part) m_dQuantity[kHollowFormwork][part] = 0.0;
    m_dUnitPrice[5] = m_dAmount[5] = 0.0;
    m_dUnitPrice[kPileItem] = m_dAmount[kPileItem] = 0.0;
}

void CTarvoVolume::CalcCost() {
    auto rowSum = [this](int row) { return m_dQuantity[row][0] + m_dQuantity[row][1] + m_dQuantity[row][2]; };
    m_dNormalFormworkTotal = rowSum(kNormalFormwork);
    m_dCircularFormworkTotal = rowSum(kCircularFormwork);
    m_dHollowFormworkTotal = rowSum(kHollowFormwork);

    for (int part = 0; part < kPartCount; ++part) {
        m_dAmount[part] = Amount(m_dUnitPrice[part], m_dQuantity[kConcrete][part]);
        m_dQuantity[kRebar][part] =
            RoundDesignValue(m_dQuantity[kRebarPerConcrete][part] * m_dQuantity[kConcrete][part], 1);
    }
    // Formwork is priced part by part, each amount rounded on its own, then added.
    for (int kind = 0; kind < 3; ++kind) {
        const int item = 3 + kind;
        const int row = kNormalFormwork + kind;
        m_dAmount[item] = 0.0;
        for (int part = 0; part < kPartCount; ++part) m_dAmount[item] += Amount(m_dUnitPrice[item], m_dQuantity[row][part]);
    }
    for (int part = 0; part < kPartCount; ++part)
        m_dAmount[6 + part] = Amount(m_dUnitPrice[6 + part], m_dQuantity[kRebar][part]);
    m_dAmount[kShoringItem] = Amount(m_dUnitPrice[kShoringItem], m_dHollowShoring);
    m_dAmount[kExcavationItem] = Amount(m_dUnitPrice[kExcavationItem], m_dExcavation);

    double sum = 0.0;
    for (int i = 0; i <= kExcavationItem; ++i) {
        if (i != kScaffoldItem) sum += m_dAmount[i];
    }
    if (m_bPile != 0) {
        m_dAmount[kPileItem] = Amount(m_dUnitPrice[kPileItem], m_dPileTotalLength);
        sum += m_dAmount[kPileItem];
    }
    m_dTotalCost = sum;
}

}  // namespace pier

#pragma once
// Summed action forces of one load case at one place (the centre of the footing's underside, a
// check section ...). The calculations fill, add and subtract them; they are never stored.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CForceList {
public:
    // Sets the summable forces (V through the last further sum) to 0; the case attributes, the
    // factors and the two further values keep theirs.
    void Clear();
    // Adds or subtracts the summable forces of the other list.
    void Add(const CForceList& other);
    void Subtract(const CForceList& other);

    double& DeadShareV() { return m_dVs; }
    double DeadShareV() const { return m_dVs; }
    double& DeadShareM() { return m_dMs; }
    double DeadShareM() const { return m_dMs; }

    std::int32_t m_nDirection = 0;         // 0 bridge axis, 1 perpendicular to it
    std::int32_t m_nCaseIndex = 0;         // index in the case list of that direction
    std::int32_t m_nInertiaDirection = 0;  // a ResultInertiaDirection value
    std::int32_t m_nAttributes[4] = {};    // copied with the record, never summed
    std::int32_t m_nCaseValue = 0;         // copied from the load case, passed on to the check results
    std::int32_t m_nBuoyancy = 0;          // 1 for the variant with buoyancy
    std::int32_t m_nAttribute = 0;
    double m_dCaseFactor = 1.0;            // taken from the load case, passed on to the check results

    // Summable forces.
    double m_dV = 0.0;
    double m_dH = 0.0;
    double m_dM = 0.0;    // single moment, for calculations that do not split it
    double m_dMx = 0.0;   // moment of the vertical forces
    double m_dMy = 0.0;   // moment of the horizontal forces
    // m_dVs and m_dMs (DeadShareV, DeadShareM): the dead-load share of V and of the total moment of
    // the terms that carry live load beside their dead load (the superstructure reaction, the
    // arbitrary loads); the stability's sliding and overturning checks take them when the live load
    // is left out. The abutment's wall sums them on as its second sums V2 and M2, which take the
    // earth pressure as well (wall_design_forces.h).
    double m_dVs = 0.0;
    double m_dHs = 0.0;
    double m_dMxs = 0.0;
    double m_dMys = 0.0;
    double m_dSum1 = 0.0;
    double m_dMs = 0.0;
    double m_dSum2 = 0.0;
    double m_dSum3 = 0.0;

    // Ride along: neither cleared nor summed.
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dFactor2 = 1.0;
};

// An owning sequence of force lists.
class CForceListRoot {
public:
    // Appends the list itself (null is refused); returns false when nothing was appended.
    bool AddForceList(std::unique_ptr<CForceList> list);
    // Appends a copy; the caller keeps its own. Returns false when the copy cannot be allocated.
    bool AddForceList(const CForceList& list);

    void RemoveAll() { m_lists.clear(); }
    std::size_t GetCount() const { return m_lists.size(); }
    // Null when the index is negative or not below the count.
    CForceList* GetAt(std::ptrdiff_t index) const;

    // The largest V of the held lists, starting from 0: never negative, 0 when empty.
    double GetMaxVerticalForce() const;

private:
    std::vector<std::unique_ptr<CForceList>> m_lists;
};

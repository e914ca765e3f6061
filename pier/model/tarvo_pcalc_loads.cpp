// Loads held by the model root: the arbitrary loads, the load cases of both directions and the
// superstructure-load input of both directions.

#include "pier/model/tarvo_pcalc.h"

#include <utility>

namespace pier {

bool CTarvoPCalc::GetAnyload(CAnyloadInfo& out, std::ptrdiff_t index) const {
    return m_anyloads.GetAnyload(out, index);
}

bool CTarvoPCalc::SetAnyload(const CAnyloadInfo& in, std::ptrdiff_t index) {
    return m_anyloads.SetAnyload(in, index);
}

void CTarvoPCalc::AddAnyload(const CAnyloadInfo& in) { m_anyloads.AddAnyload(in); }

// A direction that IsDirection rejects counts as having no cases, so a loop up to this count does
// nothing for it.
std::size_t CTarvoPCalc::GetCalcCaseCount(int direction) const {
    return IsDirection(direction) ? m_calcCases[static_cast<std::size_t>(direction)].GetCount() : 0;
}

// The direction is tested before it indexes the array; the caller must expect null for a rejected
// one. The index goes to GetCase as it is.
CTarvoCalcCaseBase* CTarvoPCalc::GetCalcCase(int direction, std::ptrdiff_t index) {
    return IsDirection(direction) ? m_calcCases[static_cast<std::size_t>(direction)].GetCase(index) : nullptr;
}

const CTarvoCalcCaseBase* CTarvoPCalc::GetCalcCase(int direction, std::ptrdiff_t index) const {
    return IsDirection(direction) ? m_calcCases[static_cast<std::size_t>(direction)].GetCase(index) : nullptr;
}

// Takes ownership in every outcome: if the direction is rejected, the case is destroyed with the
// parameter and the caller no longer has it.
bool CTarvoPCalc::AddCalcCase(int direction, std::unique_ptr<CTarvoCalcCaseBase> calcCase) {
    if (!IsDirection(direction)) return false;
    return m_calcCases[static_cast<std::size_t>(direction)].InsertCase(std::move(calcCase), -1);
}

void CTarvoPCalc::RemoveAllCalcCases() {
    for (CCalcCaseRootBase& cases : m_calcCases) cases.RemoveAllCases();
}

// The short-circuit keeps a rejected direction from reaching the array.
bool CTarvoPCalc::HasInertiaForceCase(int direction) const {
    return IsDirection(direction) && m_calcCases[static_cast<std::size_t>(direction)].HasInertiaForceCase();
}

// On false, out keeps what it held before, so the caller must test the result before using it.
bool CTarvoPCalc::GetSuperloadMethod(CSuperloadMethod& out, int direction) const {
    if (!IsDirection(direction)) return false;
    out.CopyFrom(m_superloadMethod[static_cast<std::size_t>(direction)]);
    return true;
}

// On false neither direction's input has changed.
bool CTarvoPCalc::SetSuperloadMethod(const CSuperloadMethod& in, int direction) {
    if (!IsDirection(direction)) return false;
    m_superloadMethod[static_cast<std::size_t>(direction)].CopyFrom(in);
    return true;
}

}  // namespace pier

#include "common/rc/check/section_check_values.h"

#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_stress_check_values.h"

bool SolveForCheckValues(CRcBase& section, const CRcMember& member, CRcStressCheckValues& values) {
    CRcSectionCalc calc;
    calc.m_pSection = &section;
    CRcStressAnswerInfo answer;
    if (calc.CalcStresses(member, &answer) == 0) return false;
    answer.GetCheckValues(values);
    return true;
}

#pragma once
// The forces on the footing beyond a check section for every load case of the section's direction,
// as force tables (one per level-1 stability result, or per level-2 case of a pile foundation) whose
// elements are the load kinds of the overhang terms (overhang_terms.h): V downward positive, M
// positive with the upper bars in tension, the upward loads (buoyancy, ground and pile reactions)
// entered negated. A summary list per case (for the report) is filled when one is given.

#include "abutment/calc/footing/overhang_terms.h"
#include "common/calc/footing/section_force_elements.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"

#include <cstddef>
#include <functional>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The abutment's rule of the shared element rule: a kind its overhang terms do not make is refused.
int AddSectionForceElement(CForceTableRoot* table, int kind, const CForceList& term);

// Hands out the table of case i (a check list's own, re-used, or a new one appended); null when it
// cannot. A null source builds the summaries only.
using SectionTableSource = std::function<CForceTableRoot*(std::size_t index)>;
// The tables of a SectionForceTables, emptied first unless reuse is set.
SectionTableSource TablesOf(SectionForceTables& tables, int reuse);

// What the neighbouring calculations give the tables; a null member leaves its term out (the
// overload: the case's own flag alone decides), but for the surcharge and the arbitrary loads.
struct FootingTableHooks {
    // Kind 3: the surcharge soil on the overhang with gamma up to level (-1 none); null takes
    // CalcOverhangSurcharge.
    OverhangSurchargeTerm surcharge;
    // Kind 16: the arbitrary loads of a case on the overhang; the number of loads that contributed,
    // below 0 on failure. Null takes CalcOverhangAnyloads.
    std::function<int(CTarvoACalc& model, int section, double x, int caseIndex, int inertiaDirection, int buoyancy,
                      CForceList& out)>
        anyloads;
    // The level-2 preparation of the footing design: 0 stops the level-2 tables.
    std::function<int(CTarvoACalc& model, int section)> prepareLevel2;
};

struct FootingTableRequest {
    int section = 0;
    int lowerTension = 0;         // the lower bars in tension (the soil on the footing then by option)
    double secondPosition = 0.0;  // the report's second position for the pile values of the summary
    double x = 0.0;               // the section from the wall centre line, < -0.0001 the wall face
    double referenceD = 0.0;      // level of the horizontal pile reactions' moments
    double referenceE = 0.0;      // the same for the summary's pile values
    int pileOption = 0;           // the shear check's flag (vertical reactions only by option)
};

// Level 1: one table per stability result of the section's direction. 1, or 0 when a result or its
// load case is missing, a table cannot be had, an element is refused or a pile reaction is missing.
int BuildFootingForceTables(CTarvoACalc& model, const SectionTableSource& tables, const FootingTableRequest& request,
                            CForceListRoot* summaries, const FootingTableHooks& hooks = {});
// Level 2 (a pile foundation only): one table per level-2 case of the direction. 1 (also without
// cases); 0 for a direct foundation (nothing built), when the preparation fails or a table, element
// or reaction is missing.
int CalcFootingSectionForces(CTarvoACalc& model, const SectionTableSource& tables, const FootingTableRequest& request,
                             CForceListRoot* summaries, const FootingTableHooks& hooks = {});

}  // namespace abutment::calc

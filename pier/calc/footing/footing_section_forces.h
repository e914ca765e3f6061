#pragma once
// The forces on the footing overhang beyond a check section for every load case of the section's
// direction: one force table per stability result (its own weight, the soil on it, buoyancy, the
// step earth pressure, the ground reaction or the pile reactions, the arbitrary loads as force
// elements) and, when asked for, one force list per case with the running V and Mx about the
// section.

#include "common/calc/footing/section_force_elements.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"

#include <cstddef>

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

using ::SectionForceTables;

// The shared rule (common/calc/footing/section_force_elements.h) with the pier's kinds: one it does
// not name adds like the body.
inline int AddSectionForceElement(CForceTableRoot* table, int kind, const CForceList& list) {
    return ::AddSectionForceElement(table, kind, list, UnlistedSectionKind::AddAsBody);
}

// Options of the section run.
struct SectionForceOptions {
    int withSoil = 0;        // the soil on the overhang (and its buoyancy) acts
    double factor = 1.0;     // of the pile moment at the second depth
    double offset = 0.0;     // of the section from the column centre line
    double depth1 = 0.0;     // depth of the horizontal pile reactions' moment
    double depth2 = 0.0;     // the same for the lists
    int horizontalInSum = 0; // the horizontal-reaction moments also reduce the third moment sum
    int reuse = 0;           // keep the tables already there
};

// The options of the run at a check position for the bars of one side (0 upper, 1 lower) at level 1
// or 2, offset from the column centre line, the horizontal reactions' moments taken at depth (the
// collection level, from the footing's bottom): the soil on the overhang presses the
// upper bars always, the lower bars only with the level's option ("下側引張時の上載土による作用力を
// 考慮する" at level 1, "下側鉄筋に上載土を考慮する" at level 2).
SectionForceOptions SectionForceOptionsFor(const CTarvoPCalc& model, int side, int level1, double offset, double depth);

// What the level-1 and the level-2 section runs share: the section's overhang weight and soil once,
// then per case a table and a running list that every force element of the case goes through.
class SectionRun {
public:
    SectionRun(CTarvoPCalc& model, SectionForceTables* tables, int section, const SectionForceOptions& options,
               CForceListRoot* lists, int withSoil);

    // The emptied table of case i (null without tables), and the running list with the body and soil
    // of the overhang in it; false when the table cannot be made.
    bool StartCase(std::size_t i, int caseIndex, int inertiaDirection, int buoyancy);
    CForceTableRoot* Table() const { return m_table; }
    CForceList& Running() { return m_running; }
    // The element of a kind into the table and its part into the running list (buoyancy, ground and
    // pile reactions taken away).
    void Add(int kind, const CForceList& part);
    // The buoyancy of water-level record 0 or 1 on the overhang.
    void AddBuoyancy(CTarvoPCalc& model, int section, int withSoil, double offset, int waterRecord);
    // The case's list, with the moment without the reactions taken away by reactionMoment.
    bool FinishCase(double reactionMoment);
    // 0 with the lists emptied.
    int Fail();
    // The tables beyond the cases made go.
    void Truncate(std::size_t count);

    const int direction;
    const double distance;  // of the section from the column centre line

private:
    SectionForceTables* m_tables;
    CForceListRoot* m_lists;
    CForceTableRoot* m_table = nullptr;
    CForceList m_body;
    CForceList m_soil;
    CForceList m_running;
};

// Level 1: 1, or 0 when a load case of a stability result is missing, a table cannot be made or a
// pile reaction cannot be read (the lists are then emptied).
int CalcFootingSectionForces(CTarvoPCalc& model, SectionForceTables* tables, int section,
                             const SectionForceOptions& options, CForceListRoot* lists);

}  // namespace pier::calc

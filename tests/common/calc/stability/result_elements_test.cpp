// A force term put into a stability result: its element, and the superstructure's dead-load share
// that the sliding sums take in its place.

#include "common/calc/stability/result_elements.h"
#include "common/model/forces/force_table.h"

#include <gtest/gtest.h>

namespace {

// The two fields and the inertia direction that both programs' stability results carry.
class ResultTable : public CForceTableRoot {
public:
    std::int32_t GetInertiaDirection() const override { return 0; }
    double m_dSlidingV0 = -1.0;
    double m_dSlidingM0 = -1.0;
};

// A superstructure reaction of 500 kN (350 of it dead load) with H 20 kN, Mv 300 kN·m (210 dead)
// and Mh 40 kN·m.
CForceList Superstructure() {
    CForceList l;
    l.m_dV = 500.0;
    l.m_dH = 20.0;
    l.m_dMx = 300.0;
    l.m_dMy = 40.0;
    l.DeadShareV() = 350.0;
    l.DeadShareM() = 210.0;
    return l;
}

TEST(ResultElement, OnlyTheSuperstructureOutsideTheDeadLoadModeLeavesItsDeadShareForTheSlidingSums) {
    struct Case {
        const char* what;
        int kind;
        int deadLoadMode;
        bool empty;             // a term without forces
        bool element;           // an element of the kind comes into the table
        double v0, m0;          // what the result keeps for the sliding sums
    };
    const Case cases[] = {
        {"superstructure, all forces", ForceKind::SuperstructureReaction, 0, false, true, 350.0, 210.0},
        {"superstructure, dead-load mode", ForceKind::SuperstructureReaction, 1, false, true, -1.0, -1.0},
        {"superstructure without forces", ForceKind::SuperstructureReaction, 0, true, false, -1.0, -1.0},
        {"arbitrary loads with a dead share", ForceKind::Anyload, 0, false, true, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultTable result;
        const CForceList term = c.empty ? CForceList{} : Superstructure();
        EXPECT_EQ(stability_elements::AddResultElement(result, c.kind, &term, 1.0, 1.0, c.deadLoadMode), 1);
        const CForceTableElement* e = result.FindElement(c.kind);
        EXPECT_EQ(e != nullptr, c.element) << "the element of the kind";
        EXPECT_DOUBLE_EQ(result.m_dSlidingV0, c.v0) << "the sliding sums' superstructure V is not its dead share";
        EXPECT_DOUBLE_EQ(result.m_dSlidingM0, c.m0) << "the sliding sums' superstructure M is not its dead share";
        if (e != nullptr && c.kind == ForceKind::SuperstructureReaction) {
            // The superstructure's element holds the four values as they stand.
            EXPECT_DOUBLE_EQ(e->m_dV, 500.0);
            EXPECT_DOUBLE_EQ(e->m_dH, 20.0);
            EXPECT_DOUBLE_EQ(e->m_dMx, 300.0);
            EXPECT_DOUBLE_EQ(e->m_dMy, 40.0);
        }
    }
}

}  // namespace

#pragma once
// What the cap-beam calculations work on: the pier's beam geometry, the cap-beam data with its load
// cases and check roots, the bearing positions of the two bearing lines, the unit weight of the
// beam's concrete and its horizontal seismic coefficient along the bridge axis.
//
// Sides: 0 the left beam, 1 the right beam, with the sign s = −1 or +1 of positions on it. A
// section x is its distance from the pier axis along the beam (m, outward); the beam of side a ends
// at L(a), the overhang L1L or L1R. List kinds: 0 the vertical loads (weight, dead and live bearing
// reactions), 1 the horizontal loads (the weight's inertia, horizontal bearing reactions).
//
// A force record of the cap beam (CForceList) holds: the case index, the inertia flag (the case has
// an inertia direction), the collision switch and the case's own σsa in the attributes and the
// increase factor in m_dCaseFactor (as CRcMember::GetAllowableStresses reads them); the weight W in
// m_dV, which the case forces then set to 0, since the beam section carries no axial force; the
// horizontal inertia H in m_dH; the force of the case (V for list 0, H for list 1) in m_dSum1; its
// moment in m_dM, with the moment of the weight in m_dMxs and that of the horizontal parts in m_dMys
// kept apart; the design moment in m_dMx, where the bending check reads it, and the design shear in
// m_dSum2.

#include "common/model/forces/force_list.h"

#include <array>

class CForceTableRoot;

namespace pier {
class CPierBeamInfo;
class CShoeLoadPositionArr;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {


struct CapBeamModel {
    const CTarvoStructPier& pier;
    CPierBeamInfo& beam;
    std::array<const CShoeLoadPositionArr*, 2> bearings;  // null: no bearings on that line
    double unitWeight = 24.5;  // γc of the beam concrete
    double kh = 0.0;           // the beam's horizontal seismic coefficient along the bridge axis

    // L(a), the beam's length from the pier axis on side a.
    double BeamLength(int side) const;
    static double SideSign(int side) { return side == 1 ? 1.0 : -1.0; }
};

// The force of the case and the design shear of a force record, as the header comment names them.
inline double& BeamCaseForce(CForceList& f) { return f.m_dSum1; }
inline double BeamCaseForce(const CForceList& f) { return f.m_dSum1; }
inline double& BeamDesignShear(CForceList& f) { return f.m_dSum2; }
inline double BeamDesignShear(const CForceList& f) { return f.m_dSum2; }

// One component into a result's force table: force and moment as V and Mx (vertical) or H and My
// (horizontal), the other values 0; it replaces an element of the same kind. Element kinds 0
// (bearing reactions) and 1 (weight) only; 0 for another kind.
int AddBeamForceElement(CForceTableRoot& table, int elementKind, double force, double moment, int horizontal);

}  // namespace pier::calc

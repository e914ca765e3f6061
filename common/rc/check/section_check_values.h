#pragma once
// The section values (neutral axis, lever arm and the like) that the shear and level-2 checks read
// from a section holding its bars.

class CRcBase;
class CRcMember;
class CRcStressCheckValues;

// Solves the section without forces under the member settings and gives its section values; false
// when the section has none.
bool SolveForCheckValues(CRcBase& section, const CRcMember& member, CRcStressCheckValues& values);

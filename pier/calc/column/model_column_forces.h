#pragma once
// The column's forces of a level-1 load case at a height, built from the pier model: the case's
// superstructure reactions, the weight of the pier body above the height with its inertia, the
// case's arbitrary loads and the earth pressure behind the footing step. This is what the column's
// level-1 checks (design forces, shear, section change) run on in the program.
//
// Signs follow the model's force builders: V downward positive; the moment of the vertical forces
// is −ΣV·x (x from the column centre, the superstructure's convention; the body's Mx = +ΣW·x is
// therefore subtracted); the moment of the horizontal forces is ΣH·y about the height.

#include "pier/calc/column/column_design_forces.h"

class CEarthPressInfo;
class CForceList;

namespace pier {
class CColumnMomentRoot;
class CPierColumnInfo;
class CTarvoPCalc;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {

// The weight of the pier body above a level (the cap-beam part and the column part) about the
// column centre at that level: V, Mx = ΣW·x, and the inertia H = kh·W with My = ΣH·y.
void CalcBodyAboveLevel(CTarvoPCalc& model, int direction, double level, CForceList& out);

// The level of the column base (above the footing's lowest underside).
double ColumnBaseLevel(const CTarvoPCalc& model);

// The column cut at a height z: while it lives the model's column base stands at the cut, so that
// the step earth pressure is computed for the soil above the cut with its lever arms from the cut.
class ScopedColumnCut {
public:
    ScopedColumnCut(CTarvoPCalc& model, double z);
    ~ScopedColumnCut();
    ScopedColumnCut(const ScopedColumnCut&) = delete;
    ScopedColumnCut& operator=(const ScopedColumnCut&) = delete;

private:
    CTarvoStructPier& pier_;
    double saved_;
};

class ModelColumnCaseForces final : public ColumnCaseForces {
public:
    // column: the record whose options and section results the forces read (the model's own
    // column or a form's working copy).
    ModelColumnCaseForces(CTarvoPCalc& model, const CPierColumnInfo& column) : model_(model), column_(column) {}

    // The base section whose case results say, above the base, whether the step earth pressure acts:
    // a base section still being designed, not yet among the column's sections (null: the column's
    // own sections, by the index the forces are asked with).
    void SetBaseSection(const CColumnMomentRoot* section) { baseSection_ = section; }

    int ForcesAt(int sectionIndex, CForceList& F, double z, int anyloadFlag, CForceTableRoot* table) override;
    const CTarvoCalcCaseBase* Case(int direction, int index) const override;
    std::size_t CaseCount(int direction) const override;
    std::vector<double> AnyloadHeights(int direction, int caseIndex, int buoyancy) override;
    double PierHeight() const override;
    double ColumnHeight() const override;

private:
    // The step earth pressure on the column above z into F and the table's element 9; 0 when the
    // section result it scales is missing.
    int AddStepEarthPressure(int sectionIndex, const CTarvoCalcCaseBase& c, CForceList& F, double z,
                             CForceTableRoot* table);

    CTarvoPCalc& model_;
    const CPierColumnInfo& column_;
    const CColumnMomentRoot* baseSection_ = nullptr;
};

}  // namespace pier::calc

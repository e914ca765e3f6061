#pragma once
// The material data of one RC member, as both programs' input-data chapters print it: allowable
// stresses of the concrete and of the reinforcing bars, whose label areas line up, and the elastic
// moduli with the modular ratio and the ultimate strain. Which members there are is the program's:
// it answers Material(member) (null for a member it does not have). Conventions: table_writer.h.

#include "common/report/writer/table_writer.h"

class CPrintTable;
class CRcMaterial;

namespace report {

class MaterialTables : public TableWriter {
public:
    // refuseUnknownWhenMeasuring: a member the program does not have answers -1 in the measuring
    // pass too, so that a chapter stops before it plans a page it cannot draw; otherwise the
    // measuring pass does not look at the member and only drawing refuses it.
    MaterialTables(ReportContext& context, bool refuseUnknownWhenMeasuring)
        : TableWriter(context), refuseUnknownWhenMeasuring_(refuseUnknownWhenMeasuring) {}

    // "(単位:N/mm2)" and the concrete table (8 rows before edition index 3, else 9): L + table;
    // with a surface y moves by L only.
    int PrintConcreteAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);
    // "(単位:N/mm2)" and the rebar table: L + table; y moves by both.
    int PrintRebarAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);
    // Es/Ec, Ec, Es and εcu: the table; y moves by it.
    int PrintElasticModulusTable(graphics::DrawingSurface* surface, graphics::Point& position, int member);

protected:
    // The member's material; null for a member the program does not have.
    virtual const CRcMaterial* Material(int member) const = 0;

private:
    // False when the measuring pass must refuse the member.
    bool MeasurableMember(int member) const { return !refuseUnknownWhenMeasuring_ || Material(member) != nullptr; }
    // The member's material after the line "(単位:N/mm2)" (y moved by L); null, nothing printed, for
    // another member.
    const CRcMaterial* StressUnitLine(graphics::DrawingSurface& surface, graphics::Point& position, int member) const;
    // The label area of the concrete table: "せん断応力度" + 2 mm + its widest shear label + 2 mm.
    int ConcreteLabelArea(graphics::DrawingSurface& surface, const CPrintTable& table) const;

    bool refuseUnknownWhenMeasuring_;
};

}  // namespace report

#pragma once
// The forces of the arbitrary loads as both programs' force chapters print them: one block per load
// (its properties and the force it produces, at the centre of the footing's underside or at the
// member's base: the pier's column, the abutment's wall) and one table per case (the forces of the
// loads acting in the case, with their totals and, at the footing's underside, the correction of
// Mx for the offset of the member's centre). Each program hands in its model through
// AnyloadForceModel and its words through AnyloadWords. Conventions:
// common/report/writer/table_writer.h; with a surface y moves by the height returned.

#include "common/report/forces/force_tables.h"

class CAnyloadInfo;
class CForceList;
class CForceTableRoot;

namespace report {

// What the arbitrary-load tables ask of a program's model.
class AnyloadForceModel {
public:
    virtual ~AnyloadForceModel() = default;
    // The load number at `position` of the direction's list at the footing's underside: positions
    // below groupCount are the direction's dead loads, then each load some case applies, once.
    // -1 when there is none.
    virtual int ListedLoad(int direction, int position, int groupCount) const = 0;
    // Copies load number `index`: false when there is no such load.
    virtual bool GetAnyload(CAnyloadInfo& out, int index) const = 0;
    // The case's force table: the stability result at the footing's underside (footing set), the
    // member base's result otherwise; null when there is none.
    virtual const CForceTableRoot* CaseForces(int direction, int caseIndex, int footing) const = 0;
    virtual int StepDirection() const = 0;
    // The member's centre from the footing's centre along the direction.
    virtual double MemberCentreOffset(int direction) const = 0;
    // The footing's length along the direction.
    virtual double FootingLength(int direction) const = 0;
    // One load by itself (factor 1), at the footing's underside or at the member's base; its lever
    // arm (the height of a horizontal load) in out.m_dValue1, its report columns in bits.
    virtual void LoadForce(int direction, const CAnyloadInfo& load, CForceList& out, int& bits, int atMember) const = 0;
};

// The words of a program: the form names (GetAnyloadFormName's abutment words), the part that a load
// on the footing may leave out ("(柱部%s)") and the member's name in "・%s中心、底版下端位置の作用力".
struct AnyloadWords {
    int formWords = 0;
    const char* loadedPart = "(柱部%s)";
};

class AnyloadForceTables : public ForceTables {
public:
    AnyloadForceTables(ReportContext& context, const AnyloadForceModel& model, const AnyloadWords& words)
        : ForceTables(context), model_(model), words_(words) {}

    // One load: "(死荷重)" or "(活荷重)", its properties (name, form; the inertia and water rules of a
    // live load; the acting width across the direction of a load on the footing) and a table of its
    // V, X, Mx (or H, Y, My; "-" for what its form does not have). At the footing's underside
    // (footing set) `load` is a position of the direction's list (ListedLoad); at the member's base
    // it is the load's number and deadLoad chooses the dead-load form. Height: the force table + L +
    // the property table; -1 when the load does not exist (in both passes).
    int PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                               int groupCount, int load, int deadLoad, int footing);

    // Entries first..last of the case's force table: name (cut to 30 blanks), V, H, Mx, My ("-"
    // where the entry has no such component), and on the run that ends with the last entry the
    // totals over all entries and, at the footing's underside, "Mx' = Mx + V･X" about the toe (step
    // direction) or the footing centre. Height: the table (+ 2 L + two formula rows); 0 when last <
    // first; -1 when the case has no force table or an entry of the run names no load (in both
    // passes).
    int PrintCaseAnyloadTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                    int caseIndex, int first, int last, int footing);

    // "V(kN)", "H(kN)", "Mx(kN･m)", "My(kN･m)" (units of the run) centred in row `row` from `column` on.
    static void SetComponentHeads(CPrintTable& table, int row, int column);
    // The two rows of a correction of Mx for the lever arm e: "label | = | formula", then " | = | Mx
    // | + | V | × | e | = | corrected | unit".
    static std::vector<ForceFormulaRow> CorrectionRows(const char* label, const char* formula, double mx, double v,
                                                       double e, double corrected);

private:
    const AnyloadForceModel& model_;
    AnyloadWords words_;
};

}  // namespace report

/*
 * Supplies what the force table writers have in common: the caption of a case, the choice of
 * column layout, and the number texts and formula rows. Captions and layouts are worked out here
 * from the pier's model, while number formats, component heads and formula rows come from the
 * shared report code, so the writers print them alike. Nothing is cached; the model is read on
 * each call.
 */
#include "pier/report/tables/forces/force_table_writer.h"

#include "common/report/forces/anyload_force_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/report/forces/force_numbers.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/tables/forces/body_weight_tables.h"

#include <algorithm>

namespace pier {

bool ForceTableWriter::IsCircularColumn() const {
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    // Shape 1 is the circular section; every other value counts as not circular and gets the
    // column-parts layout.
    return body.m_nColumnShape == 1;
}

int ForceTableWriter::ColumnPartsLayout() const {
    return IsCircularColumn() ? BodyWeightTables::kCircularParts : BodyWeightTables::kColumnParts;
}

// Two different indices meet here: caseIndex is the position among the direction's force tables
// and gives the number, while the table's own case index finds the name. With caseIndex 2 and a
// table of load case 5 the caption is "(3)" and the name of case 5. PrintCaseForceSumTable turns
// away a negative case index before it calls this.
std::string ForceTableWriter::CaseCaption(int direction, int caseIndex, const CForceTableRoot& forces) const {
    std::string caption = report::FormatText("(%d)%s", caseIndex + 1,
                                             calc::GetCaseName(Model(), direction, forces.GetCaseIndex()).c_str());
    // Zero or a negative value means no inertia direction, and the bracket is left out; the
    // buoyancy bracket is added in either case.
    if (forces.GetInertiaDirection() > 0)
        caption += report::FormatText(" (慣性力:%s)", GetInertiaDirectionMark(forces.GetInertiaDirection(), true).c_str());
    caption += report::FormatText(" (浮力%s)", GetConsiderName(forces.GetBuoyancy(), 0));
    return caption;
}

// The numbers of the force tables both programs print (common/report/forces/force_numbers.h).
const char* ForceTableWriter::ForceFormat() { return report::ForceFormat(); }
std::string ForceTableWriter::ForceText(double value) { return report::ForceText(value); }
std::string ForceTableWriter::LengthText(double value) { return report::LengthText(value); }
// Lets a formula calculate with the figure the reader sees, so that printed terms add up to the
// printed result.
double ForceTableWriter::RoundAsPrinted(double value) { return report::RoundForceAsPrinted(value); }

// The heads and correction rows both programs print (common/report/forces/anyload_force_tables.h).
void ForceTableWriter::SetComponentHeads(CPrintTable& table, int row, int column) {
    report::AnyloadForceTables::SetComponentHeads(table, row, column);
}

std::vector<ForceTableWriter::FormulaRow> ForceTableWriter::CorrectionRows(const char* label, const char* formula,
                                                                           double mx, double v, double e,
                                                                           double corrected) {
    return report::AnyloadForceTables::CorrectionRows(label, formula, mx, v, e, corrected);
}

int ForceTableWriter::DrawFormulaRows(graphics::DrawingSurface* surface, int x, int y,
                                      const std::vector<FormulaRow>& rows, int alike) const {
    // The formula rows both programs print (common/report/forces/force_tables.h).
    report::ForceTables shared(Context());
    // The shared object is local to this const method, so the observer has to be passed on in each
    // call.
    shared.SetObserver(Observer());
    return shared.DrawFormulaRows(surface, x, y, rows, alike);
}

}  // namespace pier

/*
 * Prints the freely entered loads of a report in two forms: one load with its properties and its
 * force, and a run of a case's loads with their components and total. Both look up the loads
 * through model_ first and return -1 if one cannot be found, so a measuring pass with a null
 * surface already reports it. That pass returns the height and leaves the position alone; only
 * drawing moves position.y. For a footing, the run that reaches the last load also prints the
 * moment corrected for the offset of the vertical force.
 */
#include "common/report/forces/anyload_force_tables.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <utility>
#include <vector>

namespace report {

namespace anyload_force_detail {

// Despite the word column these are bits: they are combined with | and tested against a mask that
// tells which components a load has.
constexpr int kV = CForceTableAnyloadInfo::kColumnV;
constexpr int kX = CForceTableAnyloadInfo::kColumnX;
constexpr int kMx = CForceTableAnyloadInfo::kColumnMx;
constexpr int kH = CForceTableAnyloadInfo::kColumnH;
constexpr int kY = CForceTableAnyloadInfo::kColumnY;
constexpr int kMy = CForceTableAnyloadInfo::kColumnMy;

// The label column is as wide as the longest label in either form.
constexpr char kLongestLabel[] = "慣性力の方向と載荷方向の関係";

}  // namespace anyload_force_detail

using namespace anyload_force_detail;

// Writes four heads from the given column on, in the order V, H, Mx, My. The totals table fills
// its columns 1 to 4 in this order, so the two must change together.
void AnyloadForceTables::SetComponentHeads(CPrintTable& table, int row, int column) {
    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    table.SetCell(row, column, "V(" + force + ")", cell::kDefault);
    table.SetCell(row, column + 1, "H(" + force + ")", cell::kDefault);
    table.SetCell(row, column + 2, "Mx(" + moment + ")", cell::kDefault);
    table.SetCell(row, column + 3, "My(" + moment + ")", cell::kDefault);
}

// Returns two rows, the formula in symbols and the same formula in numbers. The result is passed
// in, not worked out here, so the rounding stays with the caller. Mx 50, V 200 and e 0.5 with a
// result of 150 print as 50 + 200 times 0.5 = 150.
std::vector<ForceTables::ForceFormulaRow> AnyloadForceTables::CorrectionRows(const char* label, const char* formula,
                                                                             double mx, double v, double e,
                                                                             double corrected) {
    return {{{label, cell::kLeftMiddle}, {"="}, {formula, cell::kLeftMiddle}},
            {{"", cell::kLeftMiddle},
             {"="},
             {ForceText(mx), cell::kRightMiddle},
             {"+"},
             {ForceText(v), cell::kRightMiddle},
             {"@MM[][*]"},
             {LengthText(e), cell::kRightMiddle},
             {"="},
             {ForceText(corrected), cell::kRightMiddle},
             {UnitText(37), cell::kLeftMiddle}}};
}

// Prints one load: a caption for dead or live, its properties, then a one-row force table. For a
// footing, load is a place in the direction's list and is translated to a load index; otherwise it
// is the index itself.
int AnyloadForceTables::PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               int direction, int groupCount, int load, int deadLoad, int footing) {
    const int index = footing != 0 ? model_.ListedLoad(direction, load, groupCount) : load;
    CAnyloadInfo info;
    if (index < 0 || !model_.GetAnyload(info, index)) return -1;
    // In a footing list the first groupCount places count as dead, and so does a later load whose
    // loading state is 3. Outside a footing the caller decides through deadLoad.
    const bool dead = footing != 0 ? (load < groupCount || info.m_nLoadingState == 3) : deadLoad != 0;
    const bool onFooting = info.m_nLoadForm == AnyloadForm::VerticalOnFooting;

    // The property list is built before measuring because its length sets the height: two rows at
    // least, two more for a live load, one more for a vertical load on the footing. A live load on
    // the footing therefore has five.
    std::vector<std::pair<std::string, std::string>> properties = {
        {"荷重名", info.m_strName}, {"荷重形態", GetAnyloadFormName(info.m_nLoadForm, words_.formWords)}};
    if (!dead) {
        properties.emplace_back(kLongestLabel, GetAnyloadDirectionRuleName(info.m_nDirectionRule));
        properties.emplace_back("水位の有無と荷重載荷の関係", GetAnyloadWaterConditionName(info.m_nWaterCondition));
    }
    if (onFooting)
        properties.emplace_back(
            "奥行き方向作用幅",
            FormatText(" %s m %s", LengthText(model_.FootingLength(direction == 0 ? 1 : 0)).c_str(),
                       FormatText(words_.loadedPart, GetLoadingWord(info.m_nOnColumnPart, 0)).c_str()));
    auto propertyTable = NewTable(static_cast<int>(properties.size()), 3, Pitch(), false);
    auto forceTable = NewTable(2, 3, Row12());
    const int height = TableHeight(*forceTable) + Pitch() + TableHeight(*propertyTable);
    if (!surface) return height;

    int y = position.y;
    TextLine(surface, position.x, y, dead ? "(死荷重)" : "(活荷重)");
    y += Pitch();
    for (int r = 0; r < static_cast<int>(properties.size()); ++r) {
        const auto& [label, value] = properties[static_cast<std::size_t>(r)];
        propertyTable->SetCell(r, 0, label, cell::kLeftMiddle);
        propertyTable->SetCell(r, 1, ":", cell::kDefault);
        propertyTable->SetCell(r, 2, value, cell::kLeftMiddle);
    }
    propertyTable->SetColumnWidth(0, TextWidth(*surface, kLongestLabel) + Mm(2.0));
    propertyTable->SetColumnWidth(1, TextWidth(*surface, ":") + Mm(2.0));
    FitColumnWithinBody(*surface, *propertyTable, 2, position.x);
    y += DrawTable(*surface, *propertyTable, position.x, y);

    CForceList force;
    int bits = 0;
    model_.LoadForce(direction, info, force, bits, footing != 0 ? 0 : 1);
    const std::string forceUnit = UnitText(17);
    const std::string metre = UnitText(12);
    const std::string moment = UnitText(37);
    // One table serves both kinds of load. A V or Mx bit selects the vertical heads; without
    // either, the horizontal heads are used.
    const bool vertical = (bits & (kV | kMx)) != 0;
    forceTable->SetCell(0, 0, FormatText(vertical ? "Ｖ(%s)" : "Ｈ(%s)", forceUnit.c_str()), cell::kDefault);
    forceTable->SetCell(0, 1, FormatText(vertical ? "Ｘ(%s)" : "Ｙ(%s)", metre.c_str()), cell::kDefault);
    forceTable->SetCell(0, 2, FormatText(vertical ? "Ｍx(%s)" : "Ｍy(%s)", moment.c_str()), cell::kDefault);
    const auto put = [&](int c, bool present, const std::string& text) {
        forceTable->SetCell(1, c, present ? text : "-", present ? cell::kRightMiddle : cell::kDefault);
    };
    // V goes before H and Mx before My, in line with the choice of heads. A component whose bit is
    // not set prints a dash, not zero.
    if ((bits & kV) != 0)
        put(0, true, ForceText(force.m_dV));
    else
        put(0, (bits & kH) != 0, ForceText(force.m_dH));
    // The distance is held in one field for both kinds, so X and Y are read from the same place.
    put(1, (bits & (kX | kY)) != 0, LengthText(force.m_dValue1));
    if ((bits & kMx) != 0)
        put(2, true, ForceText(force.m_dMx));
    else
        put(2, (bits & kMy) != 0, ForceText(force.m_dMy));
    FitColumnsAlike(*surface, *forceTable, 0, 2);
    y += DrawTable(*surface, *forceTable, position.x, y);
    position.y = y;
    return height;
}

// Prints entries first to last of a case, both included, so that a long list can be split into
// several runs. An empty run, such as 0 to -1, takes no height.
int AnyloadForceTables::PrintCaseAnyloadTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int direction, int caseIndex, int first, int last, int footing) {
    const CForceTableRoot* forces = model_.CaseForces(direction, caseIndex, footing);
    if (forces == nullptr) return -1;
    if (last < first) return 0;
    // The entries of the run are read in both passes, so that an entry naming no load stops the
    // chapter before a page is printed.
    std::vector<std::pair<const CForceTableAnyloadInfo*, CAnyloadInfo>> entries;
    for (int i = first; i <= last; ++i) {
        const CForceTableAnyloadInfo* entry = forces->GetAnyloadEntry(i);
        CAnyloadInfo load;
        if (entry == nullptr || entry->m_nLoadNumber < 0 || !model_.GetAnyload(load, entry->m_nLoadNumber)) return -1;
        entries.emplace_back(entry, load);
    }
    // Only the run that reaches the last entry gets the total row. With 12 loads split as 0 to 7
    // and 8 to 11, the first table has 8 + 1 = 9 rows and the second 4 + 2 = 6.
    const bool ends = last == static_cast<int>(forces->GetAnyloadCount()) - 1;
    const bool correction = ends && footing != 0;
    auto table = NewTable(last - first + 2 + (ends ? 1 : 0), 5, Row12());
    const int pitch = Pitch();
    // The four extra lines are a blank, the heading and the two formula rows drawn at the end.
    const int height = TableHeight(*table) + (correction ? 4 * pitch : 0);
    if (!surface) return height;

    table->SetCell(0, 0, "荷重名", cell::kDefault);
    SetComponentHeads(*table, 0, 1);
    const int nameWidth = 30 * Blank();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& [entry, load] = entries[k];
        const int r = static_cast<int>(k) + 1;
        std::string rest = load.m_strName;
        std::string name;
        // Only the part of the name that fits the column is printed, which keeps the entry on the
        // single line its row height allows for.
        Page().CutTextToWidth(name, *surface, rest, nameWidth);
        table->SetCell(r, 0, name, cell::kLeftMiddle);
        const int bits = entry->m_nComponentMask;
        // Tests the mask, not the value: a component that is present but zero prints as a number,
        // and one the load does not have prints a dash.
        const auto put = [&](int c, int bit, double value) {
            if ((bits & bit) != 0)
                table->SetCell(r, c, ForceText(value), cell::kRightMiddle);
            else
                table->SetCell(r, c, "-", cell::kDefault);
        };
        put(1, kV, entry->m_dV);
        put(2, kH, entry->m_dH);
        put(3, kMx, entry->m_dMx);
        put(4, kMy, entry->m_dMy);
    }
    CForceList sum;
    // The sum covers the whole case, not just the entries of this run, so the total is right even
    // when earlier entries were printed in another run.
    forces->SumAnyloads(sum);
    if (ends) {
        const int r = table->GetRowCount() - 1;
        table->SetCell(r, 0, "合　計", cell::kDefault);
        table->SetCell(r, 1, ForceText(sum.m_dV), cell::kRightMiddle);
        table->SetCell(r, 2, ForceText(sum.m_dH), cell::kRightMiddle);
        table->SetCell(r, 3, ForceText(sum.m_dMx), cell::kRightMiddle);
        table->SetCell(r, 4, ForceText(sum.m_dMy), cell::kRightMiddle);
    }
    table->SetColumnWidth(0, nameWidth + Mm(2.0));
    FitColumnsAlike(*surface, *table, 1, 4, 10 * Blank());
    int y = position.y;
    y += DrawTable(*surface, *table, position.x, y);

    if (correction) {
        y += pitch;
        TextLine(surface, position.x, y,
                 direction == model_.StepDirection() ? "・底版つま先位置の作用力(鉛直力によるﾓｰﾒﾝﾄの補正)"
                                                     : "・底版中心位置の作用力(鉛直力によるﾓｰﾒﾝﾄの補正)");
        y += pitch;
        const double e = model_.MemberCentreOffset(direction);
        // V times the offset is rounded to its printed form before Mx is added, so that the result
        // agrees with a reader's own sum from the printed product. Mx goes in unrounded.
        const double corrected = RoundForceAsPrinted(sum.m_dV * e) + sum.m_dMx;
        y += DrawFormulaRows(surface, position.x, y, CorrectionRows("Mx'", "Mx + V･X", sum.m_dMx, sum.m_dV, e, corrected),
                             2);
    }
    position.y = y;
    return height;
}

}  // namespace report

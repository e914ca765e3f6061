#include "pier/report/tables/forces/case_force_sum_table.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/force_queries.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pier {

namespace case_force_sum_detail {

// The kinds a force table of the pier prints (the hydrodynamic name is the longest).
constexpr int kPrintedKinds = 17;

}  // namespace case_force_sum_detail

int CaseForceSumTable::PrintCaseForceSumTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                              int direction, int caseIndex, int footingBottom) {
    const CTarvoPCalc& model = Model();
    const CForceTableRoot* forces = calc::FindCaseForceTable(model, direction, caseIndex, footingBottom);
    if (forces == nullptr || forces->GetCaseIndex() < 0) return -1;
    const int elements = static_cast<int>(forces->GetElementCount(false));
    // The moment about the footing centre: at the footing bottom in the step direction only.
    const auto* stability = footingBottom != 0 ? dynamic_cast<const CTarvoSafetyBase*>(forces) : nullptr;
    const bool centre = stability != nullptr && direction == model.GetStepDirection();

    auto table = NewTable(elements + 2, 5, Row15());
    const int pitch = Pitch();
    const int height = TableHeight(*table) + 3 * pitch + pitch + (centre ? 4 * pitch : 0);
    if (!surface) return height;

    int y = position.y;
    TextLine(surface, position.x, y, CaseCaption(direction, caseIndex, *forces));
    y += pitch;

    const std::string moment = UnitText(37);
    table->SetCell(0, 0, "項　目", cell::kDefault);
    SetComponentHeads(*table, 0, 1);
    const ForceComponent components[] = {ForceComponent::V, ForceComponent::H, ForceComponent::Mx, ForceComponent::My};
    for (int i = 0; i < elements; ++i) {
        const CForceTableElement* e = forces->GetElement(i, false);
        if (e == nullptr) return -1;
        table->SetCell(i + 1, 0, GetForceKindName(e->m_nKind, true), cell::kLeftMiddle);
        for (int c = 0; c < 4; ++c) {
            if (e->Uses(components[c]))
                table->SetCell(i + 1, c + 1, ForceText(e->GetValue(components[c])), cell::kRightMiddle);
            else
                table->SetCell(i + 1, c + 1, "-", cell::kDefault);
        }
    }
    const double sumV = forces->GetTotal(ForceComponent::V);
    const double sumMx = forces->GetTotal(ForceComponent::Mx);
    const double sumMy = forces->GetTotal(ForceComponent::My);
    table->SetCell(elements + 1, 0, "合　計", cell::kDefault);
    for (int c = 0; c < 4; ++c)
        table->SetCell(elements + 1, c + 1, ForceText(forces->GetTotal(components[c])), cell::kRightMiddle);

    int names = TextWidth(*surface, "項　目");
    for (int kind = 0; kind < case_force_sum_detail::kPrintedKinds; ++kind)
        names = std::max(names, TextWidth(*surface, GetForceKindName(kind, true)));
    table->SetColumnWidth(0, names + Mm(2.0));
    FitColumnsAlike(*surface, *table, 1, 4, 9 * Blank());
    y += DrawTable(*surface, *table, position.x, y);

    // ΣM = ΣMx + ΣMy, the moment of the horizontal forces written with its own sign.
    y += pitch;
    TextLine(surface, position.x, y, "・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)");
    y += pitch;
    const double sumM = RoundAsPrinted(sumMx) + RoundAsPrinted(sumMy);
    y += DrawFormulaRows(surface, position.x, y,
                         {{{"ΣM", cell::kLeftMiddle},
                           {"="},
                           {ForceText(sumMx)},
                           {sumMy >= 0.0 ? "+" : "-"},
                           {ForceText(std::fabs(sumMy))},
                           {"="},
                           {ForceText(sumM), cell::kRightMiddle},
                           {moment, cell::kLeftMiddle}}},
                         0);

    if (centre) {
        y += pitch;
        TextLine(surface, position.x, y, "・底版中心位置のﾓｰﾒﾝﾄ(ΣM'=ΣM + ΣV･B/2)");
        y += pitch;
        const std::vector<FormulaRow> rows = {
            {{"ΣM'", cell::kLeftMiddle},
             {"="},
             {ForceText(stability->m_dSumM), cell::kRightMiddle},
             {model.GetStepSign(direction) >= 0.0 ? "+" : "-"},
             {ForceText(sumV), cell::kRightMiddle},
             {"@MM[][*]"},
             {LengthText(stability->m_dB), cell::kRightMiddle},
             {"/ 2", cell::kLeftMiddle}},
            {{"", cell::kLeftMiddle}, {"="}, {ForceText(stability->m_dSumMDash), cell::kRightMiddle}, {moment, cell::kLeftMiddle}}};
        y += DrawFormulaRows(surface, position.x, y, rows, 2);
    }
    position.y = y;
    return height;
}

}  // namespace pier

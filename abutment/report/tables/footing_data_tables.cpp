/*
 * Builds two tables of input data and serves two report passes: with a null surface the methods
 * only return a height, with a surface they also draw. The height is worked out before the null
 * check, so the measured and the drawn pass agree. Texts and numbers come from the model, and
 * cells are filled before the widths that depend on them are set. The level 2 table moves the
 * caller's position down as it draws, while the price table leaves it where it was.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

int FootingDataTables::PrintUnitPriceTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(7, 3, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const CTarvoVolume& volume = Model().GetVolume();
    CPrintTable& t = *table;
    t.SetCell(0, 0, "項  目", cell::kDefault);
    t.SetCell(0, 1, "単位", cell::kDefault);
    t.SetCell(0, 2, "単　価", cell::kDefault);
    // item is the index into the model's price array, so the printed order need not follow the
    // stored order. The seven table rows are the header plus these six; another entry also needs a
    // larger row count in NewTable and a larger loop bound.
    const struct {
        const char* label;
        int unitKind;
        int item;
    } rows[] = {{"ｺﾝｸﾘｰﾄ(竪壁部)", 48, CTarvoVolume::kConcreteWallItem},
                {"ｺﾝｸﾘｰﾄ(底版部)", 48, CTarvoVolume::kConcreteFootingItem},
                {"普通型枠", 49, CTarvoVolume::kFormworkItem},
                {"鉄筋(竪壁部)", 50, CTarvoVolume::kRebarWallItem},
                {"鉄筋(底版部)", 50, CTarvoVolume::kRebarFootingItem},
                {"掘削", 48, CTarvoVolume::kExcavationItem}};
    for (int k = 0; k < 6; ++k) {
        const int r = k + 1;
        t.SetCell(r, 0, rows[k].label, cell::kLeftMiddle);
        // The prices are entered per gravitational unit, whatever the document's unit system.
        t.SetCell(r, 1, UnitText(rows[k].unitKind, 0), cell::kDefault);
        t.SetCell(r, 2, Number("%8.0f", volume.m_dUnitPrice[static_cast<std::size_t>(rows[k].item)]),
                  cell::kRightMiddle);
    }
    for (int c = 0; c < 3; ++c) FitColumn(*surface, t, c);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

int FootingDataTables::PrintLevel2FootingDataTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    const int pitch = Pitch();
    const bool withKhcG =
        Model().GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress;
    auto table = NewTable(3, 3, Row12());
    auto khcG = NewTable(2, 2, pitch, false);
    // The khcG block adds a blank pitch, a caption line and its own table, and counts only when
    // the option asks for it. The drawing steps below must use up the same sum.
    const int height = TableHeight(*table) + (withKhcG ? 2 * pitch + TableHeight(*khcG) : 0);
    if (!surface) return height;

    const CHorizontEnduranceData& data = Model().GetHorizontEnduranceInfo().m_data[0];
    CPrintTable& t = *table;
    t.SetCell(0, 0, "計算方向", 0x212);
    t.SetCell(0, 1, "任意死荷重を計算する荷重ケース", 0x112);
    t.SetCell(1, 1, "ｹｰｽ", cell::kDefault);
    t.SetCell(1, 2, "荷重ケース名", cell::kDefault);
    t.SetCell(2, 0, GetDirectionName(0, 0), cell::kDefault);
    t.SetCell(2, 1, report::FormatText("%d", data.m_nCaseIndex + 1), cell::kDefault);
    const int margin = Mm(2.0);
    const int nameWidth = std::max(Mm(50.0), TextWidth(*surface, "荷重ケース名"));
    // An index outside the case list of direction 0 prints asterisks in place of the name, in the
    // default cell format instead of left aligned.
    const bool listed = data.m_nCaseIndex >= 0 && data.m_nCaseIndex < Model().GetCalcCases().GetCalcCaseCount(0);
    std::string name = listed ? data.m_strCaseName : std::string("********************");
    std::string head;
    Page().CutTextToWidth(head, *surface, name, nameWidth);
    t.SetCell(2, 2, head, listed ? cell::kLeftMiddle : cell::kDefault);
    t.SetColumnWidth(0, Widest(*surface, t, {"計算方向", GetDirectionName(0, 0)}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"ｹｰｽ", t.Cell(2, 1).m_strText}) + margin);
    int column2 = nameWidth + margin;
    const int caption = TextWidth(*surface, "任意死荷重を計算する荷重ケース");
    // The heading in row 0 needs columns 1 and 2 together, so column 2 takes up what is missing:
    // with a caption of 450, column 1 at 100 and column 2 at 300, column 2 grows to 350.
    if (t.GetColumnWidth(1) + column2 < caption) column2 = caption - t.GetColumnWidth(1);
    t.SetColumnWidth(2, column2);
    position.y += DrawTable(*surface, t, position.x, position.y);
    if (!withKhcG) return height;

    position.y += pitch;
    Line(surface, position, "土圧の計算に用いる設計水平震度 khcG");
    CPrintTable& k = *khcG;
    for (int type = 0; type < 2; ++type) {
        k.SetCell(type, 0, report::FormatText("%s地震動", GetSeismicTypeName(type, 0)), cell::kRightMiddle);
        k.SetCell(type, 1, Number("%10.2f", calc::GetEqEarthPressKh(Model(), 0, type)), cell::kRightMiddle);
    }
    k.SetColumnWidth(0, ColumnTextWidth(*surface, k, 0) + Mm(10.0));
    k.SetColumnWidth(1, ColumnTextWidth(*surface, k, 1) + Mm(5.0));
    position.y += DrawTable(*surface, k, position.x, position.y);
    return height;
}

}  // namespace abutment

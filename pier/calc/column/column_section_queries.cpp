#include "pier/calc/column/column_section_queries.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::calc {

namespace {

// The RC section of a face-by-face check section; null for other shapes or out of range.
const CRcBase* FaceBySectionOf(const CTarvoPCalc& model, int section) {
    const CColumnMomentRoot* check = model.GetColumnInfo().GetSection(section, 1);
    const CRcBase* rc = check != nullptr ? check->GetSection() : nullptr;
    if (rc == nullptr) return nullptr;
    const int kind = rc->GetShapeKind();
    return kind == kRcRectangle || kind == kRcRRectZero ? rc : nullptr;
}

}  // namespace

int IsColumnSectionKind27(const CTarvoPCalc& model, int section) { return FaceBySectionOf(model, section) != nullptr ? 1 : 0; }

int GetColumnSectionMaxItem(const CTarvoPCalc& model, int section, int face) {
    const CRcBase* rc = FaceBySectionOf(model, section);
    if (rc == nullptr || face < kFaceUpper || face > kFaceRight) return 0;
    const CRcSteelBarDan* layout = rc->GetBarLayout(face);
    if (layout == nullptr) return 0;
    int most = 0;
    for (int layer = 0; layer < layout->GetLayerCount(); ++layer)
        if (const CRcSteelBarInfo* bars = layout->GetLayer(layer)) most = std::max(most, bars->GetBarCount());
    return most;
}

}  // namespace pier::calc

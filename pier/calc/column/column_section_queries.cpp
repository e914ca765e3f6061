#include "pier/calc/column/column_section_queries.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::calc {

namespace {

// The section when its bars are arranged face by face (a rectangle or a rounded rectangle without
// a core), else null.
const CRcBase* FaceBySection(const CRcBase* rc) {
    if (rc == nullptr) return nullptr;
    const int kind = rc->GetShapeKind();
    return kind == kRcRectangle || kind == kRcRRectZero ? rc : nullptr;
}

// The RC section of a face-by-face check section; null for other shapes or out of range.
const CRcBase* FaceBySectionOf(const CTarvoPCalc& model, int section) {
    const CColumnMomentRoot* check = model.GetColumnInfo().GetSection(section, 1);
    return FaceBySection(check != nullptr ? check->GetSection() : nullptr);
}

// The same of the level-2 section n.
const CRcBase* Level2LayerSectionOf(const CTarvoPCalc& model, int section) {
    const CColumnSteelArrangeInfoLevel2* record = model.GetColumnInfo().GetLevel2Section(section);
    return FaceBySection(record != nullptr ? record->GetSection() : nullptr);
}

// The most bars in one layer of a face of the section; 0 without the section or the face.
int MostBarsInALayer(const CRcBase* rc, int face) {
    if (rc == nullptr || face < kFaceUpper || face > kFaceRight) return 0;
    const CRcSteelBarDan* layout = rc->GetBarLayout(face);
    if (layout == nullptr) return 0;
    int most = 0;
    for (int layer = 0; layer < layout->GetLayerCount(); ++layer)
        if (const CRcSteelBarInfo* bars = layout->GetLayer(layer)) most = std::max(most, bars->GetBarCount());
    return most;
}

}  // namespace

int IsColumnSectionKind27(const CTarvoPCalc& model, int section) { return FaceBySectionOf(model, section) != nullptr ? 1 : 0; }

int GetColumnSectionMaxItem(const CTarvoPCalc& model, int section, int face) {
    return MostBarsInALayer(FaceBySectionOf(model, section), face);
}

int IsLevel2LayerSection(const CTarvoPCalc& model, int section) {
    return Level2LayerSectionOf(model, section) != nullptr ? 1 : 0;
}

int GetLevel2BarRowCount(const CTarvoPCalc& model, int section, int face) {
    return MostBarsInALayer(Level2LayerSectionOf(model, section), face);
}

}  // namespace pier::calc

#include "pier/calc/column/column_section_queries.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"

#include <cmath>
#include <memory>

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

bool SameColumnOutline(const CRcBase& stored, const CRcBase& structure) {
    if (stored.GetShapeKind() != structure.GetShapeKind()) return false;
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 0.01; };
    if (stored.GetShapeKind() == kRcCircle)
        return same(stored.GetRadius(), structure.GetRadius()) &&
               same(stored.GetHollowRadius(), structure.GetHollowRadius());
    return same(stored.GetShapeHeight(), structure.GetShapeHeight()) &&
           same(stored.GetShapeWidth(), structure.GetShapeWidth()) &&
           same(stored.GetShapeHollowHeight(), structure.GetShapeHollowHeight()) &&
           same(stored.GetShapeHollowWidth(), structure.GetShapeHollowWidth());
}

namespace {

std::string OutlineText(const CRcBase& section) {
    const char* format = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    if (section.GetShapeKind() == kRcCircle) return "R = " + FormatNumberTrimmed(format, section.GetRadius());
    std::string text = "H = " + FormatNumberTrimmed(format, section.GetShapeHeight()) +
                       ", B = " + FormatNumberTrimmed(format, section.GetShapeWidth());
    if (section.GetShapeHollowHeight() > 0.0 || section.GetShapeHollowWidth() > 0.0)
        text += ", Ho = " + FormatNumberTrimmed(format, section.GetShapeHollowHeight()) +
                ", Bo = " + FormatNumberTrimmed(format, section.GetShapeHollowWidth());
    return text;
}

void CompareWithStructure(const CTarvoStructPier& pier, const CRcBase* stored, double height, const char* check,
                          std::vector<std::string>& messages) {
    if (stored == nullptr) return;
    const std::unique_ptr<CRcBase> outline = pier.CreateColumnSection(height, stored->IsHollow() != 0 ? 1 : 0);
    if (outline == nullptr || SameColumnOutline(*stored, *outline)) return;
    messages.push_back(std::string("柱") + check + "の照査断面(柱基部から " + FormatNumberTrimmed("%10.3f", height) +
                       " m)の寸法(" + OutlineText(*stored) + ")が構造寸法(" + OutlineText(*outline) +
                       ")と一致しません");
}

}  // namespace

std::vector<std::string> ColumnSectionsOffStructure(const CTarvoStructPier& pier, const CPierColumnInfo& column) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < column.GetSectionCount(); ++i) {
        const CColumnMomentRoot* section = column.GetSection(static_cast<int>(i), 1);
        if (section != nullptr)
            CompareWithStructure(pier, section->GetSection(), section->GetStartHeight(), "(ﾚﾍﾞﾙ1地震時)", messages);
    }
    for (std::size_t i = 0; i < column.GetLevel2SectionCount(); ++i) {
        const CColumnSteelArrangeInfoLevel2* record = column.GetLevel2Section(static_cast<int>(i));
        if (record != nullptr)
            CompareWithStructure(pier, record->GetSection(), record->m_dStartHeight, "(ﾚﾍﾞﾙ2地震時)", messages);
    }
    return messages;
}

}  // namespace pier::calc

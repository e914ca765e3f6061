/*
 * Turns one face of an RC section into label texts and a layer grid, without touching a window.
 * Both public functions accept a null section: the texts then keep their default labels with empty
 * values, and the grid has its headings over blank rows. The number formats follow the unit system
 * through the same two helpers, so lengths and areas have the same decimals in both. The figures
 * come from the section itself, except the bar radius of a circle, which is worked out here.
 */
#include "common/ui/results/steel_arrange_display.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <algorithm>

namespace results {

namespace {


const char* LengthFormat(int unitSystem) { return unitSystem == 1 ? "%10.1f" : "%10.2f"; }
const char* AreaFormat(int unitSystem) { return unitSystem == 1 ? "%10.1f" : "%10.3f"; }

// The face's layers up to the first one missing.
int PresentLayers(const CRcBase& section, int face) {
    // The index is checked against the count before the layer is asked for. With three layers of
    // which the second is missing the result is 1, and the third is not shown either. Each index
    // below the result has a layer, which lets BuildLayerTable dereference without a check.
    int n = 0;
    while (n < section.GetLayerCount(face) && section.GetBarLayer(face, n) != nullptr) ++n;
    return n;
}

}  // namespace

SteelArrangeTexts GetSteelArrangeTexts(const SteelArrangeInputs& inputs, int unitSystem) {
    SteelArrangeTexts texts;
    const CRcBase* section = inputs.m_pSection;
    // False without a section, so the early return below hands back the labels of the non-circular
    // shapes.
    const bool circle = section != nullptr && section->GetShapeKind() == kRcCircle;
    if (circle) {
        texts.heightLabel = "部材直径";
        texts.heightSymbol = "Ｄ";
        texts.depthLabel = "鉄筋半径";
        texts.depthSymbol = "Ｒs";
        texts.widthInUse = false;
    }
    if (section == nullptr) return texts;

    const int face = inputs.m_nFace;
    const char* length = LengthFormat(unitSystem);
    const char* area = AreaFormat(unitSystem);
    const double height = section->GetHeight();
    texts.height = FormatNumberTrimmed(length, height);
    if (!circle) texts.width = FormatNumberTrimmed(length, section->GetWidth());
    // For a circle the effective depth is measured from the edge, and taking off the radius leaves
    // the distance from the centre: a height of 2000 and a depth of 1850 give 1850 - 1000 = 850.
    const double depth = section->GetEffectiveDepth(face) - (circle ? height / 2.0 : 0.0);
    texts.depth = FormatNumberTrimmed(length, depth);
    texts.required = FormatNumberTrimmed(area, section->GetRequiredRebarArea(face));
    texts.provided = FormatNumberTrimmed(area, section->GetFaceBarArea(face));
    texts.ratio = FormatNumberTrimmed("%10.3f", section->GetFaceRebarRatio(face));
    return texts;
}

ResultTable BuildLayerTable(const CRcBase* section, int face, int realCount, bool rectangle, int unitSystem) {
    const int layers = section != nullptr ? PresentLayers(*section, face) : 0;
    const int cols = rectangle ? 6 : 7;
    ResultTable table;
    // One heading row plus the layers, but never fewer than four rows: two layers give max(4, 3) =
    // 4 with the last row blank, five layers give 6.
    table.Reset(std::max(4, layers + 1), cols, 1, 1);

    CUnitLabel units(unitSystem, 1);
    const std::string lengthUnit = units.GetPlainText(kUnitLength);
    const std::string areaUnit = units.GetPlainText(kUnitArea);
    struct Heading {
        std::string text;
        int width;
    };
    // The order here must be the order in which the layer loop below fills its cells. Five
    // headings, the standard pitch if not the rectangle, and the area make the 6 or 7 of cols.
    std::vector<Heading> headings{{"段数", 500}, {"do(" + lengthUnit + ")", 800}, {"鉄筋径", 700},
                                  {"本数", 800},  {"ﾋﾟｯﾁ(mm)", 900}};
    if (!rectangle) headings.push_back({"標準ﾋﾟｯﾁ", 900});
    headings.push_back({"As(" + areaUnit + ")", 1000});
    for (int col = 0; col < cols; ++col) {
        table.Set(0, col, headings[static_cast<std::size_t>(col)].text, kCentre);
        table.SetColWidth(col, headings[static_cast<std::size_t>(col)].width);
        if (rectangle) table.SetMergeCol(col);
    }
    if (rectangle) table.SetMergeRow(0);

    const char* length = LengthFormat(unitSystem);
    const char* area = AreaFormat(unitSystem);
    // The arrangement page keeps the blanks of its formats; the rectangle's page drops them from the
    // count, the pitch and the area.
    const auto number = [rectangle](const char* format, double value) {
        return rectangle ? FormatNumberTrimmed(format, value) : FormatNumber(format, value);
    };
    for (int i = 0; i < layers; ++i) {
        const CRcSteelBarInfo& layer = *section->GetBarLayer(face, i);
        const int row = i + 1;
        int col = 0;
        table.Set(row, col++, std::to_string(row) + "段", kCentre);
        // Goes past the number helper, so this column keeps its leading blanks in the rectangle's
        // grid too.
        table.Set(row, col++, FormatNumber(length, layer.GetCover()), kRight);
        table.Set(row, col++, layer.GetBarName(), kCentre);
        // A real count needs both the arrangement page and a nonzero realCount: 6.7 bars read
        // "6.7" padded to ten characters. In the other cases the integer count is written without
        // padding.
        table.Set(row, col++,
                  !rectangle && realCount != 0 ? FormatNumber("%10.1f", layer.GetRealCount())
                                               : std::to_string(layer.GetBarCount()),
                  kRight);
        table.Set(row, col++, number("%10.1f", layer.GetSpacing()), kRight);
        if (!rectangle) table.Set(row, col++, number("%10.1f", layer.GetStandardSpacing()), kRight);
        // The last column: col is 5 here for the rectangle and 6 otherwise.
        table.Set(row, col, number(area, layer.GetLayerArea()), kRight);
    }
    // This cell exists even without layers, thanks to the minimum of four rows.
    table.SetCurrent(1, 1);
    return table;
}

}  // namespace results

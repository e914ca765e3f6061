#pragma once
// A bar arrangement of one face of an RC section (dialog 603): the section's height, width and
// effective depth, the face's required and provided bars with the bar ratio, and its bar layers in
// a grid. The tab caption is the opener's. The opener writes the inputs (results::SteelArrangeInputs)
// before its sheet runs; the section must outlive the sheet.

#include "common/ui/results/steel_arrange_display.h"
#include "common/ui/sheets/view/property_sheet.h"

class CMarkupStatic;
class wxSizer;

namespace platform {
class FlexGrid;
}

class CPPageDispSteelArrange : public sheets::PropertyPage, public results::SteelArrangeInputs {
public:
    static constexpr int kTemplateId = 603;
    // Control ids of the template.
    enum ControlId : int {
        kIdHeightLabel = 2008,
        kIdWidthLabel = 2068,
        kIdDepthLabel = 1328,
        kIdHeightSymbol = 1325,
        kIdWidthSymbol = 2070,
        kIdDepthSymbol = 1329,
        kIdHeight = 2042,
        kIdWidth = 1827,
        kIdDepth = 2043,
        kIdRequired = 1137,
        kIdProvided = 1139,
        kIdRatio = 1140,
        kIdHeightUnit = 1965,
        kIdWidthUnit = 1967,
        kIdDepthUnit = 2002,
        kIdRequiredUnit = 2003,
        kIdProvidedUnit = 1997,
        kIdRatioUnit = 1753,
        kIdGrid = 1525,
    };

    CPPageDispSteelArrange(sheets::Sheet& sheet, int index, int face = 0);

    platform::FlexGrid& Grid() const { return *grid_; }
    const results::ResultTable& ShownLayers() const { return layers_; }

private:
    void AfterOpen() override;
    void AddRow(wxSizer& rows, int labelId, const char* label, int symbolId, const char* symbol, int valueId,
                int unitId, bool markupUnit);

    platform::FlexGrid* grid_ = nullptr;
    CMarkupStatic* areaUnits_[2] = {};
    results::ResultTable layers_;
};

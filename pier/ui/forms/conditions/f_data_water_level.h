#pragma once
// CFDataWaterLevel (form 247, item "水位"): the water level of the ordinary ("常時") and the seismic
// ("地震時") condition in a drawn table of three rows: buoyancy, the calculation with buoyancy
// ignored, the water height. "設定(&S)" opens "水位の設定".

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataWaterLevel : public CFormBase {
public:
    static constexpr int kFormId = 247;
    static constexpr int kSettingsButton = 1390;
    static constexpr int kHeadNormal = 1399, kHeadSeismic = 1400;
    static constexpr int kRowBuoyancy = 1401, kRowCalculation = 1402, kRowHeight = 1403;
    // Value statics per condition (normal, seismic).
    static constexpr std::array<int, 2> kBuoyancy{1404, 1405}, kCalculation{1406, 1407}, kHeight{1408, 1409};
    static constexpr int kClearMask = 0xFFF;

    explicit CFDataWaterLevel(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

// The table's lines in dialog units of the form: a frame 2 units wide, then the inner lines.
struct TableLine {
    int x0, y0, x1, y1;
    int width;
};
const std::array<TableLine, 7>& WaterLevelTableLines();

}  // namespace pier::ui

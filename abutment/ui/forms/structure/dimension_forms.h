#pragma once
// The two forms under "躯体の構造寸法の設定" that show the wall's place and size: "竪壁中心位置の設定"
// (CFDataBodyStructPos) and "竪壁部の構造寸法の設定" (CFDataBodyStructWall). Each shows the model's
// values with "%10.3f" in right-aligned statics and reads them at every display.
//
// Their dialogs (through the body's openers EditWallPosition, EditWallDimensions) write into the
// model while they are open, so that the overview follows every typed value. The opener keeps what
// the model held before: OK marks the document modified, clears the results (wall position 0x1FEC,
// wall dimensions 0x1FEF) and resets the footing check positions, and the form shows again; Cancel
// puts the kept values back (with the soil outline out of date, which the dialog's typed values may
// have rebuilt, and every view refreshed), and nothing is cleared.

#include <array>

#include "abutment/ui/forms/form_base.h"

namespace abutment::ui {

class CFDataBodyStructPos : public CFormBase {
public:
    static constexpr int kFormId = 300;
    static constexpr int kSettingsButton = 1293, kX = 1387, kY = 1388;
    static constexpr std::int32_t kClearMask = 0x1FEC;

    explicit CFDataBodyStructPos(FormContext& context) : CFormBase(kFormId, context) {}
    // The values are read from the model whenever the form shows.
    void OnUpdate() override { Display(); }
    void Display() override;  // ShowWallPosition
    void OnSettings();
};

class CFDataBodyStructWall : public CFormBase {
public:
    static constexpr int kFormId = 301;
    static constexpr int kSettingsButton = 1293;
    static constexpr std::int32_t kClearMask = 0x1FEF;
    // Per row in the order of the form: caption, value and unit statics.
    struct Row {
        int caption, value, unit;
        const char* label;
        bool varyingOnly;
    };
    static constexpr std::array<Row, 8> kRows{{{1400, 1278, 1283, "全高 H", false},
                                               {1401, 1392, 1404, "パラペット高 HP", false},
                                               {1402, 1393, 1405, "背面高 H1", true},
                                               {1403, 1394, 1406, "テーパー高 H2", true},
                                               {1407, 1395, 1410, "パラペット幅 BP", false},
                                               {1408, 1396, 1411, "橋座幅 BS", false},
                                               {1409, 1397, 1412, "橋軸方向竪壁幅 BW", false},
                                               {1398, 1399, 1413, "橋軸直角方向竪壁幅 LW", false}}};

    explicit CFDataBodyStructWall(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;  // ShowWallDimensions
    void OnSettings();
};

}  // namespace abutment::ui

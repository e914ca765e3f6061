/*
 * Turns option numbers into fixed display words held in static tables, so the returned pointers
 * stay valid for the whole run and must not be freed. Plain lists go straight to NameAt; the slope
 * side first picks its table by the step position.
 */
#include "common/calc/bearing/stability_option_names.h"

#include "common/model/text/name_tables.h"

const char* SlopeSideName(int stepPosition, int index) {
    // Tested before the step position, so index 0 gives this text even for a step position outside
    // 0 to 3.
    if (index == 0) return "斜面なし";
    static const char* const across[] = {"", "左側", "右側"};
    static const char* const along[] = {"", "起点側", "終点側"};
    if (stepPosition == 0 || stepPosition == 2) return NameAt(across, index);
    if (stepPosition == 1 || stepPosition == 3) return NameAt(along, index);
    return "";
}

const char* FootingShapeName(int index) {
    static const char* const names[] = {"帯状", "正方形", "長方形"};
    return NameAt(names, index);
}

const char* GetGroundTypeName(int index) {
    static const char* const names[] = {"水平地盤と見なす", "斜面と見なす"};
    return NameAt(names, index);
}

const char* GetFactorModeName(int index) {
    static const char* const names[] = {"自動計算", "1.0に固定"};
    return NameAt(names, index);
}

const char* GetBearingWidthModeName(int index) {
    static const char* const names[] = {"全幅を考慮", "荷重傾斜を考慮", "最下面幅のみ", "水平面のみ"};
    return NameAt(names, index);
}

const char* GetIgnoreConsiderModeName(int index) {
    static const char* const names[] = {"無視/考慮で比較", "常に考慮", "常に無視", "載荷しない", "常に載荷する"};
    return NameAt(names, index);
}

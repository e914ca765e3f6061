#pragma once
// The stirrup selection, decision and display dialogs serve both programs with their own templates:
// the same controls under other ids, and the abutment's decision dialog speaks of diagonal tension
// bars. One layout per program and dialog.

struct StirrupSelectLayout {
    int templateId;
    const char* caption;
    int grid;
    int awn, awmin, aw;               // values of the current candidate
    int awnUnit, awminUnit, awUnit;   // their area units
    int angle;                        // θ, editable
    int minBar, maxSpacing;           // limits
    int minBarLabel, maxSpacingLabel;
    int widthNote;                    // shown for rectangular sections
};

struct StirrupDecideLayout {
    int templateId;
    const char* caption;
    int bar, count, spacing, spacingLabel;
    int aw, awLabel, awn, awnLabel, awmin, awminLabel;
    int widthNote;
};

struct StirrupViewLayout {
    int templateId;
    const char* caption;
    int awn, awmin, aw, angle;
    int awnUnit, awminUnit, awUnit;
    int bar, count, spacing, spacingLabel;
};

inline constexpr StirrupSelectLayout kPierStirrupSelect{
    428, "スターラップ配筋の選択", 1525, 2013, 2014, 2015, 2010, 2019, 1983, 2017, 2020, 2021, 2022, 2023, 1110};
inline constexpr StirrupSelectLayout kAbutmentStirrupSelect{
    410, "スターラップ配筋の選択", 1376, 1682, 1683, 1684, 1680, 1686, 1646, 1685, 1687, 1688, 1689, 1690, 1110};

inline constexpr StirrupDecideLayout kPierStirrupDecide{
    429, "スターラップの配筋の決定", 2024, 2025, 2026, 2027, 2015, 2028, 2013, 2030, 2014, 2029, 1110};
inline constexpr StirrupDecideLayout kAbutmentStirrupDecide{
    412, "斜引張鉄筋の配筋の決定", 1691, 1692, 1693, 1694, 1684, 1695, 1682, 1699, 1683, 1698, 1110};

inline constexpr StirrupViewLayout kPierStirrupView{
    578, "スターラップの表示", 2031, 2032, 2033, 2034, 2010, 2019, 1983, 2035, 2026, 2037, 2027};
inline constexpr StirrupViewLayout kAbutmentStirrupView{
    578, "スターラップの表示", 1701, 1702, 1703, 1704, 1680, 1686, 1646, 1705, 1706, 1707, 1694};

// The stirrup requirement dialog ("せん断力に対する照査") of a shear check run: the pier's 427 and the
// abutment's 409, the word of a position that is neither at the bridge seat nor at the root.
struct ShearStirrupLayout {
    int templateId;
    const char* caption;
    int title, reference, distance, awn, awnUnit, angle, arrange;
    const char* faceWord;  // "柱端から" (pier), "壁端から" (abutment)
    // The distance "%8.3f m" with its leading blanks (the pier's 427) or trimmed on the left, as the
    // abutment shows every number of its dialogs.
    bool trimDistance = false;
};

inline constexpr ShearStirrupLayout kPierShearStirrup{427,  "せん断力に対する照査", 1971, 1336, 1970, 2009, 2010, 2011,
                                                      2006, "柱端から"};
inline constexpr ShearStirrupLayout kAbutmentShearStirrup{409,  "せん断力に対する照査", 1640, 1336, 1639, 1679, 1680,
                                                          1681, 1677, "壁端から", true};

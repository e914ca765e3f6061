#pragma once
// The main-bar selection ("配筋の選択") and decision ("配筋の決定") dialogs serve both programs with
// their own templates: the same controls under other ids. One layout per program and dialog.
//
//  selection  pier  abutment  opened for                     decision  pier  abutment
//  one face   415   383       dialog kinds 0, 2, 3           rect      416   385   (shapes 0, 3, 8, 9)
//                                                            oval      346   742   (shapes 4, 5)
//                                                            rounded   347   743   (shape 6)
//  two faces  720   720       dialog kind 1                  two faces 721   721   (shapes 1, 8)

struct RebarSelectIds {
    int templateId;
    int grid;
    int asn, as;           // the current candidate's required and provided areas
    int asnUnit, asUnit;   // their area units (markup)
    int toggle;            // the display-unit button "ﾋﾟｯﾁ(mm)" / "本数(本)"
};

struct PairSelectIds {
    RebarSelectIds common;  // its `grid` is the first face's grid
    int grid2;
    int label1, label2;     // "[%s側鉄筋]" above each grid
    int focus1, focus2;     // the commands a grid sends when it takes the focus
};

struct RebarDecideIds {
    int templateId;
    int heading;             // the governing section record's name ("A-A断面 下側鉄筋")
    int asn, asnUnit;        // "必要鉄筋量 Asn"
    int as, asUnit;          // "使用鉄筋量 As"
    int ratio;               // "鉄筋比 p" (%)
    int text;                // the section's dimensions
    int figure;              // the frame the section is drawn in
    int mode;                // "ﾋﾟｯﾁ優先": pitch or count input (416, 721); -1 without
    int grid, grid2;         // the layer grid(s); grid2 -1 without
    int check, back;         // "現在の配筋でﾁｪｯｸ(&C)", "選択に戻る(&B)"
    int focus1, focus2;      // 721: the grids' focus commands
};

struct MainBarIds {
    RebarSelectIds select;
    PairSelectIds pairSelect;
    RebarDecideIds decide;     // 416
    RebarDecideIds decideOval; // 346
    RebarDecideIds decideRounded;  // 347
    RebarDecideIds decidePair;     // 721
};

inline constexpr RebarSelectIds kPierRebarSelect{415, 1525, 1975, 1978, 1980, 1982, 1989};
inline constexpr RebarSelectIds kAbutmentRebarSelect{383, 1376, 1642, 1643, 1644, 1645, 1658};

inline constexpr MainBarIds kPierMainBarIds{
    kPierRebarSelect,
    {{720, 1013, 1975, 1978, 1980, 1982, 1989}, 1377, 1014, 1015, 1044, 1045},
    {416, 1984, 1748, 2003, 1996, 1997, 1751, 1012, 1001, 1998, 1525, -1, 1009, 1000, -1, -1},
    {346, 1984, 1748, 2003, 1996, 1997, 1751, 1012, 1001, -1, 1525, -1, 1009, 1000, -1, -1},
    {347, 1984, 1748, 2003, 1996, 1997, 1751, 1012, 1001, -1, 1525, -1, 1009, 1000, -1, -1},
    {721, 1984, 1748, 2003, 1996, 1997, 1751, 1012, 1001, 1998, 1013, 1377, 1009, 1000, 1044, 1045},
};

inline constexpr MainBarIds kAbutmentMainBarIds{
    kAbutmentRebarSelect,
    {{720, 1013, 1642, 1643, 1644, 1645, 1658}, 1377, 1014, 1015, 1042, 1043},
    {385, 1649, 1748, 1674, 1665, 1666, 1751, 1012, 1001, 1667, 1376, -1, 1009, 1000, -1, -1},
    {742, 1649, 1748, 1674, 1665, 1666, 1751, 1012, 1001, -1, 1376, -1, 1009, 1000, -1, -1},
    {743, 1649, 1748, 1674, 1665, 1666, 1751, 1012, 1001, -1, 1376, -1, 1009, 1000, -1, -1},
    {721, 1649, 1748, 1674, 1665, 1666, 1751, 1012, 1001, 1667, 1013, 1377, 1009, 1000, 1042, 1043},
};

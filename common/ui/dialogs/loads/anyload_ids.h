#pragma once
// The control ids of the arbitrary-load dialogs, per program: the list (270), the settings of one
// load (271), its form and values (272), the assignment to the load cases (320, its case pages 321)
// and the choice of a load to assign (323). The two programs' templates give the same controls other
// ids; the dialogs look them up by the program's words flag (nonzero: the abutment).

#include <array>

namespace load_dialogs {

struct AnyloadListIds {
    int grid, count, add, modify, remove;
};

struct AnyloadEditIds {
    int name, formName, formSettings, picture, directionGroup, waterGroup, wallLoading;
    std::array<int, 2> direction;
    std::array<int, 3> water;
    std::array<int, 4> state;
    std::array<int, 4> target;
};

struct AnyloadFormIds {
    std::array<int, 6> formRadios, formPictures;
    // The five value rows: caption, edit and unit.
    std::array<int, 5> captions, edits, units;
    int largePicture, description;
};

struct AssignAnyloadIds {
    int sheetFrame, assignGrid, add, modify, remove;
    int caseGrid, caseCount;  // on each case page
};

struct SelectAnyloadIds {
    int grid, description, target;
};

struct AnyloadDialogIds {
    AnyloadListIds list;
    AnyloadEditIds edit;
    AnyloadFormIds form;
    AssignAnyloadIds assign;
    SelectAnyloadIds select;
};

inline constexpr AnyloadDialogIds kPierAnyloadIds{
    {1473, 1485, 1462, 1463, 1464},
    {1487, 1489, 1491, 1521, 1241, 1243, 1497, {1183, 1202}, {1238, 1258, 1267}, {1493, 1494, 1495, 1496},
     {1498, 1499, 1500, 1501}},
    {{1184, 1203, 1240, 1260, 1266, 1267},
     {1502, 1503, 1504, 1505, 1506, 1507},
     {1516, 1517, 1518, 1519, 1521},
     {1508, 1509, 1510, 1511, 1523},
     {1512, 1513, 1514, 1515, 1524},
     1520,
     1522},
    {1523, 1524, 1462, 1463, 1464, 1473, 1460},
    {1525, 1527, 1529}};

inline constexpr AnyloadDialogIds kAbutmentAnyloadIds{
    {1324, 1336, 1309, 1310, 1311},
    {1337, 1338, 1339, 1366, 1782, 1783, 1344, {1085, 1086}, {1087, 1088, 1089}, {1340, 1341, 1342, 1343},
     {1345, 1346, 1347, 1348}},
    {{1085, 1086, 1087, 1088, 1089, 1090},
     {1347, 1348, 1349, 1350, 1351, 1352},
     {1361, 1362, 1363, 1364, 1366},
     {1353, 1354, 1355, 1356, 1367},
     {1357, 1358, 1359, 1360, 1369},
     1365,
     1368},
    {1371, 1372, 1309, 1310, 1311, 1324, 1306},
    {1376, 1378, 1380}};

inline const AnyloadDialogIds& AnyloadIdsOf(int abutmentWords) {
    return abutmentWords != 0 ? kAbutmentAnyloadIds : kPierAnyloadIds;
}

}  // namespace load_dialogs

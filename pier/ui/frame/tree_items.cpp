/*
 * Defines the input and result trees as two constant tables in which a row's position is the item
 * number used throughout the frame code. An input row carries the rule and form id from which a
 * selection is dispatched; a result row carries the test that ResultItemHasResults evaluates
 * against the model. InitialResultImage gives the state before the model has been asked, and
 * ResultRefreshOrder lists the items to ask about after each update. Moving, adding or removing a
 * row renumbers the items behind it, so parent indices, the refresh order and item numbers used
 * elsewhere have to follow.
 */
#include "pier/ui/frame/tree_items.h"

#include <array>

#include "pier/model/calc_status_bits.h"

namespace pier::ui {

namespace {

using R = FormRule;
constexpr TreeImage G = kImageGroup, I = kImageInput, C = kImageCalc;
// Values of the last column of the input table. Re stands in 23 rows, among them three with a
// fixed form (9, 56 and 62), so the column cannot be derived from the form rule.
constexpr bool Re = true, No = false;

// Each row gives the parent's index (-1 at the top level), label, image, form rule, form id and
// re-dispatch mark. A parent always stands before its children, so the tree can be built in one
// pass. Item 42, for example, lies under 35, which lies under 2, and opens form 661. Form ids are
// not unique: 251 serves items 17, 48, 60 and 74, and 695 serves 65 and 75, so an item cannot be
// found from its form. Too many rows fail to compile, but too few leave defaulted rows at the end.
constexpr std::array<InputItem, kInputItemCount> kInputItems{{
    {-1, "設計条件", G, R::Fixed, 158, No},                                   // 0
    {-1, "躯体の構造寸法", G, R::Fixed, 158, No},                             // 1
    {-1, "梁の設計", G, R::Fixed, 158, No},                                   // 2
    {-1, "柱の設計(レベル１地震時)", G, R::Fixed, 158, No},                   // 3
    {-1, "柱の設計(レベル２地震時)", G, R::Fixed, 158, No},                   // 4
    {-1, "フーチングの設計(レベル１地震時)", G, R::Fixed, 158, No},           // 5
    {-1, "フーチングの設計(レベル２地震時)", G, R::Fixed, 158, No},           // 6
    {-1, "安定計算", G, R::Fixed, 158, No},                                   // 7
    {-1, "数量計算", G, R::Fixed, 158, No},                                   // 8
    {-1, "概算工費", C, R::Fixed, 436, Re},                                   // 9
    {0, "表題", I, R::Fixed, 150, No},                                        // 10
    {0, "基礎の形式", I, R::Fixed, 652, No},                                  // 11
    {0, "躯体の形状", G, R::Fixed, 158, No},                                  // 12
    {0, "単位重量", I, R::Fixed, 215, No},                                    // 13
    {0, "水平震度", I, R::Fixed, 235, No},                                    // 14
    {0, "上載土", I, R::Fixed, 243, No},                                      // 15
    {0, "水位", I, R::Fixed, 247, No},                                        // 16
    {0, "段差背面土圧", I, R::EarthPressure, 251, No},                        // 17
    {0, "荷重ケース", I, R::Fixed, 260, No},                                  // 18
    {0, "上部工反力", I, R::Fixed, 261, No},                                  // 19
    {0, "任意荷重", G, R::Fixed, 158, No},                                    // 20
    {12, "段差の形状", I, R::Fixed, 163, No},                                 // 21
    {12, "段差の方向", I, R::Fixed, 169, No},                                 // 22
    {12, "梁の形状", I, R::Fixed, 452, No},                                   // 23
    {12, "柱の形状", I, R::Fixed, 454, No},                                   // 24
    {20, "任意荷重の作成", I, R::Fixed, 262, No},                             // 25
    {20, "任意荷重の割当", I, R::Fixed, 263, No},                             // 26
    {1, "柱中心位置", I, R::StructPosition, 324, No},                         // 27
    {1, "梁・柱部の構造寸法", I, R::StructColumn, 325, Re},                   // 28
    {1, "フーチング部の構造寸法", I, R::StructFooting, 326, Re},              // 29
    {2, "オプション", I, R::Fixed, 658, No},                                  // 30
    {2, "材質/許容応力度", G, R::Fixed, 158, No},                             // 31
    {2, "梁設計用荷重ケース", I, R::Fixed, 672, No},                          // 32
    {2, "梁設計用上部工反力", G, R::Fixed, 158, No},                          // 33
    {2, "レベル２地震時データ", I, R::BeamLevel2, 837, No},                   // 34
    {2, "部材の設計", G, R::Fixed, 158, No},                                  // 35
    {31, "コンクリートの許容応力度", I, R::Fixed, 659, No},                   // 36
    {31, "鉄筋の許容応力度", I, R::Fixed, 663, No},                           // 37
    {31, "死荷重時の鉄筋の許容応力度", I, R::Fixed, 675, No},                 // 38
    {31, "断面定数", I, R::Fixed, 660, No},                                   // 39
    {33, "支承位置", I, R::Fixed, 747, No},                                   // 40
    {33, "上部工反力", I, R::Fixed, 673, No},                                 // 41
    {35, "曲げモーメントに対する照査", C, R::Fixed, 661, No},                 // 42
    {35, "せん断力に対する照査", C, R::Fixed, 662, No},                       // 43
    {3, "オプション", I, R::Fixed, 667, No},                                  // 44
    {3, "材質/許容応力度", G, R::Fixed, 158, No},                             // 45
    {3, "上部構造の慣性力作用位置", I, R::Fixed, 711, No},                    // 46
    {3, "柱の計算範囲", I, R::Fixed, 790, No},                                // 47
    {3, "柱の設計用段差背面土圧", I, R::ColumnLevel1Pressure, 251, Re},       // 48
    {3, "部材の設計", G, R::Fixed, 158, No},                                  // 49
    {45, "コンクリートの許容応力度", I, R::Fixed, 664, No},                   // 50
    {45, "鉄筋の許容応力度", I, R::Fixed, 669, No},                           // 51
    {45, "断面定数", I, R::Fixed, 665, No},                                   // 52
    {49, "曲げーメントに対する照査", C, R::Fixed, 666, No},                   // 53 (the label as the program has it)
    {49, "せん断力に対する照査", C, R::Fixed, 668, No},                       // 54
    {4, "オプション", I, R::Fixed, 799, No},                                  // 55
    {4, "上部構造の慣性力データ", I, R::Fixed, 798, Re},                      // 56
    {4, "橋の重要度/地域/地盤種別", I, R::ColumnLevel2Area, 732, Re},         // 57
    {4, "橋の固有周期", I, R::Level2SeismicInput, 800, No},                   // 58
    {4, "設計水平震度(等価水平震度)", I, R::ColumnLevel2Coefficient, 730, No},  // 59
    {4, "柱の設計用段差背面土圧", I, R::ColumnLevel2Pressure, 251, Re},       // 60
    {4, "計算実行", C, R::Fixed, 797, No},                                    // 61
    {5, "オプション", I, R::Fixed, 386, Re},                                  // 62
    {5, "材質／許容応力度", G, R::Fixed, 158, No},                            // 63
    {5, "杭径／杭配置", I, R::PileOnly, 488, Re},                             // 64
    {5, "杭反力データ", I, R::PileReactionLevel1, 695, Re},                   // 65
    {5, "部材の設計", G, R::Fixed, 158, No},                                  // 66
    {63, "コンクリートの許容応力度", I, R::Fixed, 387, No},                   // 67
    {63, "鉄筋の許容応力度", I, R::Fixed, 388, No},                           // 68
    {63, "断面定数", I, R::Fixed, 389, No},                                   // 69
    {66, "曲げモーメントに対する照査", C, R::Fixed, 390, No},                 // 70
    {66, "せん断力に対する照査", C, R::Fixed, 391, No},                       // 71
    {6, "オプション", I, R::LaterEdition, 128, Re},                           // 72
    {6, "上部構造の慣性力データ", I, R::FootingLevel2Check, 456, Re},         // 73
    {6, "フーチングの設計用段差背面土圧", I, R::FootingLevel2Pressure, 251, Re},  // 74
    {6, "基礎反力データ", I, R::FoundationReaction, 695, Re},                 // 75
    {6, "部材の設計", G, R::Fixed, 158, No},                                  // 76
    {76, "曲げモーメントに対する照査", C, R::LaterEdition, 458, Re},          // 77
    {76, "せん断力に対する照査", C, R::LaterEdition, 459, Re},                // 78
    {76, "版としての照査", C, R::LaterEditionPileSlab, 692, Re},              // 79
    {7, "オプション", I, R::DirectOnly, 329, Re},                             // 80
    {7, "許容値", I, R::DirectOnly, 332, Re},                                 // 81
    {7, "地盤データ", I, R::GroundData, 335, Re},                             // 82
    {7, "計算実行", C, R::DirectOnly, 378, Re},                               // 83
    {8, "数量データ", I, R::WithPileData, 431, Re},                           // 84
    {8, "計算実行", C, R::WithPileData, 433, Re},                             // 85
}};

using T = ResultTest;
// Flag column of items 11 to 17. Their test hands the section number 0 to 6 to
// HasFootingForceSection and picks the calculation bit from the foundation type, not from the row.
constexpr std::int32_t kForcesFlag = 0;

// Each row gives the parent's index, label, test, argument and flag, and the test decides what the
// last two mean. For CalcDone the argument is a mask of status bits; for the beam tests it is 0
// for left and 1 for right; for the footing tests it is the section 0 to 3. The footing moment and
// shear rows of chapters 7 and 8 differ only in the flag, 1 for level 1 and 0 for level 2. Item 40
// thus asks for a shear check of section 1 with flag 1, and item 52 asks the same with flag 0.
constexpr std::array<ResultItem, kResultItemCount> kResultItems{{
    {-1, "§1.入力データ", T::Always, 0, 0},                                   // 0
    {-1, "§2.設計条件", T::Always, 0, 0},                                     // 1
    {-1, "§3.底版中心の作用力", T::Group, 0, 0},                              // 2
    {-1, "§4.梁の設計", T::Group, 0, 0},                                      // 3
    {-1, "§5.柱の設計(レベル１地震時)", T::Group, 0, 0},                      // 4
    {-1, "§6.柱の設計(レベル２地震時)", T::Group, 0, 0},                      // 5
    {-1, "§7.フーチングの設計(レベル１地震時)", T::Group, 0, 0},              // 6
    {-1, "§8.フーチングの設計(レベル２地震時)", T::Group, 0, 0},              // 7
    {-1, "§9.安定計算", T::Group, 0, 0},                                      // 8
    // Numbered as the printed report numbers its chapters: the quantities are §10, the cost §11.
    {-1, "§10.数量計算", T::CalcDone, CalcBit::Volume, 0},                    // 9
    {-1, "§11.概算工費", T::CalcDone, CalcBit::Cost, 0},                      // 10
    {2, "3-1.躯体自重による作用力", T::FoundationForces, 0, kForcesFlag},     // 11
    {2, "3-2.上載土による作用力", T::FoundationForces, 1, kForcesFlag},       // 12
    {2, "3-3.浮力による作用力", T::FoundationForces, 2, kForcesFlag},         // 13
    {2, "3-4.段差背面土圧による作用力", T::FoundationForces, 3, kForcesFlag}, // 14
    {2, "3-5.上部工反力による作用力", T::FoundationForces, 4, kForcesFlag},   // 15
    {2, "3-6.任意荷重による作用力", T::FoundationForces, 5, kForcesFlag},     // 16
    {2, "3-7.作用力の集計", T::FoundationForces, 6, kForcesFlag},             // 17
    {3, "4-1.設計条件", T::CalcDone, CalcBit::Beam, 0},                       // 18
    {3, "4-2.曲げモーメントに対する照査", T::Group, 0, 0},                    // 19
    {3, "4-3.せん断力に対する照査", T::Group, 0, 0},                          // 20
    {19, "4-2-1.左側の梁", T::BeamMoment, 0, 0},                              // 21
    {19, "4-2-2.右側の梁", T::BeamMoment, 1, 0},                              // 22
    {20, "4-3-1.左側の梁", T::BeamShear, 0, 0},                               // 23
    {20, "4-3-2.右側の梁", T::BeamShear, 1, 0},                               // 24
    {4, "5-1.設計条件", T::CalcDone, CalcBit::ColumnMoment | CalcBit::ColumnShear, 0},  // 25
    {4, "5-2.柱基部の作用力", T::CalcDone, CalcBit::ColumnMoment | CalcBit::ColumnShear, 0},  // 26
    {4, "5-3.曲げモーメントに対する照査", T::CalcDone, CalcBit::ColumnMoment, 0},  // 27
    {4, "5-4.せん断力に対する照査", T::CalcDone, CalcBit::ColumnShear, 0},    // 28
    {5, "6-1.設計条件", T::CalcDone, CalcBit::ColumnLevel2, 0},               // 29
    {5, "6-2.橋軸方向の照査", T::ColumnLevel2, 0, 0},                         // 30
    {5, "6-3.橋軸直角方向の照査", T::ColumnLevel2, 1, 0},                     // 31
    {6, "7-1.設計条件", T::CalcDone, CalcBit::Footing1, 0},                   // 32
    {6, "7-2.曲げモーメントに対する照査", T::Group, 0, 0},                    // 33
    {6, "7-3.せん断力に対する照査", T::Group, 0, 0},                          // 34
    {33, "7-2-1.A-A断面", T::FootingMoment, 0, 1},                            // 35
    {33, "7-2-2.B-B断面", T::FootingMoment, 1, 1},                            // 36
    {33, "7-2-3.C-C断面", T::FootingMoment, 2, 1},                            // 37
    {33, "7-2-4.D-D断面", T::FootingMoment, 3, 1},                            // 38
    {34, "7-3-1.A-A断面", T::FootingShear, 0, 1},                             // 39
    {34, "7-3-2.B-B断面", T::FootingShear, 1, 1},                             // 40
    {34, "7-3-3.C-C断面", T::FootingShear, 2, 1},                             // 41
    {34, "7-3-4.D-D断面", T::FootingShear, 3, 1},                             // 42
    {7, "8-1.設計条件", T::CalcDone, CalcBit::FootingMoment2 | CalcBit::FootingShear2, 0},  // 43
    {7, "8-2.曲げモーメントに対する照査", T::Group, 0, 0},                    // 44
    {7, "8-3.せん断力に対する照査", T::Group, 0, 0},                          // 45
    {7, "8-4.版としての照査", T::Group, 0, 0},                                // 46
    {44, "8-2-1.A-A断面", T::FootingMoment, 0, 0},                            // 47
    {44, "8-2-2.B-B断面", T::FootingMoment, 1, 0},                            // 48
    {44, "8-2-3.C-C断面", T::FootingMoment, 2, 0},                            // 49
    {44, "8-2-4.D-D断面", T::FootingMoment, 3, 0},                            // 50
    {45, "8-3-1.A-A断面", T::FootingShear, 0, 0},                             // 51
    {45, "8-3-2.B-B断面", T::FootingShear, 1, 0},                             // 52
    {45, "8-3-3.C-C断面", T::FootingShear, 2, 0},                             // 53
    {45, "8-3-4.D-D断面", T::FootingShear, 3, 0},                             // 54
    {46, "8-4-1.A-A断面", T::FootingSlab, 0, 0},                              // 55
    {46, "8-4-2.B-B断面", T::FootingSlab, 1, 0},                              // 56
    {46, "8-4-3.C-C断面", T::FootingSlab, 2, 0},                              // 57
    {46, "8-4-4.D-D断面", T::FootingSlab, 3, 0},                              // 58
    {8, "9-1.設計条件", T::CalcDone, CalcBit::Stability, 1},                  // 59
    {8, "9-2.橋軸方向の安定計算", T::CalcDone, CalcBit::Stability, 1},        // 60
    {8, "9-3.橋軸直角方向の安定計算", T::CalcDone, CalcBit::Stability, 1},    // 61
    {8, "9-4.計算結果集計", T::CalcDone, CalcBit::Stability, 1},              // 62
}};

// Items 11 to 62 that have a test, in table order, then the quantity and cost chapters.
constexpr std::array<int, 47> kRefreshOrder{
    11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 37, 38, 39,
    40, 41, 42, 43, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 9, 10};

}  // namespace

// The span looks at the constant table itself, so it costs no copy and stays valid for the whole
// run. Its index is the item number that the input tree reports.
std::span<const InputItem> InputItems() { return kInputItems; }

// The range is tested before the table is read, because the view reports -1 when nothing is
// selected. That gives false, as does 86, one past the last row. Within the table, item 28 gives
// true and item 27 false, although both belong to the structure dimensions.
bool IsRedispatchedItem(int item) { return item >= 0 && item < kInputItemCount && kInputItems[item].redispatched; }

// Indexing a span does not check the range, so a caller must test the item against
// kResultItemCount first, as ResultItemHasResults does.
std::span<const ResultItem> ResultItems() { return kResultItems; }

// Looks only at the row's test and never at the model, so it can be called before any calculation.
// OnTreesBuilt derives the document's flags from the answer: items 0 and 1 start with flag 1, and
// all others, groups included, start with 0. Items that do have results in a loaded document get
// their proper image from the next RefreshResultImages.
TreeImage InitialResultImage(int item) {
    if (item < 0 || item >= kResultItemCount) return kImageNoResults;
    switch (kResultItems[item].test) {
    case ResultTest::Always: return kImageResults;
    case ResultTest::Group: return kImageGroup;
    // Covers every test that needs the model. A newly added kind of test also lands here and
    // starts out as having no results.
    default: return kImageNoResults;
    }
}

// Leaves out the 2 items that always have results and the 14 groups, whose images never change: 63
// - 16 = 47. A new row with a test must be entered in this list as well, and the array's size
// raised; otherwise its image and its flag in the document stay at their initial state however the
// calculation ends.
std::span<const int> ResultRefreshOrder() { return kRefreshOrder; }

}  // namespace pier::ui

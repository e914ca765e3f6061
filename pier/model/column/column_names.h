#pragma once
// The words under which the column's options are shown in its forms, pages and the report. Every
// function returns a constant UTF-8 text. Some pairs of lists share one table, as the stored option
// values were numbered against it: an index past the end of its own list reads the next list's
// words, and an index past the whole table gives an empty text.

namespace pier {

// "ﾓｰﾒﾝﾄの計算方法": 0 直線分布, 1 逐次計算.
const char* GetDistributionMethodName(int index);
// "断面計算の基準方向": 0 比較する, 1 橋軸方向で計算する, 2 直角方向で計算する.
const char* GetCalcDirectionName(int index);
// "断面計算の基準位置": 0 比較する, 1 柱基部で計算する, 2 中空部下端で計算する.
const char* GetHollowCheckPositionName(int index);
// Nonzero 対称配筋, 0 非対称配筋.
const char* GetSymmetricRebarName(int flag);
// "方法Ｂの有効高の取扱": 0 実断面を使用, 1 換算断面を使用.
const char* GetSectionPropertyName(int index);
// "柱の計算範囲の設定": 0 柱中心高, 1 最高部高, 2 最低部高, 3 入力する.
const char* GetColumnHeightBaseName(int index);
// "断面変化位置の取扱" by edition (the program's edition when edition < 0): up to edition 2
// 計算上不要となる位置 and 定着位置から逆算; later 計算上不要となる位置, 定着位置 and 入力する.
const char* ColumnOptionNameByEdition(int index, int edition);
// Stiffness of the cap beam in the level-2 check: 0 柱と同じ剛性とする, 1 剛体として取扱う.
const char* BeamStiffnessOptionName(int index);
// How the level-2 design horizontal seismic coefficient is taken: 0 計算値を用いる, 1 入力値を用いる,
// 2 計算値と入力値を比較する, 3 0.4･cZとする.
const char* Level2InputOptionName(int index);
// Treatment of the eccentric moment: 0 考慮しない, 1 安全側の場合のみ考慮, 2 常に考慮する.
const char* GetConsiderModeName(int index);

}  // namespace pier

#include "common/rc/level2/level2_names.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"

#include <cstddef>

namespace {

constexpr const char* kLevel2Editions[] = {"道路橋示方書(平成２年)", "道路橋示方書(平成８年)"};
constexpr const char* kInputModes[] = {"自動設定", "震度法と同じ", "入力する"};
constexpr const char* kSeismicZones[] = {"Ａ", "Ｂ", "Ｃ"};
constexpr const char* kGroundTypes[] = {"Ⅰ種", "Ⅱ種", "Ⅲ種"};
constexpr const char* kImportanceClasses[] = {"Ａ種", "Ｂ種"};
constexpr const char* kImportanceGrades[] = {"１級", "２級"};
constexpr const char* kFailureModesLong[] = {"曲げ破壊型", "曲げ損傷からせん断破壊移行型", "せん断破壊型"};
constexpr const char* kFailureModesShort[] = {"曲げ破壊型", "曲げ損傷からせん断破壊", "せん断破壊型"};
constexpr const char* kFailureModesOld[] = {"曲げ破壊", "", "せん断破壊"};
constexpr const char* kLevel2States[] = {"ひびわれ時", "初降伏時", "降伏時", "終局時"};
constexpr const char* kStressStates[] = {"部分圧縮", "全圧縮", "全引張", "計算失敗"};
}  // namespace

const char* Level2EditionName(int index) { return NameAt(kLevel2Editions, index); }
const char* InputModeName(int index) { return NameAt(kInputModes, index); }
const char* SeismicZoneName(int index) { return NameAt(kSeismicZones, index); }
const char* GroundTypeName(int index) { return NameAt(kGroundTypes, index); }

const char* ImportanceClassName(int index) {
    return IsNewerEdition() ? NameAt(kImportanceClasses, index) : NameAt(kImportanceGrades, index);
}

const char* FailureModeName(int index, int longForm) {
    if (!IsNewerEdition()) return NameAt(kFailureModesOld, index);
    return longForm ? NameAt(kFailureModesLong, index) : NameAt(kFailureModesShort, index);
}

const char* Level2StateName(int index) {
    // The older editions know a single yield state, which they name at index 1.
    if (index == 1 && !IsNewerEdition()) return "降伏時";
    return NameAt(kLevel2States, index);
}

const char* StressStateName(int index) { return NameAt(kStressStates, index); }

#include "common/model/document/input_bounds.h"

#include "common/model/loads/superload_quantity.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <cstdlib>

namespace input_bounds {

namespace {

bool IsDimension(const BoundedValue& v) {
    const Range& r = v.range;
    return v.unit == "m" && r.lower == kDimension.lower && r.upper == kDimension.upper &&
           r.lowerOpen == kDimension.lowerOpen && r.upperOpen == kDimension.upperOpen &&
           r.namesBelow == kDimension.namesBelow;
}

std::string Bound(double value) { return FormatNumberTrimmed("%.10g", value); }

// Four figures, or as many more as it takes where four would read as a value the range holds or as
// one of its bounds: 30001 against "30000 以下" is never shown as 3.000e+004.
std::string StoredValueText(const BoundedValue& v) {
    std::string text = FormatNumberTrimmed("%.3e", v.value);
    const auto readsWithin = [&](const std::string& shown) {
        const double read = std::strtod(shown.c_str(), nullptr);
        return read != v.value && (v.range.Holds(read) || read == v.range.lower || read == v.range.upper);
    };
    for (int digits = 5; std::isfinite(v.value) && readsWithin(text) && digits <= 17; ++digits)
        text = FormatNumberTrimmed(("%." + std::to_string(digits) + "g").c_str(), v.value);
    return text;
}

std::string ValueText(const BoundedValue& v) {
    return v.name + " = " + StoredValueText(v) + (v.unit.empty() ? "" : " " + v.unit);
}

const char* Consequence(When when) {
    switch (when) {
    case When::Opening: return "を修正するまで計算はできません。";
    case When::Calculating: return "を修正してから計算してください。";
    case When::Printing: return "を修正してから印刷してください。";
    }
    return "";
}

}  // namespace

std::string UnitWeightName(const std::string& page, const std::string& label, bool submerged) {
    return "単位重量 " + page + " " + label + (submerged ? "(水中)" : "");
}

std::string SeismicCoefficientName(int direction, const std::string& label) {
    return std::string("水平震度 ") + (direction == 0 ? "橋軸方向" : "橋軸直角方向") + " " + label;
}

std::string SuperloadReactionName(int direction, std::size_t caseIndex, const std::string& caseName, int quantity,
                                  int line) {
    static const char* const kQuantities[SuperloadQuantity::Count] = {"死荷重 ＶD", "活荷重 ＶL", "水平反力 Ｈ",
                                                                       "死荷重 Ｍ",  "活荷重 Ｍ",  "水平反力 Ｍ"};
    const char* what = quantity >= 0 && quantity < SuperloadQuantity::Count ? kQuantities[quantity] : "";
    return std::string("上部工反力 ") + (direction == 0 ? "橋軸方向" : "橋軸直角方向") + " ケース" +
           std::to_string(caseIndex + 1) + "(" + caseName + ") " + what + (line != 0 ? " 支承2" : "");
}

std::string IncreaseFactorName(const std::string& cases, int direction, std::size_t caseIndex,
                               const std::string& caseName) {
    return cases + " " + (direction == 0 ? "橋軸方向" : "橋軸直角方向") + " ケース" + std::to_string(caseIndex + 1) + "(" +
           caseName + ") 割増係数";
}

bool SuperloadQuantityShown(int method, int quantity) {
    return method == 0 || quantity == SuperloadQuantity::DeadLoadV || quantity == SuperloadQuantity::LiveLoadV ||
           quantity == SuperloadQuantity::Horizontal;
}

std::string SuperloadReactionUnit(int unitSystem, int quantity) {
    const bool moment = quantity >= SuperloadQuantity::DeadLoadMoment;
    return unitSystem == 1 ? (moment ? "kN·m" : "kN") : (moment ? "tf·m" : "tf");
}

void AddWaterLevel(const CWaterLevelInfo& level, int situation, std::vector<BoundedValue>& out) {
    if (level.m_nBuoyancy == 0) return;
    out.push_back({std::string("水位高 Ｈw(") + GetLoadStateName(situation != 0 ? 1 : 0, 1) + ")", level.m_dHw,
                   kWaterLevel, "m"});
}

std::string UnitWeightUnit(int unitSystem) { return unitSystem == 1 ? "kN/m3" : "tf/m3"; }

namespace {

// The values the file format stores for a value not set: 0 of one not entered yet, −1 of a record
// not in use.
bool IsNotSet(double value) { return value == 0.0 || value == -1.0; }

}  // namespace

bool Range::Holds(double value, Below below) const {
    if (std::isnan(value)) return false;
    const bool aboveLower = (lowerOpen ? value > lower : value >= lower) ||
                            (!namesBelow && (below == Below::LeftToChecks ||
                                             (below == Below::AfterOwnChecks && namedByCalculation) ||
                                             IsNotSet(value) || (carriedFrom < lower && value >= carriedFrom)));
    const bool belowUpper = upperOpen ? value < upper : value <= upper;
    return aboveLower && belowUpper;
}

std::vector<BoundedValue> Outside(const std::vector<BoundedValue>& all, Below below) {
    std::vector<BoundedValue> outside;
    for (const BoundedValue& v : all)
        if (!v.range.Holds(v.value, below)) outside.push_back(v);
    return outside;
}

bool WithinDialogs(const std::vector<BoundedValue>& all, Below below) { return Outside(all, below).empty(); }

std::string OutsideMessage(const std::vector<BoundedValue>& outside, When when) {
    std::string dimensions, values;
    for (const BoundedValue& v : outside) {
        if (IsDimension(v)) {
            dimensions += ValueText(v) + "\n";
        } else {
            const Range& r = v.range;
            values += ValueText(v) + " (" + Bound(r.lower) + (r.lowerOpen ? " より大きく " : " 以上 ") + Bound(r.upper) +
                      (r.upperOpen ? " より小)" : " 以下)") + "\n";
        }
    }
    std::string message;
    if (!dimensions.empty())
        message += "次の寸法が入力できる範囲(" + FormatNumberTrimmed("%10.3f", kDimension.lower) + " 以上 " +
                   FormatNumberTrimmed("%10.3f", kDimension.upper) + " 以下)の外にあります。\n" + dimensions;
    if (!values.empty()) message += "次の値が入力できる範囲の外にあります。\n" + values;
    const char* subject = values.empty() ? "寸法" : dimensions.empty() ? "値" : "寸法と値";
    return message + subject + Consequence(when);
}

bool CheckWithinDialogs(const std::vector<BoundedValue>& all, When when, Below below) {
    const std::vector<BoundedValue> outside = Outside(all, below);
    if (outside.empty()) return true;
    platform::ShowMessage(OutsideMessage(outside, when), platform::MessageIcon::Warning);
    return false;
}

}  // namespace input_bounds

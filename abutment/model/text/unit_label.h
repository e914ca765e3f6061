#pragma once
// Unit texts of the abutment program by quantity kind. Its table lists kinds 1..51: the shared
// table's kinds without "円/m", so that from kind 50 on an abutment kind names the shared table's
// next kind ("円/tf" is 50, "円/空m3" 51).

#include "common/model/text/unit_label.h"

#include <cstdint>
#include <string>

namespace abutment {

class CUnitLabel {
public:
    static constexpr int kKindCount = 51;

    // unitSystem: 0 gravitational units, nonzero SI units; plain: 0 the report's markup, nonzero
    // plain text.
    explicit CUnitLabel(std::int32_t unitSystem, std::int32_t plain = 0) : shared_(unitSystem, plain) {}

    // The unit text of kind 1..51, enclosed in "(" ")", "<" ">" or "[" "]" by bracket, bare for any
    // other bracket; an empty text for any other kind, also with a bracket. Kept as LastText.
    std::string GetText(int kind, char bracket = 0);
    std::string GetPlainText(int kind) { return GetText(kind, 0); }
    const std::string& LastText() const { return last_; }

private:
    ::CUnitLabel shared_;
    std::string last_;
};

}  // namespace abutment

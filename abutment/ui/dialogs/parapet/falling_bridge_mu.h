#pragma once
// The ultimate-moment check of the parapet base against the fall-prevention device (落橋防止構造):
// dialog 601 "落橋防止構造による終局曲げﾓｰﾒﾝﾄの照査" (or "最大抵抗" from edition index 4) arranges the
// back-face bars over the width that resists the device force, computes Mu of that arrangement and
// compares it with Mo = HF·y; dialog 794 shows the comparison.
//
//   Mu raw = As·σsy·(d − 0.5·As·σsy/(0.85·σck·b))      kgf·cm or N·mm
//   Mu     = Mu raw / 100000 (tf·m) or / 1000000 (kN·m), rounded to 2 or 1 decimals
//   Asn    = (d − √A) / (2·σsy/w),  A = d² − 4·m·Mo/w,  w = 1.7·σck·b,  m the same divisor
//
// A concrete strength, width or yield strength that is not positive gives Mu 0 (the check fails)
// instead of a division by zero; A < 0 leaves Asn 0, shown as 25 asterisks.

#include "abutment/model/parapet/parapet_records.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRcBase;
class CRcMember;
class CRcSteelBarInfo;

namespace abutment::ui {

inline constexpr forms::DialogKey kFallingBridgeMuDialog{"CFallingBridgeMuDlg", 601};

// The unit-dependent settings of dialog 601.
struct DeviceMuUnits {
    const char* areaFormat;    // As and the grid's As column
    const char* lengthFormat;  // do and the member description
    int areaDigits;            // a layer's area
    int muDigits;
    double muDivisor;          // raw Mu to tf·m or kN·m
    double widthToMm;          // the width unit to mm (count and pitch)
    static DeviceMuUnits For(std::int32_t unitSystem);
};

// Mu raw; 0 when σck·b or σsy is not positive.
double DeviceUltimateMomentRaw(double As, double sigmaSy, double sigmaCk, double b, double d);
// Asn for Mo; empty when the discriminant is negative (or the materials leave w or σsy at 0).
std::optional<double> DeviceRequiredArea(double d, double Mo, double sigmaCk, double b, double sigmaSy,
                                         std::int32_t unitSystem);

// The comparison of dialog 794.
struct DeviceMuVerdict {
    std::string caption;  // "%s曲げﾓｰﾒﾝﾄに対する照査"
    std::string mo, mu;   // "%10.1f" (SI) or "%10.2f", trimmed
    std::string sign;     // "<" or ">"
    std::string verdict;  // "全て満足します" or "Ｍuを満足しません"
    bool red = false;     // the verdict line and Mo on red
};
DeviceMuVerdict MakeDeviceMuVerdict(const CFallingBridgeResult& result, std::int32_t unitSystem);

// What dialog 601 decides. The arrangement is edited in place: face 0 of the section holds the
// tension layers; the result record takes As, d, Mu and the verdict flags.
class FallingBridgeMuPresenter {
public:
    static constexpr const char* kSectionTitle = "胸壁背面側鉄筋";
    static constexpr const char* kNoBars = "鉄筋が設定されていません";
    static constexpr const char* kRangeTitle = "配筋の設定";
    static constexpr const char* kPitchOnText = "本数入力に変更";
    static constexpr const char* kPitchOffText = "ﾋﾟｯﾁ入力に変更";
    enum Column : int { kColLayer = 0, kColDo = 1, kColBar = 2, kColCount = 3, kColPitch = 4, kColStdPitch = 5, kColAs = 6 };
    enum ControlId : int { kIdFigure = 1001, kIdTitle = 1649, kIdGrid = 1376, kIdAs = 1665, kIdAsUnit = 1666,
                           kIdRatio = 1751, kIdAsn = 1748, kIdAsnUnit = 1674, kIdMember = 1012, kIdPitch = 1667,
                           kIdCheck = 1009 };

    // result, member and bars stay the opener's; bars must hold a section.
    FallingBridgeMuPresenter(CFallingBridgeResult& result, const CRcMember& member, CRcBentStArrInfo& bars,
                             std::int32_t unitSystem, std::int32_t edition);

    std::string Caption() const;
    const DeviceMuUnits& Units() const { return units_; }

    // ---- grid ----
    int LayerCount() const;
    std::vector<std::string> Headers() const;
    // The bars of the member's grade, "#%d;%s" joined by "|".
    std::string BarListText() const;
    const std::vector<std::string>& BarNames() const { return barNames_; }
    std::string Cell(int layer, int column) const;
    bool IsEditable(int layer, int column) const;
    // A typed value into a cell: false when refused (the range message is shown, nothing changes).
    // Bar column: text is the bar's name.
    bool EditCell(int layer, int column, const std::string& text);

    bool PitchPriority() const;
    std::string PitchButtonText() const { return PitchPriority() ? kPitchOnText : kPitchOffText; }
    void TogglePitchPriority();

    // ---- totals ----
    std::string AsText() const;
    std::string RatioText() const;
    std::string AsnText() const;
    double Asn() const { return asn_; }
    std::string MemberText() const;
    double Width() const;   // B, cm or mm
    double Height() const;  // H

    // "現在の配筋でﾁｪｯｸ(&C)": false with the message when the section has no bars; otherwise the
    // result holds Mu and the flags, and OK is enabled.
    bool Check();
    bool OkEnabled() const { return checked_; }
    const CFallingBridgeResult& Result() const { return result_; }
    std::int32_t UnitSystem() const { return unitSystem_; }

private:
    CRcBase& Section() const;
    CRcSteelBarInfo& Layer(int layer) const;
    void CarryOverToWidth();
    void Recompute();
    void Edited(bool keepCheck);

    CFallingBridgeResult& result_;
    const CRcMember& member_;
    CRcBentStArrInfo& bars_;
    std::int32_t unitSystem_;
    std::int32_t edition_;
    DeviceMuUnits units_;
    std::vector<std::string> barNames_;
    bool checked_ = false;
    bool asnSolvable_ = false;
    double asn_ = 0.0;
};

}  // namespace abutment::ui

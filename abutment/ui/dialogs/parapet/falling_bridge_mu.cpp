/*
 * Checks the bending capacity of the member that carries the fall-prevention device and serves the
 * bar grid in which its reinforcement is edited. The constructor scales the bars from one metre to
 * the member width; after that each accepted edit runs through Recompute, which renews areas,
 * effective depth and required area in the shared result and section. The capacity itself is
 * worked out only by Check, and an edit that affects it clears the checked state. One unit table
 * supplies formats, rounding digits and conversion factors to all of these steps.
 */
#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/text/unit_label.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <cstdlib>

namespace abutment::ui {

namespace {

// Every access to the section's bars in this code goes to this one face.
constexpr int kMuTensionFace = 0;
constexpr int kMuLengthKind = 4;
constexpr int kMuAreaKind = 5;
// Shown in place of the required area when the equation has no solution.
const std::string kMuAsnStars(25, '*');

std::string MuUnitOf(std::int32_t unitSystem, int kind) { return CUnitLabel(unitSystem, 1).GetPlainText(kind); }

// Shows the permitted range and returns false in every case, so that a caller can warn and refuse
// the edit in a single return statement.
bool MuRefuseRange(const fields::Range& range, const char* format) {
    platform::Messages().Show(fields::RangeMessage(fields::RangeFamily::A, range, format),
                              FallingBridgeMuPresenter::kRangeTitle, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
    return false;
}

}  // namespace

// The factors belong together: muDivisor brings force times length to the unit of the moments, and
// widthToMm brings a section width to the millimetres of the pitches. Unit system 0 is one set and
// every other value the second.
DeviceMuUnits DeviceMuUnits::For(std::int32_t unitSystem) {
    if (unitSystem != 0) return {"%10.1f", "%10.1f", 1, 1, 1000000.0, 1.0};
    return {"%10.3f", "%10.2f", 3, 2, 100000.0, 10.0};
}

double DeviceUltimateMomentRaw(double As, double sigmaSy, double sigmaCk, double b, double d) {
    const double w = 0.85 * sigmaCk * b;
    // The negated comparisons also catch NaN, so a missing strength or width gives 0 here instead
    // of a division by zero.
    if (!(w > 0.0) || !(sigmaSy > 0.0)) return 0.0;
    const double T = As * sigmaSy;
    // Bar force times lever arm, where 0.5 * T / w is half the depth of the concrete block. With
    // As 2000, strengths 345 and 24, b 1000 and d 500: w is 20400, T is 690000, the arm is 500 -
    // 16.9 = 483.1 and the moment about 333.3 million, or 333.3 after division by 1000000.
    return T * (d - 0.5 * T / w);
}

std::optional<double> DeviceRequiredArea(double d, double Mo, double sigmaCk, double b, double sigmaSy,
                                         std::int32_t unitSystem) {
    const double m = DeviceMuUnits::For(unitSystem).muDivisor;
    const double w = 1.7 * sigmaCk * b;
    if (!(w > 0.0) || !(sigmaSy > 0.0)) return std::nullopt;
    // The capacity formula solved for the area gives a quadratic; this is its discriminant, and w
    // holds 1.7 because the factor one half is already drawn in. A negative value means that no
    // amount of steel reaches Mo at this depth.
    const double A = d * d - 4.0 * m * Mo / w;
    if (A < 0.0) return std::nullopt;
    // The smaller root, the least steel that is enough. It reverses the example above: Mo 333.3
    // with d 500 gives A about 217320, a root of 466.2 and an area of about 2000.
    return (d - std::sqrt(A)) / (2.0 * sigmaSy / w);
}

DeviceMuVerdict MakeDeviceMuVerdict(const CFallingBridgeResult& result, std::int32_t unitSystem) {
    DeviceMuVerdict v;
    v.caption = std::string(GetUltimateStateWord()) + "曲げﾓｰﾒﾝﾄに対する照査";
    const char* format = unitSystem != 0 ? "%10.1f" : "%10.2f";
    v.mo = FormatNumberTrimmed(format, result.m_dMo);
    v.mu = FormatNumberTrimmed(format, result.m_dMu);
    // Reads the moments stored in the result, so Check must have run first. Equal values count as
    // satisfied.
    if (result.m_dMu >= result.m_dMo) {
        v.sign = "<";
        v.verdict = "全て満足します";
    } else {
        v.sign = ">";
        v.verdict = "Ｍuを満足しません";
        v.red = true;
    }
    return v;
}

FallingBridgeMuPresenter::FallingBridgeMuPresenter(CFallingBridgeResult& result, const CRcMember& member,
                                                   CRcBentStArrInfo& bars, std::int32_t unitSystem,
                                                   std::int32_t edition)
    : result_(result), member_(member), bars_(bars), unitSystem_(unitSystem), edition_(edition),
      units_(DeviceMuUnits::For(unitSystem)) {
    const std::string& grade = member_.m_material.m_strSteelGrade;
    const int count = SteelBarTableGetBarCount(grade);
    for (int i = 0; i < count; ++i) {
        CSteelBar bar;
        if (SteelBarTableGetBar(grade, i, bar) != 0) barNames_.push_back(bar.m_strName);
    }
    // Order matters: the bars must be scaled to the member before Recompute sums their areas. The
    // scaling happens once per presenter and changes the caller's arrangement, so that has to come
    // in per metre.
    CarryOverToWidth();
    Recompute();
}

std::string FallingBridgeMuPresenter::Caption() const {
    // From edition 4 on the caption speaks of the maximum resisting moment, before that of the
    // ultimate one.
    return std::string("落橋防止構造による") + (edition_ >= 4 ? "最大抵抗" : "終局") + "曲げﾓｰﾒﾝﾄの照査";
}

CRcBase& FallingBridgeMuPresenter::Section() const { return *bars_.GetSection(); }

CRcSteelBarInfo& FallingBridgeMuPresenter::Layer(int layer) const {
    // Returned for a layer that the section does not have, so callers always get a valid
    // reference.
    static CRcSteelBarInfo none;
    CRcSteelBarInfo* found = Section().GetBarLayer(kMuTensionFace, layer);
    return found != nullptr ? *found : none;
}

double FallingBridgeMuPresenter::Width() const { return Section().GetWidth(); }
double FallingBridgeMuPresenter::Height() const { return Section().GetHeight(); }
bool FallingBridgeMuPresenter::PitchPriority() const { return bars_.m_nPitchInput != 0; }
int FallingBridgeMuPresenter::LayerCount() const { return Section().GetLayerCount(kMuTensionFace); }

void FallingBridgeMuPresenter::CarryOverToWidth() {
    // The arrangement was chosen per metre of parapet: carried over to the member width.
    CRcBase& s = Section();
    const double width = s.GetWidth();
    for (int i = 0; i < LayerCount(); ++i) {
        if (PitchPriority()) {
            const double pitch = Layer(i).GetSpacing();
            // With the pitch given, the count may be a fraction: a width of 600 mm at 125 mm gives
            // 4.8 bars. A pitch of 0 leaves the count alone instead of dividing by it.
            if (pitch > 0.0) Layer(i).SetRealCount(width * units_.widthToMm / pitch);
        } else {
            const int perMetre = Layer(i).GetBarCount();
            // The divisor is one metre in the unit of the width. 8 bars per metre on 600 mm give
            // 4.8, cut to 4; a narrow member that would come to 0 keeps one bar. The real count is
            // set to the same whole number.
            int n = static_cast<int>(width * perMetre / (unitSystem_ != 0 ? 1000.0 : 100.0));
            if (n < 1) n = 1;
            Layer(i).SetBarCount(n);
            Layer(i).SetRealCount(n);
        }
    }
}

std::vector<std::string> FallingBridgeMuPresenter::Headers() const {
    const std::string length = MuUnitOf(unitSystem_, kMuLengthKind);
    const std::string area = MuUnitOf(unitSystem_, kMuAreaKind);
    // The same order as the cases in Cell, so a new column has to be added in both.
    return {"段数", "do(" + length + ")", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(" + area + ")"};
}

std::string FallingBridgeMuPresenter::BarListText() const {
    std::string text;
    for (std::size_t i = 0; i < barNames_.size(); ++i) {
        if (i != 0) text += "|";
        // Builds one choice per bar, such as "#0;D13|#1;D16". The number serves the list alone;
        // EditCell looks the bar up by its name.
        text += "#" + std::to_string(i) + ";" + barNames_[i];
    }
    return text;
}

std::string FallingBridgeMuPresenter::Cell(int layer, int column) const {
    switch (column) {
    case kColLayer: return std::to_string(layer + 1) + "段";
    case kColDo: return FormatNumberTrimmed(units_.lengthFormat, Layer(layer).GetCover());
    case kColBar: {
        const char* name = Layer(layer).GetBarName().c_str();
        return name != nullptr ? name : "";
    }
    case kColCount:
        // In pitch mode the fractional count is shown with one decimal, as it is what enters the
        // area; otherwise the whole count is shown.
        if (PitchPriority()) return FormatNumberTrimmed("%10.1f", Layer(layer).GetRealCount());
        return std::to_string(Layer(layer).GetBarCount());
    case kColPitch: return FormatNumberTrimmed("%10.1f", Layer(layer).GetSpacing());
    case kColStdPitch: return FormatNumberTrimmed("%10.1f", Layer(layer).GetStandardSpacing());
    case kColAs: return FormatNumberTrimmed(units_.areaFormat, Layer(layer).GetLayerArea());
    default: return "";
    }
}

bool FallingBridgeMuPresenter::IsEditable(int layer, int column) const {
    // The column test relies on the order of the column constants: the layer number before kColDo
    // and the area after kColStdPitch are computed and can't be edited.
    if (layer < 0 || layer >= LayerCount() || column < kColDo || column > kColStdPitch) return false;
    // Count and pitch exclude each other, since each is derived from the other; the mode says
    // which of them is the input.
    if (column == kColCount) return !PitchPriority();
    if (column == kColPitch) return PitchPriority();
    return true;
}

bool FallingBridgeMuPresenter::EditCell(int layer, int column, const std::string& text) {
    if (!IsEditable(layer, column)) return false;
    // atof gives 0 for text that holds no number, and that 0 then goes through the same range
    // checks as a typed one.
    const double value = std::atof(text.c_str());
    const double widthMm = Width() * units_.widthToMm;
    switch (column) {
    case kColDo: {
        // The cover must stay below half the height, so the bars remain on their own side: for a
        // height of 800, from 0 to just under 400.
        const fields::Range range{0.0, Height() / 2.0, fields::kLowerClosed | fields::kUpperOpen};
        if (!fields::InRange(value, range)) return MuRefuseRange(range, units_.lengthFormat);
        Layer(layer).SetCover(value);
        break;
    }
    case kColBar: {
        const char* old = Layer(layer).GetBarName().c_str();
        // Choosing the same bar again returns without calling Edited, so a check already made
        // stays valid. Count and pitch do the same below.
        if (old != nullptr && text == old) return true;
        CSteelBar bar;
        if (SteelBarTableFindBarIndex(member_.m_material.m_strSteelGrade, text, bar) < 0) return false;
        Layer(layer).SetBarName(bar.m_strName);
        // Name and area have to change together, because Recompute uses only the area.
        Layer(layer).SetBarArea(bar.m_dArea);
        break;
    }
    case kColCount: {
        const fields::Range range{0.0, 30000.0, fields::kBothClosed | fields::kIntegerBounds};
        if (!fields::InRange(value, range)) return MuRefuseRange(range, "%10.0f");
        const int n = static_cast<int>(value);
        if (n == Layer(layer).GetBarCount()) return true;
        Layer(layer).SetBarCount(n);
        Layer(layer).SetRealCount(n);
        // Keeps the pitch in step with the count, 600 mm over 4 bars giving 150; with no bars
        // there is nothing to divide by and the old pitch stays.
        if (n > 0) Layer(layer).SetSpacing(widthMm / n);
        break;
    }
    case kColPitch:
    case kColStdPitch: {
        // The upper limit is the member width, so a layer in pitch mode has at least one bar.
        const fields::Range range{bar_layer_bounds::kSmallestPitchMm, widthMm, fields::kBothClosed};
        if (!fields::InRange(value, range)) return MuRefuseRange(range, "%10.1f");
        if (column == kColStdPitch) {
            Layer(layer).SetStandardSpacing(value);
            // The standard pitch does not enter the area or the moment, so the check made before
            // remains valid.
            Edited(true);
            return true;
        }
        if (value == Layer(layer).GetSpacing()) return true;
        Layer(layer).SetSpacing(value);
        Layer(layer).SetRealCount(widthMm / value);
        break;
    }
    default: return false;
    }
    Edited(false);
    return true;
}

void FallingBridgeMuPresenter::TogglePitchPriority() {
    const double widthMm = Width() * units_.widthToMm;
    if (PitchPriority()) {
        bars_.m_nPitchInput = 0;
        for (int i = 0; i < LayerCount(); ++i) {
            // The small addition makes up for floating-point error before the fraction is cut:
            // 3.9999999 becomes 4, while 4.8 still becomes 4.
            const int n = static_cast<int>(Layer(i).GetRealCount() + 0.00001);
            Layer(i).SetBarCount(n);
            Layer(i).SetRealCount(n);
        }
    } else {
        bars_.m_nPitchInput = 1;
        for (int i = 0; i < LayerCount(); ++i) {
            // The pitch is rounded to the one decimal the grid shows, and the count is derived
            // from the rounded value. For 1000 mm and 7 bars, 142.857 becomes 142.9 and the count
            // about 6.998.
            const double pitch = RoundDesignValue(Layer(i).GetSpacing(), 1);
            Layer(i).SetSpacing(pitch);
            if (pitch > 0.0) Layer(i).SetRealCount(widthMm / pitch);
        }
    }
    Edited(false);
}

void FallingBridgeMuPresenter::Edited(bool keepCheck) {
    // Only clears the state, never sets it; that is left to Check.
    if (!keepCheck) checked_ = false;
    Recompute();
}

void FallingBridgeMuPresenter::Recompute() {
    CRcBase& s = Section();
    double As = 0.0, moment = 0.0;
    for (int i = 0; i < LayerCount(); ++i) {
        const double n = PitchPriority() ? Layer(i).GetRealCount() : Layer(i).GetBarCount();
        // Each layer is rounded before it is added, so the total equals the sum of the areas shown
        // in the grid.
        const double area = RoundDesignValue(Layer(i).GetBarArea() * n, units_.areaDigits);
        Layer(i).SetLayerArea(area);
        As += area;
        moment += area * Layer(i).GetCover();
    }
    // Average cover weighted by area: 1000 at 100 and 500 at 150 give 175000 / 1500 = 116.7, and a
    // height of 600 then leaves an effective depth of 483.3. Without bars the centroid is 0 and
    // the depth is the full height.
    const double centroid = As > 0.0 ? moment / As : 0.0;
    s.SetFaceBarArea(kMuTensionFace, As);
    s.SetFaceBarCentroid(kMuTensionFace, centroid);
    s.CalcRebarRatio(kMuTensionFace);
    result_.m_dAs = As;
    result_.m_dD = Height() - centroid;
    const std::optional<double> asn =
        DeviceRequiredArea(result_.m_dD, result_.m_dMo, result_.m_dSigmaCk, result_.m_dB, result_.m_dSigmaSy, unitSystem_);
    // The flag tells "no solution" apart from a required area that is really 0, as both leave 0 in
    // asn_.
    asnSolvable_ = asn.has_value();
    asn_ = asn.value_or(0.0);
    s.SetRequiredRebarArea(kMuTensionFace, asn_);
}

std::string FallingBridgeMuPresenter::AsText() const { return FormatNumberTrimmed(units_.areaFormat, result_.m_dAs); }

std::string FallingBridgeMuPresenter::RatioText() const {
    return FormatNumberTrimmed("%10.3f", Section().GetFaceRebarRatio(kMuTensionFace));
}

std::string FallingBridgeMuPresenter::AsnText() const {
    if (!asnSolvable_) return kMuAsnStars;
    return FormatNumberTrimmed(units_.areaFormat, asn_);
}

std::string FallingBridgeMuPresenter::MemberText() const {
    const std::string unit = " " + MuUnitOf(unitSystem_, kMuLengthKind);
    // The effective depth comes from the result, so the text is current once Recompute has run.
    return "部材幅 B =" + FormatNumber(units_.lengthFormat, Width()) + unit + "\r\n" + "部材高 H =" +
           FormatNumber(units_.lengthFormat, Height()) + unit + "\r\n" + "有効高 d =" +
           FormatNumber(units_.lengthFormat, result_.m_dD) + unit;
}

bool FallingBridgeMuPresenter::Check() {
    // Without steel there is no capacity to check; the user is told, and the result and the
    // checked state stay as they were.
    if (!(result_.m_dAs > 1e-7)) {
        platform::Messages().Show(kNoBars, "", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return false;
    }
    result_.m_dMuRaw = DeviceUltimateMomentRaw(result_.m_dAs, result_.m_dSigmaSy, result_.m_dSigmaCk, result_.m_dB,
                                               result_.m_dD);
    // The raw moment is kept as computed, while the comparison below uses the converted and
    // rounded value, so the verdict agrees with the number on display.
    result_.m_dMu = RoundDesignValue(result_.m_dMuRaw / units_.muDivisor, units_.muDigits);
    // Mu must also be above 0, so a case with neither load nor capacity does not count as passed.
    const std::int32_t ok = result_.m_dMo <= result_.m_dMu && result_.m_dMu > 0.0 ? 1 : 0;
    result_.m_nMomentOk = ok;
    result_.m_nAllOk = ok;
    checked_ = true;
    // True means that the check was carried out, not that it was passed; the outcome is in
    // m_nMomentOk and m_nAllOk.
    return true;
}

}  // namespace abutment::ui

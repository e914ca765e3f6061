#pragma once
// What three dialogs of the parapet input decide:
// - "受台部の構造寸法" (259): the seat behind the parapet that carries the approach slab, HR1, HR2,
//   HR3 and its projection BR (0 to 1000 m, "%10.3f"), beside the wall's HW, HP, BS and BP shown
//   read-only; its explanation warns of a seat higher than the wall and of a seat without projection
//   (the warnings never block OK).
// - "Ｔ荷重による作用力" (267): the T-load's one-side load T (0 to 100000 included) and the loaded
//   area's sides a, b and the width W of one pair (above 0, up to 100000). With an approach slab
//   installed a, b and W are out of use, empty, and go back unchanged.
// - "落橋防止構造による作用力" (273): the fall-prevention device's buffer, spacing, force, its height,
//   the number of devices and the punching shear force; the parapet's options say which are open.

#include "abutment/model/parapet/parapet_records.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace abutment::ui {

struct ParapetSeatValues {
    double hw = 0.0, hp = 0.0, bs = 0.0, bp = 0.0;  // the wall's, shown only
    double hr1 = 0.0, hr2 = 0.0, hr3 = 0.0, br = 0.0;
};

struct TLoadBlock {
    CTLoadInfo tLoad;
    std::int32_t approachSlab = 0;  // "踏掛版の設置"
    std::int32_t unitSystem = 1;
};

struct FallingBridgeValues {
    std::int32_t bufferShape = 0;     // 0 circular, 1 rectangular
    std::int32_t deviceForceMode = 0; // HF: 0 set automatically, 1 entered
    std::int32_t punchingMode = 0;    // Sp: 0 from the number of devices, 1 entered
    double h = 0.0, b = 0.0, l = 0.0, hf = 0.0, y = 0.0;
    std::int32_t n = 1;
    double sp = 0.0;
    std::int32_t unitSystem = 1;
};

inline constexpr forms::DialogKey kParapetSeatDialog{"CParapetSeatDlg", 259};
inline constexpr forms::DialogKey kParapetTLoadDialog{"CParapetTLoadDlg", 267};
inline constexpr forms::DialogKey kFallingBridgeUnitDialog{"CFallingBridgeUnitDlg", 273};

class ParapetSeatPresenter {
public:
    static constexpr const char* kCaption = "受台部の構造寸法";
    enum ControlId : int { kIdHW = 1474, kIdHP = 1460, kIdBS = 1464, kIdBP = 1463, kIdHR1 = 1476, kIdHR2 = 1479,
                           kIdHR3 = 1405, kIdBR = 1482, kIdExplanation = 1368, kIdFigure = 1183 };
    static constexpr int kFigureBitmap = 493;
    static constexpr const char* kTooHigh = "受台部高が竪壁高(HW)を越えています。";
    static constexpr const char* kNoProjection = "受台張出し(BR)が設定されていません。";
    // The range of ＨR1, ＨR2, ＨR3 and ＢR (m).
    static constexpr fields::Range kSeatRange{0.0, 1000.0, fields::kBothClosed};
    static constexpr std::int32_t kClearMask = 0x3;

    ParapetSeatPresenter();
    void CopyIn(const ParapetSeatValues& values) { values_ = values; }
    fields::FieldEditor& Fields() { return fields_; }
    // The explanation's text: the warnings that hold, joined by "\r\n"; empty when none.
    std::string Explanation() const;
    // A read-only dimension of the wall as shown.
    static std::string Shown(double value);
    // Told after every accepted value (the view rebuilds the explanation).
    void SetOnChecked(std::function<void()> handler) { onChecked_ = std::move(handler); }
    const ParapetSeatValues& Result() const { return values_; }

private:
    fields::FieldEditor fields_;
    ParapetSeatValues values_;
    std::function<void()> onChecked_;
};

class ParapetTLoadPresenter {
public:
    static constexpr const char* kCaption = "Ｔ荷重による作用力";
    // The ranges of T, and of a, b and W (m, above 0).
    static constexpr fields::Range kTRange{0.0, 100000.0, fields::kBothClosed};
    static constexpr fields::Range kAbwRange{0.0, 100000.0, fields::kLowerOpen | fields::kUpperClosed};
    enum ControlId : int { kIdT = 1424, kIdA = 1425, kIdB = 1485, kIdW = 1427, kIdTUnit = 1426, kIdAutoSet = 1582 };
    // The labels, symbols and unit captions of a, b and W (disabled with the edits).
    static constexpr int kAbwLabels[] = {1429, 1431, 1152, 1728, 1730, 1637, 1430, 1432, 1433};
    static constexpr std::int32_t kClearMask = 0x3;

    ParapetTLoadPresenter();
    void CopyIn(const TLoadBlock& block);
    fields::FieldEditor& Fields() { return fields_; }
    // a and b act only without an approach slab; W also with one from the edition index 3 on, where
    // the slab's seat takes R = Rf + T/(W/2).
    bool AbwEnabled() const { return approachSlab_ == 0; }
    bool FieldEnabled(int id) const { return id == kIdW ? approachSlab_ == 0 || edition_ >= 3 : AbwEnabled(); }
    // After the first display: the fields out of use (a and b with an approach slab, W too in the
    // older editions) and empty.
    void UpdateAbw();
    // "自動設定(&A)": the record's defaults (T 100 kN or 10 tf), the pending edit forgotten, shown again.
    void AutoSet();
    const CTLoadInfo& Result() const { return record_; }

private:
    fields::FieldEditor fields_;
    CTLoadInfo record_;
    std::int32_t approachSlab_ = 0;
    std::int32_t unitSystem_ = 1;
    std::int32_t edition_ = 0;  // the design-code edition at CopyIn
};

class FallingBridgeUnitPresenter {
public:
    static constexpr const char* kCaption = "落橋防止構造による作用力";
    enum ControlId : int { kIdH = 1459, kIdB = 1485, kIdL = 1738, kIdHF = 1443, kIdY = 1389, kIdN = 1449,
                           kIdSp = 1451, kIdHFUnit = 1444, kIdSpUnit = 1452, kIdFigure = 1183 };
    static constexpr int kRectangleBitmap = 488, kCircleBitmap = 489;
    static constexpr std::int32_t kClearMask = 0x3;
    // H (or D), B, L and y: 0 to 1000 m; HF and Sp: 0 to 10000000 (kN or tf); each bound included.
    static constexpr fields::Range kLengthRange{0.0, 1000.0, fields::kBothClosed};
    static constexpr fields::Range kForceRange{0.0, 10000000.0, fields::kBothClosed};

    FallingBridgeUnitPresenter();
    void CopyIn(const FallingBridgeValues& values);
    fields::FieldEditor& Fields() { return fields_; }
    bool IsOpen(int id) const;
    // After the first display: the fields the options close go out of use and show empty.
    void UpdateOpenFields();
    const char* BufferLabel() const { return values_.bufferShape == 0 ? "緩衝材の直径" : "緩衝材の縦幅"; }
    const char* BufferSymbol() const { return values_.bufferShape == 0 ? "Ｄ" : "Ｈ"; }
    int FigureBitmap() const { return values_.bufferShape == 0 ? kCircleBitmap : kRectangleBitmap; }
    // The values with n as stored: the whole part of the typed number + 0.000001.
    FallingBridgeValues Result() const;

private:
    fields::FieldEditor fields_;
    FallingBridgeValues values_;
    double count_ = 1.0;  // n as typed
};

}  // namespace abutment::ui

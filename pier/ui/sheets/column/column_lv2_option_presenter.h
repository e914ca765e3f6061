#pragma once
// "ｵﾌﾟｼｮﾝ" of the column's level-2 check (CPSheetColumnLV2Option, 420 pixels wide, OK and Cancel
// centred, no Apply): five pages in tab order
//   0 "一般"       (703) the seismic-coefficient handling per direction, the importance class, the
//                        allowable-ductility limit, the divisions over the pier height, the residual
//                        displacement check, the yield-inertia correction, khcF/khcG;
//   1 "梁部の剛性" (769) the stiffness of the cap-beam part per direction;
//   2 "安全係数"   (734) the safety factors, set automatically or entered, per direction and type;
//   3 "免震設計"   (733) seismic isolation with its damping constant per direction;
//   4 "作用力"     (704) the eccentric moment, earth pressure (and in the equivalent weight), water
//                        level, arbitrary dead loads.
// Editions (g_CodeEdition) 0 to 2: no importance class, no residual check, type-II factors shown as
// "*********************"; above 2 the ductility limit is off and cannot be switched on. Both
// handlings "入力値を用いる" take the residual check out of use. A refused value (family A, no
// caption of its own) brings its page to the front and the field shows the value it had; a field
// out of use shows the stars and keeps its value (isolation off keeps the damping constants).
//
// Opener contract (the column level-2 option form): CopyIn(values); run; on OK take Result(), clear
// kClearMask (the column's level-2 results), mark the document modified; Cancel writes nothing.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/forms/column/column_blocks.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pier {

// What the sheet edits: the column's level-2 basic data with the safety factors and damping
// constants of both directions, as the option form hands them.
using ColumnLv2OptionValues = ui::ColumnLevel2OptionBlock;

inline constexpr const char* kOptionPlaceholder = "*********************";

// 一般 (own index 0).
class Lv2OptionCommonPage : public fields::PageLogic {
public:
    enum ControlId : int {
        kIdPerpHandling = 1519, kIdAxisHandling = 1518, kIdImportance = 1457, kIdImportanceGroup = 1488,
        kIdMuLimit = 1415, kIdMuLimitLabel = 1569, kIdDuctilityGroup = 1911, kIdDivisions = 1416,
        kIdLimitDuctility = 1414, kIdResidual = 1487, kIdYieldCorrection = 1571, kIdKhcFGAuto = 2222,
        kIdKhcFGInput = 2223,
    };
    explicit Lv2OptionCommonPage(ColumnLv2OptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }

    // Opening: the edition's rules, the fields in use, the stars where a field is out of use.
    void Open();
    std::vector<std::string> ImportanceItems() const;  // empty before edition index 3
    std::vector<std::string> HandlingItems() const;
    bool ImportanceEnabled() const;
    bool DuctilityLimitEnabled() const;  // the check box, its group and label
    bool MuLimitEnabled() const;
    bool ResidualEnabled() const;

    void SelectImportance(int index);
    void SelectHandling(int direction, int index);
    void SetLimitDuctility(bool on);
    void SetResidualCheck(bool on) { v_.residualCheck = on ? 1 : 0; }
    void SetYieldCorrection(bool on) { v_.yieldInertiaCorrection = on ? 1 : 0; }
    void SetKhcFGHandling(int mode) { v_.khcFGHandling = mode; }
    const ColumnLv2OptionValues& Values() const { return v_; }

private:
    void ShowMuLimit();
    ColumnLv2OptionValues& v_;
    fields::FieldEditor fields_;
};

// 梁部の剛性 (own index 1): two radio groups.
class Lv2OptionBeamPage : public fields::PageLogic {
public:
    enum ControlId : int { kIdAxisSame = 1411, kIdAxisRigid = 1412, kIdPerpSame = 1413, kIdPerpRigid = 1414 };
    explicit Lv2OptionBeamPage(ColumnLv2OptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    void SetStiffness(int direction, int mode) { v_.beamStiffness[direction != 0 ? 1 : 0] = mode; }
    const ColumnLv2OptionValues& Values() const { return v_; }

private:
    ColumnLv2OptionValues& v_;
    fields::FieldEditor fields_;
};

// 安全係数 (own index 2).
class Lv2OptionSafetyPage : public fields::PageLogic {
public:
    enum ControlId : int {
        kIdAuto = 1418, kIdInput = 1419, kIdAxisGroup = 1425, kIdPerpGroup = 1430,
        kIdAxisTypeI = 1427, kIdAxisTypeII = 1429, kIdPerpTypeI = 1432, kIdPerpTypeII = 1434,
    };
    explicit Lv2OptionSafetyPage(ColumnLv2OptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void Open();
    void SetMode(int mode);
    bool InputMode() const { return v_.safetyFactorHandling != 0; }
    // The group and the type-I edit of a direction; the type-II edit and the type labels.
    bool TypeIEnabled() const { return InputMode(); }
    bool TypeIIEnabled() const;
    const ColumnLv2OptionValues& Values() const { return v_; }

private:
    void UpdateFields();
    ColumnLv2OptionValues& v_;
    fields::FieldEditor fields_;
};

// 免震設計 (own index 3).
class Lv2OptionIsolationPage : public fields::PageLogic {
public:
    enum ControlId : int { kIdIsolation = 1413, kIdAxisDamping = 1423, kIdPerpDamping = 1426, kIdAxisLabel = 1424,
                           kIdPerpLabel = 1425 };
    explicit Lv2OptionIsolationPage(ColumnLv2OptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void Open();
    void SetIsolation(bool on);
    bool DampingEnabled() const { return v_.isolation != 0; }
    const ColumnLv2OptionValues& Values() const { return v_; }

private:
    void UpdateFields();
    ColumnLv2OptionValues& v_;
    fields::FieldEditor fields_;
};

// 作用力 (own index 4).
class Lv2OptionForcePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdEccentricNone = 1419, kIdEccentricSafe = 1420, kIdEccentricAlways = 1421,
                           kIdEarthPressure = 1423, kIdEquivalentWeight = 2230, kIdWaterLevel = 1516,
                           kIdArbitraryDeadLoad = 1422 };
    explicit Lv2OptionForcePage(ColumnLv2OptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    bool EquivalentWeightEnabled() const { return v_.earthPressure != 0; }
    void SetEccentric(int mode) { v_.eccentricMoment = mode; }
    void SetEarthPressure(bool on) { v_.earthPressure = on ? 1 : 0; }
    void SetEquivalentWeight(bool on) { v_.equivalentWeight = on ? 1 : 0; }
    void SetWaterLevel(bool on) { v_.waterLevel = on ? 1 : 0; }
    void SetArbitraryDeadLoad(bool on) { v_.arbitraryDeadLoad = on ? 1 : 0; }
    const ColumnLv2OptionValues& Values() const { return v_; }

private:
    ColumnLv2OptionValues& v_;
    fields::FieldEditor fields_;
};

class ColumnLv2OptionPresenter {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 420;
    static constexpr std::int32_t kClearMask = 0x10;
    static constexpr std::array<const char*, 5> kTabs{"一般", "梁部の剛性", "安全係数", "免震設計", "作用力"};
    static constexpr std::array<int, 5> kTemplates{703, 769, 734, 733, 704};

    ColumnLv2OptionPresenter();

    void CopyIn(const ColumnLv2OptionValues& values);
    const ColumnLv2OptionValues& Result() const { return values_; }
    fields::EditSheet& Sheet() { return sheet_; }
    Lv2OptionCommonPage& Common() { return common_; }
    Lv2OptionBeamPage& Beam() { return beam_; }
    Lv2OptionSafetyPage& Safety() { return safety_; }
    Lv2OptionIsolationPage& Isolation() { return isolation_; }
    Lv2OptionForcePage& Force() { return force_; }

private:
    ColumnLv2OptionValues values_;
    Lv2OptionCommonPage common_;
    Lv2OptionBeamPage beam_;
    Lv2OptionSafetyPage safety_;
    Lv2OptionIsolationPage isolation_;
    Lv2OptionForcePage force_;
    fields::EditSheet sheet_;
};

}  // namespace pier

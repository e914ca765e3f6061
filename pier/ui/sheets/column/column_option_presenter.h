#pragma once
// "ｵﾌﾟｼｮﾝ" of the column's level-1 check (CPSheetColumnOption, 465 pixels wide, OK and Cancel
// centred, no Apply): six pages in tab order
//   0 "一般"     (771) the reference direction and position of the section calculation (the position
//                      only for a hollow column), the range and rule of the minimum rebar, where the
//                      bar stress is checked, the member in air or in water;
//   1 "作用力"   (772) the moment calculation (linear or step by step, also by a click on either half
//                      of the picture), the forces from earth pressure;
//   2 "配筋"     (709) symmetric bars per direction (the rectangular arrangement), the rounding count
//                      of the bars (the circular arrangement; 1 to 10, "1 から 10 の範囲で入力して
//                      ください"; empty where it does not apply);
//   3 "断面変化" (770) the section-change method A or B (also by a click on the picture, in every
//                      edition), the smallest pressure-welded bar (a name the grade lacks becomes the
//                      grade's first), α of σsa (0 < α ≤ 10), the position handling, and "詳細設定..."
//                      with the lap length and the method-B effective depth (327); from edition index 3
//                      both method and handling are fixed;
//   4 "せん断照査" (708) the axial-compression correction, the tension main bars (from index 3), the
//                      shear width of hollow members;
//   5 "降伏/終局時に関するｵﾌﾟｼｮﾝ" (710) the stress-strain curve (from index 3), the divisions
//                      (10 ≤ n < 10000), the modulus ratio Es/Ec (0 < n < 1000, entered only with its
//                      handling "入力する"), the section correction factors (785, with the H8 curve
//                      only), solid/hollow, bar area in the concrete, the tension part, σbt (0 to
//                      1000, entered only with "入力する"), the bar area handling.
// A refused value brings its page to the front; the divisions, Es/Ec and σbt show the value they had
// before, α and the rounding count keep what was typed until it is corrected. A field out of use
// shows "*********************" (the rounding count: nothing) and keeps its value.
//
// Opener contract (the column option form): CopyIn(values), run, on OK take Result() (the form stores
// it, clears the column's results and marks the document modified); Cancel writes nothing. The
// form hands a stored position handling above 1 as 0 before edition index 3: only OK stores that.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/column/section_correction_presenter.h"
#include "pier/ui/forms/column/column_blocks.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pier {


using ColumnOptionValues = ui::ColumnOptionBlock;

inline constexpr const char* kColumnOptionStars = "*********************";

// The dialogs the pages open ("詳細設定..." of 断面変化 and of 降伏/終局時); the view gives the real
// ones, the tests stand-ins. Each returns true on OK with the presenter holding the edited values.
class ColumnOptionWindows {
public:
    virtual ~ColumnOptionWindows() = default;
    // 327 on the lap length and the method-B effective depth (its group open or not).
    virtual bool EditLapLength(const CRcMember* member, bool methodBEnabled, double& lapLength,
                               std::int32_t& effectiveDepth) = 0;
    // 785 in edit mode on the four factors.
    virtual bool EditCorrectionFactors(SectionCorrectionPresenter::Factors& factors) = 0;
};

// 一般 (own index 0): radio groups only.
class ColumnOptionCommonPage : public fields::PageLogic {
public:
    enum ControlId : int { kIdDirection = 1273, kIdPosition = 1276, kIdMinRange = 1610, kIdMinRule = 1616,
                           kIdStressPosition = 1442, kIdEnvironment = 1444 };
    explicit ColumnOptionCommonPage(ColumnOptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    bool PositionEnabled() const { return v_.hollow; }
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    ColumnOptionValues& v_;
    fields::FieldEditor fields_;
};

// A click area of a page's picture, in the picture's own pixels (left and top inside).
struct PictureArea {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// 作用力 (own index 1).
class ColumnOptionForcePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdLinear = 1619, kIdStepwise = 1623, kIdEarth = 1285, kIdSurcharge = 1284 };
    static constexpr const char* kPicture = "bitmaps/column_option_774.png";
    static constexpr int kPictureWidth = 270, kPictureHeight = 108;
    explicit ColumnOptionForcePage(ColumnOptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    // The method under a click on the picture: 0 linear, 1 step by step, -1 neither.
    static int HitMethod(int x, int y);
    void SetMethod(int method) { v_.momentMethod = method; }
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    ColumnOptionValues& v_;
    fields::FieldEditor fields_;
};

// 配筋 (own index 2).
class ColumnOptionArrangePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdSymmetricAxis = 1286, kIdSymmetricPerp = 1287, kIdRoundingGroup = 1288,
                           kIdRoundingLabel = 1289, kIdRoundingUnit = 1291, kIdRounding = 1441 };
    explicit ColumnOptionArrangePage(ColumnOptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void Open();
    bool SymmetryEnabled() const { return v_.rectangularArrangement; }
    bool RoundingEnabled() const { return v_.circularArrangement; }
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    ColumnOptionValues& v_;
    fields::FieldEditor fields_;
};

// 断面変化 (own index 3).
class ColumnOptionChangePage : public fields::PageLogic {
public:
    enum ControlId : int { kIdMethodA = 1633, kIdMethodB = 1635, kIdMethodGroup = 1649, kIdNote = 1999,
                           kIdWeldBar = 1253, kIdAlpha = 2045, kIdRuleGroup = 1651, kIdRuleNeeded = 1643,
                           kIdRuleBack = 1645, kIdRuleInput = 1295, kIdDetail = 1927 };
    static constexpr const char* kPicture = "bitmaps/column_option_775.png";
    static constexpr int kPictureWidth = 388, kPictureHeight = 118;
    static constexpr const char* kNoteText = "※1-1 : 計算上不要となる位置 , 2-2 : σs≦1/2σsaとなる位置";
    explicit ColumnOptionChangePage(ColumnOptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void SetWindows(ColumnOptionWindows* windows) { windows_ = windows; }

    // Opening: the bars of the grade for the weld bar (the stored name, or the first bar).
    void Open();
    const std::vector<std::string>& WeldBars() const { return weldBars_; }
    int WeldBarIndex() const;
    void SelectWeldBar(int index);
    // Editions before index 3 choose method and handling here; from index 3 only the picture does.
    bool GroupsEnabled() const;
    static int HitMethod(int x, int y);
    // A radio button: acts only when no refused value is pending.
    void SetMethod(int method);
    // A click on the picture: a pending value is checked first (false: refused, nothing chosen).
    bool ClickMethod(int method);
    void SetPositionRule(int rule) { v_.changePositionRule = rule; }
    // "詳細設定...": 327 with La and the method-B effective depth; true on OK.
    bool OpenDetail();
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    ColumnOptionValues& v_;
    ColumnOptionWindows* windows_ = nullptr;
    std::vector<std::string> weldBars_;
    fields::FieldEditor fields_;
};

// せん断照査 (own index 4).
class ColumnOptionShearPage : public fields::PageLogic {
public:
    enum ControlId : int { kIdAxialCorrection = 1296, kIdTensionGroup = 1301, kIdFromNeutralAxis = 1299,
                           kIdFromCentroid = 1300, kIdSolidWidth = 1297, kIdHollowDeducted = 1298 };
    explicit ColumnOptionShearPage(ColumnOptionValues& values) : v_(values) {}
    fields::FieldEditor& Fields() override { return fields_; }
    bool TensionRuleEnabled() const;
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    ColumnOptionValues& v_;
    fields::FieldEditor fields_;
};

// 降伏/終局時に関するｵﾌﾟｼｮﾝ (own index 5).
class ColumnOptionYieldPage : public fields::PageLogic {
public:
    enum ControlId : int {
        kIdCurveGroup = 1323, kIdCurveH2 = 1305, kIdCurveH8 = 1306, kIdDivisions = 1302, kIdModularAuto = 1315,
        kIdModularSeismic = 1316, kIdModularInput = 1317, kIdModularLabel = 1321, kIdModularRatio = 1322,
        kIdCorrectionGroup = 1327, kIdCorrectionAuto = 1303, kIdCorrectionInput = 1304, kIdCorrectionDetail = 1308,
        kIdSolidHollow = 1307, kIdBarAreaInConcrete = 1309, kIdConcreteTension = 1310, kIdSigmaBtAuto = 1313,
        kIdSigmaBtInput = 1314, kIdSigmaBtLabel = 1318, kIdSigmaBt = 1319, kIdSigmaBtUnit = 1320, kIdThinPlate = 1311,
        kIdPerBar = 1312,
    };
    explicit ColumnOptionYieldPage(ColumnOptionValues& values);
    fields::FieldEditor& Fields() override { return fields_; }
    void SetWindows(ColumnOptionWindows* windows) { windows_ = windows; }

    void Open();
    bool CurveEnabled() const;
    bool ModularRatioEnabled() const { return v_.segment.m_nModularRatioMode == 2; }
    bool SigmaBtEnabled() const { return v_.segment.m_nTensileStrengthInput == 1; }
    bool CorrectionGroupEnabled() const { return v_.segment.m_nStressStrainLaw == 1; }
    bool CorrectionDetailEnabled() const { return CorrectionGroupEnabled() && v_.segment.m_nSectionFactorInput != 0; }
    bool SolidHollowEnabled() const { return CorrectionGroupEnabled() && v_.segment.m_nSectionFactorInput == 0; }

    // The radio groups; those but the curve act only when no refused value is pending.
    void SetCurve(int curve) { v_.segment.m_nStressStrainLaw = curve; }
    void SetModularRule(int rule);
    void SetCorrectionRule(int rule);
    void SetSigmaBtRule(int rule);
    // "詳細設定...": 785 on the four factors; true on OK.
    bool OpenCorrectionFactors();
    const ColumnOptionValues& Values() const { return v_; }
    ColumnOptionValues& Edit() { return v_; }

private:
    bool NothingRefused() const { return fields_.PendingEdit() < 0; }
    void UpdateFields();

    ColumnOptionValues& v_;
    ColumnOptionWindows* windows_ = nullptr;
    fields::FieldEditor fields_;
};

class ColumnOptionPresenter {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 465;
    static constexpr std::array<const char*, 6> kTabs{"一般", "作用力", "配筋", "断面変化", "せん断照査",
                                                      "降伏/終局時に関するｵﾌﾟｼｮﾝ"};
    static constexpr std::array<int, 6> kTemplates{771, 772, 709, 770, 708, 710};

    ColumnOptionPresenter();
    void CopyIn(const ColumnOptionValues& values) { values_ = values; }
    const ColumnOptionValues& Result() const { return values_; }
    void SetWindows(ColumnOptionWindows* windows);
    fields::EditSheet& Sheet() { return sheet_; }
    ColumnOptionCommonPage& Common() { return common_; }
    ColumnOptionForcePage& Force() { return force_; }
    ColumnOptionArrangePage& Arrange() { return arrange_; }
    ColumnOptionChangePage& Change() { return change_; }
    ColumnOptionShearPage& Shear() { return shear_; }
    ColumnOptionYieldPage& Yield() { return yield_; }

private:
    ColumnOptionValues values_;
    ColumnOptionCommonPage common_;
    ColumnOptionForcePage force_;
    ColumnOptionArrangePage arrange_;
    ColumnOptionChangePage change_;
    ColumnOptionShearPage shear_;
    ColumnOptionYieldPage yield_;
    fields::EditSheet sheet_;
};

}  // namespace pier

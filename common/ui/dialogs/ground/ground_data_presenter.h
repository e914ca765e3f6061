#pragma once
// What the four ground-data dialogs ("地盤ﾃﾞｰﾀ") of a direct foundation decide: the soil constants of
// the bearing ground and the footing base, and the size-effect values their bearing-capacity method
// needs; the embedment depths (and slope) per direction live on an embedded ground sheet
// (common/ui/option_sheets/stability/safe_ground_presenter.h). Both programs have the four dialogs
// with the same fields and rules on templates and control ids of their own (GroundDataIds):
//
//   variant       pier  abutment  sheet                extra values
//   Plain367      367   334       CPSheetSafeGraund    none
//   Slope373      373   340       CPSheetSafeGraund2   none (β and b on the sheet)
//   Reference377  377   344       CPSheetSafeGraund2   λ, μ, Ｃo (disabled and blank while C*, B* are
//                                                      fixed at 1.0), Ｂo
//   SizeEffect638 638   638       CPSheetSafeGraund    λ mode ("-1/3とする" / "入力する") with λ, υ, μ;
//                                                      Ｃo, ｑo, Ｂo
//
// Every field is checked with closed bounds when it is left and on OK, the message reading
// "<lower> から <upper> の範囲で入力してください" in the field's format: φ "%10.2f" (0 to 85),
// tanφB (0 to 100), λ, υ, μ (-100 to 100), Ｂo (0 to 10000) "%10.3f", the stresses Ｃ, ＣB (0 to
// 10000), Ｃo (0 to 10000 in Reference377, 0 to 100000 in SizeEffect638), ｑo (0 to 100000)
// "%10.1f" in SI and "%10.2f" otherwise.
// In λ mode 0 of 638 the three exponents show "-1/3", cannot be edited and keep their values.
//
// Opener contract: CopyIn(the form's GroundDataBlock, the unit system: the pier's forms hand in the
// block's for 367, 373 and 377 and the program's for 638, the abutment's always the program's); on OK
// StoreInto(block) (the form takes back what its dialog shows, marks the document modified and
// clears its results).

#include "common/ui/dialogs/ground/ground_data_block.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ground_dialogs {

// One program's templates, control ids and pictures of the four dialogs; arrays are by variant
// (Plain367, Slope373, Reference377, SizeEffect638).
struct GroundDataIds {
    int phi, c, tanPhiB, cB, lambda, mu, nu, co, qo, bo;
    int coLabel, coSymbol;  // "基礎の粘着力の基準値", "Ｃo"
    int qoLabel, qoSymbol;  // "上載荷重の補正の基準値", "ｑo"
    int cUnit, cBUnit, coUnit, qoUnit;
    int initialButton;    // "初期値に設定(&I)"
    int minusThirdRadio;  // "-1/3とする(&F)"
    int enterRadio;       // "入力する(&I)"
    int sheetFrame;       // the hidden frame the direction sheet is placed over
    int picture;          // the bitmap static
    std::array<int, 4> templates;
    std::array<int, 4> bitmaps;
    std::array<const char*, 4> pictureFiles;  // under the program's data folder
    SafeGroundIds directionPages;             // the embedded sheet's pages
};

inline constexpr GroundDataIds kPierGroundDataIds{
    1819, 1822, 1825, 1828, 1832, 1833, 1013, 1835, 1723, 1837, 2062, 2064, 1953, 1956, 1810, 1811, 1812, 1696,
    1501, 1015, 1017, 1807, 1830, {367, 373, 377, 638}, {383, 379, 382, 383},
    {"bitmaps/ground_data_383.png", "bitmaps/ground_data_379.png", "bitmaps/ground_data_382.png",
     "bitmaps/ground_data_383.png"},
    kPierSafeGroundIds};

inline constexpr GroundDataIds kAbutmentGroundDataIds{
    1522, 1523, 1524, 1525, 1527, 1528, 1011, 1529, 1533, 1530, 1725, 1726, 1727, 1728, 1515, 1516, 1517, 1518,
    1406, 1012, 1013, 1514, 1526, {334, 340, 344, 638}, {347, 345, 346, 347},
    {"bitmaps/tamsolo_ground_data_347.png", "bitmaps/tamsolo_ground_data_345.png",
     "bitmaps/tamsolo_ground_data_346.png", "bitmaps/tamsolo_ground_data_347.png"},
    kAbutmentSafeGroundIds};

class GroundDataPresenter {
public:
    enum class Variant { Plain367, Slope373, Reference377, SizeEffect638 };

    static constexpr const char* kCaption = "地盤ﾃﾞｰﾀ";
    // The upper bounds of φ (degrees), of tanφB and of the stresses Ｃ and ＣB; each from 0, both
    // bounds included.
    static constexpr double kMaxPhi = 85.0;
    static constexpr double kMaxTanPhiB = 100.0;
    static constexpr double kMaxStress = 10000.0;
    // The size-effect exponents λ, υ, μ (377, 638) from -100 to 100; Ｂo (m) up to 10000; Ｃo up to
    // kMaxStress in 377 and, as ｑo, up to kMaxReference638 in 638; both bounds included.
    static constexpr double kMinExponent = -100.0;
    static constexpr double kMaxExponent = 100.0;
    static constexpr double kMaxBo = 10000.0;
    static constexpr double kMaxReference638 = 100000.0;
    static constexpr const char* kMinusThird = "-1/3";

    GroundDataPresenter(Variant variant, const GroundDataIds& ids);
    // The variant of one of the program's templates; Plain367 for any other.
    static Variant VariantOf(int templateId, const GroundDataIds& ids);

    const GroundDataIds& Ids() const { return *ids_; }
    Variant GetVariant() const { return variant_; }
    int TemplateId() const;
    // The picture in the upper left corner: 383 (367, 638), 379 (373), 382 (377); the abutment's
    // 347 (334, 638), 345 (340), 346 (344).
    int BitmapId() const;
    const char* PictureFile() const;
    // The sheet with β and b (373, 377).
    bool SheetHasSlope() const;
    bool HasInitialButton() const { return variant_ == Variant::Reference377 || variant_ == Variant::SizeEffect638; }
    // The edits of the dialog, in the order they are laid out.
    std::vector<int> FieldIds() const { return fields_.FieldIds(); }

    void CopyIn(const GroundDataBlock& block, std::int32_t unitSystem);
    // The soil constants and the dialog's extra values into the block; the directions stay.
    void StoreInto(GroundDataBlock& block) const;

    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }
    const std::string& StressFormat() const { return stressFormat_; }

    // Which fields are in use: Ｃo in 377 by its flag, λ, υ, μ in 638 by the mode (mode 0 writes
    // "-1/3" into them).
    void UpdateInputState();
    bool CoEnabled() const { return variant_ != Variant::Reference377 || coEditable_ != 0; }
    bool ExponentsEditable() const { return variant_ != Variant::SizeEffect638 || sizeMode_ != 0; }
    // 638: the λ mode radios.
    void SelectSizeMode(std::int32_t mode);
    std::int32_t SizeMode() const { return sizeMode_; }
    // "初期値に設定(&I)": the reference values back to their defaults (377 also λ and μ), shown where
    // their edits are in use; a disabled Ｃo is reset all the same.
    void ResetToInitialValues();

    double Phi() const { return phi_; }
    double C() const { return c_; }
    double TanPhiB() const { return tanPhiB_; }
    double CB() const { return cB_; }
    double Lambda() const { return lambda_; }
    double Nu() const { return nu_; }
    double Mu() const { return mu_; }
    double Co() const { return co_; }
    double Qo() const { return qo_; }
    double Bo() const { return bo_; }

private:
    void AddField(int id, double upper, const char* format, double& member);
    double ReferenceStress() const { return unitSystem_ != 0 ? 10.0 : 1.0; }
    int Slot() const { return static_cast<int>(variant_); }

    Variant variant_;
    const GroundDataIds* ids_;
    std::int32_t unitSystem_ = 1;
    std::string stressFormat_ = "%10.1f";
    double phi_ = 30.0, c_ = 0.0, tanPhiB_ = 0.6, cB_ = 0.0;
    double lambda_ = -0.3, nu_ = -0.3, mu_ = -0.3;
    double co_ = 1.0, qo_ = 1.0, bo_ = 1.0;
    std::int32_t coEditable_ = 1;
    std::int32_t sizeMode_ = 0;
    fields::FieldEditor fields_;
};

}  // namespace ground_dialogs

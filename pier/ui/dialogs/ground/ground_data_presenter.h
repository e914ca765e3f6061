#pragma once
// What the four ground-data dialogs ("地盤ﾃﾞｰﾀ") of a direct foundation decide: the soil constants of
// the bearing ground and the footing base, and the size-effect values their bearing-capacity method
// needs; the embedment depths (and slope) per direction live on an embedded ground sheet
// (common/ui/option_sheets/stability/safe_ground_presenter.h).
//
//   dialog  sheet                extra values
//   367     CPSheetSafeGraund    none
//   373     CPSheetSafeGraund2   none (β and b on the sheet)
//   377     CPSheetSafeGraund2   λ, μ, Ｃo (disabled and blank while C*, B* are fixed at 1.0), Ｂo
//   638     CPSheetSafeGraund    λ mode ("-1/3とする" / "入力する") with λ, υ, μ; Ｃo, ｑo, Ｂo
//
// Every field is checked with closed bounds when it is left and on OK, the message reading
// "<lower> から <upper> の範囲で入力してください" in the field's format: φ "%10.2f" (0 to 85),
// tanφB, λ, υ, μ, Ｂo "%10.3f", the stresses Ｃ, ＣB, Ｃo, ｑo "%10.1f" in SI and "%10.2f" otherwise.
// In λ mode 0 of 638 the three exponents show "-1/3", cannot be edited and keep their values.
//
// Opener contract: CopyIn(the form's GroundDataBlock, the unit system: the block's for 367, 373 and
// 377, the program's for 638); on OK StoreInto(block) (the form takes back what its dialog shows,
// marks the document modified and clears 0xC00, or 0xC60 after 638).

#include "common/ui/fields/field_editor.h"
#include "pier/ui/forms/stability/stability_blocks.h"

#include <cstdint>
#include <vector>

namespace pier::ui {

class GroundDataPresenter {
public:
    enum class Variant { Plain367, Slope373, Reference377, SizeEffect638 };

    enum ControlId : int {
        kPhiId = 1819,
        kCId = 1822,
        kTanPhiBId = 1825,
        kCBId = 1828,
        kLambdaId = 1832,
        kMuId = 1833,
        kNuId = 1013,
        kCoId = 1835,
        kQoId = 1723,
        kBoId = 1837,
        kCoLabelId = 2062,   // "基礎の粘着力の基準値"
        kCoSymbolId = 2064,  // "Ｃo"
        kCUnitId = 1810,
        kCBUnitId = 1811,
        kCoUnitId = 1812,
        kQoUnitId = 1696,
        kInitialButtonId = 1501,  // "初期値に設定(&I)"
        kMinusThirdRadioId = 1015,  // "-1/3とする(&F)"
        kEnterRadioId = 1017,       // "入力する(&I)"
        kSheetFrameId = 1807,
    };
    static constexpr const char* kCaption = "地盤ﾃﾞｰﾀ";
    static constexpr const char* kMinusThird = "-1/3";

    explicit GroundDataPresenter(Variant variant);
    static Variant VariantOf(int templateId);

    Variant GetVariant() const { return variant_; }
    int TemplateId() const;
    // The picture in the upper left corner: 383 (367, 638), 379 (373), 382 (377).
    int BitmapId() const;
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

    Variant variant_;
    std::int32_t unitSystem_ = 1;
    std::string stressFormat_ = "%10.1f";
    double phi_ = 30.0, c_ = 0.0, tanPhiB_ = 0.6, cB_ = 0.0;
    double lambda_ = -0.3, nu_ = -0.3, mu_ = -0.3;
    double co_ = 1.0, qo_ = 1.0, bo_ = 1.0;
    std::int32_t coEditable_ = 1;
    std::int32_t sizeMode_ = 0;
    fields::FieldEditor fields_;
};

}  // namespace pier::ui

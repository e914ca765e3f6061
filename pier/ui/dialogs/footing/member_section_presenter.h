#pragma once
// What the member-section dialogs "部材断面の設定" of a footing check position decide: dialog 468
// (bending: H, B and Y) and dialog 469 (shear: H, B, d, tanγ, tanβ, Y and the increase factor).
// Lengths H, B, d in mm (SI) or cm, Y in m above the footing's underside.
//
// - 468: H and B "%10.1f" and Y "%10.3f", each 0 < value < 100000; B read-only unless every
//   dimension is entered (option 2); Y only where it may be entered, else disabled.
// - 469: H, B, d "%10.2f" (0 < value < 1000000), tanγ and tanβ "%10.3f" (-10000 < value < 10000), Y
//   "%10.3f" (0 <= Y < 100000) and the factor "%10.3f" (0 < k < 10000, only at level 1). Option 0
//   makes H and B read-only and d 0 < d < 1000000; options 1 and 2 give d 0 <= d < H, H as it
//   stands when d is checked. OK refuses d > H ("有効高は部材高以下に設定してください"). With the
//   shear-span correction on, the lower bars' slopes are disabled.
// - "初期設定" (2183) takes the default section of the position again; the factor stays.
//
// Opener contract (the footing check run, through FootingCheckDialogs::EditSection): CopyIn(the
// section data, their defaults); run; on OK Result() holds the edited data.

#include "common/ui/fields/field_editor.h"
#include "pier/calc/footing/footing_check_dialogs.h"

#include <functional>
#include <string>

namespace pier {

class MemberSectionPresenter {
public:
    enum ControlId : int {
        kIdH = 1963,
        kIdB = 1964,
        kIdYBending = 1974,
        kIdYShear = 1538,
        kIdD = 1973,
        kIdTanGamma = 1976,
        kIdTanBeta = 1682,
        kIdFactor = 1981,
        kIdTitle = 1971,
        kIdFromCentre = 1969,
        kIdFromFace = 1970,
        kIdDefaults = 2183,
        kIdYLabel = 2118,
        kIdYUnit = 1977,
        kIdYNote = 2116,
        kIdFactorLabel = 2117,
        kIdFactorNote = 2119,
        kIdPicture = 1807,
    };
    static constexpr const char* kCaption = "部材断面の設定";
    static constexpr const char* kDepthAboveHeight = "有効高は部材高以下に設定してください";

    // shear 0: dialog 468, else 469.
    explicit MemberSectionPresenter(int shear);

    void CopyIn(const calc::CheckSectionData& data, std::function<void(calc::CheckSectionData&)> defaults);
    fields::FieldEditor& Fields() { return fields_; }
    int Shear() const { return shear_; }
    int TemplateId() const { return shear_ != 0 ? 469 : 468; }
    int YId() const { return shear_ != 0 ? kIdYShear : kIdYBending; }

    // "A-A断面:上側鉄筋"; "1.250 m" from the column centre and from its face.
    std::string TitleText() const;
    std::string FromCentreText() const;
    std::string FromFaceText() const;
    bool IsReadOnly(int id) const;
    bool YEnabled() const { return data_.reactionsFlag != 0; }
    bool FactorEnabled() const { return shear_ != 0 && data_.level1 != 0; }
    bool SlopesEnabled() const { return !(data_.shearSpanCorrection != 0 && data_.side == 1); }
    // 469's picture: bitmap 231 with Y, 453 without.
    int PictureId() const { return YEnabled() ? 231 : 453; }
    std::string Unit() const { return data_.unitSystem == 1 ? "mm" : "cm"; }

    // Which fields take part, by the options (after CopyIn and after "初期設定").
    void UpdateInputState();
    // "初期設定": the defaults of the position, the factor kept; the fields shown again.
    void TakeDefaults();
    // OK after the pending field passed: false, with the message, when d > H.
    bool CheckOnOk();

    const calc::CheckSectionData& Result() const { return data_; }

private:
    void FollowHeight();

    int shear_;
    calc::CheckSectionData data_;
    std::function<void(calc::CheckSectionData&)> defaults_;
    fields::FieldEditor fields_;
};

}  // namespace pier

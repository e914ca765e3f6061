#pragma once
// What the member-section dialogs "部材断面の設定" of a footing check position decide: dialog 468
// (bending: H, B and Y) and dialog 469 (shear: H, B, d, tanγ, tanβ, Y and the increase factor).
// Lengths H, B, d in mm (SI) or cm, Y in m above the footing's underside. Both programs build them
// on their own templates (MemberSectionLayout): the same fields under other ids, and the distances
// named from the column (pier) or the wall (abutment).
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

#include "common/calc/footing/footing_check_dialogs.h"
#include "common/ui/fields/field_editor.h"

#include <functional>
#include <string>

// The controls of one program's templates 468 and 469.
struct MemberSectionLayout {
    int h, b, yBending, yShear, d, tanGamma, tanBeta, factor;
    int title, fromCentre, fromFace, defaults;
    int yLabel, yUnit, yNote, factorLabel, factorNote;
    int hUnit, bUnit, dUnit;
    int picture;               // 468's bitmap, 469's figure
    const char* centreLabel;   // "柱中心から" / "壁中心から"
    const char* faceLabel;     // "柱端から" / "壁端から"
    const char* bendingPicture;       // 468
    const char* shearPicture;         // 469 with Y
    const char* shearPictureWithoutY; // 469 without Y
};

inline constexpr MemberSectionLayout kPierMemberSection{
    1963, 1964, 1974, 1538, 1973, 1976, 1682, 1981, 1971, 1969, 1970, 2183, 2118, 1977, 2116, 2117, 2119,
    1965, 1967, 2002, 1807, "柱中心から", "柱端から", "bitmaps/member_section_218.png",
    "bitmaps/member_section_231.png", "bitmaps/member_section_453.png"};
// The abutment's unit captions of H and B are not named by its templates: 1636 and 1637 here.
inline constexpr MemberSectionLayout kAbutmentMemberSection{
    1634, 1635, 1867, 1389, 1641, 1642, 1463, 1644, 1640, 1638, 1639, 2183, 2018, 1870, 2016, 2017, 2019,
    1636, 1637, 1673, 1514, "壁中心から", "壁端から", "bitmaps/tamsolo_member_section_454.png",
    "bitmaps/tamsolo_member_section_469.png", "bitmaps/tamsolo_member_section_469_no_y.png"};

class MemberSectionPresenter {
public:
    static constexpr const char* kCaption = "部材断面の設定";
    static constexpr const char* kDepthAboveHeight = "有効高は部材高以下に設定してください";

    // shear 0: dialog 468, else 469.
    MemberSectionPresenter(int shear, const MemberSectionLayout& layout);

    void CopyIn(const CheckSectionData& data, std::function<void(CheckSectionData&)> defaults);
    fields::FieldEditor& Fields() { return fields_; }
    const MemberSectionLayout& Layout() const { return layout_; }
    int Shear() const { return shear_; }
    int TemplateId() const { return shear_ != 0 ? 469 : 468; }
    int YId() const { return shear_ != 0 ? layout_.yShear : layout_.yBending; }

    // "A-A断面:上側鉄筋"; "1.250 m" from the column (wall) centre and from its face.
    std::string TitleText() const;
    std::string FromCentreText() const;
    std::string FromFaceText() const;
    bool IsReadOnly(int id) const;
    bool YEnabled() const { return data_.reactionsFlag != 0; }
    bool FactorEnabled() const { return shear_ != 0 && data_.level1 != 0; }
    bool SlopesEnabled() const { return !(data_.shearSpanCorrection != 0 && data_.side == 1); }
    // The picture file of the dialog (469: with or without Y).
    const char* PictureFile() const;
    std::string Unit() const { return data_.unitSystem == 1 ? "mm" : "cm"; }

    // Which fields take part, by the options (after CopyIn and after "初期設定").
    void UpdateInputState();
    // "初期設定": the defaults of the position, the factor kept; the fields shown again.
    void TakeDefaults();
    // OK after the pending field passed: false, with the message, when d > H.
    bool CheckOnOk();

    const CheckSectionData& Result() const { return data_; }

private:
    void FollowHeight();

    int shear_;
    const MemberSectionLayout& layout_;
    CheckSectionData data_;
    std::function<void(CheckSectionData&)> defaults_;
    fields::FieldEditor fields_;
};

#pragma once
// What the pages of the bridge-seat data sheets decide: "座標" (CPPageShoeSeatCordinate, 2231),
// "支承ﾀｲﾌﾟ" (CPPageShoeSeatStruct, 2234) and "補正係数" (CPPageShoeSeatCorrect, 2232). Every number is
// checked when its field is left and on OK in the " から " words; Cancel asks nothing.
//  - 座標: name (at most 10 characters), X and Y in m, −1000 (closed) to 1000 (open), "%10.3f";
//    read-only when the seats stand at the superstructure's bearings.
//  - 支承ﾀｲﾌﾟ: ﾀｲﾌﾟ1 (0) or ﾀｲﾌﾟ2 (1), chosen by its radio button or a click on its half of the picture;
//    An above 0, Lh and Lv from 0, all below 100000000 (mm², mm in SI; cm², cm else). An shows stars
//    when α is entered (it is then not needed); ﾀｲﾌﾟ2 shows stars for Lh and Lv and keeps their values.
//  - 補正係数: α and β 0 to 100 (open) "%10.3f", Pd and Rd 0 to 1000000 (open) in kN or tf. The
//    initial values show α and β and hide Pd and Rd; a seat shows α (stars when computed), β always
//    starred (common to all seats), Pd, and Rd only where α is computed and Rd is entered.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <string>

namespace pier {

inline constexpr const char* kSeatStars = "*******************";

class SeatCoordinatePagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 2231;
    static constexpr const char* kCaption = "座標";
    enum ControlId : int { kName = 1154, kX = 1533, kY = 1538, kPicture = 1149 };
    static constexpr std::size_t kNameLength = 10;
    static constexpr const char* kNote = "※柱中心位置を０とする数学座標とします。";
    static constexpr const char* kPictureName = "seat_coordinates_597.bmp";

    SeatCoordinatePagePresenter();
    fields::FieldEditor& Fields() override { return fields_; }
    bool OnQueryCancel() override { return true; }

    void CopyIn(const std::string& name, double x, double y, bool editable);
    void Open() { fields_.Open(); }
    bool Editable() const { return editable_; }
    // The name as typed, cut to ten characters.
    void SetName(const std::string& name);
    const std::string& Name() const { return name_; }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    std::string name_;
    double x_ = 0.0, y_ = 0.0;
    bool editable_ = true;
    fields::FieldEditor fields_;
};

class SeatTypePagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 2234;
    static constexpr const char* kCaption = "支承ﾀｲﾌﾟ(初期値)";
    enum ControlId : int {
        kType1 = 2160, kType2 = 2163, kAnLabel = 1257, kAnSymbol = 1258, kAn = 2154, kAnUnit = 1232, kLh = 2156,
        kLv = 1144, kLhUnit = 1238, kLvUnit = 1239, kPicture = 1274, kTypesPicture = 1275,
    };
    static constexpr const char* kAnStars = "******************";
    static constexpr const char* kLengthStars = "********************";
    static constexpr int kPictureWidth = 260, kPictureHeight = 105;

    SeatTypePagePresenter();
    fields::FieldEditor& Fields() override { return fields_; }
    bool OnQueryCancel() override { return true; }

    void CopyIn(int type, double an, double lh, double lv, bool anEditable, int unitSystem);
    // Formats, An's row and the fields of the type.
    void Open();
    int Type() const { return type_; }
    bool AnEditable() const { return anEditable_; }
    // The fields of the type: Lh and Lv in use for ﾀｲﾌﾟ1, starred for ﾀｲﾌﾟ2.
    void SetType(int type);
    bool LengthsInUse() const { return type_ == 0; }
    // The type a click at (x, y) on the two-types picture chooses (pixels from its top-left
    // corner): ﾀｲﾌﾟ1 in (40, 30)-(100, 85), ﾀｲﾌﾟ2 in (150, 30)-(210, 85); -1 elsewhere.
    static int TypeAt(int x, int y);
    static constexpr const char* kTypesPictureName = "seat_types_821.bmp";
    // Bitmap of the type's picture.
    const char* PictureName() const;
    std::string AnUnit() const;      // markup
    std::string LengthUnit() const;  // plain
    double An() const { return an_; }
    double Lh() const { return lh_; }
    double Lv() const { return lv_; }

private:
    std::int32_t type_ = 0;
    double an_ = 0.0, lh_ = 0.0, lv_ = 0.0;
    bool anEditable_ = true;
    int unitSystem_ = 1;
    fields::FieldEditor fields_;
};

class SeatCorrectPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 2232;
    static constexpr const char* kCaption = "補正係数";
    enum ControlId : int {
        kAlphaLabel = 1259, kAlphaSymbol = 1260, kAlpha = 2045, kBetaLabel = 1262, kBetaSymbol = 1263, kBeta = 1682,
        kPdLabel = 1227, kPdSymbol = 2167, kPd = 1834, kPdUnit = 1225, kRdLabel = 1261, kRdSymbol = 2170, kRd = 1835,
        kRdUnit = 1241, kInitialNote = 2175, kCommonNote = 2174,
    };

    SeatCorrectPagePresenter();
    fields::FieldEditor& Fields() override { return fields_; }
    bool OnQueryCancel() override { return true; }

    // initialMode: the initial-value sheet.
    void CopyIn(bool initialMode, double alpha, double beta, double pd, double rd, bool alphaAuto, bool rdAuto,
                int unitSystem);
    void Open();
    bool InitialMode() const { return initialMode_; }
    bool AlphaEnabled() const { return !alphaAuto_; }
    bool BetaEnabled() const { return initialMode_; }
    bool ForcesShown() const { return !initialMode_; }
    bool RdEnabled() const { return !initialMode_ && alphaAuto_ && !rdAuto_; }
    std::string ForceUnit() const;
    double Alpha() const { return alpha_; }
    double Beta() const { return beta_; }
    double Pd() const { return pd_; }
    double Rd() const { return rd_; }

private:
    bool initialMode_ = true;
    bool alphaAuto_ = true;
    bool rdAuto_ = true;
    double alpha_ = 1.0, beta_ = 0.5, pd_ = 0.0, rd_ = 0.0;
    int unitSystem_ = 1;
    fields::FieldEditor fields_;
};

}  // namespace pier

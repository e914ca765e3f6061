#pragma once
// The dialogs a footing check run opens, as the calculation sees them: the member-section dialogs
// 468 (bending) and 469 (shear) "部材断面の設定" and the stirrup dialog "せん断力に対する照査" (the
// pier's 427, the abutment's 409). Both programs' runs open them through this interface; the
// calculation libraries link no user interface: the program installs the dialogs behind it and tests
// install a scripted answerer.

#include <functional>
#include <string>

class CRcPosition;
class CRcShearArrangeDesign;
class CRcShearStArrInfo;

// The section data of a check position that the member-section dialogs edit. Lengths H, B, d in
// mm (SI) or cm, Y in m.
struct CheckSectionData {
    int section = 0;
    int side = 0;
    int shear = 0;
    int level1 = 1;
    double offset = 0.0;    // from the column (wall) face, m
    double distance = 0.0;  // from the column (wall) centre, m
    int unitSystem = 1;
    // Pile foundation: the footing takes the stability's pile reactions at this level; direct
    // foundation: a level-2 check.
    int reactionsFlag = 0;
    // "部材寸法の設定方法": 0 "自動設定", 1 "部材高のみ入力", 2 "全て入力"; "せん断ｽﾊﾟﾝによる補正を行う".
    int dimensionOption = 0;
    int shearSpanCorrection = 0;
    double h = 0.0;
    double b = 0.0;
    double y = 0.0;
    // Shear only.
    double d = 0.0;
    double tanGamma = 0.0;
    double tanBeta = 0.0;
    double increase = 1.0;
};

// What the stirrup dialog (427, 409) shows: its title ("%s:%s" with the section and the side name), the stirrups
// required, and the stirrups of the position, which the user may change.
struct StirrupChoice {
    std::string title;
    double requiredArea = 0.0;  // per unit length of the member
    CRcShearStArrInfo* stirrups = nullptr;  // the position's; written only on OK
    // The candidate table of the stirrup design, prepared; the dialog applies its choice through it.
    CRcShearArrangeDesign* design = nullptr;
    double distance = 0.0;  // of the position from the column (wall) face, m
};

class FootingCheckDialogs {
public:
    virtual ~FootingCheckDialogs() = default;
    // Dialog 468 (bending) or 469 (shear) on the data; its "初期設定" button calls defaults, which
    // refills the data. 1 on OK with the data edited, anything else is a cancel.
    virtual int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>& defaults) = 0;
    // The stirrup dialog: 1 on OK with the chosen stirrups applied ("配筋しない": none, the position's
    // provided area 0), anything else cancels the run.
    virtual int ConfirmStirrups(StirrupChoice& choice) = 0;
};

// The dialogs in use (not owned); without any a dialog ends as cancelled. Returns the previous one.
FootingCheckDialogs* SetFootingCheckDialogs(FootingCheckDialogs* dialogs);
FootingCheckDialogs* GetFootingCheckDialogs();

// The position's values into the data: its offset from the face (reference) and distance, H, B, Y,
// and for a shear position d, tanγ (upper), tanβ (lower) and the increase factor.
void TakePositionSectionValues(const CRcPosition& position, CheckSectionData& data);

// The member-section dialog (468 bending, 469 shear, by data.shear) on data with the position's
// values; its "初期設定" fills the dialog from a scratch copy of the position that setUp gives its
// default geometry. On OK the position takes H, B, Y and for a shear position d, both slopes and the
// factor: 1. Without dialogs, or when the dialog is cancelled: 0, the position unchanged.
int EditPositionSection(CRcPosition& position, CheckSectionData data, const std::function<void(CRcPosition&)>& setUp);

class ScopedFootingCheckDialogs {
public:
    explicit ScopedFootingCheckDialogs(FootingCheckDialogs& dialogs) : previous_(SetFootingCheckDialogs(&dialogs)) {}
    ~ScopedFootingCheckDialogs() { SetFootingCheckDialogs(previous_); }
    ScopedFootingCheckDialogs(const ScopedFootingCheckDialogs&) = delete;
    ScopedFootingCheckDialogs& operator=(const ScopedFootingCheckDialogs&) = delete;

private:
    FootingCheckDialogs* previous_;
};

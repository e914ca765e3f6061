#pragma once
// What the cap beam's two check sheets decide: "曲げﾓｰﾒﾝﾄに対する照査" (CPSheetBeamMomentCheck, pages
// CPPageBeamMomentCheck, template 676) and "せん断力に対する照査" (CPSheetBeamShearCheck, pages
// CPPageBeamShearCheck, 677), 425 pixels wide with OK and Cancel, one page per side ("左側の梁",
// "右側の梁"). A page has per direction ("鉛直方向...", "水平方向...") a button that runs the check
// (check mode) or shows the stored results (display mode), the verdict ("-", "OK", "OUT" on red) and
// "配筋表示..." (the bars, or the stirrups on the shear page); the bending page also
// "ｺｰﾍﾞﾙとして計算する(&C)" (check mode only).
//
// Check mode: the pages run on the sheet's copy of the cap-beam data (RefreshBeamGeometry first);
// a stored run makes Cancel ask "変更を無効にしてよろしいですか" whichever page is in front.
//
// Enable rules, per direction d:
//   bending: run: check mode the root applicable (a case of the direction and a positive span),
//     display mode its result valid; the horizontal run also needs the vertical result valid;
//     "配筋表示..." while the result is valid.
//   shear: run: check mode the bending result valid and at least one shear position, display mode
//     the shear result valid; "配筋表示..." while the shear result is valid and the first position
//     has stirrups.
//
// Opener contract: BeamCheckSheetPresenter(shear); CopyIn(model, beam, windows, checkMode); run;
// after OK the copy holds the results (the form takes it back).

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/sheets/beam/beam_check_figure.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pier {

class BeamCheckWindows;
class CPierBeamInfo;
class CTarvoPCalc;

class BeamCheckPageLogic : public fields::PageLogic {
public:
    enum ControlId : int {
        kFrame = 1416,
        kVertical = 1185, kVerticalResult = 1186, kVerticalBars = 1187,
        kHorizontal = 1188, kHorizontalResult = 1189, kHorizontalBars = 1190,
        kCorbel = 1191,
    };
    static constexpr const char* kBarsCaption = "配筋表示...";

    struct Status {
        bool runEnabled = false;
        std::string text = "-";
        bool barsEnabled = false;
    };

    // The page's side; the data it works on (the sheet's copy, or the document's data to show); the
    // windows it opens. The case names of both directions are those of the beam's cases.
    void CopyIn(CTarvoPCalc& model, CPierBeamInfo& beam, int side, bool checkMode, BeamCheckWindows& windows);
    // Display mode: the names the result sheet hands over in place of the beam's own.
    void SetCaseNames(int direction, std::vector<std::string> names);
    // Told of every stored run (the sheet gives every page its changed flag).
    void SetOnChanged(std::function<void()> changed) { onChanged_ = std::move(changed); }

    int Side() const { return side_; }
    bool IsCheckMode() const { return checkMode_; }
    const CPierBeamInfo& Beam() const { return *beam_; }
    // A stored run asks before Cancel.
    bool IsChanged() { return fields_.IsModified(); }
    virtual bool IsShearPage() const = 0;

    static int RunButton(int direction) { return direction == 0 ? kVertical : kHorizontal; }
    static int ResultStatic(int direction) { return direction == 0 ? kVerticalResult : kHorizontalResult; }
    static int BarsButton(int direction) { return direction == 0 ? kVerticalBars : kHorizontalBars; }
    virtual Status StatusOf(int direction) const = 0;
    // The run button of a direction: the check (true when its results were stored) or the display.
    virtual bool OnRun(int direction) = 0;
    // "配筋表示..." of a direction.
    virtual void OnBars(int direction) = 0;

    // The side view, with the page's side and kind.
    BeamSideView SideView() const;

    fields::FieldEditor& Fields() override { return fields_; }

protected:
    const std::vector<std::string>& CaseNames(int direction) const;
    void RunStored();

    CTarvoPCalc* model_ = nullptr;
    CPierBeamInfo* beam_ = nullptr;
    BeamCheckWindows* windows_ = nullptr;
    int side_ = 0;
    bool checkMode_ = true;

private:
    fields::FieldEditor fields_;  // no fields; its modified flag is the page's changed flag
    std::array<std::vector<std::string>, 2> caseNames_;
    std::function<void()> onChanged_;
};

class BeamMomentCheckPage : public BeamCheckPageLogic {
public:
    static constexpr const char* kCorbelCaption = "ｺｰﾍﾞﾙとして計算する(&C)";

    bool IsShearPage() const override { return false; }
    Status StatusOf(int direction) const override;
    bool OnRun(int direction) override;
    void OnBars(int direction) override;
    // "ｺｰﾍﾞﾙとして計算する(&C)": shown in check mode only.
    bool ShowsCorbelBox() const { return checkMode_; }
    bool CorbelBox() const;
    // A click on the box: the side's flag, and the side's bending results of both directions made
    // invalid.
    void SetCorbelBox(bool checked);
};

class BeamShearCheckPage : public BeamCheckPageLogic {
public:
    bool IsShearPage() const override { return true; }
    Status StatusOf(int direction) const override;
    bool OnRun(int direction) override;
    void OnBars(int direction) override;
};

class BeamCheckSheetPresenter {
public:
    static constexpr const char* kMomentCaption = "曲げﾓｰﾒﾝﾄに対する照査";
    static constexpr const char* kShearCaption = "せん断力に対する照査";
    static constexpr int kWidth = 425;

    explicit BeamCheckSheetPresenter(bool shear);
    BeamCheckSheetPresenter(const BeamCheckSheetPresenter&) = delete;
    BeamCheckSheetPresenter& operator=(const BeamCheckSheetPresenter&) = delete;

    // Check mode: `beam` is the sheet's copy, brought up to the pier's shape first.
    void CopyIn(CTarvoPCalc& model, CPierBeamInfo& beam, BeamCheckWindows& windows, bool checkMode);

    bool IsShear() const { return shear_; }
    const char* Caption() const { return shear_ ? kShearCaption : kMomentCaption; }
    BeamCheckPageLogic& Page(int side) { return *pages_.at(static_cast<std::size_t>(side)); }
    BeamMomentCheckPage& MomentPage(int side);
    fields::EditSheet& Logic() { return sheet_; }

private:
    bool shear_;
    std::array<std::unique_ptr<BeamCheckPageLogic>, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier

#pragma once
// "ﾚﾍﾞﾙ2地震時に対する照査" (dialog 802): the level-2 check sections of the column (the base and each
// change of section up the column, at most 10), the main bars of each, the hoops and lateral ties of
// both directions, the take-over of all of these from the level-1 check, the run of the check and
// its verdicts. Everything works on the opener's copy of the column; every change of sections,
// bars, ties or the take-over clears the copy's level-2 results (and disables "計算結果(&J)...").
//
// Opener contract (the column level-2 calculation form): CopyIn(model, pier, the column's copy, the
// take-over flag the form derived); run; on OK the copy becomes the column (with the results
// computed here) and, while the copy's take-over flag is set, the column's taken-over-once flag is
// set; on Cancel nothing is copied. Taking over is permitted once the level-1 bending check is done
// (the stored bending status of the copy); without it the check box is disabled and the flag off.
//
// The list reads "  1 : 柱基部", "  2 : 第 1 断面変化位置(4.500m)", and while nothing is taken over a
// last line "(新規断面)", on which adding proposes the midpoint between the last section and the
// column height (RoundDesignValue to 3 decimals). Buttons: ties and add need no take-over (add also
// fewer than 10 sections); delete and modify a real section (modify two of them); the face buttons a
// real section, without take-over or a four-face section without detailed bars; the faces 1 to 3 a
// four-face section (else "配筋設定..." edits the whole section).
//
// The run: "軸方向鉄筋が設定されていません" without a section; the ties (CheckLateralTies, its own
// message); "第 %d 断面の配筋が正しく配筋されていません"; "[%s]:せん断鉄筋(横拘束筋)が設定されていません"
// for a direction without ties where the column has lateral ties; the step earth pressure of level 2
// into the copy; the case selection (Cancel runs nothing); the check through the progress window;
// success opens the verdicts, failure or a stop says "ﾚﾍﾞﾙ2地震時に対する照査に失敗しました" with the
// results reset. Cancel asks "変更を無効にしてよろしいですか" once anything changed or ran.

#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/column/section_range_presenter.h"
#include "pier/ui/dialogs/level2/level2_section_figure.h"

#include <cstdint>
#include <string>
#include <vector>

class CRcBase;
class CRcSteelBarRectangleLevel2;

namespace pier {

class CPierColumnInfo;
class CTarvoPCalc;
class CTarvoStructPier;
class CheckCaseSelectPresenter;
class ColumnLv2ResultPresenter;
class StirrupSheetPresenter;

// The windows dialog 802 opens; the view gives the real ones, the tests stand-ins. Each returns true
// when its window ended with OK.
class Level2CheckWindows {
public:
    virtual ~Level2CheckWindows() = default;
    // 803: the range of a section, edited in `range` (bottom, top).
    virtual bool EditSectionRange(SectionRangePresenter& range) = 0;
    // 805, 804 or 381 on a copy of the section.
    virtual bool EditSectionRebar(CRcBase& copy, const std::string& steelGrade) = 0;
    // 723 on a copy of a face's layout.
    virtual bool EditFaceRebar(const rebardetail::FaceSetup& setup, CRcSteelBarRectangleLevel2& layout) = 0;
    // The hoop sheet or the hoop and lateral-tie sheet, filled.
    virtual bool EditTies(StirrupSheetPresenter& sheet) = 0;
    // 806, filled.
    virtual bool SelectCases(CheckCaseSelectPresenter& cases) = 0;
    // The check of the column through the progress window: 1 when it succeeded (not stopped).
    virtual int RunCheck(CTarvoPCalc& model, CPierColumnInfo& column) = 0;
    // 754 on the column.
    virtual bool ShowResults(ColumnLv2ResultPresenter& results) = 0;
};

class ColumnLv2CheckPresenter {
public:
    static constexpr int kTemplateId = 802;
    static constexpr const char* kCaption = "ﾚﾍﾞﾙ2地震時に対する照査";
    enum ControlId : int {
        kIdTakeOver = 1468, kIdTies = 1376, kIdSections = 1465, kIdModify = 1472, kIdAdd = 1469, kIdDelete = 1470,
        kIdPicture = 1416, kIdFace0 = 1461, kIdFace1 = 1462, kIdFace2 = 1464, kIdFace3 = 1463, kIdCalculate = 1834,
        kIdResults = 1405,
    };
    static constexpr int kMaxSections = 10;
    static constexpr const char* kTakeOverText = "ﾚﾍﾞﾙ1地震時の照査の配筋を参照する(&F)";
    static constexpr const char* kFace0Text = "終点側(&E)...";
    static constexpr const char* kWholeSectionText = "配筋設定...";
    static constexpr const char* kNewSectionLine = "(新規断面)";
    static constexpr const char* kTakeOverQuestion =
        "現在の配筋ﾃﾞｰﾀ,せん断鉄筋ﾃﾞｰﾀをﾚﾍﾞﾙ1で設定した値に変更します\nよろしいですか";
    static constexpr const char* kAddFailed = "断面の追加に失敗しました";
    static constexpr const char* kDeleteQuestion = "現在の断面を削除してもよろしいですか";
    static constexpr const char* kNoSection = "軸方向鉄筋が設定されていません";
    static constexpr const char* kIncompleteRebar = "第 %d 断面の配筋が正しく配筋されていません";
    static constexpr const char* kNoTies = "[%s]:せん断鉄筋(横拘束筋)が設定されていません";
    static constexpr const char* kCheckFailed = "ﾚﾍﾞﾙ2地震時に対する照査に失敗しました";

    void CopyIn(CTarvoPCalc& model, const CTarvoStructPier& pier, CPierColumnInfo& column, std::int32_t takeOver);
    void SetWindows(Level2CheckWindows* windows) { windows_ = windows; }
    // Opening: the permission, the face mode, a first take-over, the list, the results button.
    void Open();

    // ---- what is shown ----
    std::vector<std::string> SectionLines() const;
    int CurrentSection() const { return current_; }
    bool IsRealSection() const;
    bool TakeOver() const { return takeOver_ != 0; }
    bool TakeOverPermitted() const;
    bool FaceMode() const { return faceMode_; }
    std::string Face0Text() const { return faceMode_ ? kFace0Text : kWholeSectionText; }
    struct Buttons {
        bool ties = false, add = false, remove = false, modify = false, results = false;
        bool faces[4]{};
    };
    Buttons ButtonStates() const;
    double ColumnHeight() const;
    CPierColumnInfo& Column() const { return *column_; }
    // The section of the current line; null on "(新規断面)".
    CRcBase* CurrentSectionObject() const;
    // The picture: bars as discs (the default) or layers as lines.
    bool BarsAsCircles() const { return barsAsCircles_; }
    void SetBarsAsCircles(bool circles) { barsAsCircles_ = circles; }
    SectionFigurePlacement& Placement() { return placement_; }
    bool IsModified() const { return fields_.IsModified(); }
    // No edit fields: the modified flag and the question of Cancel.
    fields::FieldEditor& Fields() { return fields_; }

    // ---- what the user does; true when the list, the section or the buttons changed ----
    void SelectSection(int index);
    // The check box; false when the question was answered No (the box goes back unticked).
    bool SetTakeOver(bool checked);
    bool AddSection();
    bool ModifySection();
    bool DeleteSection();
    // Face 0..3 (1461 edits the whole section in face mode 0).
    bool EditRebar(int face);
    bool EditTies();
    bool Calculate();
    bool ShowResults();
    bool OnCancel();

private:
    int SectionCount() const;
    double PositionOf(int i) const;
    void TakeOverLevel1();
    void Changed();
    void ClampCurrent();
    bool CheckRebarComplete(int& firstIncomplete) const;

    CTarvoPCalc* model_ = nullptr;
    const CTarvoStructPier* pier_ = nullptr;
    CPierColumnInfo* column_ = nullptr;
    Level2CheckWindows* windows_ = nullptr;
    std::int32_t takeOver_ = 0;
    bool faceMode_ = true;
    int current_ = 0;
    bool resultsEnabled_ = false;
    fields::FieldEditor fields_;
    bool barsAsCircles_ = true;
    SectionFigurePlacement placement_;
};

// Whether the section's bars are complete for the check: bars on every face of a four-face section,
// bars in a circle, at least two bars on the round parts of every ring of an oval.
bool IsLevel2RebarComplete(const CRcBase& section);

}  // namespace pier

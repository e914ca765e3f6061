#pragma once
// The forms that start the footing's member checks and show a summary of their results, each a
// calculation button ("計算実行") over the summary grid 1525:
//
//   CFDataFootingCalcMoment   390  level-1 bending  ("曲げモーメントに対する照査", レベル１地震時)
//   CFDataFootingCalcShear    391  level-1 shear    ("せん断力に対する照査")
//   CFDataFootingCalcEqMoment 458  level-2 bending  (レベル２地震時)
//   CFDataFootingCalcEqShear  459  level-2 shear
//   CFDataFootingSlabCalc     692  the slab check of a pile footing ("版としての照査")
//
// The forms run no check themselves. The button checks the preconditions (each refusal is a
// message with the exclamation icon, and nothing is changed), prepares the model (forces, level-2
// cases, default check positions) and opens the check-position sheet with one page per section
// (footing_blocks.h), whose pages run the checks. After OK the edited lists go back into the model,
// the done bits and failure counts follow them, the checks that take their bars from the lists are
// run again (a failed rerun clears that check's bits only), the document is marked modified and
// the grid is shown again. A cancelled sheet leaves the lists as they were (the default positions
// of the preparation stay). The grids follow every update of the other views.

#include <string>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

struct CheckPositionSheetBlock;

// The pages of a check-position sheet as the check forms list them: the section, its direction and
// cases, copies of the model's lists of the kind (shear 0 bending, 1 shear) and level (level1 1 or
// 0) with the section's overhang and half column width, the option flags and the piles.
void FillCheckPositionPages(CVelquinDoc& document, int shear, int level1, CheckPositionSheetBlock& block);

// The messages of the preconditions.
inline constexpr const char* kNoGroundReactionResult = "安定計算(地盤反力度)を行っていません\n先に安定計算を行ってください";
inline constexpr const char* kNoStabilityResult = "安定計算を行っていません\n先に安定計算を行ってください";
inline constexpr const char* kNotLevel2Edition = "道路橋示方書(平成８年)以降ではないので計算できません";
inline constexpr const char* kNoGroundReactionLevel2 = "地盤反力度を考慮しない場合はﾚﾍﾞﾙ2地震時の照査はできません";
inline constexpr const char* kLevel2CasesFailed = "ﾚﾍﾞﾙ2地震時の計算ｹｰｽの作成に失敗しました";
inline constexpr const char* kSeismicCoefficientsFailed = "設計水平震度khcF/khcGの自動設定に失敗しました";

// What the four section forms share: the grid, the pages of the sheet and the copy back.
class CFootingCheckForm : public CFormBase {
public:
    static constexpr int kCalculateButton = 1834;
    static constexpr int kGrid = 1525;

    void OnUpdate() override { Display(); }
    void Display() override;
    virtual void OnCalculate() = 0;

protected:
    // shear: 0 bending, 1 shear; level1: 1 level 1, 0 level 2.
    CFootingCheckForm(int formId, FormContext& context, int shear, int level1)
        : CFormBase(formId, context), m_shear(shear), m_level1(level1) {}

    // Shows the message (exclamation icon, the program's title) and answers false.
    static bool Refuse(const char* message);
    // The level-2 forms' preconditions, in order: the edition, the stability results, the ground
    // reaction, the level-2 cases built, the design seismic coefficients set. The last two change
    // the model even when a later one refuses.
    // The range gate every calculation passes, whether results are stored or not (the values no
    // dialog accepts named, "…を修正してから計算してください。"); false after its message.
    bool InputWithinDialogs();
    bool Level2Preconditions();
    // After the shear defaults of a level: tells which shear lists hold no position (their default
    // falls beyond the footing's edge) before the sheet opens on them.
    void NoteListsWithoutPositions(int level1);
    // The sheet's pages as the data model of the check forms lists them.
    void FillPages(CheckPositionSheetBlock& block);
    // Opens the sheet of the form's lists; true on OK, with every list the pages hold copied back
    // into the model and the section's done bit brought up to date.
    bool RunSheet();

private:
    int m_shear;
    int m_level1;
};

class CFDataFootingCalcMoment : public CFootingCheckForm {
public:
    static constexpr int kFormId = 390;
    explicit CFDataFootingCalcMoment(FormContext& context) : CFootingCheckForm(kFormId, context, 0, 1) {}
    void OnCalculate() override;
};

class CFDataFootingCalcShear : public CFootingCheckForm {
public:
    static constexpr int kFormId = 391;
    explicit CFDataFootingCalcShear(FormContext& context) : CFootingCheckForm(kFormId, context, 1, 1) {}
    void OnCalculate() override;
};

class CFDataFootingCalcEqMoment : public CFootingCheckForm {
public:
    static constexpr int kFormId = 458;
    explicit CFDataFootingCalcEqMoment(FormContext& context) : CFootingCheckForm(kFormId, context, 0, 0) {}
    void OnCalculate() override;
};

class CFDataFootingCalcEqShear : public CFootingCheckForm {
public:
    static constexpr int kFormId = 459;
    explicit CFDataFootingCalcEqShear(FormContext& context) : CFootingCheckForm(kFormId, context, 1, 0) {}
    void OnCalculate() override;
};

// The slab check ("計算実行" 1377): every slab that needs the check is checked only when the
// sections its three faces refer to have the checks it takes its values from.
class CFDataFootingSlabCalc : public CFormBase {
public:
    static constexpr int kFormId = 692;
    static constexpr int kCalculateButton = 1377;
    static constexpr int kGrid = 1525;

    explicit CFDataFootingSlabCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnCalculate();

private:
    // Marks the slabs that can be checked; the text of the first section in the run that stops a
    // slab (empty when none did). False when no slab needs the check.
    bool MarkCheckableSlabs(int& checkable, std::string& refusal);
};

}  // namespace pier::ui

#pragma once
// The four forms that start the footing's member checks and show their summary grid 1376, each a
// button "計算実行" (1528):
//
//   CFDataFootingCalcMoment   362  level-1 bending  5 × 6 grid, 照査数/ｱｳﾄ数 per section and bar layer
//   CFDataFootingCalcShear    363  level-1 shear    5 × 6
//   CFDataFootingCalcEqMoment 458  level-2 bending  3 × 3, OK/OUT per section and bar layer
//   CFDataFootingCalcEqShear  459  level-2 shear    5 × 4
//
// The button checks that the stability results it needs exist (a warning and nothing changed
// otherwise), prepares the model (pile forces, level-2 cases, earth-pressure coefficients),
// generates the standard check positions in the model's lists and opens the check-position sheet
// on copies of the lists (FootingCheckSheetBlock). After OK the copies go back into the model, the
// failure counts and done bits follow them, the shear checks that take their bars from these lists
// are run again (a failed re-run clears that check's bit) and the document is marked modified. A
// cancelled sheet keeps the generated standard positions and drops the page edits.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abutment/ui/forms/form_base.h"
#include "common/model/pile/pile_draw_elements.h"
#include "common/rc/positions/check_position_root.h"

namespace abutment::ui {

// "ﾓｰﾒﾝﾄに対する照査" (four pages), "曲げﾓｰﾒﾝﾄに対する照査" (level-2 bending, two pages) and
// "せん断力に対する照査" (level-2 shear, two pages).
inline constexpr forms::DialogKey kFootingMomentPosSheet{"CPSheetMomentPos", 0};
inline constexpr forms::DialogKey kFootingEqMomentSheet{"CPSheetEqMoment", 0};
inline constexpr forms::DialogKey kFootingEqShearPosSheet{"CPSheetEqShearPos", 0};

// One section page of a check-position sheet.
struct FootingCheckPage {
    std::string caption;         // "A-A断面" .. "D-D断面"
    std::int32_t section = 0;
    std::int32_t direction = 0;  // 0 for A-A and B-B, 1 for C-C and D-D
    // Bending: 1 when "上側引張時の部材幅の取扱" is "壁幅＋有効高".
    std::int32_t upperWidthFlag = 0;
    // Shear: per bar layer 1 when a bending check exists from which the shear check takes its bars.
    std::array<std::int32_t, 2> bendingAvailable{};
    // Shear: 1 when "せん断ｽﾊﾟﾝによる補正" is on under edition index 2 or older.
    std::int32_t shearSpanFlag = 0;
    // The load-case names of the section's direction (direction 0 for the level-2 shear pages; none on
    // the level-2 bending pages, which work on the level-2 cases).
    std::vector<std::string> caseNames;
    // Copies of the model's lists, [0] upper bars, [1] lower bars, with the section's overhang and
    // half the wall width. After OK the edited lists.
    std::array<std::unique_ptr<CCheckPositionRoot>, 2> roots;
    // Pile foundation: 1, and the pile drawing of the section's direction.
    std::int32_t pileFoundation = 0;
    CPileDrawElementRoot pileElements;
};

struct FootingCheckSheetBlock {
    CTamsoloDoc* document = nullptr;
    std::int32_t shear = 0;   // 0 bending, 1 shear
    std::int32_t level1 = 1;  // 1 level 1, 0 level 2
    std::vector<FootingCheckPage> pages;  // 4 at level 1, 2 at level 2
};

// The block of a check kind (shear 0/1) and level (level1 1/0) on copies of the document's lists,
// as the check forms and the footing result sheets hand it to their sheets.
void FillFootingCheckSheetBlock(CTamsoloDoc& document, int shear, int level1, FootingCheckSheetBlock& block);
// The block's lists back into the model's lists of its kind and level.
void StoreFootingCheckSheetBlock(const FootingCheckSheetBlock& block, CTarvoACalc& model);

// The calculations the check forms run besides the sheet: the stability forces of a pile
// foundation, the level-2 cases and the re-runs of the dependent shear checks (1 on success). The
// program's are DefaultFootingCheckRuns; tests stand in for them.
struct FootingCheckRuns {
    std::function<int(CTarvoACalc&)> refreshStabilityForces;
    std::function<int(CTarvoACalc&)> buildLevel2Cases;
    std::function<int(CTarvoACalc&)> recheckLevel1Shear;
    std::function<int(CTarvoACalc&)> recheckLevel2Shear;
};
const FootingCheckRuns& DefaultFootingCheckRuns();

inline constexpr const char* kNoGroundReactionMessage =
    "安定計算(地盤反力度)を行っていません\n先に安定計算を行ってください";
inline constexpr const char* kLevel2CasesFailedMessage = "ﾚﾍﾞﾙ2地震動の計算ｹｰｽの作成に失敗しました";

// Writes the summary grid of a check kind (shear 0/1) and level (level1 1/0) as the forms show it.
void ShowFootingCheckGrid(const CTarvoACalc& model, int shear, int level1, forms::GridCells& grid);

class CFootingCheckForm : public CFormBase {
public:
    static constexpr int kCalculateButton = 1528;
    static constexpr int kGrid = 1376;

    void OnInitialUpdate() override { CFormBase::OnInitialUpdate(); }
    void OnUpdate() override { Display(); }
    void Display() override;
    virtual void OnCalculate() = 0;

protected:
    CFootingCheckForm(int formId, FormContext& context, int shear, int level1, const FootingCheckRuns* runs)
        : CFormBase(formId, context), m_shear(shear), m_level1(level1),
          m_runs(runs != nullptr ? *runs : DefaultFootingCheckRuns()) {}

    // Fills the pages, opens the sheet and on OK copies every page's lists back. True on OK.
    bool RunSheet();
    // The pile layout a pile foundation's checks take (diameter, pile count): false after its
    // message when one is missing.
    bool PileLayoutEntered();
    const FootingCheckRuns& Runs() const { return m_runs; }

private:
    int m_shear;
    int m_level1;
    FootingCheckRuns m_runs;
};

class CFDataFootingCalcMoment : public CFootingCheckForm {
public:
    static constexpr int kFormId = 362;
    explicit CFDataFootingCalcMoment(FormContext& context, const FootingCheckRuns* runs = nullptr)
        : CFootingCheckForm(kFormId, context, 0, 1, runs) {}
    void OnCalculate() override;
};

class CFDataFootingCalcShear : public CFootingCheckForm {
public:
    static constexpr int kFormId = 363;
    explicit CFDataFootingCalcShear(FormContext& context, const FootingCheckRuns* runs = nullptr)
        : CFootingCheckForm(kFormId, context, 1, 1, runs) {}
    void OnCalculate() override;
};

class CFDataFootingCalcEqMoment : public CFootingCheckForm {
public:
    static constexpr int kFormId = 458;
    explicit CFDataFootingCalcEqMoment(FormContext& context, const FootingCheckRuns* runs = nullptr)
        : CFootingCheckForm(kFormId, context, 0, 0, runs) {}
    void OnCalculate() override;
};

class CFDataFootingCalcEqShear : public CFootingCheckForm {
public:
    static constexpr int kFormId = 459;
    explicit CFDataFootingCalcEqShear(FormContext& context, const FootingCheckRuns* runs = nullptr)
        : CFootingCheckForm(kFormId, context, 1, 0, runs) {}
    void OnCalculate() override;
};

}  // namespace abutment::ui

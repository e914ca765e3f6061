#pragma once
// The runs of the footing's check positions that the document carries out for its pages, forms and
// the re-check after opening: the height at which the bending moments of a section are collected,
// whether the shear check of a list applies, and the re-runs of every switched-on shear position of
// level 1 and level 2. Sections 0 "A-A断面" to 3 "D-D断面" (level 2: 0 and 1), bar sides 0 "上側鉄筋"
// and 1 "下側鉄筋".

#include <cstddef>
#include <functional>

class CCheckPositionRoot;
class CForceListRoot;
class CRcPosition;
class SectionForceTables;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The height at which the bending moments of the section are collected: h itself when h ≥ 0; else
// the stored height of the first position of the bending list (level1: level 1, else level 2) when
// it is switched on and stands at the wall end (within 1e-5); else the mid-height level of the
// wall-end section, after the message "竪壁端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n竪壁端断面の中心高を
// 曲げﾓｰﾒﾝﾄ集計位置とします" unless quiet. The bending list is the document's, or `list` when given:
// the working copy a check-position sheet edits, whose wall-end position the engineer may just have
// checked on the page while the document's copy is not yet checked.
double GetBendingCollectHeight(const CTarvoACalc& model, int section, int side, double h, int level1, int quiet,
                               const CCheckPositionRoot* list = nullptr);

// The forces of every load case at the wall face of the section (the lower bars in tension for side
// 1), with the moments of the pile reactions taken about the collection height that
// GetBendingCollectHeight (h, quiet) settles: level 1 one per stability result, level 2 one per
// level-2 case of a pile foundation. The case sums into out (V, M), the tables into tables when
// given. 1, or 0 when they cannot be computed.
int CalcWallFaceForces(CTarvoACalc& model, int section, int side, double h, int level1, int quiet,
                       SectionForceTables* tables, CForceListRoot& out);

// 1 when the level-1 shear check of the list applies: its level-1 bending list has a switched-on
// position, or (sections 0 and 1) "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" refers to level 2 and the level-2
// bending list was calculated.
int IsShearCheckActive(const CTarvoACalc& model, int section, int side);
// The level-2 shear check (sections 0 and 1): the level-2 bending list was calculated, or
// "せん断照査時の震度法の配筋" refers to level 1 and the level-1 bending list has a switched-on
// position.
int IsEqShearCheckActive(const CTarvoACalc& model, int section, int side);

// Default geometry of a bending position at its distance: H and the collection height Y of the
// section there, and as width the footing's length along the section for the level-2 lower bars,
// else the effective width the model computes from H (with the level-2 spread at level 2).
void SetDefaultBendingPosition(const CTarvoACalc& model, CRcPosition& position, int section, int side, int level1);
// Default geometry of a shear position: H and Y as for bending, the footing's length along the
// section as width, d = H less the bar depth of the bending position whose bars it uses (that
// position's index and level kept in the position), the slopes of the footing's top (tanγ) and
// underside (tanβ) at the position, and the factor 1.0.
void SetDefaultShearPosition(const CTarvoACalc& model, CRcPosition& position, int section, int side, int level1);

// Lets the user edit a check position in the member-section dialog (468 bending, 469 shear) through
// the footing check dialogs both programs share. With force set, or when the position still asks for
// its defaults, it first takes them. A bending position is shown only while "部材寸法の設定方法"
// is not 0 ("自動設定"); otherwise 1 after the defaults. The dialog's flag: for a direct foundation
// 1 at level 2 and 0 at level 1, for piles the level's "杭頭作用力の取扱". 1 on OK (the position
// edited), 0 on cancel (unchanged).
int EditCheckPosition(const CTarvoACalc& model, CRcPosition& position, int isShear, int section, int side, int force,
                      int level1);

// The level-1 bending check of a position of root (section, side) over every load case: the forces
// at the position (moments of the pile reactions about the collection height, quietly settled),
// the section of the position's height on the effective width (the entered width with
// "部材寸法の設定方法" 2 "全て入力"; the upper bars under editions up to 3 take the width for the
// section height less the bar depth of root's switched-on position governing the distance), the bars
// chosen in the arrangement design titled "A-A断面･上側鉄筋" and the like, then the stresses, required
// and minimum bars of every case that puts the side's bars in tension. 1; 0 when the forces cannot be
// computed or the choice ends without bars (no message); a failing case loop shows
// "曲げに対する照査に失敗しました" (0). A failed check leaves the position as it was. `list` is the list
// the position is checked in when it is not the document's (a check-position sheet's working copy):
// its wall-end position gives the collection height.
int CalcFootingBendingCheck(CTarvoACalc& model, int section, int side, CRcPosition& position,
                            const CCheckPositionRoot* root, const CCheckPositionRoot* list = nullptr);

// The level-2 bending check of a position of the level-2 bending list (section, side, sections 0
// and 1; a pile foundation) over every level-2 case: the forces at the position (moments of the pile
// reactions about the level-2 collection height, quietly settled), the bars chosen in the
// arrangement design titled "A-A断面･上側鉄筋" and the like on the position's section (its height and
// entered width; for the upper bars, unless "部材寸法の設定方法" is "全て入力", under editions up to 3
// the effective width for the section height less the bar depth of lower's switched-on first
// position, else with "壁幅＋有効高" the effective width (wall + 1.5·d) with the width record handed
// to the design), then every case that puts the side's bars in tension is judged by |M| ≤ My and the
// bar ratio against half the balanced ratio (EvaluateFootingYieldMoments). lower is the section's
// lower-bar list (the page's other list). mode kEqBendingFromStored gives the first result's yield
// values to every result and judges again, without forces or dialogs; kEqBendingKeepBars computes
// the forces again and judges them on the bars as they stand, quietly. 1; 0 when the forces cannot
// be computed ("作用力の計算に失敗しました" unless kept quiet), the choice ends without bars (no
// message) or the case loop fails ("曲げに対する照査に失敗しました" unless quiet). A failed check leaves
// the position as it was. `list` as for the level-1 check.
inline constexpr int kEqBendingFromStored = 1;
inline constexpr int kEqBendingKeepBars = 2;
int CalcFootingEqBendingCheck(CTarvoACalc& model, int section, int side, CRcPosition& position,
                              const CCheckPositionRoot* lower, int mode, const CCheckPositionRoot* list = nullptr);

// The level-1 bending check of a position again on its bars as they stand, quietly: the forces of
// every case at the position, then every case's stresses, required and minimum bars. 1; 0 when the
// position has no bars, the forces cannot be computed or the case loop fails (no message), the
// position then as it was.
int RecheckFootingBending(CTarvoACalc& model, int section, int side, CRcPosition& position);

// Every check of the lists of a kind (shear 0 bending, 1 shear) and level (level1 1: sections 0-3,
// else 0 and 1) again, quietly, on what the positions hold: each switched-on position that holds
// results (a position never checked has nothing to check again) gets its bending check on its bars
// as they stand (RecheckFootingBending, CalcFootingEqBendingCheck with kEqBendingKeepBars) or its
// quiet shear check (CalcFootingShearCheck, CalcFootingEqShearCheck) on its stored geometry and
// stirrups. A position whose re-run fails keeps what it held and the run goes on. The number of
// positions whose re-run failed.
int RecheckFootingCheckLists(CTarvoACalc& model, int shear, int level1);

// The level-1 shear check of a position of the shear list (section, side) over every load case, on
// the bars of the bending position that governs it (its index and level kept in the position): the
// span of the shear-bar design by the edition and the foundation, the forces at the position and at
// the wall face ("せん断照査方向判定用ﾓｰﾒﾝﾄ位置" picks the moment that decides a case's side), the
// stirrup dialog "せん断力に対する照査" titled "A-A断面:上側鉄筋" unless quiet, then the verdict of
// every case. 0 without a governing bending position or bars, when the forces fail or the dialog is
// cancelled (no message), or with "せん断力に対する照査に失敗しました" / "せん断に対する照査に失敗しました";
// the position then as it was.
int CalcFootingShearCheck(CTarvoACalc& model, int section, int side, std::ptrdiff_t index, CRcPosition& position,
                          int quiet);

// The level-2 shear check of a position of the level-2 shear list (sections 0 and 1) over every
// level-2 case of the section's direction (a pile foundation; a direct foundation has no level-2
// section forces and fails), on the bars of the bending position GetEqShearBendingSection governs
// (a level-1 one with "せん断照査時の震度法の配筋"): each case whose wall-face moment puts the side's
// bars in tension is judged by its shear capacity (concrete and stirrups, the bars' yield strength)
// against its shear; the span limit is the level-2 "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ". The stirrup dialog titled
// "A-A断面:上側鉄筋" unless quiet. 0 as the level-1 check fails, the position then as it was.
int CalcFootingEqShearCheck(CTarvoACalc& model, int section, int side, CRcPosition& position, int quiet);

// What the re-runs do with one position: its shear check (quiet; 1 on success), and the default
// geometry a level-1 position takes first while "部材寸法の設定方法" is 0 ("自動設定")
// (SetDefaultShearPosition when none is given). Without a check no position can run (0).
struct FootingShearRunSteps {
    std::function<int(CTarvoACalc& model, int section, int side, std::ptrdiff_t index, CRcPosition& position)> check;
    std::function<void(CTarvoACalc& model, CRcPosition& position, int section, int side)> defaults;
};

// Runs one position's check; when it fails the position gets back the values and the results it
// held before the run (a failure half-way must not leave some cases recomputed under an old
// verdict). The run's answer.
int RunKeepingPositionOnFailure(CRcPosition& position, const std::function<int()>& run);

// Every switched-on level-1 shear position again. A list with positions whose check does not apply
// is cleared (positions removed, switched off), and so is a list of the upper bars whose lower-bar
// list does not apply; a missing position or a failed check ends the run with 0, the failed
// position keeping what it had and the group's state as it was. When a position ran the group
// (0x40) is marked done, else cleared (which empties every level-1 shear list); 1.
int RunFootingShearChecks(CTarvoACalc& model, const FootingShearRunSteps& steps);
// The same over the level-2 shear lists (sections 0 and 1) without defaults; the group (0x100) is
// marked done as soon as an applying list with positions was run through, whether or not one of
// them is switched on, else cleared.
int RunFootingEqShearChecks(CTarvoACalc& model, const FootingShearRunSteps& steps);

}  // namespace abutment::calc

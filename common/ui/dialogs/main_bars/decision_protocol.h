#pragma once
// The protocol that every main-bar decision dialog ("配筋の決定") follows, whatever the section's
// shape (the single-face dialogs 416, 346 and 347, the two-face dialog 721 and the four-face dialogs
// 713, 716 and 717):
//
//   SelectArrangement ─▶ selection dialog ─"次へ(&N)..."─▶ decision dialog
//
// The decision dialog edits the governing section record's section in place (the record of
// Sections at ChosenSection[GoverningDirection], the first when none): the chosen candidate is
// written into its layers when the dialog opens, and every edit changes them. The design keeps a
// copy of every section it designs and puts it back unless the user ends with OK
// (CRcArrangeDesign::SelectArrangement), so the dialogs need not undo anything.
//
// State machine of a decision dialog (this class keeps it):
//
//   opened ── check passed ──▶ checked ── an edit that can change the bars ──▶ opened ...
//   (OK disabled)              (OK enabled)
//
//   - Open: the back flag is 1, the check-done flag 0 (OK disabled).
//   - Every edit that can change the arrangement calls Changed() (OK disabled again); an edit of a
//     standard pitch, which only names the arrangement, does not.
//   - "現在の配筋でﾁｪｯｸ(&C)" runs the dialog's check; only a check that showed its result calls
//     CheckDone() (OK enabled). A check stops with "鉄筋が設定されていません" (one face) or the face's
//     name and "側鉄筋が設定されていません" (several faces) when the bars are missing, and silently
//     when a calculation fails.
//   - "選択に戻る(&B)": Back() clears the back flag; the dialog then ends as cancelled without a
//     question and the selection dialog stays open (it tells the two ends apart by BackFlag()).
//   - Cancel (button, Escape, close box): QueryCancel() asks "中止してもよろしいですか" while the back
//     flag is set; only Yes ends the dialog, and the selection dialog then ends as cancelled too.
//   - OK (enabled only after a check): Accept() clears the back flag; both dialogs end with OK.
//
// The check's results are shown through a CheckResultViewer: the stress result "応力計算結果"
// (dialog 140), the yield moment "降伏曲げﾓｰﾒﾝﾄ照査結果" (dialog 316) or the sheet of one stress page
// per face (CRcPSheetChkDbl, CRcPSheetChk3, CRcPSheetChk4, tabs named by the dialog).

#include "common/ui/results/rebar_check_results.h"
#include "common/ui/stress_check_judgement.h"

#include <functional>
#include <string>
#include <vector>

class CRcArrangeDesign;
class CRcBentStArrInfo;
class CRcBase;

namespace mainbars {

// One page of the per-face stress sheet: its tab and what it shows.
struct FaceStressPage {
    std::string caption;
    RcStressCheckPageValues values;
};

// Shows a check's result modally and returns when the user closed it.
class CheckResultViewer {
public:
    virtual ~CheckResultViewer() = default;
    virtual void ShowStress(const StressResultValues& values) = 0;
    virtual void ShowYield(const YieldMomentValues& values) = 0;
    virtual void ShowFaceStresses(const std::vector<FaceStressPage>& pages) = 0;
};

class DecisionProtocol {
public:
    static constexpr const char* kNoBars = "鉄筋が設定されていません";
    static constexpr const char* kNoFaceBars = "側鉄筋が設定されていません";
    static constexpr const char* kCancelQuestion = "中止してもよろしいですか";
    // A layer whose pitch is below its bar's diameter: layer number, pitch in mm, bar name.
    static constexpr const char* kBarsOverlap = "%d段目のﾋﾟｯﾁ %.1fmm は鉄筋径 %s より小さく配筋できません";
    // A face holds bars when its provided area exceeds this.
    static constexpr double kNoArea = 1e-7;

    // firstRecord: the dialog decides the first section record whichever governs (the four-face
    // dialogs); else the governing record.
    void Open(CRcArrangeDesign* design, bool firstRecord = false);
    CRcArrangeDesign* Design() const { return design_; }
    // The governing section record and its section (null when the design has none).
    CRcBentStArrInfo* Record() const;
    CRcBase* Section() const;
    // The governing record's name (the dialog's heading).
    std::string Heading() const;

    bool OkEnabled() const { return checkDone_; }
    bool IsChecked() const { return checkDone_; }
    void Changed() { checkDone_ = false; }
    void CheckDone() { checkDone_ = true; }

    bool BackFlag() const { return back_; }
    void Back() { back_ = false; }
    void Accept() { back_ = false; }
    // True when the dialog may end as cancelled (asks while the back flag is set).
    bool QueryCancel() const;

    // ---- steps of the checks ----
    // "鉄筋が設定されていません" unless the provided area exceeds kNoArea.
    bool HasBars(double providedArea) const;
    // The face's name and "側鉄筋が設定されていません" unless the face's provided area exceeds kNoArea.
    bool FaceHasBars(int face) const;
    // Refuses (with a message naming the layer, and the face when `named`) a face one of whose
    // layers has its bars closer than their own diameter: such bars cannot be laid.
    bool FaceBarsFit(int face, bool named) const;
    // The stress result of face `face` for its governing case in `direction` (-1: the face's own),
    // as dialog 140 shows it; false when the stresses cannot be computed.
    bool StressResultOf(int face, int direction, StressResultValues& values) const;
    // The yield moment of face `face` as dialog 316 shows it; false when it cannot be computed.
    bool YieldResultOf(int face, YieldMomentValues& values) const;
    // The page of face `face` in the per-face sheet; false when its stresses cannot be computed.
    bool FaceStressOf(int face, FaceStressPage& page) const;

    // The check of a one-face section: bars present (face 0's provided area); `beforeRecalc` (the
    // 416 dialog normalises its layers there; may be empty); the required areas over the cases; the
    // stress result in `direction` shown, or, when the design checks the yield moment and
    // `yieldAllowed`, the yield moment; CheckDone(). False when the check stopped.
    bool CheckOneFace(CheckResultViewer& viewer, int direction, bool yieldAllowed,
                      const std::function<void()>& beforeRecalc = {});
    // The check of the faces given (each needs bars, in order): the required areas over the cases,
    // the sheet of one stress page per face, tab i named captions[i]; CheckDone(). `beforeRecalc`
    // runs once the bars were found. False when the check stopped.
    bool CheckFaces(CheckResultViewer& viewer, const std::vector<int>& faces, const std::vector<std::string>& captions,
                    const std::function<void()>& beforeRecalc = {});

private:
    CRcArrangeDesign* design_ = nullptr;
    bool firstRecord_ = false;
    bool back_ = true;
    bool checkDone_ = false;
};

}  // namespace mainbars

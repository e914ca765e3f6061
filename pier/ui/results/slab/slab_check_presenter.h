#pragma once
// The footing's check as a slab ("版としての照査") at the sections A-A to D-D:
//  - dialog 331 (CSlabCheckDlg): runs the check of each applicable section, shows "OK", "OUT" (on
//    red) or "-" by the record's valid flag, and opens the stirrup displays of a checked section;
//  - dialog 334 (CCheckResultDlg): the result of one run (SlabCaseResultPresenter);
//  - the plan of the footing beside the verdicts (slab_plan.h).
//
// A run of section k: the record's copy takes the slab forces of every level-2 case of its direction
// ("版の照査作用力の計算に失敗しました" and nothing stored when they cannot be computed) and the slab's
// shear capacity ("版に対するせん断耐力の照査に失敗しました"); dialog 334 shows the copy (the user
// may set its diagonal bars there); whichever button closes it, the record takes the copy, every case
// is checked again (Sd > Ps fails) and the record's valid and OK flags are set. Cancel of dialog 331
// asks "変更を無効にしてよろしいですか" after a run; Yes discards every run.
//
// Opener contract (the footing slab form): the block with the document and copies of the four
// records, the applicable flags set (slab_fields.h Ready); CopyIn(block), run; after OK the block's
// records hold the runs.

#include "pier/ui/results/slab/slab_plan.h"
#include "pier/ui/forms/footing/footing_blocks.h"

#include <functional>
#include <string>

namespace pier {

class CFootingSlabRoot;
class CTarvoPCalc;

// What a section's line shows: the verdict text, red behind it, and which of its buttons work.
struct SlabSectionStatus {
    std::string text = "-";
    bool red = false;
    bool sectionEnabled = false;  // the run button (331) or the table button (the result page)
    bool barsEnabled = false;     // "配筋表示..."
};

// The record has diagonal tension bars counted in its capacity.
bool SlabHasShearBars(const CFootingSlabRoot& slab);
// The section's name, "A-A断面" .. "D-D断面", as its button reads without the dots.
std::string SlabSectionCaption(int section);

class SlabCheckPresenter {
public:
    static constexpr const char* kCaption = "版としての照査";
    static constexpr const char* kCancelQuestion = "変更を無効にしてよろしいですか";
    enum ControlId : int {
        kIdFigure = 1416,
        kIdFirstRun = 1239,  // run k: 1239 + 3k, its status + 1, its bar display + 2
    };
    static int RunId(int section) { return kIdFirstRun + 3 * section; }
    static int StatusId(int section) { return RunId(section) + 1; }
    static int BarsId(int section) { return RunId(section) + 2; }

    // Shows the copy of the run in dialog 334 (direction mode 0 for A-A and B-B, 1 for C-C, D-D).
    using ShowRun = std::function<void(CFootingSlabRoot& copy, int direction)>;

    void CopyIn(ui::SlabCheckBlock& block);
    CTarvoPCalc& Model() const;
    CFootingSlabRoot& Slab(int section) const;

    SlabSectionStatus Status(int section) const;
    // Runs the section; false (the record unchanged) when a step failed with its message.
    bool Run(int section, const ShowRun& show);
    bool Changed() const { return changed_; }
    // Cancel: true when the dialog may close.
    bool ConfirmCancel() const;
    // The stirrup display of a section: dialog 337 when the slab takes bars of its own
    // (option "版の照査に用いるせん断鉄筋の入力方法" 1), else 339.
    bool BarsEnteredApart() const;
    std::string BarGrade() const;
    SlabPlanInputs Plan() const;

private:
    ui::SlabCheckBlock* block_ = nullptr;
    bool changed_ = false;
};

}  // namespace pier

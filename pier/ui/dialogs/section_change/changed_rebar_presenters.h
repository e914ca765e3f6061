#pragma once
// "断面変化後の配筋の設定": the bars of the column above a new section change, beside those below it.
// The wizard of the column's bending check hands over the two section records (the current one
// below, shown, and the one after the change, edited in place) and the column's member (its grade
// gives the bars).
//
// 476 (CChangedSectionRebarDlg), the sections with four bar faces: two embedded sheets of one page
// per face or merged pair (the symmetry options: "起・終点側"/"終点側" "起点側", "左・右側"/"左側"
// "右側"), the current bars on the left read-only and the new ones on the right. "次へ(N)..." wants
// every right page to accept (an unconfirmed cell edit refuses with its own message) and every face
// of the new section to hold more than 0.001 of bar area ("鉄筋が設定されていません", titled
// "断面変化後の配筋"). "配筋詳細(&S)..." (with the detail flag) edits the new section's detailed bar
// positions in dialog 722, a merged partner face without a layout of its own; "詳細配筋削除(&R)"
// (enabled while the new section holds detailed positions) asks "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか".
//
// 479 (CChangedSectionRebar479Dlg), the sections of one bar layout (circle, ovals, rounded
// rectangle): two layer grids, the left one read-only; the right one edits the bar (the grade's
// bars), the circle's bar count or the arc and straight divisions (0 to 30000, titled "配筋の設定").
// Each side shows its As and p after every change. OK wants face 0 of the new section to hold more
// than 0.001 of bar area.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/fields/field_editor.h"

#include <functional>
#include <string>

class CRcBase;
class CRcBentStArrInfo;
class CRcMember;

namespace rebardetail {
class RebarDetailPresenter;
}

namespace pier {

inline constexpr const char* kChangedRebarCaption = "断面変化後の配筋の設定";
inline constexpr const char* kChangedRebarBoxCaption = "断面変化後の配筋";
inline constexpr const char* kChangedRebarNoBars = "鉄筋が設定されていません";
// A face of the new section holds bars when its area exceeds this.
inline constexpr double kChangedRebarNoArea = 0.001;

class ChangedSectionRebarPresenter {
public:
    static constexpr int kTemplateId = 476;

    using DetailRunner = std::function<bool(rebardetail::RebarDetailPresenter&)>;

    void CopyIn(bool startEndAlike, bool leftRightAlike, bool detailAllowed, const CRcMember* member,
                CRcBentStArrInfo* after, const CRcBentStArrInfo* current);
    bool StartEndAlike() const { return startEndAlike_; }
    bool LeftRightAlike() const { return leftRightAlike_; }
    const CRcMember* Member() const { return member_; }
    CRcBentStArrInfo* After() const { return after_; }
    const CRcBentStArrInfo* Current() const { return current_; }

    bool DetailEnabled() const { return detailAllowed_; }
    bool DeleteDetailEnabled() const;
    // OK once the right sheet's pages accepted: every face of the new section holds bars.
    bool OnOk() const;
    // True when detailed positions were stored.
    bool Detail(const DetailRunner& run);
    // True when the detailed positions were deleted.
    bool DeleteDetail();

private:
    CRcBase* AfterSection() const;

    bool startEndAlike_ = false;
    bool leftRightAlike_ = false;
    bool detailAllowed_ = false;
    const CRcMember* member_ = nullptr;
    CRcBentStArrInfo* after_ = nullptr;
    const CRcBentStArrInfo* current_ = nullptr;
};

class ChangedSectionRebar479Presenter {
public:
    static constexpr int kTemplateId = 479;
    static constexpr int kMaxValue = 30000;
    static constexpr const char* kRangeCaption = "配筋の設定";
    enum Side : int { kCurrent = 0, kAfter = 1 };

    ChangedSectionRebar479Presenter();
    // shapeCode 1: a circle.
    void CopyIn(int shapeCode, const CRcMember* member, CRcBentStArrInfo* after, const CRcBentStArrInfo* current,
                int unitSystem);
    fields::FieldEditor& Fields() { return fields_; }
    const mainbars::UnitFormats& Formats() const { return formats_; }
    bool IsCircle() const { return shapeCode_ == 1; }

    editgrid::StyledLayout BuildLayout(int side) const;
    bool CanEdit(int side, int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit);
    // The side's As and p as shown (trimmed).
    std::string AsText(int side) const;
    std::string RatioText(int side) const;
    bool OnOk() const;

private:
    const CRcBase* SectionOf(int side) const;
    CRcBase* AfterSection() const;
    std::string CellText(int side, int row, int col) const;
    // Every layer's area, the face's sums and its ratio.
    void Sums(CRcBase& section) const;

    fields::FieldEditor fields_;
    mainbars::UnitFormats formats_;
    int shapeCode_ = 0;
    const CRcMember* member_ = nullptr;
    CRcBentStArrInfo* after_ = nullptr;
    const CRcBentStArrInfo* current_ = nullptr;
    int layers_ = 0;  // the current section's layers of face 0
};

}  // namespace pier

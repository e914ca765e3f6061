#pragma once
// What the main-bar dialogs of the four-face column sections decide (the rectangle, shape 2, and the
// rectangle with rounded corners, shape 7): faces 0 "終点側", 1 "起点側", 2 "左側" and 3 "右側", of
// which the column may merge the start/end pair (then face 0 is named "起・終点側" and carries face
// 1's bars too) and the left/right pair (face 2 "左・右側" for face 3). One page per designed face,
// in the order CRcArrangeDesign::GetRebarGroupIndex gives:
//
//   both pairs merged   707 / 713   faces 0, 2            check sheet CRcPSheetChkDbl
//   one pair merged     718 / 716   faces 0, 2, 3 or 0, 1, 2    CRcPSheetChk3
//   none merged         719 / 717   faces 0, 1, 2, 3          CRcPSheetChk4
//
// Selection ("配筋の選択"): the candidate grid of every face on its page (CPSheetSelectSteelArrangeRectN,
// ../../sheets/rebar/view/steel_arrange_sheets.h), the display unit of every page switched at once,
// the areas of the candidate last reported by a page. "次へ(&N)..." runs the decision on every page's
// cell; any end but OK drops the section's detailed bar positions (a confirmed cancel also ends the
// selection; "選択に戻る(&B)" comes back with the choices kept). The design puts back the section as it
// was before the selection on any end but OK, detailed positions included.
//
// Decision ("配筋の決定"): always on the first section record (the design compacts and copies that
// one). The pages lay their candidates into the faces and edit the layers; the page that reported
// last is the active one: its face's areas and ratio are shown and its layers drawn. OK, the check
// and the detail refuse while a page holds an unconfirmed edit (the page's own message). The check:
// every page's face needs bars (the face's name and "側鉄筋が設定されていません"), a merged face is
// copied to its partner, the required areas are found over the cases, the detailed positions are
// brought up to date (three and four pages), then the sheet of one stress page per face, tabs the
// face's name and "鉄筋". "配筋詳細(&S)..." (only where the design allows detailed bars) edits the
// positions in dialog 722 (a merged partner gets none of its own) and on OK puts them in force;
// "詳細配筋削除(&R)" asks "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか". Both disable OK until the next check.

#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"

#include <functional>
#include <string>
#include <vector>

class CRcArrangeDesign;
class SteelDecidePageLogic;
class SteelSelectPageLogic;

namespace graphics {
class DrawingSurface;
}
namespace rebardetail {
class RebarDetailPresenter;
}

namespace mainbars {

// The pages of a four-face design: the face of each page in page order (2, 3 or 4 of them).
std::vector<int> FourFacePages(const CRcArrangeDesign& design);
// The selection (707, 718, 719) and decision (713, 716, 717) templates by page count.
int FourFaceSelectTemplate(int pages);
int FourFaceDecideTemplate(int pages);

class FourFaceSelectPresenter {
public:
    enum class Next { Stay, EndOk, EndCancel };

    void Open(CRcArrangeDesign* design, int unitSystem);
    CRcArrangeDesign* Design() const { return design_; }
    const UnitFormats& Formats() const { return formats_; }
    int PageCount() const { return static_cast<int>(faces_.size()); }
    int PageFace(int page) const;
    std::string TabCaption(int page) const;
    // The page's settings before its sheet opens.
    void SetUpPage(int page, SteelSelectPageLogic& logic) const;

    bool ShowsPitches() const { return pitches_; }
    void ToggleDisplay() { pitches_ = !pitches_; }
    const char* ToggleCaption() const;
    int DisplayMode() const { return pitches_ ? 1 : 0; }

    // A page reported its current cell (0-based bar and option): the candidate's areas, unless the
    // cell is a heading or beyond the table.
    void OnPageReport(int page, int bar, int group);
    const std::string& AsText() const { return as_; }
    const std::string& AsnText() const { return asn_; }

    // The decision ended: how the selection goes on. Any end but OK drops the first record's
    // detailed bar positions.
    Next DecisionEnded(bool ok, bool backFlag);

private:
    CRcArrangeDesign* design_ = nullptr;
    UnitFormats formats_;
    std::vector<int> faces_;
    bool pitches_ = false;
    std::string as_;
    std::string asn_;
};

class FourFaceDecidePresenter {
public:
    using ApplyPages = std::function<bool()>;
    using DetailRunner = std::function<bool(rebardetail::RebarDetailPresenter&)>;

    // The chosen cell of every page, in page order.
    void Open(CRcArrangeDesign* design, const std::vector<ChosenCell>& chosen, int unitSystem);
    DecisionProtocol& Protocol() { return protocol_; }
    const DecisionProtocol& Protocol() const { return protocol_; }
    const UnitFormats& Formats() const { return formats_; }
    int PageCount() const { return static_cast<int>(faces_.size()); }
    int PageFace(int page) const;
    std::string TabCaption(int page) const;
    void SetUpPage(int page, SteelDecidePageLogic& logic) const;

    // A page came to the front or changed its face (message 1046).
    void OnPageNotify(int page, bool changed);
    int ActivePage() const { return activePage_; }
    int ActiveFace() const { return PageFace(activePage_); }
    // The active face's areas and ratio; empty while no page reported.
    FaceTexts Texts() const;
    std::string Heading() const { return protocol_.Heading(); }
    // "部材幅 B =", "部材高 H =", (shape 7) "半径 R =", (hollow) "中空幅 Bo =", "中空高 Ho =", (shape 7)
    // "中空半径 Ro =", each value in the dimension format and each line ended by CR LF.
    std::string SectionText() const;
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) const;

    bool StartEndMerged() const;
    bool LeftRightMerged() const;
    bool DetailEnabled() const;
    bool DeleteDetailEnabled() const;

    bool Check(CheckResultViewer& viewer, const ApplyPages& applyPages);
    // True when the detailed positions were stored.
    bool Detail(const ApplyPages& applyPages, const DetailRunner& run);
    // True when the detailed positions were deleted.
    bool DeleteDetail();

private:
    CRcBase* Section() const { return protocol_.Section(); }
    // A designed face that carries its partner's bars: the partner (1 or 3), else -1.
    int PartnerOf(int face) const;
    void CopyToPartners();
    // The required areas and cases of the faces found on another record (the one governing a
    // direction) taken into the first record, which the dialog shows and checks.
    void TakeRequirements();
    bool RefreshDetailLayouts();

    DecisionProtocol protocol_;
    UnitFormats formats_;
    std::vector<int> faces_;
    std::vector<ChosenCell> chosen_;
    int activePage_ = -1;
};

}  // namespace mainbars

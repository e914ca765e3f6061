#pragma once
// The abutment's footing check-position sheets on the screen (../footing_position_sheet.h): the
// shared check-position pages with the abutment's template ids (371 and 460: grid 1376, sketch 1607,
// key plan 1081, 1528 "計算実行(&C)...", 1606 "配筋表示(&A)..." (460: "配筋表示(&S)..."), 1825
// "詳細表示(&D)...", 1631 "削除" (371 only), 1406 "初期化(&I)"), the key plans
// tamsolo_footing_key_376/374/375/373.png for A-A to D-D and the footing's elevation sketch with the
// positions marked.
//
// CPSheetMomentPos / CPSheetEqMoment / CPSheetEqShearPos run modally on the forms' block (edit
// mode); CFootingPositionDisplay embeds the same pages in the result sheets (display mode). The
// dialogs the pages open go through `nested` (the registered dialogs when null).

#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "common/ui/sheets/positions/view/position_page_view.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <memory>

namespace abutment::ui {

using CPPageMomentAA = positions::CheckPositionPageView;
using CPPageEqMomentAA = positions::CheckPositionPageView;

// The template ids of the abutment's pages: 371 (level 1, level-2 shear), 460 (level-2 bending).
inline constexpr positions::PositionPageControls kPositionPage371{1376, 1607, 1081, 1528, 1606, 1825, 1631, 1406,
                                                                  "配筋表示(&A)..."};
inline constexpr positions::PositionPageControls kPositionPage460{1376, 1607, 1081, 1528, 1606, 1825, 1631, 1406,
                                                                  "配筋表示(&S)..."};

// The modal sheet of the block's kind; its caption, width and pages by FootingPositionSheet.
class CFootingPositionSheet : public sheets::PropertySheet {
public:
    CFootingPositionSheet(wxWindow* parent, FootingCheckSheetBlock& block, forms::FormOpener* nested,
                          const FootingPositionRuns& runs = DefaultFootingPositionRuns());
    ~CFootingPositionSheet() override;
    FootingPositionSheet& Logic() { return *m_logic; }
    CPPageMomentAA& SectionPage(int index) const { return static_cast<CPPageMomentAA&>(Page(index)); }

private:
    bool CommitGridEdits();

    std::unique_ptr<forms::FormOpener> m_ownOpener;
    std::unique_ptr<FootingPositionSheet> m_logic;
};

// The same pages embedded in a result sheet's page, in display mode.
class CFootingPositionDisplay : public sheets::EmbeddedSheet {
public:
    CFootingPositionDisplay(wxWindow* parent, FootingCheckSheetBlock& block, forms::FormOpener* nested);
    ~CFootingPositionDisplay() override;
    FootingPositionSheet& Logic() { return *m_logic; }
    CPPageMomentAA& SectionPage(int index) const { return static_cast<CPPageMomentAA&>(Page(index)); }

private:
    std::unique_ptr<forms::FormOpener> m_ownOpener;
    std::unique_ptr<FootingPositionSheet> m_logic;
};

// Runs the sheet modally: forms::kIdOk with the lists edited, else forms::kIdCancel.
int RunFootingPositionSheet(wxWindow* parent, FootingCheckSheetBlock& block, forms::FormOpener* nested = nullptr,
                            const FootingPositionRuns& runs = DefaultFootingPositionRuns());

}  // namespace abutment::ui

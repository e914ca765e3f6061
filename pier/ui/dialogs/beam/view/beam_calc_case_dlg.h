#pragma once
// "荷重ケースの設定" (620): the cap beam's load cases of the vertical ("鉛直方向") and the horizontal
// direction ("水平方向") in the embedded cap-beam case sheet, edited as the pier's load cases are
// (add, insert, modify, delete, up to 30 per list) through "荷重ｹｰｽの設定-…" (823), whose σsa choice
// the horizontal cases keep as they are.
//
// Opener contract (the cap-beam load-case form): Cases(0) and Cases(1) take clones of the model's
// vertical and horizontal cases; run; on OK the lists, in their order, are the new cases.

#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "pier/ui/dialogs/beam/view/beam_case_sheet_port.h"

#include <memory>

namespace pier {

class CBeamCalcCaseDlg : public load_dialogs::CaseListDialog {
public:
    static constexpr int kTemplateId = 620;

    explicit CBeamCalcCaseDlg(wxWindow* parent);
    CCalcCaseRootBase& Cases(int page) { return m_sheet->Cases(page != 0 ? 1 : 0); }
    BeamCaseSheetPort& SheetPort() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;
    int ActivePage() const override;
    int CurrentRow(int page) const override;
    void RefillPage(int page, int row) override;

    std::unique_ptr<BeamCaseSheetPort> m_sheet;
};

}  // namespace pier

#pragma once
// "せん断に対する照査" (dialog 786): the column shear check sheet (CPSheetColumnShearCase, the pages
// "橋軸方向" and "橋軸直角方向") embedded over the placeholder 1523, on the opener's working copy of the
// column with every page setting at its default (the ties editable, the capacity figure offered, no
// result view). The dialog runs nothing when it opens: the verdicts are those the opener prepared.
// Cancel asks "変更を無効にしてよろしいですか" once the ties of either page were changed.
//
// Opener contract (the column shear calculation form): the model and the column's copy with its
// shear cases found; run; after OK the copy becomes the column.

#include "common/ui/fields/field_editor.h"
#include "common/ui/fields/view/field_dialog.h"

namespace pier {

class CPierColumnInfo;
class CPSheetColumnShearCase;
class CTarvoPCalc;

class CColumnShearCheckDlg : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 786;
    static constexpr const char* kCaption = "せん断に対する照査";
    static constexpr int kIdSheet = 1523;

    CColumnShearCheckDlg(wxWindow* parent, CTarvoPCalc& model, CPierColumnInfo& column);
    CPSheetColumnShearCase& Sheet() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;

    CPSheetColumnShearCase* m_sheet = nullptr;
    bool m_firstInit = true;
};

}  // namespace pier

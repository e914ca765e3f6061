#pragma once
// Dialog 829 "杭反力ﾃﾞｰﾀﾌｧｲﾙ": which kind of file the pile reactions are read from, a document of the
// pile-foundation program or the text exchange file; and the import behind the pile-reaction
// dialog's "ﾌｧｲﾙ読込(&R)..." button that runs it, the file dialog and the model's import.

#include "common/pile/import/pile_reaction_import.h"

#include <wx/dialog.h>
#include <wx/string.h>

class wxRadioButton;

namespace pier {

class CTarvoPCalc;

class CPileReactFileDlg : public wxDialog {
public:
    static constexpr int kIdDocument = 2251;  // "「Pelmora」ﾌｧｲﾙ(&C)"
    static constexpr int kIdText = 2252;      // "ﾃｷｽﾄﾌｧｲﾙ(&T)"

    // source: CTarvoPCalc::kImportPileDocument or kImportTextFile, preselected.
    CPileReactFileDlg(wxWindow* parent, int source);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    int GetSource() const { return m_nSource; }

private:
    int m_nSource;
    wxRadioButton* m_document = nullptr;
    wxRadioButton* m_text = nullptr;
};

// The open-file dialog's filter for a source kind.
wxString GetPileReactionFileFilter(int source);

// Dialog 829 with the document kind preselected, then the open-file dialog for the kind chosen, then
// the model's import of the file into the cases of both directions. 1 when the reactions were taken
// over (the pile-reaction dialog marks its data changed); 0 when a dialog was cancelled or the import
// refused the file (it has shown why).
int RunPileReactionImport(wxWindow* parent, CTarvoPCalc& model, int level2, int sameRow,
                          const PileReactionCases& cases0, const PileReactionCases& cases1);

}  // namespace pier

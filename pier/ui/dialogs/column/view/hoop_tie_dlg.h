#pragma once
// The range editors: "帯鉄筋/横拘束筋の..." (dialog 756, hoops and lateral ties) and "帯鉄筋の..."
// (765, hoops). The opener hands the range in (Presenter().CopyIn) and reads Presenter().Result()
// on wxID_OK. HoopEditorDialogs runs them for a range list.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/column/hoop_tie_presenter.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"

class wxChoice;

namespace pier {

class CHoopTieDlg : protected platform::PresenterFirst<HoopTiePresenter>, public fields::FieldDialog {
public:
    explicit CHoopTieDlg(wxWindow* parent, bool withTies = true);
    HoopTiePresenter& Presenter() { return m_presenter; }
    // A tie value or a range end was changed (the lateral-tie page reads it).
    bool TieChanged() const { return m_presenter.Result().tieChanged; }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override { return m_presenter.CheckEnds(); }
    wxChoice* FillBars(int id, int selected);
};

class CHoopDlg : public CHoopTieDlg {
public:
    explicit CHoopDlg(wxWindow* parent) : CHoopTieDlg(parent, false) {}
};

// The range editor of a list: dialog 756 or 765 over the list's window.
class HoopEditorDialogs : public RangeEditorOpener {
public:
    HoopEditorDialogs(wxWindow* parent, bool withTies, std::int32_t unitSystem)
        : parent_(parent), withTies_(withTies), unitSystem_(unitSystem) {}
    bool Edit(HoopTieData& data) override;

private:
    wxWindow* parent_;
    bool withTies_;
    std::int32_t unitSystem_;
};

}  // namespace pier

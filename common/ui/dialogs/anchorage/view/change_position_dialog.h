#pragma once
// What both programs' "断面変化位置の設定" dialogs do alike around their own rows: the anchorage
// position hx the engineer types, whose distance left to the top (the pier's beam bottom, the
// abutment's bridge seat) is shown again once the field has been read back; the confirmation
// "定着位置決定の確認" run modally over the dialog; and "配筋設定に戻る", which ends the dialog as
// Cancel with the presenter's back flag set, and checks nothing on its way (focus on it is a
// closing, as for Cancel).

#include <functional>

#include "common/ui/fields/view/field_dialog.h"

class wxButton;
class wxTextCtrl;

namespace anchorage {

class AnchorPositionPresenter;

class ChangePositionDialog : public fields::FieldDialog {
protected:
    ChangePositionDialog(wxWindow* parent, const char* caption, fields::FieldEditor& fields);

    // The confirmation as the presenter runs it (its SetConfirmRunner).
    template <class Presenter>
    void RunConfirmationHere(Presenter& presenter) {
        presenter.SetConfirmRunner([this](AnchorPositionPresenter& confirm) { return RunConfirmation(confirm); });
    }
    // hx as a number field with `id`; leaving it shows the distance left again.
    wxTextCtrl* MakeAnchorageField(int id);
    // "配筋設定に戻る" with `id`: `onBack` sets the presenter's flag before the dialog ends.
    wxButton* MakeBackToRebarButton(int id, const char* label, std::function<void()> onBack);

    // The distance left, from the presenter's text.
    virtual void ShowRemaining() = 0;

private:
    bool RunConfirmation(AnchorPositionPresenter& confirm);
};

}  // namespace anchorage

#pragma once
// "ｵﾌﾟｼｮﾝ" of the bridge seat (CShoeSeatOptionDlg, 585) and "橋座の照査" (CShoeSeatCheckDlg, 593);
// ../shoe_seat_presenters.h says what they decide.

#include "pier/ui/dialogs/seat/shoe_seat_presenters.h"

#include <memory>

#include <wx/dialog.h>

namespace pier::ui {

class ShoeSeatSheetPort;

class CShoeSeatOptionDlg : public wxDialog {
public:
    // The block is edited in place.
    CShoeSeatOptionDlg(wxWindow* parent, ShoeSeatOptionBlock& block);
    ShoeSeatOptionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void UpdateState();

    ShoeSeatOptionPresenter m_presenter;
};

class CShoeSeatCheckDlg : public wxDialog {
public:
    // The block's seats are edited in place; the pier is the document's structure.
    CShoeSeatCheckDlg(wxWindow* parent, ShoeSeatCheckBlock& block, const CTarvoStructPier& pier);
    ~CShoeSeatCheckDlg() override;

    ShoeSeatCheckPresenter& Presenter() { return m_presenter; }
    // The bearing-line sheet; null until its factory is installed.
    ShoeSeatSheetPort* Sheet() const { return m_sheet.get(); }

private:
    bool TransferDataToWindow() override;
    void OnCancel();

    ShoeSeatCheckBlock& m_block;
    ShoeSeatCheckPresenter m_presenter;
    std::unique_ptr<ShoeSeatSheetPort> m_sheet;
    bool m_firstInit = true;
};

}  // namespace pier::ui

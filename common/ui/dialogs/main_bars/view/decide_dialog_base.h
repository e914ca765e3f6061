#pragma once
// The frame every main-bar decision dialog ("配筋の決定") shares, around its layer grid(s): the
// governing section record's name above (1984), the required area "必要鉄筋量 Asn" (1748), the
// provided area "使用鉄筋量 As" (1996) and the rebar ratio "鉄筋比 p" (1751) with their units, the
// section's dimensions (1012) and its figure (1001), the notes, and the buttons
// "現在の配筋でﾁｪｯｸ(&C)" (1009), "選択に戻る(&B)" (1000), OK and "ｷｬﾝｾﾙ". The buttons follow the
// decision protocol (../decision_protocol.h): OK only after a check, "選択に戻る(&B)" ends without a
// question, Cancel (also Escape and the close box) asks "中止してもよろしいですか".
//
// A derived dialog puts its grid(s) and its mode button in the sizer it is given, shows its values
// in ShowValues and runs its presenter's check in RunCheck.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

#include <string>
#include <vector>

#include <wx/dialog.h>

class wxBoxSizer;
class wxButton;

class CRebarDecideBaseDlg : public wxDialog {
public:
    static constexpr const char* kCaption = "配筋の決定";

    // The derived dialog's presenter's protocol.
    virtual mainbars::DecisionProtocol& Protocol() = 0;
    const RebarDecideIds& Ids() const { return m_ids; }
    const MainBarProgram& Program() const { return m_program; }

protected:
    CRebarDecideBaseDlg(wxWindow* parent, const RebarDecideIds& ids, const MainBarProgram& program);

    // Lays the dialog out: `grids` on the left, the values, text and figure on the right, `notes`
    // below, the buttons at the foot. `modeButton` (may be null) goes above the text.
    void BuildFrame(wxSizer* grids, wxButton* modeButton, const std::vector<std::string>& notes);
    // Writes the areas, the ratio and the text, and repaints the figure.
    void ShowTotals(const mainbars::FaceTexts& texts, const std::string& text);
    void UpdateOk();

    virtual void ShowValues() = 0;
    virtual bool RunCheck(mainbars::CheckResultViewer& viewer) = 0;
    virtual double DrawFigure(graphics::DrawingSurface& surface, int width, int height) = 0;
    // OK, once enabled: false keeps the dialog open (a page that refuses to apply).
    virtual bool BeforeOk() { return true; }

    bool TransferDataToWindow() override;

private:
    void OnCheck(wxCommandEvent& event);
    void OnBack(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    RebarDecideIds m_ids;
    const MainBarProgram& m_program;
};

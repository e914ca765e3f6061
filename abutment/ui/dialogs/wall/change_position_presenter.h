#pragma once
// "断面変化位置の設定" of the wall (dialogs 333, 800 and 801): the computed positions of a section
// change of the wall bars for the governing face, and the anchorage position hx the engineer decides.
//   333  anchorage or lap splice, section-change method A: ho, ho1, ho', la, ho'+la, σs = 1/2･σsa;
//   800  the same kinds under method B: also ho2, ho'', d and ho''+d+la;
//   801  gas pressure weld: ho, la, ho'+la and the position where σs = α･σsa.
// hx (1631) must lie strictly between its lower limit (handling mode 1 "定着位置から逆算した位置":
// la + the previous cut-off position, else the previous anchorage position) and the bridge seat;
// the typed value goes into the change record at once, refused or not. OK checks it and asks
// "定着位置決定の確認" (336): its OK ends with OK, its Cancel stays. "配筋設定に戻る" (1121) ends
// as Cancel with the back flag set.
//
// Opener contract (the wall bending check): DialogFor(kind, method) picks the template (0: none),
// CopyIn(template, input, record), SetConfirmRunner; run; wxID_OK: the record's hx is the decided
// anchorage; wxID_CANCEL with BackToRebar(): the rebar setting again; without it the change goes.

#include "common/ui/fields/field_editor.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace anchorage {
class AnchorPositionPresenter;
}

namespace abutment {
class CWallChangeInfo;
}

namespace abutment::ui {

class WallChangePositionPresenter {
public:
    static constexpr const char* kCaption = "断面変化位置の設定";
    enum ControlId : int {
        kIdKind = 1630, kIdHo = 1605, kIdHo1 = 1633, kIdHoPrime = 1634, kIdLapLength = 1635, kIdHoPrimeLa = 1636,
        kIdSigmaPosition = 1637, kIdHo2 = 1640, kIdHoSecond = 1641, kIdDepth = 1712, kIdHoSecondSum = 1642,
        kIdLapLabel = 1643, kIdSigmaLabel = 1644, kIdHx = 1631, kIdRemaining = 1638, kIdBackToRebar = 1121,
    };
    static constexpr const char* kBackToRebarLabel = "配筋設定に戻る";

    struct Input {
        int handlingMode = 0;         // 0 "計算上不要となる位置", 1 "定着位置から逆算した位置"
        double lapFactor = 30.0;      // La in bar diameters
        double alpha = 0.8;           // 801: the reduction of σsa
        double previousCutoff = 0.0;  // m: the cut-off of the section below
        double previousAnchorage = 0.0;
        double seatHeight = 0.0;      // m above the wall base
    };
    using ConfirmRunner = std::function<bool(anchorage::AnchorPositionPresenter&)>;

    // 333 (anchorage or lap splice, method A), 800 (method B), 801 (gas pressure weld); 0 for any
    // other kind.
    static int DialogFor(int changeKind, int method);

    WallChangePositionPresenter();
    ~WallChangePositionPresenter();
    WallChangePositionPresenter(const WallChangePositionPresenter&) = delete;
    WallChangePositionPresenter& operator=(const WallChangePositionPresenter&) = delete;

    void CopyIn(int templateId, const Input& input, CWallChangeInfo& record);
    void SetConfirmRunner(ConfirmRunner runner) { runConfirm_ = std::move(runner); }
    fields::FieldEditor& Fields() { return *fields_; }
    int TemplateId() const { return template_; }

    // The read-only texts of the dialog by control id ("%10.3f" trimmed), the labels 1643/1644 with them.
    std::vector<std::pair<int, std::string>> Statics() const;
    double LowerLimit() const { return lower_; }
    // Bridge seat − hx, "%10.3f" trimmed (1638), after each read of hx.
    std::string RemainingText() const;

    // OK: the typed hx read and checked, then 336; true when it was confirmed.
    bool OnOk();
    void OnBackToRebar() { back_ = true; }
    bool BackToRebar() const { return back_; }

private:
    int template_ = 333;
    Input input_;
    CWallChangeInfo* record_ = nullptr;  // not owned
    double lower_ = 0.0;
    bool back_ = false;
    ConfirmRunner runConfirm_;
    std::unique_ptr<fields::FieldEditor> fields_;
};

}  // namespace abutment::ui

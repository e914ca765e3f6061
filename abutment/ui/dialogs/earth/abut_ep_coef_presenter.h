#pragma once
// "土圧係数の設定" (CAbutEpCoefDlg, 498): the entered earth-pressure coefficients behind the abutment,
// in an embedded sheet of two pages (CDataAbutEpMethod3PG1, 230) — tab 0 "常時", tab 1 "地震時" —
// each with KH (edit 1259 "水平土圧係数 ＫH") and KV (edit 1260 "鉛直土圧係数 ＫV"), "%10.3f",
// 0 ≤ value ≤ 1000 (family B: "0.000 から 1000.000 の範囲で入力してください"); and the load width
// "土圧作用幅" (radios 2212 "竪壁幅(&L)", 2213 "底版幅(&T)"). A refused value brings its tab to the
// front with the focus in the edit. Read-only (opened from the form): both pages' edits refuse
// every edit and nothing is checked; the form ignores the result.
//
// Opener contract: AbutEpCoefBlock (load width, KH and KV per state, editable); on OK the block
// holds the five values.

#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "common/ui/fields/field_editor.h"

#include <array>

namespace abutment::ui {

class AbutEpCoefPresenter {
public:
    static constexpr const char* kCaption = "土圧係数の設定";
    static constexpr const char* kSheetCaption = "土圧係数の設定";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr int kPlaceholderId = 1529;
    static constexpr int kLoadWidthGroupId = 1858;
    static constexpr int kWallWidthId = 2212;
    static constexpr int kFootingWidthId = 2213;
    static constexpr int kKhId = 1259;
    static constexpr int kKvId = 1260;
    static constexpr int kTabCount = 2;
    // KH and KV: 0 to 1000, both included.
    static constexpr fields::Range kRange{0.0, 1000.0, fields::kBothClosed};

    // The block is edited in place: it must outlive the presenter.
    explicit AbutEpCoefPresenter(AbutEpCoefBlock& block);

    bool IsEditable() const { return block_.editable != 0; }
    // "常時", "地震時".
    static const char* TabCaption(int tab);
    // The core of a tab's page; its host must bring the tab to the front before it takes the focus.
    fields::FieldEditor& Page(int tab) { return pages_[tab == 1 ? 1 : 0]; }

    // First display of a tab's page: its values shown, and out of use when read-only.
    void OpenPage(int tab);
    int LoadWidthRadio() const { return block_.loadWidth == 1 ? kFootingWidthId : kWallWidthId; }
    void ClickLoadWidth(int id);
    // OK: each tab's pending edit checked, tab 0 first; false keeps the dialog open on the tab
    // whose value was refused (FailedTab).
    bool OnOk();
    int FailedTab() const { return failedTab_; }

private:
    AbutEpCoefBlock& block_;
    std::array<fields::FieldEditor, kTabCount> pages_;
    int failedTab_ = -1;
};

}  // namespace abutment::ui

#pragma once
// "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" (CFootingLevel2DataDlg, 467): the level-2 data of the footing check in the
// bridge-axis direction —
//  - "ｹｰｽ番号(&C)" (1542): the load case whose forces give the arbitrary dead load, shown from 1;
//    0 means none. 0 to the number of bridge-axis load cases, as integers ("0以上3以下の範囲で入力
//    してください" with three cases); the read-only edit 1206 shows the case's name, or 32 asterisks
//    for none;
//  - "土圧の計算に用いる設計水平震度 khcG" (1853): khcG of type I (1852) and type II (1855), "%10.2f",
//    0 < khcG < 100 ("0.00より大100.00より小の範囲で入力してください"); asked for only when the footing
//    option "土圧による作用力の取扱" is 3 ("別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"), else disabled and empty.
// A refused value gives the stored one back. A new case number counts as a change, a khcG does not;
// Cancel asks "変更を無効にしてよろしいですか" only after a change.
//
// Opener contract: FootingLevel2DataBlock (the record, the khcG switch from the footing option, the
// case names); on OK the record goes back into the model.

#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "common/ui/fields/field_editor.h"

#include <string>

namespace abutment::ui {

class FootingLevel2DataPresenter {
public:
    static constexpr const char* kCaption = "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定";
    static constexpr int kCaseNumberId = 1542;
    static constexpr int kCaseNameId = 1206;
    static constexpr int kKhcGLabelId = 1853;
    static constexpr int kKhcGType1Id = 1852;
    static constexpr int kKhcGType1LabelId = 1854;
    static constexpr int kKhcGType2Id = 1855;
    static constexpr int kKhcGType2LabelId = 1856;
    static constexpr const char* kNoCaseName = "********************************";  // 32

    // The block is edited in place: it must outlive the presenter.
    explicit FootingLevel2DataPresenter(FootingLevel2DataBlock& block);

    fields::FieldEditor& Fields() { return fields_; }
    bool KhcGAsked() const { return block_.khcGOpen != 0; }
    // Enabled state of the khcG labels and edits (the case fields are always enabled).
    bool IsEnabled(int id) const;
    // The name edit's text for the stored case.
    std::string CaseName() const;

    // First display: the case number and name, and khcG when asked for (else out of use, empty).
    void Open();
    bool OnOk() { return fields_.OnOk(); }
    bool OnCancel() { return fields_.OnCancel(); }

private:
    FootingLevel2DataBlock& block_;
    fields::FieldEditor fields_;
    double khcG_[2] = {0.0, 0.0};
    std::int32_t shownCase_ = -1;
};

// "土圧による作用力の取扱" 3: the level-2 check takes its own earth-pressure data, and the dialog asks
// for khcG.
bool FootingLevel2AsksKhcG(std::int32_t level2EarthPressureOption);

}  // namespace abutment::ui

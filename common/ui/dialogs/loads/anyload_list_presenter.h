#pragma once
// What the arbitrary-load list ("任意荷重の作成", 270) decides: a grid of up to 100 loads (8 columns,
// a heading row, a row per load and an empty row for appending), "任意荷重数" with their count, and
// adding, inserting, modifying and deleting loads through the settings dialog of one load (271).
// Cancel asks "変更を無効にしてよろしいですか" once a load was changed or deleted.
//
// Every load keeps the number it came with (CAnyloadInfo::m_nReserved; -1 for a new one), so that
// the form can re-point the load cases' assignments after OK.
//
// Opener contract (the arbitrary-load form): CopyIn(copies of the model's loads, each numbered with
// its position); run; on OK the model's list becomes Loads() and the assignments are re-pointed.

#include "common/model/loads/anyload_info.h"
#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_editor.h"

#include <vector>

namespace load_dialogs {

// Runs the settings dialog (271) on a load: true after OK, the load then holding what was entered.
class AnyloadEditor {
public:
    virtual ~AnyloadEditor() = default;
    virtual bool EditLoad(CAnyloadInfo& load, int mode) = 0;
};

struct AnyloadListVariant {
    const char* caption;
    const char* columnPartHeading;  // "柱部荷重"; the abutment's "壁部荷重"
    int abutmentWords;              // the targets' words
    int minDataRows;                // rows shown below the heading however few loads there are
};
const AnyloadListVariant& PierAnyloadList();
// "任意荷重の設定": "壁部荷重", the wall's target words, at least ten data rows.
const AnyloadListVariant& AbutmentAnyloadList();

class AnyloadListPresenter {
public:
    static constexpr int kTemplateId = 270;
    static constexpr int kIdGrid = 1473, kIdCount = 1485;
    static constexpr int kIdAdd = 1462, kIdModify = 1463, kIdDelete = 1464;
    static constexpr int kMaxLoads = 100;

    explicit AnyloadListPresenter(const AnyloadListVariant& variant = PierAnyloadList());

    const AnyloadListVariant& Variant() const { return variant_; }
    void CopyIn(std::vector<CAnyloadInfo> loads) { loads_ = std::move(loads); }
    const std::vector<CAnyloadInfo>& Loads() const { return loads_; }
    int Count() const { return static_cast<int>(loads_.size()); }

    editgrid::Layout BuildLayout() const;
    std::string CountText() const { return std::to_string(Count()); }

    // With the grid's current row; the row to make current afterwards (-1: as it is), or nothing
    // when the list did not change.
    struct Outcome {
        bool changed = false;
        int currentRow = -1;
    };
    Outcome Add(int row, AnyloadEditor& editor);
    // Also a double click on the grid and Enter.
    Outcome Modify(int row, AnyloadEditor& editor);
    Outcome Delete(int row);

    fields::FieldEditor& Fields() { return fields_; }
    bool IsModified() const { return fields_.IsModified(); }

private:
    Outcome Run(int row, int mode, AnyloadEditor& editor);

    const AnyloadListVariant& variant_;
    ListRules rules_;
    std::vector<CAnyloadInfo> loads_;
    fields::FieldEditor fields_;  // no fields: the modified flag
};

}  // namespace load_dialogs

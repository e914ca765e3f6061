/*
 * Keeps three constant tables of load cases and turns the set a caller picks into a grid and a
 * chosen template. Each accessor wraps its table in a function-local static, so the reference a
 * presenter holds and the pointer it hands out stay valid until the program's statics are
 * destroyed. BuildLayout puts template i in grid row i + 1 and OnOk takes that shift back, so a
 * change to the heading row must be made in both.
 */
#include "common/ui/dialogs/loads/case_templates.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <array>
#include <string>

namespace load_dialogs {

namespace {

// The order of the rows is the order in the grid. The three "地震時" rows differ only in inertia (1,
// 2, 3), and the storm rows carry classification 1 although the temperature-and-wind rows carry 0.
constexpr std::array<CaseTemplate, 11> kStability{{
    {"常時", 0, 0, 0, 1.00, 0},
    {"地震時", 1, 0, 1, 1.50, 0},
    {"地震時", 2, 0, 1, 1.50, 0},
    {"地震時", 3, 0, 1, 1.50, 0},
    {"温度時", 0, 0, 0, 1.15, 0},
    {"暴風時(←)", 0, 0, 1, 1.25, 1},
    {"暴風時(→)", 0, 0, 1, 1.25, 2},
    {"温度＋風(←)", 0, 0, 0, 1.35, 1},
    {"温度＋風(→)", 0, 0, 0, 1.35, 2},
    {"施工時", 0, 0, 0, 1.50, 0},
    {"衝突時", 0, 1, 0, 1.50, 0},
}};

// Matches kStability row for row except for wind, which is 0 throughout: here the arrows stand
// only in the names.
constexpr std::array<CaseTemplate, 11> kBeam{{
    {"常時", 0, 0, 0, 1.00, 0},
    {"地震時", 1, 0, 1, 1.50, 0},
    {"地震時", 2, 0, 1, 1.50, 0},
    {"地震時", 3, 0, 1, 1.50, 0},
    {"温度時", 0, 0, 0, 1.15, 0},
    {"暴風時(←)", 0, 0, 1, 1.25, 0},
    {"暴風時(→)", 0, 0, 1, 1.25, 0},
    {"温度＋風(←)", 0, 0, 0, 1.35, 0},
    {"温度＋風(→)", 0, 0, 0, 1.35, 0},
    {"施工時", 0, 0, 0, 1.50, 0},
    {"衝突時", 0, 1, 0, 1.50, 0},
}};

// The count in the type must equal the number of rows. A larger one would add zeroed entries whose
// null name BuildLayout would turn into a std::string, which is undefined.
constexpr std::array<CaseTemplate, 9> kAbutment{{
    {"常時", 0, 0, 0, 1.00, 0},
    {"地震時", 1, 0, 1, 1.50, 0},
    {"地震時", 2, 0, 1, 1.50, 0},
    {"地震時", 3, 0, 1, 1.50, 0},
    {"温度時", 0, 0, 0, 1.15, 0},
    {"暴風時", 0, 0, 1, 1.25, 0},
    {"温度＋風", 0, 0, 0, 1.35, 0},
    {"施工時", 0, 0, 0, 1.50, 0},
    {"衝突時", 0, 1, 0, 1.50, 0},
}};

}  // namespace

const CaseTemplateSet& PierStabilityTemplates() {
    static const CaseTemplateSet set{kStability, 1000, "荷重ｹｰｽを選択してください"};
    return set;
}

const CaseTemplateSet& PierBeamTemplates() {
    static const CaseTemplateSet set{kBeam, 1000, "荷重ｹｰｽを選択してください"};
    return set;
}

const CaseTemplateSet& AbutmentTemplates() {
    static const CaseTemplateSet set{kAbutment, 1110, "荷重ケースを選択してください", 1376};
    return set;
}

// The range is tested before the lookup, so an inertia of 4 or -1 gives an empty text.
const char* InertiaText(int inertia) { return inertia >= 0 && inertia <= 3 ? CommonOptionText2(inertia) : ""; }

editgrid::Layout CopyCalcCasePresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.cols = 6;
    layout.rows = TemplateCount() + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 1500, 700, 500, 500, set_.factorWidth};
    const char* heads[] = {"No.", "荷重ケース名", "慣性力", "衝突", "安定", "割増係数"};
    for (int col = 0; col < 6; ++col) AddCell(layout, 0, col, heads[col]);
    for (int i = 0; i < TemplateCount(); ++i) {
        const CaseTemplate& t = set_.templates[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddCell(layout, row, 0, std::to_string(row));
        AddCell(layout, row, 1, t.name, editgrid::kLeft);
        AddCell(layout, row, 2, InertiaText(t.inertia));
        AddCell(layout, row, 3, GetPresenceName(t.collision));
        AddCell(layout, row, 4, GetLoadStateName(t.classification, 0));
        AddCell(layout, row, 5, fields::NumberText("%10.2f", t.factor), editgrid::kRight);
    }
    if (TemplateCount() > 0) {
        layout.currentRow = 1;
        layout.currentCol = 1;
    }
    return layout;
}

// The heading row gives index -1 and is refused; with eleven templates, row 11 gives index 10, the
// last one accepted. A refusal leaves an earlier choice in place.
bool CopyCalcCasePresenter::OnOk(int row) {
    const int index = row - 1;
    if (index < 0 || index >= TemplateCount()) {
        platform::ShowMessage(set_.chooseText, platform::MessageIcon::Warning);
        return false;
    }
    chosen_ = &set_.templates[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace load_dialogs

#pragma once
// The standard load cases the template dialog ("ｺﾋﾟｰする荷重ｹｰｽの選択", 268) offers to copy from, and
// what that dialog decides: its grid of the templates and the template chosen by OK.
//
// The pier offers eleven templates, the same for its stability cases and (without wind sides) for
// its cap-beam cases; the abutment nine, with one storm and one temperature-and-wind case and a
// wider factor column. The item dialog that runs it takes over what its own kind of case has.

#include "common/ui/dialogs/grid/edit_grid.h"

#include <cstdint>
#include <span>

namespace load_dialogs {

struct CaseTemplate {
    const char* name;
    std::int32_t inertia;         // 0 なし, 1 ←→, 2 ←, 3 →
    std::int32_t collision;       // 衝突荷重を含む
    std::int32_t classification;  // 0 常時, 1 地震時
    double factor;                // 部材設計時の割増係数
    std::int32_t wind;            // 0 none, 1 leftward, 2 rightward (stability templates only)
};

// What differs between the programs and the kinds of case.
struct CaseTemplateSet {
    std::span<const CaseTemplate> templates;
    int factorWidth;         // twips of the "割増係数" column
    const char* chooseText;  // OK off the templates
    int gridId = 1525;       // the template grid's control id (the abutment's 1376)
};

// The pier's stability cases (with their wind sides), its cap-beam cases (none), the abutment's.
const CaseTemplateSet& PierStabilityTemplates();
const CaseTemplateSet& PierBeamTemplates();
const CaseTemplateSet& AbutmentTemplates();

// "なし", "←→", "←左", "右→" of an inertia direction, as the case grids show it.
const char* InertiaText(int inertia);

class CopyCalcCasePresenter {
public:
    static constexpr int kTemplateId = 268;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kCaption = "ｺﾋﾟｰする荷重ｹｰｽの選択";

    explicit CopyCalcCasePresenter(const CaseTemplateSet& set) : set_(set) {}

    // 6 columns, a heading row and a row per template; the first template row current.
    editgrid::Layout BuildLayout() const;
    // OK (or a double click, or Enter) with the grid's current row: a template row is remembered and
    // true returned; any other row shows "荷重ｹｰｽを選択してください" and the dialog stays open.
    bool OnOk(int row);
    // The template chosen by OK; null before.
    const CaseTemplate* Chosen() const { return chosen_; }
    int TemplateCount() const { return static_cast<int>(set_.templates.size()); }

private:
    const CaseTemplateSet& set_;
    const CaseTemplate* chosen_ = nullptr;
};

}  // namespace load_dialogs

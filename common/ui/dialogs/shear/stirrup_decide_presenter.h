#pragma once
// What the stirrup decision dialog ("スターラップの配筋の決定"; in the abutment program
// "斜引張鉄筋の配筋の決定") decides on the chosen arrangement, in place: the bar size, the number of
// legs (0 < n ≤ 10000, "%10.0f") and the spacing (0 < s ≤ 1000 cm or 10000 mm), both family B. The
// required areas follow the spacing (Awn and Awmin scale with it), the provided area Aw = legs × the
// area of one bar, and Aw below the larger requirement is marked red.
//
// A typed count or spacing is held apart from the arrangement until it has passed its check: a
// refused value never reaches the arrangement, and the areas are rescaled only between accepted
// spacings. OK reads and checks the field being edited before the dialog ends.

#include "common/ui/dialogs/shear/grade_bars.h"
#include "common/ui/dialogs/shear/stirrup_layouts.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CRcShearArrangeDesign;
class CRcShearStArrInfo;

class StirrupDecidePresenter {
public:
    static constexpr const char* kCountFormat = "%10.0f";

    explicit StirrupDecidePresenter(const StirrupDecideLayout& layout = kPierStirrupDecide);
    StirrupDecidePresenter(const StirrupDecidePresenter&) = delete;
    StirrupDecidePresenter& operator=(const StirrupDecidePresenter&) = delete;

    // The design object whose chosen arrangement the dialog edits (set before the run).
    void SetDesign(CRcShearArrangeDesign* design, std::int32_t unitSystem);

    const StirrupDecideLayout& Layout() const { return layout_; }
    fields::FieldEditor& Fields() { return fields_; }
    CRcShearStArrInfo* Arrangement() const;
    std::string AreaFormat() const;     // "%10.1f" mm², "%10.3f" cm²
    std::string SpacingFormat() const;  // "%10.1f" mm, "%10.2f" cm
    double WidthFactor() const { return unitSystem_ == 1 ? 10.0 : 1.0; }

    // First display: the bar list, count and spacing from the arrangement, the areas recomputed.
    void Open();

    // ---- the bar ----
    const std::vector<GradeBar>& Bars() const { return bars_; }
    // The arrangement's bar in the list; the first entry when it is not found.
    int SelectedBar() const { return selectedBar_; }
    void SelectBar(int index);

    // ---- the areas ----
    // Awn and Awmin scaled by the spacing against the spacing shown last, the requirement the larger,
    // Aw = bar area × legs.
    void Recompute();
    bool TooLittle() const { return tooLittle_; }
    std::string AwText() const;
    std::string AwnText() const;
    std::string AwminText() const;

    // ---- texts ----
    std::string SpacingLabel() const;  // "間隔(cm)" / "間隔(mm)"
    std::string AwLabel() const;       // "Aw(cm2)"
    std::string AwnLabel() const;
    std::string AwminLabel() const;
    bool ShowsWidthNote() const;   // rectangular sections
    std::string WidthNote() const; // "※部材幅 " + width + " 当たり"

    // Told after the areas were recomputed (the area fields are to be shown again).
    void SetOnRecompute(std::function<void()> recomputed) { recomputed_ = std::move(recomputed); }

    std::int32_t Count() const { return count_; }
    double Spacing() const { return spacing_; }

private:
    void OnAccepted(int id);

    const StirrupDecideLayout& layout_;
    fields::FieldEditor fields_;
    CRcShearArrangeDesign* design_ = nullptr;
    std::int32_t unitSystem_ = 1;
    std::vector<GradeBar> bars_;
    int selectedBar_ = 0;
    std::int32_t count_ = 1;      // the typed values, held apart until they pass
    double spacing_ = 1.0;
    double countShownLast_ = 1.0;
    double spacingShownLast_ = 1.0;
    bool tooLittle_ = false;
    std::function<void()> recomputed_;
};

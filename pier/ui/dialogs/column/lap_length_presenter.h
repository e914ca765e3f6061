#pragma once
// What the lap length dialog ("重ね継手長/有効高") decides for the column's section change: the lap
// splice length La of the main bars in bar diameters (20 ≤ La ≤ 1000, "%10.1f", family A), which
// "自動設定" derives from the member's allowable stresses, and which section gives the effective
// depth in method B (0 the actual section, 1 the transformed one). The method-B choice is open only
// for editions before H8.12 and while the page's own setting asks for method B; disabled, it keeps
// the value handed in.
//
// Opener contract (the column option page): CopyIn(member, MethodBEnabled(edition, setting), La,
// choice); run; on OK take LapLength() and Choice().

#include "common/ui/fields/field_editor.h"

#include <cstdint>

class CRcMember;

namespace pier {

class LapLengthPresenter {
public:
    enum ControlId : int {
        kIdLapLength = 1639,
        kIdAutoSet = 1907,
        kIdMethodBGroup = 1292,
        kIdActualSection = 1293,
        kIdTransformedSection = 1294,
    };
    static constexpr int kTemplateId = 327;
    static constexpr const char* kCaption = "重ね継手長/有効高";
    static constexpr const char* kFormat = "%10.1f";

    LapLengthPresenter();

    // The choice of method B is open before edition index 3 and while the page asks for it.
    static bool MethodBEnabled(std::int32_t edition, std::int32_t pageSetting) { return edition <= 2 && pageSetting == 1; }

    void CopyIn(const CRcMember* member, bool methodBEnabled, double lapLength, std::int32_t choice);
    fields::FieldEditor& Fields() { return fields_; }

    // "自動設定": La from the member's allowable stresses (1.0 without them); no range check.
    void AutoSet();
    // A radio button; ignored while the group is disabled.
    void Choose(std::int32_t choice);

    bool IsMethodBEnabled() const { return methodBEnabled_; }
    double LapLength() const { return lapLength_; }
    std::int32_t Choice() const { return choice_; }

private:
    fields::FieldEditor fields_;
    const CRcMember* member_ = nullptr;
    bool methodBEnabled_ = true;
    double lapLength_ = 0.0;
    std::int32_t choice_ = -1;
};

}  // namespace pier

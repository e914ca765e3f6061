#pragma once
// What the two approach-slab dialogs ("踏掛版による作用力") decide. With the forces computed from the
// structure's dimensions (263) the user gives the slab's length Lo, the pavement weight w1, the slab's
// self weight w2 and its seismic coefficient kh; the span L = 0.7·Lo is shown, never typed, and
// follows Lo each time Lo is read back. With the forces entered (265) the user gives the vertical
// reaction Rv on the seat and the slab's seismic inertia Rh.
//
// 263: every field 0 to 100000, both included; Lo, L "%10.3f", kh "%10.2f", w1 and w2 "%10.2f" in SI
// (kN/m²) and "%10.3f" otherwise (tf/m²). 265: 0 to 10000000, "%10.1f" in SI (kN), "%10.2f" (tf).
// Opener: on OK the values go back into the parapet record and the parapet results (0x3) are
// cleared, even when nothing changed.

#include "common/ui/fields/field_editor.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace abutment::ui {

struct CushionSlabValues {
    double lo = 0.0, w1 = 0.0, w2 = 0.0, l = 0.0, kh = 0.0;
    std::int32_t unitSystem = 1;
};
struct CushionForceValues {
    double rv = 0.0, rh = 0.0;
    std::int32_t unitSystem = 1;
};

inline constexpr forms::DialogKey kCushionSlabForceDialog{"CCushionSlabForceDlg", 263};
inline constexpr forms::DialogKey kCushionForceInputDialog{"CCushionForceInputDlg", 265};

class CushionSlabForcePresenter {
public:
    static constexpr const char* kCaption = "踏掛版による作用力";
    enum ControlId : int { kIdLo = 1412, kIdW1 = 1413, kIdW2 = 1414, kIdSpan = 1738, kIdKh = 1524,
                           kIdW1Unit = 1415, kIdW2Unit = 1416 };
    static constexpr double kSpanRatio = 0.7;
    static constexpr std::int32_t kClearMask = 0x3;

    CushionSlabForcePresenter();
    void CopyIn(const CushionSlabValues& values);
    fields::FieldEditor& Fields() { return fields_; }
    // The span from Lo (when the dialog opens, after Lo was read back, and on OK).
    void UpdateSpan() { values_.l = kSpanRatio * values_.lo; }
    // The span as the read-only field shows it.
    std::string SpanText() const;
    // Told each time an accepted Lo changed the span (the view shows it again).
    void SetOnSpanChanged(std::function<void()> handler) { onSpanChanged_ = std::move(handler); }
    // OK: the pending field checked, then the span computed once more.
    bool OnOk();
    const CushionSlabValues& Result() const { return values_; }

private:
    fields::FieldEditor fields_;
    CushionSlabValues values_;
    std::function<void()> onSpanChanged_;
};

class CushionForceInputPresenter {
public:
    static constexpr const char* kCaption = "踏掛版による作用力";
    enum ControlId : int { kIdRv = 1423, kIdRh = 1424, kIdRvUnit = 1421, kIdRhUnit = 1422 };
    static constexpr std::int32_t kClearMask = 0x3;

    CushionForceInputPresenter();
    void CopyIn(const CushionForceValues& values);
    fields::FieldEditor& Fields() { return fields_; }
    const CushionForceValues& Result() const { return values_; }

private:
    fields::FieldEditor fields_;
    CushionForceValues values_;
};

}  // namespace abutment::ui

#pragma once
// "死荷重時の鉄筋許容応力度" (dialog 305): the cap beam's allowable rebar stress under dead load σsa
// (N/mm² in SI, "%10.2f"; kgf/cm² otherwise, "%10.1f"), 0 < σsa < 10000 (family B), and the button
// "初期値に設定(&I)" that sets the default (120 N/mm², 1200 kgf/cm²). The unit system is the
// program's current one. Cancel never asks.
//
// Opener contract (the cap beam's form "死荷重時の鉄筋の許容応力度"): CopyIn(m_dDeadSigmaSa of the
// beam data); run; on OK store Result() back, mark the document modified and clear kPierClearMask
// (the cap beam's results).

#include "common/ui/fields/field_editor.h"

#include <cstdint>

namespace pier {

class DeadLoadSteelAllowPresenter {
public:
    static constexpr int kTemplateId = 305;
    static constexpr const char* kCaption = "死荷重時の鉄筋許容応力度";
    static constexpr std::int32_t kPierClearMask = 0x3;
    enum ControlId : int {
        kIdUnit = 1895,
        kIdValue = 1995,
        kIdDefault = 1907,
    };

    // Takes the display format from the program's unit system.
    DeadLoadSteelAllowPresenter();

    void CopyIn(double sigmaSa) { value_ = sigmaSa; }
    double Result() const { return value_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }

    // "初期値に設定(&I)".
    void SetDefault();

private:
    fields::FieldEditor fields_;
    std::int32_t unitSystem_;
    double value_ = 0.0;
};

}  // namespace pier

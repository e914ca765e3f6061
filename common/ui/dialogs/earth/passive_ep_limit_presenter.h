#pragma once
// "受働土圧係数計算時の制限" (pier dialog 148, abutment 143): the upper limits of the wall friction
// angle δ and of the ground-surface angle α that the passive earth-pressure coefficients are
// computed with. Both in degrees, "%10.2f", 0 ≤ value ≤ 90 (family B: "0.00 から 90.00 の範囲で
// 入力してください"). "規定値に設定(&I)" sets δ = φ/3 and α = 20. Without α in use its label and edit
// are disabled and α is not shown. Read-only: both edits read-only, Cancel reads "閉じる", OK and
// "規定値に設定(&I)" are disabled, so only "閉じる" ends the dialog.
//
// Opener contract (the common earth-pressure pages): CopyIn(α in use (the pages pass 1), the page's
// editable flag, the record's φ, its α limit and δ limit); run; on OK store AlphaLimit() and
// DeltaLimit() back into the record (m_dAlphaLimit, m_dDeltaLimit).

#include "common/ui/fields/field_editor.h"

struct PassiveEpLimitIds {
    int templateId;
    int delta;
    int alpha;
    int alphaLabel;
    int defaults;
    // A refused limit shows the last accepted one again (the abutment's dialogs); else the typed
    // text stays for the user to correct, never reaching the record either way.
    bool refusedGoesBack = false;
};
inline constexpr PassiveEpLimitIds kPierPassiveEpLimitIds{148, 1025, 1027, 1031, 1029};
inline constexpr PassiveEpLimitIds kAbutmentPassiveEpLimitIds{143, 1016, 1017, 1019, 1018, true};

class PassiveEpLimitPresenter {
public:
    static constexpr const char* kCaption = "受働土圧係数計算時の制限";
    static constexpr const char* kFormat = "%10.2f";
    static constexpr const char* kCloseLabel = "閉じる";

    explicit PassiveEpLimitPresenter(const PassiveEpLimitIds& ids = kPierPassiveEpLimitIds);

    void CopyIn(bool alphaInUse, bool editable, double phi, double alphaLimit, double deltaLimit);
    double AlphaLimit() const { return alpha_; }
    double DeltaLimit() const { return delta_; }
    bool AlphaInUse() const { return alphaInUse_; }
    bool IsEditable() const { return editable_; }

    const PassiveEpLimitIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }

    // After the first display: a read-only dialog keeps its values shown but checks nothing; α out
    // of use is disabled and empty.
    void ApplyModes();
    // "規定値に設定(&I)".
    void SetDefaults();

private:
    void Show(int id, double value, bool shown);

    PassiveEpLimitIds ids_;
    fields::FieldEditor fields_;
    bool alphaInUse_ = true;
    bool editable_ = true;
    double phi_ = 0.0;
    double alpha_ = 20.0;
    double delta_ = 0.0;
};

#pragma once
// "φpeak/φresの設定" (dialog 642): the peak and residual friction angles of the backfill for the
// seismic earth pressure of the newest edition, how the coefficient result is used, and a trial
// calculation of the seismic active coefficient KEA. It edits the page's earth-pressure record in
// place. All five values "%10.2f", family B: φpeak and φres 0 to 85 degrees; α and θ −85 to 85
// degrees and kH −100 to 100, which are read-only unless "ﾃｽﾄ" (trial mode) is checked. Unchecking
// it, or "規定値に設定(&I)", puts back the α, θ and kH the dialog opened with. "KAEの計算(&C)..."
// computes the coefficient (active, seismic, slot 0) and shows it in "地震時土圧係数の計算結果", or
// "土圧係数の計算に失敗しました". Read-only: OK hidden, Cancel reads "閉じる", φpeak and φres
// read-only, "ﾃｽﾄ", the radios and both buttons out of reach.
//
// Opener contract (the seismic earth-pressure page of the newest edition): take a
// FrictionDialogSnapshot of the record, run the dialog on the record with the page's editable flag,
// then snapshot.Restore(record, result == OK): α, θ and kH always go back; φpeak, φres and the
// handling only when the dialog did not end with OK. Coefficients of a trial calculation stay.

#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>

struct PeakResidualFrictionIds {
    int templateId;
    int computeA0A1;  // radio "a0,a1を計算する(&A)"
    int useResult;    // radio "計算結果をそのまま用いる(&D)"
    int phiPeak;
    int phiRes;
    int alpha;
    int theta;
    int kh;
    int trial;
    int calculate;
    int defaults;
};
inline constexpr PeakResidualFrictionIds kPierPeakResidualFrictionIds{642,  1071, 1073, 1053, 1055, 2045,
                                                                      2017, 1706, 1075, 1834, 1051};
inline constexpr PeakResidualFrictionIds kAbutmentPeakResidualFrictionIds{642,  1040, 1041, 1031, 1032, 1714,
                                                                          1685, 1524, 1042, 1528, 1030};

// What the opening page remembers of the record before the run, and puts back after it.
struct FrictionDialogSnapshot {
    double phiPeak = 0.0;
    double phiRes = 0.0;
    std::int32_t handling = 0;
    double alpha = 0.0;
    double theta = 0.0;
    double kh = 0.0;

    static FrictionDialogSnapshot Take(const CEarthPressInfo& record);
    void Restore(CEarthPressInfo& record, bool confirmed) const;
};

class PeakResidualFrictionPresenter {
public:
    static constexpr const char* kCaption = "φpeak/φresの設定";
    static constexpr const char* kFormat = "%10.2f";
    static constexpr const char* kCloseLabel = "閉じる";
    static constexpr const char* kCalculationFailed = "土圧係数の計算に失敗しました";

    PeakResidualFrictionPresenter(CEarthPressInfo& record, bool editable,
                                  const PeakResidualFrictionIds& ids = kPierPeakResidualFrictionIds);

    const PeakResidualFrictionIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }
    CEarthPressInfo& Record() { return record_; }
    bool IsEditable() const { return editable_; }
    bool IsTrial() const { return trial_; }

    // As the dialog opens: the α, θ and kH to put back are saved.
    void SaveAngles();
    // After the first display: α, θ, kH read-only unless trial mode; φpeak, φres only when editable.
    void ApplyModes();
    // A click on a radio: the handling goes into the record at once.
    void SetHandling(std::int32_t handling) { record_.m_nLevel2ResultHandling = handling; }
    // "ﾃｽﾄ": on, α, θ and kH become editable; off, read-only again with the saved values back.
    void SetTrial(bool on);
    // "規定値に設定(&I)": φpeak and φres by the backfill's soil type, α, θ and kH the saved ones.
    void SetDefaults();

    enum class Calculation { Refused, Failed, Done };
    // "KAEの計算(&C)...": first the field being edited is read and checked (a refused value stops
    // here); then the coefficient. Failed: the message has been shown.
    Calculation Calculate();

    // Whether α, θ, kH (φpeak, φres) can be typed into now.
    bool AnglesEditable() const { return editable_ && trial_; }

private:
    void RestoreAngles();

    PeakResidualFrictionIds ids_;
    CEarthPressInfo& record_;
    bool editable_;
    bool trial_ = false;
    fields::FieldEditor fields_;
    double savedAlpha_ = 0.0;
    double savedTheta_ = 0.0;
    double savedKh_ = 0.0;
};

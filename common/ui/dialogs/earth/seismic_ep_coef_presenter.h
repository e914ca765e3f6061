#pragma once
// "地震時土圧係数の計算結果" (pier dialog 639): the result of the trial calculation of the seismic
// active earth-pressure coefficient, read-only: the failure-plane angles θs1 and θs2 ("%10.2f"),
// the coefficients a0 and a1 ("%10.2f"; asterisks and disabled when the record uses the result as
// it is, "計算結果をそのまま用いる"), and KEA ("%10.3f"). OK only.
//
// Opener: the φpeak/φres dialog, after a successful calculation, on its record.

#include "common/model/soil/earth_press_info.h"

#include <string>

struct SeismicEpCoefIds {
    int templateId;
    int thetaS1;
    int thetaS2;
    int a0;
    int a1;
    int kea;
    int a0Label;
    int a1Label;
};
inline constexpr SeismicEpCoefIds kPierSeismicEpCoefIds{639, 1058, 1060, 1064, 1066, 1062, 1068, 1070};
inline constexpr SeismicEpCoefIds kAbutmentSeismicEpCoefIds{639, 1034, 1035, 1037, 1038, 1036, 1039, 1040};

class SeismicEpCoefPresenter {
public:
    static constexpr const char* kCaption = "地震時土圧係数の計算結果";
    static constexpr const char* kNotApplying = "*********************************";

    explicit SeismicEpCoefPresenter(const CEarthPressInfo& record) : record_(record) {}

    // a0 and a1 apply unless the record uses the calculated coefficient as it is.
    bool CoefficientsApply() const { return record_.m_nLevel2ResultHandling != 1; }
    std::string ThetaS1Text() const;
    std::string ThetaS2Text() const;
    std::string A0Text() const;
    std::string A1Text() const;
    std::string KeaText() const;

private:
    const CEarthPressInfo& record_;
};

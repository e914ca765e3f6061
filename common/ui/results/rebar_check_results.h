#pragma once
// What the two read-only dialogs behind "現在の配筋でﾁｪｯｸ(&C)" of the rebar decision dialogs show:
//
// "応力計算結果" (CStressResultDlg, dialog 140): σc against σca, σs against σsa and, unless the
// compression bars are ignored, σs' against σsa' (compression bars in tension are held to σsa, which
// then shows as their allowable); a sign ">" where the acting value exceeds the allowable (an equal one
// passes) and its box on red; the verdict line names the exceeded allowables joined by "と" and "を満足
// しません", or "全て満足します" ("(計算対象作用力はありません)" without a governing case). In the
// required-rebar mode the verdict line tells the rebar amount instead, on red only when it falls
// short; an exceeded stress still shows on red.
//
// "降伏曲げﾓｰﾒﾝﾄ照査結果" (CYieldMomentResultDlg, dialog 316): Md against My and the used rebar As
// against half the balanced rebar 1/2·Asb; As above 1/2·Asb fails only while a governing case exists.
//
// Opener contract: fill StressResultValues or YieldMomentValues (the dialogs derive from them, so the
// opener writes the dialog's members), run the dialog; it returns OK and changes nothing.
// Stresses N/mm² (SI) or kgf/cm², moments kN·m or tf·m, areas mm² or cm².

#include "common/ui/stress_check_judgement.h"

#include <cstdint>
#include <string>

// The control ids of dialog 140; the abutment's template numbers some of them apart.
struct StressResultIds {
    int verdict;
    int sigmaC, unitC, signC, sigmaCa, unitCa;
    int sigmaS, unitS, signS, sigmaSa, unitSa;
    int labelSC, sigmaSC, unitSC, signSC, labelSaC, sigmaSaC, unitSaC;
    int note;
};
inline constexpr StressResultIds kPierStressResultIds{1999, 1992, 1985, 1987, 1994, 1990, 1993, 1986, 1988, 1995,
                                                      1991, 1018, 1742, 1732, 1734, 1019, 1744, 1746, 1017};
inline constexpr StressResultIds kAbutmentStressResultIds{1668, 1661, 1653, 1655, 1663, 1659, 1662, 1654, 1656, 1664,
                                                          1660, 1018, 1742, 1732, 1734, 1019, 1744, 1746, 1017};

// The control ids of dialog 316.
struct YieldMomentResultIds {
    int verdict;
    int md, unitMd, signMd, my, unitMy;
    int as, unitAs, signAs, halfAsb, unitHalfAsb;
};
inline constexpr YieldMomentResultIds kPierYieldMomentResultIds{1999, 1228, 1229, 1230, 1231, 1232,
                                                                2000, 1997, 1234, 1235, 1236};
inline constexpr YieldMomentResultIds kAbutmentYieldMomentResultIds{1668, 1228, 1229, 1230, 1231, 1232,
                                                                    1671, 1666, 1234, 1235, 1236};

// What the opener writes into CStressResultDlg: the stresses (base) with the governing case, and:
struct StressResultValues : RcStressCheckPageValues {
    std::int32_t m_nRebarSufficient = 0;     // 1: the used rebar reaches the required area
    std::int32_t m_nRequiredRebarMode = 0;   // 1: the verdict line tells the rebar amount
    std::int32_t m_nCompressionIgnored = 0;  // 1: the σs' row is hidden
};

struct StressResultTexts : RcStressCheckTexts {
    std::string note;
    bool compressionRowShown = true;
};

// Values "%10.3f" (SI) or "%10.2f", trimmed on the left.
StressResultTexts JudgeStressResult(const StressResultValues& values, int unitSystem);

// What the opener writes into CYieldMomentResultDlg.
struct YieldMomentValues {
    std::int32_t m_nGoverningCase = -1;  // negative: no acting force applies
    double m_dHalfAsb = 0.0;             // 1/2·Asb
    double m_dAs = 0.0;                  // used rebar area
    double m_dMd = 0.0;                  // design bending moment
    double m_dMy = 0.0;                  // yield bending moment
};

struct YieldMomentTexts {
    std::string md, my, signMd;
    std::string as, halfAsb, signAs;
    std::string verdict;
    bool verdictFailing = false;
    bool myFailing = false;
    bool halfAsbFailing = false;
};

// Moments "%10.1f" (SI) or "%10.2f", areas "%10.1f" (SI) or "%10.3f", trimmed on the left.
YieldMomentTexts JudgeYieldMoment(const YieldMomentValues& values, int unitSystem);

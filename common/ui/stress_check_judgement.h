#pragma once
// What a stress-check page shows for one reinforced face: the concrete, tension-bar and
// compression-bar stresses beside their allowables, the mark between each pair, which values fail
// (shown on red) and the summary line. Plain logic, so that it is checked without a display.

#include <cstdint>
#include <string>

class CRcStressAnswerInfo;

// The values the opener fills in before the page is shown. Stresses N/mm² (SI) or kgf/cm²; σc
// positive in compression, σs and σs' positive in tension.
struct RcStressCheckPageValues {
    // The face's stresses and allowables from its stress answer, with the face's governing case.
    void FromAnswer(const CRcStressAnswerInfo& answer, int governingCase);

    std::int32_t m_nGoverningCase = -1;  // the case that governs the face's bars; -1 none
    double m_dSigmaSaC = 0.0;            // σsa'
    double m_dSigmaSC = 0.0;             // σs'
    double m_dSigmaSa = 0.0;
    double m_dSigmaS = 0.0;
    double m_dSigmaCa = 0.0;
    double m_dSigmaC = 0.0;
    // What the bars fail besides the stresses (the member's own further check, "最小鉄筋量"); it
    // joins the summary's failures. Empty: nothing.
    std::string m_strFailedBesides;
};

struct RcStressCheckTexts {
    std::string sigmaC, sigmaCa, markC;
    std::string sigmaS, sigmaSa, markS;
    std::string sigmaSC, sigmaSaC, markSC;
    std::string summary;
    bool summaryFailing = false;
    bool sigmaCFailing = false;
    bool sigmaSFailing = false;
    bool sigmaSCFailing = false;
};

// Texts and judgements of a page (the summary names every failure, the stresses' allowables first,
// then what the bars fail besides); numbers "%10.3f" in SI (unitSystem 1), else "%10.2f". A value
// that is not a number fails its check. Without compression bars (a section whose compression bars
// are ignored) σs' is neither judged nor named, and its texts stay empty.
RcStressCheckTexts JudgeStressCheck(const RcStressCheckPageValues& values, int unitSystem,
                                    bool compressionBars = true);

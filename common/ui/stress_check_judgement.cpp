#include "common/ui/stress_check_judgement.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/stress_limits.h"

#include <cmath>

namespace {

bool Exceeds(double value, double allowable) { return !StressWithin(value, allowable); }

// Appends a failing allowable's name to the summary: "σca", "とσsa", ...
void AddFailure(std::string& summary, const char* name) {
    if (!summary.empty()) summary += "と";
    summary += name;
}

}  // namespace

void RcStressCheckPageValues::FromAnswer(const CRcStressAnswerInfo& answer, int governingCase) {
    m_nGoverningCase = governingCase;
    m_dSigmaC = answer.m_dSigmaC;
    m_dSigmaCa = answer.m_dSigmaCa;
    m_dSigmaS = answer.m_dSigmaS;
    m_dSigmaSa = answer.m_dSigmaSa;
    m_dSigmaSC = answer.m_dSigmaSC;
    m_dSigmaSaC = answer.m_dSigmaSaC;
}

RcStressCheckTexts JudgeStressCheck(const RcStressCheckPageValues& v, int unitSystem, bool compressionBars) {
    const char* format = unitSystem == 1 ? "%10.3f" : "%10.2f";
    RcStressCheckTexts t;
    std::string failed;

    t.sigmaCFailing = Exceeds(v.m_dSigmaC, v.m_dSigmaCa);
    if (t.sigmaCFailing) AddFailure(failed, "σca");
    t.markC = t.sigmaCFailing ? ">" : "<";
    t.sigmaC = FormatNumber(format, v.m_dSigmaC);
    t.sigmaCa = FormatNumber(format, v.m_dSigmaCa);

    t.sigmaSFailing = Exceeds(v.m_dSigmaS, v.m_dSigmaSa);
    if (t.sigmaSFailing) AddFailure(failed, "σsa");
    t.markS = t.sigmaSFailing ? ">" : "<";
    t.sigmaS = FormatNumber(format, v.m_dSigmaS);
    t.sigmaSa = FormatNumber(format, v.m_dSigmaSa);

    if (compressionBars) {
        // Compression bars in tension are held to the tension allowable.
        const double allowable = v.m_dSigmaSC > 0.0 ? v.m_dSigmaSa : v.m_dSigmaSaC;
        t.sigmaSCFailing = !CompressionBarsWithin(v.m_dSigmaSC, v.m_dSigmaSa, v.m_dSigmaSaC);
        if (t.sigmaSCFailing) AddFailure(failed, "σsa'");
        t.markSC = t.sigmaSCFailing ? ">" : "<";
        t.sigmaSC = FormatNumber(format, v.m_dSigmaSC);
        t.sigmaSaC = FormatNumber(format, allowable);
    }

    if (!v.m_strFailedBesides.empty()) AddFailure(failed, v.m_strFailedBesides.c_str());

    t.summaryFailing = !failed.empty();
    if (t.summaryFailing) {
        t.summary = failed + "を満足しません";
    } else {
        t.summary = "全て満足します";
        if (v.m_nGoverningCase < 0) t.summary += "(計算対象作用力はありません)";
    }
    return t;
}

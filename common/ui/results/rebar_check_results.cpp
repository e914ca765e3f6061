#include "common/ui/results/rebar_check_results.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/stress_limits.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

constexpr const char* kAllSatisfied = "全て満足します";
constexpr const char* kNoActingForce = "(計算対象作用力はありません)";
constexpr const char* kNotSatisfied = "を満足しません";

std::string Satisfied(int governingCase) {
    return governingCase < 0 ? std::string(kAllSatisfied) + kNoActingForce : std::string(kAllSatisfied);
}

}  // namespace

StressResultTexts JudgeStressResult(const StressResultValues& v, int unitSystem) {
    const bool compressionBars = v.m_nCompressionIgnored == 0;
    StressResultTexts t;
    static_cast<RcStressCheckTexts&>(t) = JudgeStressCheck(v, unitSystem, compressionBars);
    for (std::string* text : {&t.sigmaC, &t.sigmaCa, &t.sigmaS, &t.sigmaSa, &t.sigmaSC, &t.sigmaSaC}) {
        *text = Trimmed(*text);
    }
    t.compressionRowShown = compressionBars;
    t.note = compressionBars ? "※σc は圧縮を＋, σs/σs' は引張を＋とします。" : "※σc は圧縮を＋, σs は引張を＋とします。";
    if (v.m_nRequiredRebarMode != 0) {
        // The rebar amount decides; the stresses are for reference and keep their own marks.
        const bool sufficient = v.m_nRebarSufficient != 0;
        t.summary = sufficient ? "(使用鉄筋量>=必要鉄筋量)を満足します(参考:応力度照査)"
                               : "(使用鉄筋量>=必要鉄筋量)を満足しません(参考:応力度照査)";
        t.summaryFailing = !sufficient;
        // What the bars fail besides is named as well: the run will judge them by it.
        if (!v.m_strFailedBesides.empty()) {
            t.summary = (sufficient ? std::string() : std::string("(使用鉄筋量>=必要鉄筋量)と")) + v.m_strFailedBesides +
                        kNotSatisfied + "(参考:応力度照査)";
            t.summaryFailing = true;
        }
    }
    return t;
}

YieldMomentTexts JudgeYieldMoment(const YieldMomentValues& v, int unitSystem) {
    const char* moment = unitSystem == 1 ? "%10.1f" : "%10.2f";
    const char* area = unitSystem == 1 ? "%10.1f" : "%10.3f";
    YieldMomentTexts t;
    std::string failed;

    // Only a greater Md exceeds My; a value that is not a number does too.
    const bool momentExceeds = !StressWithin(v.m_dMd, v.m_dMy);
    t.signMd = momentExceeds ? ">" : "<";
    t.myFailing = momentExceeds;
    if (momentExceeds) failed = "Ｍy";
    t.md = FormatNumberTrimmed(moment, v.m_dMd);
    t.my = FormatNumberTrimmed(moment, v.m_dMy);

    const bool areaExceeds = !StressWithin(v.m_dAs, v.m_dHalfAsb);
    t.signAs = areaExceeds ? ">" : "<";
    // Without an acting force the balanced rebar does not bind.
    if (areaExceeds && v.m_nGoverningCase >= 0) {
        t.halfAsbFailing = true;
        if (!failed.empty()) failed += "と";
        failed += "1/2･Ａsb";
    }
    t.as = FormatNumberTrimmed(area, v.m_dAs);
    t.halfAsb = FormatNumberTrimmed(area, v.m_dHalfAsb);

    t.verdictFailing = !failed.empty();
    t.verdict = t.verdictFailing ? failed + kNotSatisfied : Satisfied(v.m_nGoverningCase);
    return t;
}

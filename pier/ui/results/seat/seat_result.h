#pragma once
// What the result of one bridge seat shows ("橋座の照査結果", CShoeSeatResultDlg, template 584): the
// strengths of the cap beam's material, Pd, Rd, α, β, the resisting area Ac, the capacities Pc, Ps
// and Pbs, the comparison Pbs ≧ Pd with its verdict, and the share of the reinforcement in Pbs.
// Forces carry no decimal in SI and one otherwise, kilo forces one and two, stresses two and one.
// With α entered by the user Rd plays no part: its row is disabled and left empty.

#include <string>
#include <vector>

namespace pier {

class CPierShoeSeatInfo;
class CShoeSeatInfo;

class SeatResultPresenter {
public:
    static constexpr int kTemplateId = 584;
    static constexpr const char* kCaption = "橋座の照査結果";
    enum ControlId : int {
        kName = 1256, kSigmaCk = 1254, kSigmaSy = 1255, kPd = 1224, kRd = 1253, kAlpha = 2038, kBeta = 1824,
        kAc = 1135, kPc = 1251, kPs = 1245, kPbs = 1221, kPbsKilo = 1282, kRelation = 1223, kPdKilo = 1281,
        kVerdict = 1226, kShare = 1285, kRdLabel = 1261, kRdSymbol = 2170,
        kSigmaCkUnit = 1242, kSigmaSyUnit = 1243, kAcUnit = 1141, kPdUnit = 1225, kRdUnit = 1241, kPcUnit = 1252,
        kPsUnit = 1246, kPbsUnit = 1222, kPbsKiloUnit = 1278, kPdKiloUnit = 1279,
    };

    struct Shown {
        int id = 0;
        std::string text;
    };

    void CopyIn(const CPierShoeSeatInfo& data, const CShoeSeatInfo& seat, int unitSystem);

    // Every value static and unit text, in the order of the dialog.
    const std::vector<Shown>& Values() const { return values_; }
    // The text of one control; empty when none is written.
    std::string Text(int id) const;
    bool RdShown() const { return rdShown_; }
    bool Failed() const { return failed_; }
    // p = Ps / Pbs × 100, truncated; 0 when Pbs is not positive.
    static int ReinforcementShare(double ps, double pbs);

private:
    void Put(int id, std::string text) { values_.push_back({id, std::move(text)}); }
    std::vector<Shown> values_;
    bool rdShown_ = true;
    bool failed_ = false;
};

}  // namespace pier

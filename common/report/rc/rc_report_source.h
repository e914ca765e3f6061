#pragma once
// What the shared RC check write-up (common/report/rc) reads of a program's model beyond the check
// positions it is handed: the load cases named in the case headers, the footing's shear-span
// option and level-1 shear roots, the cap beam's shear results where the program has a cap beam,
// and the name the program prints for the expressway manual of the minimum-rebar rules. Each
// program's report implements it over its model root (asked again for every call: opening a
// document replaces the root).

#include <string_view>

class CRcShearAnswerInfo;
class CShearCheckRoot;
class CTarvoCalcCaseBase;

namespace report {

class RcReportSource {
public:
    virtual ~RcReportSource() = default;

    // The load case `index` of the case list of `direction`; beamList: the cap beam's list of kind
    // `direction` (a program without a cap beam answers null). Null when there is none.
    virtual const CTarvoCalcCaseBase* CalcCase(int direction, int index, bool beamList) const = 0;
    // The footing's level-1 shear check takes the shear span into account.
    virtual bool FootingShearSpanOption() const = 0;
    // The footing's level-1 shear root of section 0..3 and bar side 0 (upper) or 1 (lower); null when
    // there is none.
    virtual const CShearCheckRoot* FootingShearRoot(int section, int side) const = 0;
    // The first stored shear result of position `positionIndex` of the cap beam's shear root (side,
    // direction); null in a program without a cap beam.
    virtual const CRcShearAnswerInfo* BeamShearResult(int side, int direction, int positionIndex) const {
        (void)side, (void)direction, (void)positionIndex;
        return nullptr;
    }
    // The judgement cell of the stress rows for a case not computed: "-" in the pier's tables; the
    // abutment's leave it empty.
    virtual std::string_view NotComputedVerdict() const { return "-"; }
    // The first line naming the expressway manual (minimum-rebar rules 2 to 4).
    virtual std::string_view ExpresswayManualName() const = 0;
};

}  // namespace report

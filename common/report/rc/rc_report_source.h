#pragma once
// What the shared RC check write-up (common/report/rc) reads of a program's model beyond the check
// positions it is handed: the load cases named in the case headers, the footing's shear-span
// option and level-1 shear roots, the cap beam's shear results where the program has a cap beam,
// and the name the program prints for the expressway manual of the minimum-rebar rules. Each
// program's report implements it over its model root (asked again for every call: opening a
// document replaces the root).

#include <string_view>

class CRcResultRootBase;
class CRcShearAnswerInfo;
class CShearCheckRoot;
class CTarvoCalcCaseBase;
class CTarvoSafetyLV2Base;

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
    // The first line naming the expressway manual (minimum-rebar rules 2 to 4).
    virtual std::string_view ExpresswayManualName() const = 0;

    // ---- the footing against the level-2 earthquake ----
    // Position `index` of the level-2 list of kind 0 (bending) or 1 (shear), section 0 or 1 and bar
    // side; null when there is none (a program without level-2 footing lists).
    virtual const CRcResultRootBase* FootingLevel2Position(int kind, int section, int side, int index) const {
        (void)kind, (void)section, (void)side, (void)index;
        return nullptr;
    }
    // The level-2 case `index` of the direction; null when there is none.
    virtual const CTarvoSafetyLV2Base* Level2Case(int direction, int index) const {
        (void)direction, (void)index;
        return nullptr;
    }
    // The foundation stands on piles.
    virtual bool PileFoundation() const { return false; }
    // The footing concrete's allowable average shear stress τc.
    virtual double FootingShearTauC() const { return 0.0; }
    // Where the two programs print the level-2 footing blocks differently.
    struct Level2Style {
        // The shear capacity table's "地震動タイプ・土質低減" row of a pile foundation joins the short
        // motion type and the short reduction word ("Ⅱ/低減有"); else the long motion type alone.
        bool shearTableJoinsReduction = false;
        // The force summary's caption of a direct foundation ends with " [地震動%s]".
        bool directCaptionNamesMotion = true;
        // The shear write-up's hoop rows: a position without its own hoops shows "-" for Aw, θ and s
        // (else the values of the hoops entered, without the bar note; "-" all the same when none
        // were entered).
        bool hoopDashesWithoutArrangement = true;
        // The write-up's σsy in the stress format ("%10.3f" / "%10.2f"); else "%10.1f" / "%10.0f".
        bool yieldPointAsStress = true;
        // The legend's description of Ce.
        const char* effectiveDepthFactor = "橋脚断面の有効高ｄに関する補正係数";
    };
    virtual Level2Style FootingLevel2Style() const { return {}; }
};

}  // namespace report

#pragma once
// The reinforced-concrete section as every member check, dialog and report sees it: one abstract
// base with the operations that all shapes answer. A shape overrides what it supports; everything
// else keeps a harmless default (getters 0, 0.0, -1, -1.0 or null; setters do nothing), so that a
// caller may ask any section any question.
//
// Units follow g_UnitSystem: mm, mm², N/mm², kN and kN·m (SI) or cm, cm², kgf/cm², tf and tf·m.
// Axial forces meet section values times 1000, moments times 10^6 (SI) or 10^5. Depths d, d' and x
// are measured from the compression edge; N and concrete stresses are positive in compression, steel
// stresses positive in tension. M >= 0 puts face 0 (upper bars) in tension.
//
// Order of use: SetDirection, CalcRebarSums (member, M), then CalcStresses or the trial driver Solve.

#include "common/rc/section/transformed_steel.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CRcMember;
class CRcNeedAs;
class CRcNeedAsRecord;
class CRcSegmentAnswerInfo;
class CRcShearAnswerInfo;
class CRcStressAnswerInfo;
class CRcSteelBarDan;
class CRcSteelBarInfo;
class CRcSteelBarRectangleLevel2;
class CRcSteelBarSuitePosition;
struct CRcUltimateSectionData;

// Shape kinds as stored in documents.
enum RcShapeKind : std::int32_t {
    kRcRectangleSingle = 0,
    kRcRectangleDbl = 1,
    kRcRectangle = 2,
    kRcCircle = 3,
    kRcHKoban = 4,
    kRcVKoban = 5,
    kRcRRectangle = 6,
    kRcRRectZero = 7,
    kRcVTrapezoid = 8,
    kRcHTrapezoid = 9,
};

// Bar faces.
enum RcBarFace : int { kFaceUpper = 0, kFaceLower = 1, kFaceLeft = 2, kFaceRight = 3 };

// Covers of the face-0 and face-1 bars (each from its own edge to the bar centroid) that a
// required-rebar search hands to SetTrialRebar.
struct CRcCoverPair {
    double m_dCover0 = 0.0;
    double m_dCover1 = 0.0;
};

// The nine inputs of the closed-form ultimate moment.
struct CRcRectUltimateInputs {
    double b = 0.0;
    double h = 0.0;
    double hollowWidth = 0.0;
    double hollowHeight = 0.0;
    double As = 0.0;   // tension bars
    double d = 0.0;
    double Asc = 0.0;  // compression bars (As')
    double dc = 0.0;   // d'
    double N = 0.0;    // axial force in N or kgf (N · 1000)
};

class CRcBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CRcBase(int kind);
    ~CRcBase() override = default;

    // The header: int32 version (0), int32 shape kind, int32 hollow flag, doubles d, d', tension-bar
    // cover, compression-bar cover.
    void Serialize(platform::Archive& ar) override;

    // ---- operations of every section, with their defaults ----
    virtual CRcBase* Copy(const CRcBase* other);
    virtual int ResetRebarSums() { return 0; }
    virtual int CalcSectionProperties(const CRcMember&, CRcStressAnswerInfo*) { return 0; }
    virtual void CalcRebarSums(const CRcMember&, double /*M*/) {}
    virtual void SetTrialRebar(const CRcMember&, const CRcCoverPair*, double /*M*/, double /*As*/) {}
    // Trial driver of the required-rebar search: trial bars, As recorded as As,req, stresses. On a
    // failed solution the message "必要鉄筋量の計算に失敗しました" and 0.
    virtual int Solve(const CRcMember& member, CRcStressAnswerInfo* answer, const CRcCoverPair* covers, double M,
                      double As, CRcNeedAs* record);
    virtual int CalcStresses(const CRcMember&, CRcStressAnswerInfo*) { return 1; }
    virtual double GetHeight() const { return 0.0; }
    virtual void SetHeight(double) {}
    virtual double GetWidth() const { return 0.0; }
    virtual void SetWidth(double) {}
    virtual double GetMemberWidth() const { return GetWidth(); }
    virtual double GetDisplayWidth() const { return GetWidth(); }
    virtual double GetLayerWidthOnFace(int /*face*/, int /*layer*/) const { return GetWidth(); }
    virtual double GetLayerWidth(int /*layer*/) const { return GetWidth(); }
    virtual double GetHollowWidth() const { return 0.0; }
    virtual double GetHollowHeight() const { return 0.0; }
    // Turns the section to bending direction 0 or 1; returns the width in use over the member width
    // (1.0 outside unit-width mode).
    virtual double SetDirection(int) { return 1.0; }
    // One step of the arrangement design. 0 when the candidate cannot be arranged (a bar without
    // area, an area that is not finite); 1 otherwise.
    virtual int ArrangeBars(const CRcMember&, CRcNeedAsRecord*, int /*group*/, double /*barArea*/,
                            double /*perWidth*/) {
        return 1;
    }
    virtual double GetCoverOffset() const { return 0.0; }
    virtual void CopyDimensions(const CRcBase*) {}
    virtual void CopyShapeValues(const CRcBase*, int) {}
    virtual double GetMainRebarArea() const { return 0.0; }
    virtual CRcSteelBarDan* GetBarLayout(int /*face*/) { return nullptr; }
    const CRcSteelBarDan* GetBarLayout(int face) const { return const_cast<CRcBase*>(this)->GetBarLayout(face); }
    virtual CRcSteelBarInfo* GetBarLayer(int /*face*/, int /*layer*/) { return nullptr; }
    const CRcSteelBarInfo* GetBarLayer(int face, int layer) const {
        return const_cast<CRcBase*>(this)->GetBarLayer(face, layer);
    }
    virtual int GetLayerCount(int /*face*/) const { return 0; }
    virtual void SetLayerCount(int /*face*/, int /*n*/) {}
    virtual double GetRequiredRebarArea(int /*face*/) const { return 0.0; }
    virtual void SetRequiredRebarArea(int /*face*/, double) {}
    virtual int GetRequiredRebarCase(int /*face*/) const { return -1; }
    virtual void SetRequiredRebarCase(int /*face*/, int) {}
    virtual double GetFaceBarArea(int /*face*/) const { return 0.0; }
    virtual void SetFaceBarArea(int /*face*/, double) {}
    virtual double GetFaceBarCentroid(int /*face*/) const { return 0.0; }
    virtual void SetFaceBarCentroid(int /*face*/, double) {}
    virtual double GetFaceRebarRatio(int /*face*/) const { return 0.0; }
    virtual void SetFaceRebarRatio(int /*face*/, double) {}
    virtual void CalcRebarRatio(int /*face*/) {}
    virtual double GetEffectiveDepth(int /*face*/) const { return 0.0; }
    // Per-layer values. The forms without a face address the single layout of the one-layout shapes,
    // the layer that SingleLayoutLayer names (single_layout_layers.cpp); for a shape without one they
    // keep the defaults (getters 0, 0.0 or null, setters nothing). The forms with a face default so.
    virtual void SetLayerCover(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerCover(int layer, double value);
    virtual double GetLayerCover(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerCover(int layer) const;
    virtual void SetLayerBarName(int /*face*/, int /*layer*/, const std::string&) {}
    virtual void SetLayerBarName(int layer, const std::string& name);
    virtual const char* GetLayerBarName(int /*face*/, int /*layer*/) const { return nullptr; }
    virtual const char* GetLayerBarName(int layer) const;
    virtual void SetLayerBarArea(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerBarArea(int layer, double value);
    virtual double GetLayerBarArea(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerBarArea(int layer) const;
    virtual void SetLayerBarCount(int /*face*/, int /*layer*/, int) {}
    virtual void SetLayerBarCount(int layer, int count);
    virtual int GetLayerBarCount(int /*face*/, int /*layer*/) const { return 0; }
    virtual int GetLayerBarCount(int layer) const;
    virtual void SetLayerRealCount(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerRealCount(int layer, double value);
    virtual double GetLayerRealCount(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerRealCount(int layer) const;
    virtual void SetLayerSpacing(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerSpacing(int layer, double value);
    virtual double GetLayerSpacing(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerSpacing(int layer) const;
    virtual void SetLayerStandardSpacing(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerStandardSpacing(int layer, double value);
    virtual double GetLayerStandardSpacing(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerStandardSpacing(int layer) const;
    virtual void SetLayerArea(int /*face*/, int /*layer*/, double) {}
    virtual void SetLayerArea(int layer, double value);
    virtual double GetLayerArea(int /*face*/, int /*layer*/) const { return 0.0; }
    virtual double GetLayerArea(int layer) const;
    virtual double GetFaceInnerCover(int /*face*/) const { return 0.0; }
    virtual double GetFaceOuterCover(int /*face*/) const { return 0.0; }
    virtual void UpdateLayerSpacing(int /*face*/, int /*layer*/) {}
    virtual void UpdateLayerSpacing(int /*layer*/) {}
    virtual int GetUnitWidthMode() const { return 0; }
    virtual void SetUnitWidthMode(int) {}
    virtual double GetUnitWidthRatio() const { return 1.0; }
    // Section values of the shear and minimum-rebar checks for the sign (negative: M < 0); returns
    // b·d less the hollow area.
    virtual double GetShearSection(const CRcMember&, int /*negative*/, double& /*width*/, double& /*height*/,
                                   double& /*hollowWidth*/, double& /*hollowHeight*/, double& /*ruleWidth*/,
                                   double& /*perimeter*/) {
        return 0.0;
    }
    // Ultimate moment by the closed-form stress-block rule (M only gives the sign), kN·m or tf·m.
    // Empty when the section has no solution (the stress-block equation has no real root, or a
    // dimension or material value makes it divide by zero).
    virtual std::optional<double> CalcUltimateMoment(const CRcMember&, double /*M*/, double /*N*/) { return 0.0; }
    virtual double GetRebarPair(const CRcMember&, int /*check*/, double /*M*/, double& tension, double& compression) {
        tension = 0.0;
        compression = 0.0;
        return 0.0;
    }
    virtual int CalcUltimateMomentByStrain(const CRcMember&, CRcSegmentAnswerInfo*) { return 0; }
    virtual int UsesCompressionRebar(const CRcMember&) const { return 0; }
    // Bars beyond the section's own on the compression side of the moment last summed: `area` at
    // `depth` from the compression edge, added to the transformed sums of the last CalcRebarSums
    // (they then give d' and σs' there). 0 for a shape that cannot take them, or a depth outside
    // the section.
    virtual int AddCompressionBars(const CRcMember&, double /*area*/, double /*depth*/) { return 0; }
    virtual double GetShearArea(int /*flag*/, CRcShearAnswerInfo*) { return -1.0; }
    virtual double GetMinBarDiameter(const std::string& /*grade*/) const { return -1.0; }
    virtual double GetMinBarDiameter(const std::string& /*grade*/, int /*face*/) const { return -1.0; }
    virtual double GetMaxBarDiameter(const std::string& /*grade*/) const { return -1.0; }
    virtual double GetMaxBarDiameter(const std::string& /*grade*/, int /*face*/) const { return -1.0; }
    virtual void CompactBarLayers() {}
    virtual std::unique_ptr<CRcBase> Clone() const { return nullptr; }
    virtual double GetRadius() const { return 0.0; }
    virtual void SetRadius(double) {}
    virtual double GetHollowRadius() const { return 0.0; }
    virtual void SetHollowRadius(double) {}
    virtual double GetShapeWidth() const { return 0.0; }
    virtual void SetShapeWidth(double) {}
    virtual double GetShapeHeight() const { return 0.0; }
    virtual void SetShapeHeight(double) {}
    virtual double GetShapeHollowWidth() const { return 0.0; }
    virtual void SetShapeHollowWidth(double) {}
    virtual double GetShapeHollowHeight() const { return 0.0; }
    virtual void SetShapeHollowHeight(double) {}
    virtual int HasFourFaces() const { return 0; }
    virtual void CopyFaceLayout(int /*fromFace*/, int /*toFace*/) {}
    virtual void CopyBarLayout(const CRcBase*) {}
    virtual int SupportsLevel2() const { return 1; }
    virtual void GetWidthAt(double /*y*/, double& outer, double& inner) const {
        outer = 0.0;
        inner = 0.0;
    }
    virtual double CalcLevel2RebarForce(int /*face*/, int /*lumped*/, double /*sigmaSy*/, double /*x*/, double /*e*/,
                                        int /*ignoreSideBars*/) {
        return 0.0;
    }
    virtual double CalcLevel2RebarForceByBar(int /*face*/, double /*sigmaSy*/, double /*x*/, double /*e*/,
                                             int /*ignoreSideBars*/) {
        return 0.0;
    }
    virtual double CalcLevel2RebarMoment(int /*face*/, int /*lumped*/, double /*sigmaSy*/, double /*x*/,
                                         double /*e*/, int /*ignoreSideBars*/) {
        return 0.0;
    }
    virtual double CalcLevel2RebarMomentByBar(int /*face*/, double /*sigmaSy*/, double /*x*/, double /*e*/,
                                              int /*ignoreSideBars*/) {
        return 0.0;
    }
    virtual double GetCompressionRebarDepth(int /*face*/) const { return -1.0; }
    virtual void CalcLevel2SectionProperties(int /*face*/, int /*barByBar*/, int /*ignoreSideBars*/, double /*n*/,
                                             double& /*A*/, double& /*I*/, double& /*yc*/) {}
    virtual void RefreshRebarArea(int /*face*/) {}
    virtual void UpdateRebarArea(int, int) {}
    virtual double GetTotalRebarArea(int /*face*/) const { return 0.0; }
    virtual double GetTensionRebarArea(int /*direction*/, int, int /*barByBar*/, double /*y*/, double /*sign*/) {
        return -1.0;
    }
    virtual int HasRebar(int* /*face*/) { return 0; }
    virtual double GetConvertedCover(int /*face*/, const CRcMember&, double /*side*/) { return 0.0; }
    virtual int GetUseLevel2Layouts() const { return 0; }
    virtual void SetUseLevel2Layouts(int) {}
    virtual std::unique_ptr<CRcSteelBarRectangleLevel2> BuildFaceLevel2Layout(int /*face*/);
    virtual void SetFaceLevel2Layout(int /*face*/, std::unique_ptr<CRcSteelBarRectangleLevel2>) {}
    virtual CRcSteelBarSuitePosition* GetFaceLevel2Position(int /*face*/, int /*layer*/) { return nullptr; }
    virtual CRcSteelBarRectangleLevel2* GetFaceLevel2Layout(int /*face*/) { return nullptr; }
    virtual int IsSameArrangement(const CRcBase*) const { return 0; }
    virtual int GetBarSpacings(int /*face*/, int /*layer*/, double& /*s1*/, double& /*s2*/) { return 1; }
    virtual double CalcCantileverUltimateMoment(const CRcMember&, double&, double&, double&) { return 0.0; }
    // Layer `layer` of the shape's single layout, which the per-layer forms without a face address;
    // null for a shape without one (the default) and for a layer outside 0..4.
    virtual CRcSteelBarInfo* SingleLayoutLayer(int /*layer*/) { return nullptr; }
    const CRcSteelBarInfo* SingleLayoutLayer(int layer) const {
        return const_cast<CRcBase*>(this)->SingleLayoutLayer(layer);
    }

    // ---- shared section formulas (section_formulas.cpp) ----
    // Stresses of a section with no neutral axis inside it (whole section in compression or in
    // tension). The answer holds N, Ai, Ii, yc, yt and e. 0, with the stress state "計算失敗", when
    // the transformed section gives no finite stresses (no stiffness against the moment).
    int CalcUncrackedStresses(const CRcMember& member, CRcStressAnswerInfo* answer, double fullDepth) const;
    // A cracked solution with the neutral axis at depth x and the edge stress σc: the bar stresses
    // n·σc·(d − x)/x and −n·σc·(x − d')/x, then StoreCrackedSolution.
    int StoreCrackedStresses(const CRcMember& member, CRcStressAnswerInfo* answer, double x, double sigmaC) const;
    // x, σc, σs and σs' with the stress state "部分圧縮" into the answer; 0, leaving the answer as
    // it is, when any of them is not finite.
    static int StoreCrackedSolution(CRcStressAnswerInfo* answer, double x, double sigmaC, double sigmaS,
                                    double sigmaSc);
    // Transformed sums of the trial bars of a section of depth h: As at the cover of the tension face
    // and the trial compression bars at the cover of the other face (face 0 in tension for M >= 0).
    static TransformedSteel TrialRebarSums(const CRcMember& member, const CRcCoverPair& covers, double M, double As,
                                           double h);
    // Compression-bar area of a trial section by the member's trial mode.
    static double GetTrialCompressionArea(const CRcMember& member, double As);
    // Bar count and sets of an arrangement candidate; 0 (sets 0) when the bar area is not positive or
    // the area gives no countable number of bars.
    static int CalcSetCount(CRcNeedAsRecord* record, int group, double barArea, int* sets, double requiredArea);
    static void StoreArrangement(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                                 int sets);
    static int RoundBarCount(const CRcMember& member, int group, int count);
    static void CalcLoopPitch(CRcNeedAsRecord* record, int layers, int group, double R, double B, double H);
    static int SplitLoopBars(CRcNeedAsRecord* record, int group, int bars, double r, double B, double H);
    // Closed-form ultimate moment, kN·m or tf·m; empty when the equations have no finite solution.
    static std::optional<double> CalcRectUltimateMoment(const CRcMember& member, const CRcRectUltimateInputs& in);
    double CalcStrainResidual(const CRcMember& member, CRcUltimateSectionData* data, CRcSegmentAnswerInfo* answer,
                              int direction);
    // Ultimate moment by strain compatibility into the answer's M (N·mm or kgf·cm); 0 when no neutral
    // axis is found short of the tension bars.
    int SolveUltimateStrainState(const CRcMember& member, CRcUltimateSectionData* data, CRcSegmentAnswerInfo* answer,
                                 int direction);
    // Removes the layers without area; returns the former layer count.
    static int CompactBarLayers(CRcSteelBarDan* layout);

    // ---- bar positions of the four-faced shapes (face_bar_positions.cpp) ----
    // Spreads the bars of a face's layer (every layer for layer < 0) along the face: the main faces
    // (0, 1) over the width, the side faces (2, 3) over the height between the main faces' bars.
    void FillFaceBarPositions(CRcSteelBarRectangleLevel2* positions, int face, int layer);
    // Area of the side-face bars that count with the tension side (tensionSide ≠ 0) or with the
    // compression side for the sign of the moment (negative ≠ 0: M < 0); 0.0 without positions.
    static double GetSideBarArea(const CRcSteelBarRectangleLevel2* positions, int negative, int tensionSide);

    // ---- header values ----
    int GetShapeKind() const { return m_nShapeKind; }
    int IsHollow() const { return m_nHollow; }
    double GetTensionBarDepth() const { return m_dD; }       // d
    void SetTensionBarDepth(double d) { m_dD = d; }
    double GetCompressionBarDepth() const { return m_dDc; }  // d'
    void SetCompressionBarDepth(double d) { m_dDc = d; }
    double GetTensionBarCover() const { return m_dTensionCover; }
    void SetTensionBarCover(double c) { m_dTensionCover = c; }
    double GetCompressionBarCover() const { return m_dCompressionCover; }
    void SetCompressionBarCover(double c) { m_dCompressionCover = c; }
    // The hollow flag follows the dimensions a section is built with; a caller that copies
    // dimensions into an existing section sets it with them.
    void SetHollowFlag(int hollow) { m_nHollow = hollow; }

protected:
    CRcBase(const CRcBase&) = default;
    CRcBase& operator=(const CRcBase&) = default;
    // First step of CalcStresses: clears the answer's solution and puts the section properties into
    // it; false, with the stress state "計算失敗", for a section that has none.
    bool BeginStresses(const CRcMember& member, CRcStressAnswerInfo* answer);
    // The entered radii and outline sizes of source (the shapes that keep them).
    void CopyShapeSizes(const CRcBase& source);

private:
    std::int32_t m_nVersion = 0;
    std::int32_t m_nShapeKind = 0;
    std::int32_t m_nHollow = 0;
    double m_dD = 0.0;                 // depth of the tension bars
    double m_dDc = 0.0;                // depth of the compression bars; 0 without
    double m_dTensionCover = 0.0;      // tension-bar centroid from the tension edge
    double m_dCompressionCover = 0.0;  // compression-bar centroid from the compression edge
};

// An empty section of the kind 0 to 9 (dimensions 0), or null for any other kind.
std::unique_ptr<CRcBase> CreateRcSection(int kind);

// A section that a record owns, as the records store it: int32 present flag, int32 shape kind (-1
// without a section), then the section. Reading makes the section of the stored kind; an unknown
// kind, or a section whose header names another kind, rejects the document. `owner` names the
// record in the message.
void SerializeOwnedSection(platform::Archive& ar, std::unique_ptr<CRcBase>& section, const char* owner);

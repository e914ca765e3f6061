// What the pile-foundation model computes for itself when a document is read: the reducible-layer
// tests, the axial spring constants of older files, the level-2 base data of the oldest files, the
// horizontal springs that older results lack, the event texts of the level-2 results, and the
// level-2 states derived from the settings.

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/model/geometry/angles.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/model/pile_piece_diameter.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/sections/pile_kind.h"
#include "platform/core/archive_exception.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


// Soil-cement piles count as steel here, yet the deduction flag built from this test changes
// nothing for them, because SpringDiameter() returns their column diameter before it looks at the
// flag.
bool IsSteelKind(int kind) { return kind == kPileSteelPipe || kind == kPileSoilCement; }

}  // namespace

// The corrosion allowance comes off both sides of the wall and only for steel pipes: 800 with an
// allowance of 1 gives 798. Soil cement is represented by its column, whatever the flag says.
double SpringDiameter(const CPileBase& segment, bool deduct) {
    if (segment.GetKind() == kPileSoilCement) return segment.GetColumnDiameter();
    if (deduct && segment.GetKind() == kPileSteelPipe) return segment.GetDiameter() - 2.0 * segment.GetCorrosionAllowance();
    return segment.GetDiameter();
}

// The return value tells only whether the arguments were valid; the finding itself goes into the
// member flags. For level 2, kind indexes two-element data and is therefore checked before it is
// used.
int CSafetyPileInfo::TestReducibleLayer(bool forLevel2, int kind) {
    if (forLevel2 && kind != 0 && kind != 1) return 0;
    // In this input mode the strata are not examined, and the flags keep the values they already
    // have.
    if (m_khInputMode == 1) return 1;
    bool found = false;
    double depth = 0.0;
    for (const auto& stratum : m_strata) {
        // depth is the top of the current stratum, so one that starts at or below the pile tip
        // does not count. With thicknesses 3, 4 and 5 and an embedment of 7, the third starts at 7
        // and is skipped.
        if (depth >= m_embedmentLength) break;
        const std::int32_t soilKind = forLevel2 ? stratum->m_nLevel2DEType[static_cast<std::size_t>(kind)] : stratum->m_nDEType;
        // Types 1 to 4 are reducible by themselves; type 5 counts only when its factor really
        // reduces, that is, lies below 1.0.
        if ((soilKind > 0 && soilKind < 5) || (soilKind == 5 && stratum->DEFactor(forLevel2, kind) < 1.0)) {
            found = true;
            break;
        }
        depth += stratum->m_dThickness;
    }
    if (forLevel2) {
        m_level2WeakLayer[static_cast<std::size_t>(kind)] = found ? 1 : 0;
    } else {
        m_reducibleLayerPresent = found ? 1 : 0;
        // The reduced state needs both a reducible layer and the user's setting. On loading, this
        // replaces the value just read from the file.
        m_reducedStateActive = found ? m_considerSoilReduction : 0;
    }
    return 1;
}

// With useEntered the stored m_kv[0] stays and only the two seismic values are derived from it
// again. Without segments nothing changes and the result is 0.
int CSafetyPileInfo::CalcPileAxialSpring(bool useEntered) {
    if (m_segments.empty()) return 0;
    if (!useEntered) {
        const bool si = IsSI();
        const CPileBase& first = *m_segments.front();
        const int kind = first.GetKind();
        const bool deduct = m_keepSteelDiameter != 1;
        const double length = GetKvLength();
        double kv = 0.0;
        double coefficient = 0.0;
        double diameter = SpringDiameter(first, deduct && IsSteelKind(kind));
        double modulus = first.GetElasticModulus();
        double area = first.GetArea();
        // Only soil cement has a second material. Zeros for the other kinds make the modulus2 *
        // area2 term vanish from the stiffness.
        double modulus2 = kind == kPileSoilCement ? first.GetColumnModulus() : 0.0;
        double area2 = kind == kPileSoilCement ? first.GetColumnArea() : 0.0;
        double usedLength = length;
        if (m_variableSection == 1) {
            // Every segment counts by the length of it that lies below the ground.
            double sumD = 0.0, sumE = 0.0, sumA = 0.0, sumA2 = 0.0;
            // Start positions run from the pile head, and a segment ends where the next one
            // begins, so the list must be in order from top to bottom. With a protrusion of 2,
            // starts at 0 and 5 and a pile length of 12, the stretches are 3 and 7; diameters 800
            // and 600 then average to 660 over an embedment of 10.
            for (std::size_t i = 0; i < m_segments.size(); ++i) {
                const CPileBase& segment = *m_segments[i];
                const double top = std::max({segment.m_dStartPosition, m_protrusion, 0.0});
                const double bottom = i + 1 < m_segments.size() ? m_segments[i + 1]->m_dStartPosition : m_pileLength;
                // A segment that ends above the ground would give a negative stretch; it has to
                // count as zero.
                const double stretch = std::max(bottom - top, 0.0);
                sumD += SpringDiameter(segment, deduct && IsSteelKind(segment.GetKind())) * stretch;
                sumE += segment.GetElasticModulus() * stretch;
                sumA += segment.GetArea() * stretch;
                sumA2 += segment.GetColumnArea() * stretch;
            }
            const double embedment = m_embedmentLength;
            const bool averaged = embedment > 0.0;
            // A soil-cement pile keeps the column diameter of its first segment. Without embedment
            // the averages stay zero, which avoids the division and makes the spring zero.
            if (kind != kPileSoilCement) diameter = averaged ? sumD / embedment : 0.0;
            modulus = averaged ? sumE / embedment : 0.0;
            area = averaged ? sumA / embedment : 0.0;
            area2 = kind == kPileSoilCement && averaged ? sumA2 / embedment : 0.0;
            // Length is held in m and diameter in mm, so both go to mm in SI and to cm otherwise.
            // A length of 12 m and a diameter of 800 mm give the ratio 15 either way.
            double lengthUnits = length * (si ? 1000.0 : 100.0);
            const double diameterUnits = diameter * (si ? 1.0 : 0.1);
            if (lengthUnits > 0.0 && diameterUnits > 0.0) {
                double ratio = lengthUnits / diameterUnits;
                // The coefficient is taken at a ratio of at least 10, but the length in the
                // stiffness grows only if the setting asks for it. For 6 m and 800 mm the ratio
                // 7.5 becomes 10, and the length becomes 8 m or stays 6 m.
                if (ratio < 10.0) {
                    ratio = 10.0;
                    if (m_kvMinTenD == 1) lengthUnits = 10.0 * diameterUnits;
                }
                coefficient = CalcAxialSpringCoefficient(m_constructionMethod, kind, ratio);
                kv = coefficient * (modulus * area + modulus2 * area2) / lengthUnits * (si ? 1.0 : 0.1);
                usedLength = lengthUnits / (si ? 1000.0 : 100.0);
            }
        } else {
            kv = first.CalcAxialSpring(m_constructionMethod, length, deduct ? 1 : 0, m_kvMinTenD, &coefficient);
        }
        m_kvDiameter = diameter;
        m_kvLength = usedLength;
        m_kvCoefficient = coefficient;
        m_kvModulus = modulus;
        m_kvArea = area;
        m_kvModulus2 = modulus2;
        m_kvArea2 = area2;
        m_kv[0] = RoundDesignValue(kv, si ? 0 : 1);
    }
    // The seismic values follow from the rounded ordinary spring, not from the raw kv, and apply
    // equally to an entered spring.
    const double seismic = m_seismicKvRule == 1 ? m_kv[0] * m_seismicKvFactor : m_kv[0];
    m_kv[1] = seismic;
    m_kv[2] = seismic;
    return 1;
}

// The factor 0.0005 turns a diameter in mm into a radius in m. No length enters, so the weight is
// per metre of pile: a diameter of 1000 gives about 19242 in SI.
double CSafetyPileInfo::CalcPileWeight() const {
    const double radius = m_diameter * 0.0005;  // m
    const double unitWeight = IsSI() ? 24.5 : 2.5;
    return std::numbers::pi * radius * radius * unitWeight * 1000.0;
}

// Needs the section values and the pile arrangement in place. withWeight also refills the joint
// data and empties the moment-curvature data, so it suits a model that has no level-2 data to
// keep.
void CSafetyPileInfo::PrepareLevel2Base(bool withWeight) {
    CLV2PileImproveFactor& factors = m_level2Base.m_factors;
    factors.m_dDiameter = (UsesDesignDiameter() != 0 ? m_designDiameter : m_diameter) * 0.001;
    if (withWeight) {
        m_level2Base.m_joint.m_dDiameterValue = m_diameter * 0.0025;
        m_level2Base.m_joint.m_dPileWeight = CalcPileWeight();
        for (CLV2PileMomentFaiRoot& root : m_momentCurvature) root.ClearAll();
    }
    // The smallest distance between a pile and the next one of its row, or a pile of a later row
    // that stands in another line.
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        // The entered arrangement value is the starting minimum. It remains the result when no
        // pair of piles is closer, for example with a single pile.
        double spacing = axis == 0 ? GetArrangementValue1() : GetArrangementValue0();
        const int rows = m_arrangement.GetRowCount(axis);
        const int lines = m_arrangement.GetRowCount(other);
        // The arrangement takes its axis 0 index first, so the indices swap when the rows run
        // along axis 1.
        auto present = [&](int a, int b) {
            return (axis == 0 ? m_arrangement.IsPilePresent(a, b) : m_arrangement.IsPilePresent(b, a)) != 0;
        };
        auto distance = [&](int a, int b, int a2, int b2) {
            return std::hypot(m_arrangement.GetRowPosition(axis, a) - m_arrangement.GetRowPosition(axis, a2),
                              m_arrangement.GetRowPosition(other, b) - m_arrangement.GetRowPosition(other, b2));
        };
        for (int a = 0; a < rows; ++a) {
            for (int b = 0; b < lines; ++b) {
                if (!present(a, b)) continue;
                for (int next = b + 1; next < lines; ++next) {
                    if (!present(a, next)) continue;
                    spacing = std::min(spacing, distance(a, b, a, next));
                    break;
                }
                for (int a2 = a + 1; a2 < rows; ++a2)
                    for (int b2 = 0; b2 < lines; ++b2)
                        if (b2 != b && present(a2, b2)) spacing = std::min(spacing, distance(a, b, a2, b2));
            }
        }
        factors.SetLength(axis, spacing);
    }
    factors.ResetFactors();
}

// The state indexes the strata's values, so it is checked before the root's layers are cleared; a
// rejected root keeps what it had. Tops accumulate from zero: thicknesses 2.0 and 3.5 give tops 0
// and 2.0.
int CSafetyPileInfo::BuildRowHorizontalSprings(CPileHorizontSpringRoot& root) const {
    const std::int32_t state = root.m_nSpringState;
    if (state < 0 || state > 2) return 0;
    root.ClearLayers();
    double top = 0.0;
    for (std::size_t i = 0; i < m_formedStrata.size(); ++i) {
        const CFormedStratumInfo& piece = *m_formedStrata[i];
        auto spring = std::make_unique<CPileHorizontSpring>();
        spring->m_nLayer = static_cast<std::int32_t>(i);
        spring->m_dTopDepth = top;
        spring->m_dThickness = piece.m_dThickness;
        const double kH = piece.m_states[static_cast<std::size_t>(state)].kH;
        spring->m_dSprings = {kH, kH};
        root.AddLayer(std::move(spring));
        top += piece.m_dThickness;
    }
    return 1;
}

int CSafetyPileInfo::RebuildLevel2Texts(int direction) {
    if (direction != 0 && direction != 1) return 0;
    for (const auto& result : m_level2Results[static_cast<std::size_t>(direction)]) {
        // The first result without the mark ends the pass over the whole direction, not just its
        // own turn.
        if (result->m_nTextsToRebuild == 0) break;
        if (result->BuildEventTexts(g_pileAnalysisKind) == 0) return 0;
    }
    return 1;
}

// Runs while reading, after the strata, curvature data and level-2 results but before the earth
// pressure and the level-2 topic, so it must not use those two.
void CSafetyPileInfo::FixUpAfterLevel2Data(std::int32_t v) {
    m_level2FrontResistance.m_nKind = m_khInputMode;
    TestReducibleLayer(false, 0);
    TestReducibleLayer(true, 0);
    TestReducibleLayer(true, 1);
    if (v <= 3 && IsLevel2Done() != 0) {
        // The break leaves only the inner loop; this flag also stops the other direction, so the
        // user sees at most one message. Loading goes on after it.
        bool failed = false;
        for (int d = 0; d < 2 && !failed; ++d) {
            for (const auto& result : m_level2Results[static_cast<std::size_t>(d)]) {
                if (result->m_nPresent == 0) continue;
                if (result->ScanRowExtremes(m_momentCurvature[static_cast<std::size_t>(d)], 0.0) == 0) {
                    platform::ShowMessage("曲げﾓｰﾒﾝﾄ-水平地盤反力度図表示用ﾃﾞｰﾀの作成に失敗しました");
                    failed = true;
                    break;
                }
            }
        }
    }
    for (int d = 0; d < 2; ++d) {
        for (std::size_t i = 0; i < GetResultCount(d); ++i) {
            if (auto* result = dynamic_cast<CSafetyPileResult*>(GetResult(d, static_cast<std::ptrdiff_t>(i))))
                result->FixOldRowResults(m_arrangement, d);
        }
    }
}

// Runs when everything has been read. The plasticity limit of the topic is overwritten from the
// spacing limit, whatever the file held.
void CSafetyPileInfo::FixUpAfterLoading(std::int32_t v) {
    if (v <= 4) UpgradeOldResponseFactors();
    SetLevel2States();
    m_level2Topic.m_dPlasticityRatioLimit = m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio];
    // Files up to version 15 do not hold the inputs behind the axial spring, so spring and inputs
    // are computed together from the segments. An entered spring, with m_computeKv at 0, is left
    // alone.
    if (v <= 15 && IsLevel1Done() != 0 && m_computeKv != 0) CalcPileAxialSpring(false);
    if (v < 20 && IsLevel1Done() != 0) RebuildMissingHorizontalSprings();
}

// Results before version 5 of the model did not store the correction factor of the pile response:
// it takes the model's second correction factor, and the factored value follows from it.
void CSafetyPileInfo::UpgradeOldResponseFactors() {
    const double factor = m_level2Base.m_factors.m_dFactor2;
    for (const Level2ResultList& list : m_level2Results) {
        for (const auto& result : list) {
            if (result->m_nPresent == 0 || result->m_nFactorSwitch == 0) continue;
            CHePileResponceResult& response = result->m_response;
            // Zero or a negative number means not stored; a positive value from the file is kept.
            if (response.m_dFactor <= 0.0) response.m_dFactor = factor;
            if (response.m_dFactoredValue <= 0.0) response.m_dFactoredValue = RoundDesignValue(factor * result->m_dValues15[9], 2);
        }
    }
}

// Both states are 1 unless the analysis kind is 1 and a first switch is on. First switches alone
// give 0 and 0. With a second switch on as well, B becomes -1, and A does too if the top stratum
// has different types for the two kinds.
void CSafetyPileInfo::SetLevel2States() {
    m_level2StateA = 1;
    m_level2StateB = 1;
    if (g_pileAnalysisKind != 1) return;
    bool firstOn = false;
    bool secondOn = false;
    for (const auto& pair : m_level2Switches) {
        for (const auto& switches : pair) {
            firstOn = firstOn || switches[0] != 0;
            secondOn = secondOn || switches[1] != 0;
        }
    }
    if (!firstOn) return;
    if (!secondOn) {
        m_level2StateA = 0;
        m_level2StateB = 0;
        return;
    }
    m_level2StateB = -1;
    if (!m_strata.empty() && m_strata.front()->m_nLevel2DEType[0] != m_strata.front()->m_nLevel2DEType[1])
        m_level2StateA = -1;
}

void CSafetyPileInfo::RebuildMissingHorizontalSprings() {
    for (int d = 0; d < 2; ++d) {
        for (std::size_t i = 0; i < GetResultCount(d); ++i) {
            auto* result = dynamic_cast<CSafetyPileResult*>(GetResult(d, static_cast<std::ptrdiff_t>(i)));
            if (result == nullptr) continue;
            for (std::size_t row = 0; row < result->GetRowCount(); ++row) {
                const auto key = static_cast<std::int32_t>(row);
                // Rows that already have springs keep them, so only the gaps are filled.
                if (result->FindSpringRootByRow(key) != nullptr) continue;
                CPilePosition record;
                if (m_arrangement.GetRow(d, key, record) == 0) continue;
                // The arrangement gives degrees, while the spring root is handed radians: 15
                // becomes about 0.262.
                record.m_dInclination *= kRadiansPerDegree;
                if (CPileHorizontSpringRoot* root = result->AddSpringRoot(key, record)) BuildRowHorizontalSprings(*root);
            }
        }
    }
}

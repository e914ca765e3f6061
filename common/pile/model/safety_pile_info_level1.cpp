// The level-1 analysis of the pile foundation by the displacement method: the pile-head springs of
// every row from the transfer matrices of a beam on an elastic foundation, the 3 × 3 stiffness of
// the foundation per direction, the footing displacement of every load case and head condition,
// the pile-head forces, the largest moment and shear along the piles, and the checks against the
// allowable push-in, pull-out and displacement.

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/pile/analysis/foundation/single_row.h"
#include "common/pile/analysis/matrix.h"
#include "common/pile/model/calc_progress_dlg.h"
#include "common/pile/analysis/searches/depth_searches.h"
#include "common/pile/model/level1_head_record.h"
#include "common/pile/model/level1_row_springs.h"
#include "common/model/geometry/angles.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/stability/e0_alpha.h"
#include "platform/core/message_service.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace pile_analysis;

namespace {

// How long the analysis waits for its progress window before it goes on without it.
constexpr std::chrono::milliseconds kReadyWait{5000};
// Rounds of the displacement-dependent kH before the case is given up.
constexpr int kMaxDisplacementRounds = 100;
// The change is measured against the displacement of the round before: from 5.00 mm to 5.04 mm is
// 0.8 % and settles, to 5.10 mm is 2 % and does not.
constexpr double kSettledChange = 0.01;
// The longest pile the analysis walks along (m): far beyond any pile, and the walks along it (steps
// of at least 0.04 m up to 0.5 m, section forces every metre) stay short.
constexpr double kLongestPile = 1000.0;

const char* const kFailed = "計算に失敗しました";
const char* const kNotSettled = "変位に応じた水平方向地盤反力係数の計算が収束しませんでした";

bool IsFinite(const Vector3& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

namespace pile_level1 {

// One pile-head result of a row: its springs, its lateral-flow load and its forces.
struct HeadGroup {
    // Points into the stored results of the case, so values written through it are the results
    // themselves. The group does not own it, and the row results must stay in place while the
    // analysis runs.
    CPileColumnResult* result = nullptr;
    CPileForce3Root* points = nullptr;  // the section forces along its piles
    double pileCount = 0.0;
    int force = -1;       // the lateral-flow force of the group, -1 without
    Vector4 p{};          // its load vector
    FixedHeadLoad fixed;  // its fixed-head forces
    PieceLoad load;       // its load on the pieces (empty without lateral flow)
};

struct RowState {
    // The index in the arrangement, not in the list of row states: with pile counts 3, 0, 2 the
    // list has two entries, whose row values are 0 and 2.
    int row = 0;
    CPilePosition record;  // inclination in radians
    // Multiplies the kH of the layers for this row: the group factor, times the displacement
    // factor once that has been worked out.
    double khFactor = 1.0;
    RowPile pile;
    std::vector<HeadGroup> groups;
    double headDisplacement = 0.0;  // mm, of the first group, for the displacement-dependent kH
};

}  // namespace pile_level1

using pile_level1::HeadGroup;
using pile_level1::RowState;

// The analysis of one direction, state and head condition of a case.
class CSafetyPileInfo::Level1Case {
public:
    // The spring state is clamped to 0..2 because it indexes arrays with one entry per state. The
    // model and the result are held by reference and must outlive the analysis.
    Level1Case(CSafetyPileInfo& model, CSafetyPileResult& result, int direction, int condition, bool lateralFlow)
        : model_(model), result_(result), direction_(direction), condition_(condition), lateralFlow_(lateralFlow),
          state_(std::clamp(result.m_nSpringState, 0, 2)) {}

    // The rows with piles, each with its springs and groups; false after the failure message.
    bool BuildRows(bool storeSprings = true) {
        rows_.clear();
        const int rowCount = model_.m_arrangement.GetRowCount(direction_);
        for (int r = 0; r < rowCount; ++r) {
            RowState row;
            row.row = r;
            if (model_.m_arrangement.GetRow(direction_, r, row.record) == 0 || row.record.m_nPileCount <= 0) continue;
            // The record is a copy, so the conversion from degrees to radians leaves the
            // arrangement untouched; 15 degrees becomes about 0.262. Everything that later reads
            // the inclination of a row state expects radians.
            row.record.m_dInclination *= kRadiansPerDegree;
            if (model_.m_groupEffect != 0) row.khFactor = row.record.m_dGroupFactor;
            for (std::size_t i = 0; i < result_.GetRowResultCount(condition_, r); ++i) {
                HeadGroup group;
                group.result = result_.GetRowResult(condition_, r, static_cast<std::ptrdiff_t>(i));
                group.points = SectionForceGroup(r, static_cast<std::ptrdiff_t>(i));
                group.pileCount = group.result->m_nPileCount;
                // With lateral flow switched off for the case, the index stored in the result is
                // ignored; the -1 makes each later step treat the group as one without a lateral
                // load.
                group.force = lateralFlow_ ? group.result->m_nForceIndex : -1;
                row.groups.push_back(std::move(group));
            }
            rows_.push_back(std::move(row));
        }
        if (rows_.empty()) return Fail();
        for (RowState& row : rows_) {
            if (!BuildSprings(row)) return Fail();
            // Springs that depend on the displacement are not final at this point, so they are
            // left out of the model's list. The evaluation at a depth passes false to leave that
            // list as the analysis filled it.
            if (!storeSprings || model_.m_displacementDependentKh != 0) continue;
            CPileBaneBase springs;
            springs.m_dK = row.pile.k;
            if (model_.m_springs.SetSpringBase(direction_, row.row, row.record.m_dPosition, state_, condition_, springs) == 0)
                return Fail();
        }
        return true;
    }

    // The footing displacement and the pile-head forces; false after a message.
    bool Solve() {
        // The footing displacement must come first, since the head forces of each group are
        // computed from it. SolveDisplacement reports its own failure, hence the plain return
        // here.
        if (!SolveDisplacement()) return false;
        for (RowState& row : rows_) {
            for (std::size_t g = 0; g < row.groups.size(); ++g) {
                if (!HeadForces(row, row.groups[g])) return Fail();
                // Only the first group feeds the next kH round, so one displacement stands for the
                // whole row even if its groups carry different lateral loads.
                if (g == 0) row.headDisplacement = row.groups[g].result->m_dValues[CPileColumnResult::kHeadDisplacement];
            }
        }
        return true;
    }

    // The displacement-dependent kH: the row springs follow the head displacements until every
    // row's displacement changes by less than 1 %; false after a message or on cancel.
    bool SettleDisplacementDependentKh(bool firstCondition, const CCalcProgressDlg* progress) {
        // Needs a finished Solve, because the first round starts from the head displacements it
        // left. Each round turns these into new kH factors, rebuilds the springs and solves again,
        // so the stored head forces belong to the last springs built.
        const double lower = model_.m_lowerDisplacement;
        const double upper = model_.m_upperDisplacement;
        for (int round = 0; round < kMaxDisplacementRounds; ++round) {
            if (progress != nullptr && progress->IsCancelled()) return false;
            std::vector<double> before;
            for (RowState& row : rows_) {
                double delta = std::fabs(row.headDisplacement);
                // The first head condition keeps the displacement between both limits, a second
                // one only above the lower limit. With limits of 5 and 30 mm, a displacement of 40
                // mm counts as 30 in the first case and 40 in the second.
                delta = firstCondition ? std::clamp(delta, lower, upper) : std::max(delta, lower);
                // A zero displacement would make the negative power infinite and a zero reference
                // would divide by zero; the negated form also catches NaN.
                if (!(delta > 0.0) || !(model_.m_refDisplacement > 0.0)) return Fail();
                // kH falls with the square root of the displacement: four times the reference
                // displacement gives 4^-0.5 = 0.5, and with a group factor of 0.8 the row ends at
                // 0.4. The factor is built afresh each round, so rounds do not multiply up.
                row.khFactor = (model_.m_groupEffect != 0 ? row.record.m_dGroupFactor : 1.0) *
                               std::pow(delta / model_.m_refDisplacement, -0.5);
                // Taken before Solve overwrites it, and unclamped, so that the test for settling
                // compares real displacements.
                before.push_back(row.headDisplacement);
                if (!BuildSprings(row)) return Fail();
            }
            if (!Solve()) return false;
            bool settled = true;
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                const double old = before[i];
                const double now = rows_[i].headDisplacement;
                // A previous displacement of zero gives no base for a relative change, so that
                // round counts as not settled. One unsettled row is enough for another round of
                // all rows.
                if (old == 0.0 || std::fabs(now - old) >= kSettledChange * std::fabs(old)) settled = false;
            }
            if (settled) return true;
        }
        platform::ShowMessage(kNotSettled);
        return false;
    }

    // Shear, moment and displacement (mm) at the depth of every pile-head result, from its stored
    // head forces; false when a state cannot be had.
    bool EvaluateAtDepth(double depth, std::vector<DepthRecord>& out) const {
        // Nothing is solved again here: the head moment and shear stored by the analysis, together
        // with freshly built springs, give the state at the head, which is then carried down to
        // the depth.
        for (const RowState& row : rows_) {
            for (const HeadGroup& group : row.groups) {
                const auto& v = group.result->m_dValues;
                Vector4 x0;
                if (!HeadStateVector(row.pile.transfer.t, group.p, row.pile.tip, v[CPileColumnResult::kHeadMoment],
                                     v[CPileColumnResult::kNormalForce], x0))
                    return false;
                Vector4 state;
                const PieceLoad* load = group.force >= 0 ? &group.load : nullptr;
                // A depth below the pile tip is evaluated at the tip.
                if (!StateAtDepth(row.pile.pieces, load, x0, std::min(depth, model_.m_pileLength), state) || !IsFinite(state))
                    return false;
                DepthRecord record;
                // The state vector holds the displacement in metres at 0, the moment at 2 and the
                // shear at 3; the record wants shear, moment and then displacement in millimetres.
                record.values = {state[3], state[2], state[0] * 1000.0, 0.0, 0.0};
                out.push_back(record);
            }
        }
        return true;
    }

    // The row springs of the case for this head condition: the head springs, the head displacement
    // and the displacement factor of the kH, which scales the layer springs.
    void RecordSpringRoots() const {
        const auto c = static_cast<std::size_t>(condition_);
        for (const RowState& row : rows_) {
            CPileHorizontSpringRoot* root = result_.FindSpringRootByRow(row.row);
            if (root == nullptr) continue;
            const double group = model_.m_groupEffect != 0 ? row.record.m_dGroupFactor : 1.0;
            // The row factor contains the group factor, which is divided out so that the
            // displacement part remains: 0.4 with a group factor of 0.8 gives 0.5. A group factor
            // of zero gives 1 instead of a division by zero.
            const double factor = group > 0.0 ? row.khFactor / group : 1.0;
            root->m_dHeadDisplacement[c] = row.headDisplacement;
            root->m_dDisplacementFactor[c] = factor;
            root->m_springs.GetBase(condition_).m_dK = row.pile.k;
            for (std::size_t i = 0; i < root->GetLayerCount(); ++i) {
                CPileHorizontSpring& layer = *root->GetLayer(static_cast<std::ptrdiff_t>(i));
                const CFormedStratumInfo* piece = model_.GetFormedStratum(layer.m_nLayer);
                // Takes the kH of the layer for the spring state of this case and writes it to the
                // slot of this head condition, leaving the other condition's value alone.
                if (piece != nullptr) layer.m_dSprings[c] = piece->m_states[static_cast<std::size_t>(state_)].kH * factor;
            }
        }
    }

    const Vector3& Displacement() const { return displacement_; }
    const std::vector<RowState>& Rows() const { return rows_; }

private:
    bool Fail() {
        platform::ShowMessage(kFailed);
        return false;
    }

    // Rebuilds all that follows from the row's khFactor, and therefore runs again in every
    // displacement round. The head forces and displacements are stale until Solve has run after
    // it.
    bool BuildSprings(RowState& row) {
        const auto pieces = RowPieces(model_, state_, row.khFactor);
        if (!BuildRowPile(pieces, model_.m_tipCondition, condition_, row.pile)) return false;
        for (HeadGroup& group : row.groups) {
            // Cleared first because a later round would otherwise keep values of the earlier
            // springs; for a group without lateral flow these zeros are the final values.
            group.fixed = {};
            group.p = {};
            group.load = {};
            if (group.force < 0) continue;
            group.load = LateralFlowPieceLoad(model_.m_lateralFlow, group.force, row.record.m_dInclination);
            if (!FixedHeadOfForce(row.pile, group.load, group.p, group.fixed.hf, group.fixed.mf)) return false;
            if (condition_ != kRigidHead) {
                // A hinged head is held at y = 0 only, free to turn: the shear that does so is the
                // head spring times the displacement the load gives the unloaded free head.
                Vector4 free;
                if (!HeadStateVector(row.pile.transfer.t, group.p, row.pile.tip, 0.0, 0.0, free)) return false;
                group.fixed.hf = -row.pile.k[0] * free[0];
                group.fixed.mf = 0.0;
            }
            const CLateralFlowForce* force = model_.m_lateralFlow.GetForce(group.force);
            // The axial part depends on the resultant and the inclination but not on the head
            // condition, so it is set after the branch; a missing force counts as a resultant of
            // 0.
            group.fixed.axial = FixedHeadAxialForce(force != nullptr ? force->m_dResultant : 0.0, row.record.m_dInclination);
        }
        return true;
    }

    RowSprings SpringsOf(const RowState& row) const {
        return {static_cast<double>(row.record.m_nPileCount), row.record.m_dPosition, row.record.m_dInclination,
                row.pile.k, model_.m_kv[static_cast<std::size_t>(state_)]};
    }

    bool FrontResistanceUsed() const {
        // Spring state 2 never counts on the resistance in front of the footing, even when the
        // option is on. In the other states a first term that is not positive switches it off as
        // well.
        if (model_.m_footingFrontResistance == 0 || state_ == 2) return false;
        const auto& terms = model_.m_frontResistance.m_directions[static_cast<std::size_t>(direction_)]
                                .m_dStiffness[static_cast<std::size_t>(state_)];
        return terms[0] > 0.0;
    }

    bool SolveDisplacement() {
        // The order is horizontal, vertical, moment, as in the stiffness matrix and the
        // displacement. The horizontal force and the moment change sign against the stored values,
        // the vertical force does not.
        Vector3 load{-result_.m_dValues[CSafetyResultBase::kHorizontalForceValue],
                     result_.m_dValues[CSafetyResultBase::kVerticalForceValue],
                     -result_.m_dValues[CSafetyResultBase::kMomentValue]};
        // The forces with which the footing holds the pile heads against the lateral flow.
        Vector3 f{};
        for (const RowState& row : rows_)
            for (const HeadGroup& group : row.groups)
                if (group.force >= 0)
                    AddFixedHeadLoad(f, group.pileCount, row.record.m_dPosition, row.record.m_dInclination, group.fixed);
        // The piles of a single hinged row share the load on the footing; their head states carry
        // the lateral flow themselves.
        if (condition_ == kHingedHead && SingleDistinctRow() && !FrontResistanceUsed()) return DisplacementOfSingleRow(load);
        for (std::size_t i = 0; i < 3; ++i) load[i] -= f[i];
        if (lateralFlow_) {
            // The slot is chosen by spring state alone, so each solved case with lateral flow
            // replaces what an earlier case of that state left there, in either direction.
            CMatrix& term = model_.m_stiffness.m_further[static_cast<std::size_t>(state_)];
            term.Resize(3, 1);
            for (int i = 0; i < 3; ++i) term.SetAt(i, 0, f[static_cast<std::size_t>(i)]);
        }
        Matrix3 a{};
        for (const RowState& row : rows_) AddRowStiffness(a, SpringsOf(row));
        if (FrontResistanceUsed()) {
            const auto& terms = model_.m_frontResistance.m_directions[static_cast<std::size_t>(direction_)]
                                    .m_dStiffness[static_cast<std::size_t>(state_)];
            // The resistance acts on the horizontal displacement, the rotation and their coupling,
            // entered twice to keep the matrix symmetric; the vertical row and column get nothing.
            a[0][0] += terms[0];
            a[0][2] += terms[1];
            a[2][0] += terms[1];
            a[2][2] += terms[2];
        }
        CMatrix system(3, 3);
        CMatrix b(3, 1);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) system.SetAt(i, j, a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            b.SetAt(i, 0, load[static_cast<std::size_t>(i)]);
        }
        // Both copies are made before Solve works on the matrix, so they hold the assembled
        // stiffness. The solution comes back in b.
        result_.m_matrices[static_cast<std::size_t>(condition_)].Assign(system);
        model_.m_stiffness.m_matrices[static_cast<std::size_t>(direction_)][static_cast<std::size_t>(state_)]
                                     [static_cast<std::size_t>(condition_)]
            .Assign(system);
        if (system.Solve(b) == 0) return false;  // the matrix has shown its message
        displacement_ = {b.GetAt(0, 0), b.GetAt(1, 0), b.GetAt(2, 0)};
        // Only a result that is not finite reaches Fail here; a failed Solve has already returned
        // above, so the user sees one message.
        return IsFinite(displacement_) || Fail();
    }

    // Rows at the same position with the same inclination count as one, however many entries they
    // have. The comparison is exact, so rows a hair apart are treated as separate rows.
    bool SingleDistinctRow() const {
        for (const RowState& row : rows_)
            if (row.record.m_dPosition != rows_.front().record.m_dPosition ||
                row.record.m_dInclination != rows_.front().record.m_dInclination)
                return false;
        return true;
    }

    // A row of hinged piles takes no moment: its piles share the load and the footing follows them.
    bool DisplacementOfSingleRow(const Vector3& load) {
        const RowState& row = rows_.front();
        double piles = 0.0;
        // Each row at the shared position contributes its piles, so two coincident rows of 4 and 6
        // piles divide the load by 10.
        for (const RowState& r : rows_) piles += r.record.m_nPileCount;
        const SingleRowShare share = ShareOfSingleRow(load, piles, row.record.m_dInclination);
        const double kv = model_.m_kv[static_cast<std::size_t>(state_)];
        if (!(kv > 0.0)) return Fail();
        std::vector<HeadMotion> heads;
        for (const RowState& r : rows_) {
            for (const HeadGroup& group : r.groups) {
                Vector4 x0;
                // The hinge makes the head moment 0. The shared shear, together with the group's
                // own lateral load if it has one, then gives the displacement and rotation of the
                // head.
                if (!HeadStateVector(r.pile.transfer.t, group.force >= 0 ? group.p : Vector4{}, r.pile.tip, 0.0,
                                     share.shear, x0))
                    return Fail();
                // The last term is the axial displacement: the group's lateral-flow part is added
                // to the common share, and the sum is divided by kv, which was tested above to be
                // positive.
                heads.push_back({group.pileCount, x0[0], x0[1], (share.axial + group.fixed.axial) / kv});
            }
        }
        displacement_ = FootingDisplacementFromHeads(heads, row.record.m_dPosition, row.record.m_dInclination);
        return IsFinite(displacement_) || Fail();
    }

    bool HeadForces(const RowState& row, HeadGroup& group) {
        // Converts the footing displacement to the head of this row and adds the fixed-head forces
        // of the group. The moment and shear it returns start the walk down the pile, so these
        // values must be stored and used unrounded.
        const PileHeadForces f = PileHeadForcesOf(SpringsOf(row), displacement_, group.fixed);
        auto& v = group.result->m_dValues;
        v[CPileColumnResult::kAxialForce] = f.axial;
        v[CPileColumnResult::kNormalForce] = f.shear;
        v[CPileColumnResult::kHeadMoment] = f.moment;
        v[CPileColumnResult::kVerticalReaction] = f.vertical;
        v[CPileColumnResult::kHorizontalReaction] = f.horizontal;
        Vector4 x0;
        if (!HeadStateVector(row.pile.transfer.t, group.p, row.pile.tip, f.moment, f.shear, x0)) return false;
        const PieceLoad* load = group.force >= 0 ? &group.load : nullptr;
        const std::vector<TransferPiece>& pieces = row.pile.pieces;
        // The pieces are captured by reference and the load by pointer, so the function must not
        // outlive this call. The head state is copied; it is what each depth query starts from.
        const DepthState stateAt = [&pieces, load, x0](double z, Vector4& state) {
            return StateAtDepth(pieces, load, x0, z, state);
        };
        DepthValues moment;
        DepthValues shear;
        if (!FindLargestMoment(stateAt, model_.m_pileLength, moment)) return false;
        if (!FindLargestShear(stateAt, model_.m_pileLength, shear)) return false;
        v[CPileColumnResult::kMaxMoment] = moment.state[2];
        v[CPileColumnResult::kMaxMomentDepth] = moment.depth;
        v[CPileColumnResult::kMaxShear] = shear.state[3];
        v[CPileColumnResult::kMaxShearDepth] = shear.depth;
        v[CPileColumnResult::kMomentAtMaxShear] = shear.state[2];
        // Horizontal displacements, mm: at the head, at the protrusion, at the design ground.
        v[CPileColumnResult::kHeadDisplacement] = x0[0] * 1000.0;
        Vector4 at;
        if (!stateAt(model_.m_protrusion, at)) return false;
        v[CPileColumnResult::kProtrusionDisplacement] = at[0] * 1000.0;
        // Depths here are measured from the pile head, hence the protrusion is added to the ground
        // depth. Spring state 2 asks for its own ground depth, states 0 and 1 share one.
        double ground = model_.m_protrusion + model_.GetGroundDepth(state_ == 2 ? 2 : 1, true, 0);
        // A pile in tension may be judged at a depth of its own in place of the design ground.
        if (f.axial < 0.0 && model_.m_extraDepthOn != 0 && model_.m_extraDepth > 0.0 &&
            model_.m_extraDepth != model_.m_protrusion)
            ground = std::min(model_.m_extraDepth, model_.m_pileLength);
        // When the ground level is not below the pile head there is nothing to walk to, and the
        // head displacement stands for it.
        double groundDisplacement = v[CPileColumnResult::kHeadDisplacement];
        if (ground > 0.0) {
            if (!stateAt(ground, at)) return false;
            groundDisplacement = at[0] * 1000.0;
        }
        v[CPileColumnResult::kGroundDisplacement] = groundDisplacement;
        // Checked before any section force is recorded, so a head result that is not finite fails
        // the case instead of reaching the drawings and checks.
        if (!std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); })) return false;
        return RecordSectionForces(group, stateAt, moment.depth);
    }

    // Force roots are keyed by the row index of the arrangement. Both head conditions of a case
    // find the same root, whose points have separate moment and shear slots for each condition.
    CPileForce3Root* SectionForceGroup(int row, std::ptrdiff_t index) {
        for (std::size_t i = 0; i < result_.GetForceRootCount(); ++i)
            if (result_.GetForceRootKey(static_cast<std::ptrdiff_t>(i)) == row)
                return result_.GetForceRoot(static_cast<std::ptrdiff_t>(i))->GetGroup(index);
        return nullptr;
    }

    // The section forces along the pile: a point every metre (counted), the depth of the largest
    // moment and, on a short embedment, a finer series from the ground down.
    bool RecordSectionForces(const HeadGroup& group, const DepthState& stateAt, double maxMomentDepth) {
        // A group without a place for section forces is not a failure; its head values and maxima
        // are already stored.
        if (group.points == nullptr) return true;
        const double length = model_.m_pileLength;
        if (!EvaluateSeries(*group.points, stateAt, CPileForce2::kGridPoint, 1.0, 0.0, length)) return false;
        // The marks differ because both head conditions share one series of points, and the depth
        // of the largest moment is generally not the same for the two.
        const std::int32_t maxMark = condition_ == kRigidHead ? CPileForce2::kMaxMomentRigid : CPileForce2::kMaxMomentHinged;
        if (!EvaluatePoint(*group.points, stateAt, maxMark, std::min(maxMomentDepth, length), nullptr)) return false;
        // Embedments under 30 m get the finer series. Its step is a thirtieth of the embedment,
        // held between 0.1 and 0.5 m: 12 m gives 0.4 m, 24 m would give 0.8 m and gets 0.5 m, 2 m
        // gets 0.1 m.
        const double fine = model_.m_embedmentLength / 30.0;
        if (fine < 1.0)
            return EvaluateSeries(*group.points, stateAt, CPileForce2::kFinePoint, std::clamp(fine, 0.1, 0.5),
                                  model_.m_protrusion, length);
        return true;
    }

    // From the head in steps of `step` (the second point at secondStart when that is above 0), the
    // last point at the pile's end.
    bool EvaluateSeries(CPileForce3Root& points, const DepthState& stateAt, std::int32_t mark, double step,
                        double secondStart, double length) {
        // Only the grid points are counted. The count starts again at 0 on each run because the
        // displacement rounds and a second head condition go through the same points once more.
        std::int32_t* counted = mark == CPileForce2::kGridPoint ? &points.m_nPointCount : nullptr;
        if (counted != nullptr) *counted = 0;
        // With no usable step or length, the head itself is the one point of the series.
        if (!(step > 0.0) || !(length > 0.0)) return EvaluatePoint(points, stateAt, mark, 0.0, counted);
        double z = 0.0;
        // An upper limit on the rounds so that the loop ends whatever rounding does to z; the two
        // extra rounds leave room for the separate second start. The regular exit is reaching the
        // length.
        const auto bound = platform::CeilToInteger<long>(length / step) + 2;
        for (long i = 0; i <= bound; ++i) {
            // The depth is capped before it is evaluated and the end is tested afterwards, so the
            // pile's end gets its own point: 10.5 m in steps of 1 m gives 0, 1, up to 10 and then
            // 10.5, twelve points.
            if (!EvaluatePoint(points, stateAt, mark, std::min(z, length), counted)) return false;
            if (z >= length) return true;
            z = i == 0 && secondStart > 0.0 ? secondStart : z + step;
        }
        return true;
    }

    bool EvaluatePoint(CPileForce3Root& points, const DepthState& stateAt, std::int32_t mark, double depth,
                       std::int32_t* counted) {
        Vector4 state;
        if (!stateAt(depth, state) || !IsFinite(state)) return false;
        int found = 0;
        CPileForce2* point = points.FindOrInsertPoint(depth, found);
        if (point == nullptr) return false;
        // Marks are added, not replaced, since one depth may be a grid point, a point of the fine
        // series and the place of a largest moment at once.
        point->m_nFlags |= mark;
        const auto c = static_cast<std::size_t>(condition_);
        point->m_dMoment[c] = state[2];
        point->m_dShear[c] = state[3];
        if (found == 0) point->m_dDisplacement = state[0] * 1000.0;
        if (counted != nullptr) ++*counted;
        return true;
    }

    CSafetyPileInfo& model_;
    CSafetyPileResult& result_;
    int direction_;
    int condition_;
    bool lateralFlow_;
    int state_;
    std::vector<RowState> rows_;
    Vector3 displacement_{};
};

int CSafetyPileInfo::Calculate(CCalcProgressDlg* progress) {
    if (progress != nullptr) progress->WaitUntilReady(kReadyWait);
    // Cleared before the run, so a failure or a cancel leaves the analysis marked as not done. The
    // joint geometry is refreshed only after success.
    SetLevel1Done(0);
    if (RunLevel1Analysis(progress) == 0) return 0;
    SetLevel1Done(1);
    UpdateJointGeometry();
    return 1;
}

int CSafetyPileInfo::RunLevel1Analysis(CCalcProgressDlg* progress) {
    if (TestReducibleLayer(false, 0) == 0) return 0;
    // A pile length from a damaged document would make the walks along the pile endless.
    if (!(m_pileLength > 0.0 && m_pileLength <= kLongestPile) || !(m_protrusion >= 0.0 && m_protrusion <= m_pileLength)) {
        platform::ShowMessage(kFailed);
        return 0;
    }
    SetSoilCementStrength();
    std::int32_t nonConvergence = 0;
    // The strata are built first, and a failure there skips the subgrade reaction. The flag then
    // stays 0 and selects the general message, while a calculation that did not converge gets its
    // own.
    if (BuildFormedStrata() == 0 || CalcSubgradeReaction(nonConvergence) == 0) {
        platform::ShowMessage(nonConvergence != 0 ? "BHの計算が収束しませんでした" : kFailed);
        return 0;
    }
    // The counters are increased case by case during the analysis, so they have to start from zero
    // on every run.
    for (auto& basic : m_basicInfo) basic.m_nCounts = {};
    if (m_groupEffect != 0 && m_groupFactorsEntered == 0) m_arrangement.SetGroupReductions(-1);
    if (m_displacementDependentKh != 0) {
        // Values entered by the user are kept. Otherwise the reference is 1 % of the design
        // diameter and the upper limit 3.5 %, capped at 50 mm: 1000 mm gives 10 and 35 mm, while
        // 1500 mm would give 52.5 and gets 50.
        if (m_refDisplacementEntered == 0) m_refDisplacement = RoundDesignValue(m_designDiameter * 0.01, 1);
        if (m_upperDisplacementEntered == 0)
            m_upperDisplacement = RoundDesignValue(std::min(m_designDiameter * 0.035, 50.0), 1);
    }
    // A nonzero shown ends the run without another message here, also when lateral flow turns out
    // not to be considered.
    std::int32_t shown = 0;
    if (IsLateralFlowConsidered(&shown) != 0 && PrepareLateralFlow() == 0) return 0;
    if (shown != 0) return 0;
    m_maxValues.m_dValues = {};
    // Cleared on every run, so that terms from an earlier run do not remain when the option has
    // since been switched off. The new terms must be ready before the cases are analysed, because
    // each solve reads them.
    m_frontResistance.ClearAllStiffness();
    if (m_footingFrontResistance != 0) {
        m_frontResistance.m_nKind = m_khInputMode;
        m_frontResistance.UpdateContactHeight();
        m_frontResistance.m_dAlpha = {GetE0Alpha(0, m_e0Method), GetE0Alpha(1, m_e0Method)};
        m_frontResistance.ComputeWidthsAndCoefficients();
        m_frontResistance.ComputeStiffness();
    }
    if (AnalyseLevel1Cases(progress) == 0) return 0;
    for (int s = 0; s < 3; ++s) {
        if (s == 2 && m_reducibleLayerPresent == 0) continue;
        if (m_reducedStateActive == 0 && m_reducibleLayerPresent == 1) continue;
        // The allowable displacement is merged into the largest computed one, so the stored
        // maximum is at least as large as the limits taken in here.
        double& largest = m_maxValues.m_dValues[CMaxValueForFig::kDisplacement];
        largest = std::max(largest, GetAllowableDisplacement(s, s));
    }
    return 1;
}

// A negative depth runs the full analysis; zero or more only evaluates the stored results at that
// depth. Head conditions 1 and 2 select condition 0 or 1 alone, other values run both, and then
// condition 0 is the one judged.
int CSafetyPileInfo::AnalyseLevel1Cases(CCalcProgressDlg* progress, double depth) {
    const int firstCondition = m_headConditions == 2 ? 1 : 0;
    const int lastCondition = m_headConditions == 1 ? 0 : 1;
    const int checkedCondition = m_headConditions == 2 ? 1 : 0;
    if (depth >= 0.0) return EvaluateCasesAtDepth(depth, firstCondition, lastCondition) ? 1 : 0;
    m_springs.ClearInfos();
    for (int direction = 0; direction < 2; ++direction) {
        for (std::size_t i = 0; i < GetResultCount(direction); ++i) {
            // This pass covers both directions before any case is solved. It also proves the type
            // of every result, which the unchecked cast in the second pass relies on.
            auto* result = dynamic_cast<CSafetyPileResult*>(GetResult(direction, static_cast<std::ptrdiff_t>(i)));
            if (result == nullptr || PrepareLateralFlowRows(*result, direction, firstCondition, lastCondition) == 0) {
                platform::ShowMessage(kFailed);
                return 0;
            }
        }
    }
    for (int direction = 0; direction < 2; ++direction) {
        const auto caseCount = static_cast<int>(GetResultCount(direction));
        for (int c = 0; c < caseCount; ++c) {
            auto& result = static_cast<CSafetyPileResult&>(*GetResult(direction, c));
            // The verdicts start as passed; RecordCase only ever turns them to failed, so old
            // failures must be reset here.
            result.m_nJudgement = 1;
            result.m_nBearingCheck = 1;
            result.m_nPullOutCheck = 1;
            result.m_nDisplacementCheck = 1;
            for (auto& head : result.m_byHead) {
                head = CSafetyPileResultByHead{};
                head.m_dMaxAxial = -100.0;
                head.m_dMinAxial = 1e100;
            }
            if (progress != nullptr) progress->PostCounts({direction, c, caseCount, 0});
            // The section-force and spring roots are rebuilt once per case, ahead of the head
            // conditions: BuildRows takes pointers into the force roots, and clearing them between
            // conditions would lose what the first one recorded.
            AddSectionForceRoots(result, direction, firstCondition);
            if (!AddSpringRoots(result, direction)) {
                platform::ShowMessage(kFailed);
                return 0;
            }
            const bool lateralFlow = UsesLateralFlow(direction, &result) != 0;
            for (int condition = firstCondition; condition <= lastCondition; ++condition) {
                if (progress != nullptr && progress->IsCancelled()) return 0;
                Level1Case analysis(*this, result, direction, condition, lateralFlow);
                if (!analysis.BuildRows() || !analysis.Solve()) return 0;
                // Follows the first Solve because it starts from the head displacements. The
                // springs and the case are recorded after it, so that they show the settled
                // values.
                if (m_displacementDependentKh != 0 &&
                    !analysis.SettleDisplacementDependentKh(condition == firstCondition, progress))
                    return 0;
                analysis.RecordSpringRoots();
                RecordCase(result, analysis, condition, condition == checkedCondition);
            }
            if (result.m_nJudgement == 0) {
                auto& counts = m_basicInfo[static_cast<std::size_t>(direction)].m_nCounts;
                // A failed case counts once here, but it may add to several of the counters below,
                // so those can sum to more than the number of failed cases.
                ++counts[CSafetyBasicInfo::kFailedCases];
                if (result.m_nBearingCheck == 0) ++counts[CSafetyBasicInfo::kFailedPushIn];
                if (result.m_nPullOutCheck == 0) ++counts[CSafetyBasicInfo::kFailedPullOut];
                if (result.m_nDisplacementCheck == 0) ++counts[CSafetyBasicInfo::kFailedDisplacement];
            }
        }
    }
    m_springs.RecountRows();
    return 1;
}

bool CSafetyPileInfo::AddSpringRoots(CSafetyPileResult& result, int direction) const {
    result.ClearSpringRoots();
    for (int r = 0; r < m_arrangement.GetRowCount(direction); ++r) {
        CPilePosition record;
        if (m_arrangement.GetRow(direction, r, record) == 0 || record.m_nPileCount <= 0) continue;
        record.m_dInclination *= kRadiansPerDegree;
        // The record must already be in radians when it is handed over. Rows without piles get no
        // root, which RecordSpringRoots allows for by passing over a missing one.
        CPileHorizontSpringRoot* root = result.AddSpringRoot(r, record);
        if (root == nullptr || BuildRowHorizontalSprings(*root) == 0) return false;
    }
    return true;
}

void CSafetyPileInfo::PrepareDepthRecords() {
    ClearDepthRecords();
    for (int direction = 0; direction < 2; ++direction) {
        DepthRecordLists& lists = direction == 0 ? m_depthRecordsA : m_depthRecordsB;
        // One list per case is made in advance, for both head conditions, because AddDepthRecord
        // drops a record whose case index has no list.
        for (auto& perCase : lists) perCase.resize(GetResultCount(direction));
    }
}

void CSafetyPileInfo::AddDepthRecord(int direction, std::size_t caseIndex, int condition, const DepthRecord& record) {
    DepthRecordLists& lists = direction == 0 ? m_depthRecordsA : m_depthRecordsB;
    auto& perCase = lists[condition != 0 ? 1 : 0];
    if (caseIndex < perCase.size()) perCase[caseIndex].push_back(record);
}

bool CSafetyPileInfo::EvaluateCasesAtDepth(double depth, int firstCondition, int lastCondition) {
    PrepareDepthRecords();
    for (int direction = 0; direction < 2; ++direction) {
        for (std::size_t c = 0; c < GetResultCount(direction); ++c) {
            auto* result = dynamic_cast<CSafetyPileResult*>(GetResult(direction, static_cast<std::ptrdiff_t>(c)));
            if (result == nullptr) return false;
            const bool lateralFlow = UsesLateralFlow(direction, result) != 0;
            for (int condition = firstCondition; condition <= lastCondition; ++condition) {
                Level1Case analysis(*this, *result, direction, condition, lateralFlow);
                std::vector<DepthRecord> records;
                // Rebuilds the row springs without solving the footing, so the head forces of an
                // earlier analysis must still be in the results. The records keep the order of
                // rows and groups.
                if (!analysis.BuildRows(false) || !analysis.EvaluateAtDepth(depth, records)) return false;
                for (const DepthRecord& record : records) AddDepthRecord(direction, c, condition, record);
            }
        }
    }
    return true;
}

void CSafetyPileInfo::AddSectionForceRoots(CSafetyPileResult& result, int direction, int condition) const {
    result.ClearForceRoots();
    for (int r = 0; r < m_arrangement.GetRowCount(direction); ++r) {
        CPilePosition record;
        if (m_arrangement.GetRow(direction, r, record) == 0 || record.m_nPileCount <= 0) continue;
        record.m_dInclination *= kRadiansPerDegree;
        // The condition is the first one analysed, yet the root serves both: the points found
        // under it are filled for each head condition in turn.
        result.AddForceRoot(condition, r, record);
    }
}

// Runs for each head condition. Every run feeds the largest moment and shear of the figures, but
// the verdicts, the footing displacement and the governing displacement come from the checked
// condition alone.
void CSafetyPileInfo::RecordCase(CSafetyPileResult& result, const Level1Case& analysis, int condition, bool checked) {
    const int state = std::clamp(result.m_nSpringState, 0, 2);
    CSafetyPileResultByHead& head = result.m_byHead[static_cast<std::size_t>(condition)];
    double headAtProtrusion = 0.0;
    double headAtGround = 0.0;
    double headDisplacement = 0.0;
    std::vector<PileRef> piles;
    for (const RowState& row : analysis.Rows()) {
        for (std::size_t g = 0; g < row.groups.size(); ++g) {
            const auto& v = row.groups[g].result->m_dValues;
            piles.push_back({row.row, static_cast<int>(g), &v});
            // Compares by magnitude but keeps the sign, so of 4 and -6 it is -6 that remains.
            // Pushing v by pointer into piles works because the results stay in place until the
            // head record has been filled.
            auto larger = [](double& keep, double x) { keep = LargerMagnitude(keep, x); };
            larger(headDisplacement, v[CPileColumnResult::kHeadDisplacement]);
            larger(headAtProtrusion, v[CPileColumnResult::kProtrusionDisplacement]);
            larger(headAtGround, v[CPileColumnResult::kGroundDisplacement]);
        }
    }
    if (piles.empty()) return;
    FillHeadRecord(head, piles);
    double& maxMoment = m_maxValues.m_dValues[CMaxValueForFig::kMoment];
    double& maxShear = m_maxValues.m_dValues[CMaxValueForFig::kShear];
    maxMoment = std::max(maxMoment, std::fabs(head.m_groups[1].value));
    maxShear = std::max(maxShear, std::fabs(head.m_groups[2].value));
    if (!checked) return;
    const Vector3& d = analysis.Displacement();
    // The two translations go from metres to millimetres and the rotation is stored as it is. The
    // last two entries are already in millimetres.
    result.m_variance.m_dValues = {d[0] * 1000.0, d[1] * 1000.0, d[2], headAtProtrusion, headAtGround};
    result.m_dMaxAxialReaction = head.m_dMaxAxial;
    result.m_dMinAxialReaction = head.m_dMinAxial;
    const std::int32_t situation = result.m_nSituation;
    if (head.m_dMaxAxial > GetAllowablePush(situation, state)) result.m_nBearingCheck = 0;
    // Tension is negative, so the smallest axial force is turned round for the comparison: -350
    // against an allowable pull of 300 gives 350 > 300 and fails. If all piles are in compression
    // the left side is negative.
    if (-head.m_dMinAxial > GetAllowablePull(situation, state)) result.m_nPullOutCheck = 0;
    double design = headDisplacement;
    // Position 0 judges the head in state 0 and the design ground in the other states. Position 2
    // judges the protrusion in state 0 if there is one, and the ground otherwise. Any other
    // position keeps the displacement of the head.
    if (m_displacementPosition == 0 && state != 0) design = headAtGround;
    if (m_displacementPosition == 2) design = state == 0 && m_protrusion > 0.0 ? headAtProtrusion : headAtGround;
    result.m_dGoverningDisplacement = std::fabs(design);
    // Equality with the limit passes, as in the two force checks above.
    if (result.m_dGoverningDisplacement > GetAllowableDisplacement(situation, state)) result.m_nDisplacementCheck = 0;
    double& maxDisplacement = m_maxValues.m_dValues[CMaxValueForFig::kDisplacement];
    maxDisplacement = std::max(maxDisplacement, result.m_dGoverningDisplacement);
    if (result.m_nBearingCheck == 0 || result.m_nPullOutCheck == 0 || result.m_nDisplacementCheck == 0)
        result.SetJudgement(0);
}

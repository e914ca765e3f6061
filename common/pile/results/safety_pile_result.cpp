/*
 * Holds the outcome of a pile analysis and keeps three owned lists beside its plain values: row
 * results, section-force roots and horizontal spring roots. Row results are addressed by their
 * place in the list, whereas force and spring roots carry a row key and are searched for, the
 * first match winning. Row results have to be added before the force root of the same row, because
 * the force groups are built from them. Results read from old documents pass through a conversion
 * on loading and stay incomplete until FixOldRowResults is called with the arrangement.
 */
#include "common/pile/results/safety_pile_result.h"

#include "common/pile/arrangement/pile_arrangement.h"
#include "common/pile/arrangement/pile_position.h"
#include "common/pile/arrangement/row_matching.h"
#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <new>

ZW_IMPLEMENT_PERSISTENT(CSafetyPileResult, CSafetyResultBase, 0)

CSafetyPileResult::~CSafetyPileResult() = default;

void CSafetyPileResult::Serialize(platform::Archive& ar) {
    CSafetyResultBase::Serialize(ar);
    // Storing raises the version first, so the number written agrees with the full layout that
    // follows. Loading empties the lists first, because the old row format is appended through
    // GetRowRoot and would otherwise add to rows already present. It also leaves the spring roots
    // empty for a version-0 record, which has none.
    if (ar.IsStoring())
        m_nPileVersion = 2;
    else
        ClearAllLists();
    ar.Transfer(m_nPileVersion);
    ar.Transfer(m_nValue2);
    ar.Transfer(m_nJudgement);
    ar.Transfer(m_nBearingCheck);
    ar.Transfer(m_nPullOutCheck);
    ar.Transfer(m_nDisplacementCheck);
    ar.Transfer(m_dMaxAxialReaction);
    ar.Transfer(m_dMinAxialReaction);
    ar.Transfer(m_dGoverningDisplacement);
    m_variance.Serialize(ar);
    for (CSafetyPileResultByHead& summary : m_byHead) summary.Serialize(ar);
    // The version in the record decides the branches below only while loading; storing takes the
    // newest layout in each of them.
    const bool current = ar.IsStoring();
    if (current || m_nPileVersion >= 1) {
        for (CMatrix& matrix : m_matrices) matrix.Serialize(ar);
    } else {
        // A version-0 record has no matrices, so any contents from before the load are dropped.
        for (CMatrix& matrix : m_matrices) matrix.Resize(0, 0);
    }
    if (current || m_nPileVersion >= 2)
        platform::SerializeObjectList(ar, m_rows);
    else
        SerializeOldRowResults(ar);
    platform::SerializeObjectList(ar, m_forceRoots);
    if (current || m_nPileVersion >= 1) platform::SerializeObjectList(ar, m_springRoots);
}

// The pass for condition 0 creates the row roots and the pass for condition 1 reuses them, adding
// new ones only if its list is longer. With lists of 3 and 2 results, three roots arise and the
// last has a result for condition 0 only. As i rises by one from 0, each row either exists or is
// the next to append, so GetRowRoot does not return null here.
void CSafetyPileResult::SerializeOldRowResults(platform::Archive& ar) {
    // Results before row roots: one list per head condition, item i standing for row i.
    for (int condition = 0; condition < 2; ++condition) {
        std::vector<std::unique_ptr<CPileColumnResult>> results;
        platform::SerializeObjectList(ar, results);
        for (std::size_t i = 0; i < results.size(); ++i)
            GetRowRoot(static_cast<std::ptrdiff_t>(i), true)->AddResult(condition, std::move(results[i]));
    }
}

// When the other object is not a pile result, only the base part changes and the fields and lists
// of this class keep their values.
void CSafetyPileResult::CopyFrom(const CSafetyResultBase& other) {
    if (&other == this) return;
    CSafetyResultBase::CopyFrom(other);
    if (const auto* pile = dynamic_cast<const CSafetyPileResult*>(&other)) CopyPilePart(*pile);
}

void CSafetyPileResult::CopyPilePart(const CSafetyPileResult& other) {
    // The version read from the document travels with the copy, so a copy of an old result is
    // still recognised by FixOldRowResults.
    m_nPileVersion = other.m_nPileVersion;
    m_nValue2 = other.m_nValue2;
    m_nJudgement = other.m_nJudgement;
    m_nBearingCheck = other.m_nBearingCheck;
    m_nPullOutCheck = other.m_nPullOutCheck;
    m_nDisplacementCheck = other.m_nDisplacementCheck;
    m_dMaxAxialReaction = other.m_dMaxAxialReaction;
    m_dMinAxialReaction = other.m_dMinAxialReaction;
    m_dGoverningDisplacement = other.m_dGoverningDisplacement;
    m_variance = other.m_variance;
    m_byHead = other.m_byHead;
    for (std::size_t i = 0; i < m_matrices.size(); ++i) m_matrices[i].Assign(other.m_matrices[i]);
    pile_lists::CopyOwnedList(m_rows, other.m_rows);
    pile_lists::CopyOwnedList(m_forceRoots, other.m_forceRoots);
    pile_lists::CopyOwnedList(m_springRoots, other.m_springRoots);
}

std::unique_ptr<CForceTableRoot> CSafetyPileResult::Clone() const {
    auto copy = std::make_unique<CSafetyPileResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CSafetyPileResult::ClearAllLists() {
    ClearRowResults();
    ClearForceRoots();
    ClearSpringRoots();
}

// Rows can only grow by one at the end, which keeps the list free of gaps. With 3 rows, row 3 with
// create appends a root, while row 4 gives null even with create. The roots are held by pointer,
// so an address returned earlier stays valid when the list grows.
CPileColumnResultRoot* CSafetyPileResult::GetRowRoot(std::ptrdiff_t row, bool create) {
    if (row < 0) return nullptr;
    const auto r = static_cast<std::size_t>(row);
    if (r < m_rows.size()) return m_rows[r].get();
    if (!create || r != m_rows.size()) return nullptr;
    m_rows.push_back(std::make_unique<CPileColumnResultRoot>());
    return m_rows.back().get();
}

int CSafetyPileResult::AddRowResults(std::ptrdiff_t row, std::int32_t forceIndex, std::int32_t pileCount,
                                     std::int32_t firstForce, int fromCondition, int toCondition, double rowPosition) {
    try {
        CPileColumnResultRoot* root = GetRowRoot(row, true);
        if (root == nullptr) return 0;
        // A repeated call for the same row replaces its position, but its results accumulate.
        root->m_dPosition = rowPosition;
        for (int condition = fromCondition; condition <= toCondition; ++condition) {
            // Conditions outside 0 and 1 are skipped without an error: a range of 0 to 1 appends
            // one result to each condition, a range of 1 to 1 only to the hinged one.
            if (condition < 0 || condition > 1) continue;
            auto result = std::make_unique<CPileColumnResult>();
            result->m_nForceIndex = forceIndex;
            result->m_nPileCount = pileCount;
            result->m_nFirstForce = firstForce;
            root->AddResult(condition, std::move(result));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CPileColumnResult* CSafetyPileResult::GetRowResult(int condition, std::ptrdiff_t row, std::ptrdiff_t index) const {
    const CPileColumnResultRoot* root = pile_lists::ItemAt(m_rows, row);
    return root != nullptr ? root->GetResult(condition, index) : nullptr;
}

std::size_t CSafetyPileResult::GetRowResultCount(int condition, std::ptrdiff_t row) const {
    const CPileColumnResultRoot* root = pile_lists::ItemAt(m_rows, row);
    return root != nullptr ? root->GetResultCount(condition) : 0;
}

CPileForce2Root* CSafetyPileResult::GetForceRoot(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_forceRoots, index);
}

std::int32_t CSafetyPileResult::GetForceRootKey(std::ptrdiff_t index) const {
    const CPileForce2Root* root = GetForceRoot(index);
    return root != nullptr ? root->m_nRowKey : -1;
}

// The first argument is matched against the stored row key and is not a place in the list. If
// several roots have the same key, only the first one added is reached.
CPileForce3Root* CSafetyPileResult::GetForceGroup(std::int32_t rowKey, std::ptrdiff_t index) {
    for (const auto& root : m_forceRoots)
        if (root->m_nRowKey == rowKey) return root->GetGroup(index);
    return nullptr;
}

// Without row results for this condition and row the root is still appended, but with no groups.
CPileForce2Root* CSafetyPileResult::AddForceRoot(int condition, std::ptrdiff_t row, const CPilePosition& rowRecord) {
    try {
        auto root = std::make_unique<CPileForce2Root>();
        root->m_nRowKey = static_cast<std::int32_t>(row);
        root->m_dInclination = rowRecord.m_dInclination;
        const std::size_t count = GetRowResultCount(condition, row);
        for (std::size_t i = 0; i < count; ++i) {
            // A new root has no groups, so asking for index 0, 1, 2 and so on in order makes
            // GetGroup append one each time. Starting elsewhere or leaving out an index would
            // break this.
            CPileForce3Root* group = root->GetGroup(static_cast<std::ptrdiff_t>(i));
            group->m_nKey = GetRowResult(condition, row, static_cast<std::ptrdiff_t>(i))->m_nFirstForce;
        }
        // The root joins the list only once its groups are complete, so a failed allocation leaves
        // the list as it was.
        m_forceRoots.push_back(std::move(root));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return m_forceRoots.back().get();
}

CPileHorizontSpringRoot* CSafetyPileResult::GetSpringRoot(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_springRoots, index);
}

CPileHorizontSpringRoot* CSafetyPileResult::FindSpringRootByRow(std::int32_t row) const {
    for (const auto& root : m_springRoots)
        if (root->m_nRow == row) return root.get();
    return nullptr;
}

// The address returned lies inside the root, so it must not be used after the spring roots are
// cleared or loaded again.
CPileBaneBase* CSafetyPileResult::GetSpringRootBase(std::int32_t row, int which) const {
    CPileHorizontSpringRoot* root = FindSpringRootByRow(row);
    return root != nullptr ? &root->m_springs.GetBase(which) : nullptr;
}

namespace safety_pile_result_rows {
bool SpringRootMatchesRow(const CPileHorizontSpringRoot& root, const CPilePosition& rowRecord, double tolerance) {
    return IsSamePileRow(root.m_dGroupFactor, root.m_dInclination, root.m_dPosition, rowRecord, tolerance);
}
}  // namespace safety_pile_result_rows
using safety_pile_result_rows::SpringRootMatchesRow;

// Without considerInclination the group factor alone decides, so rows that differ in inclination
// or position share the first root with their factor.
CPileHorizontSpringRoot* CSafetyPileResult::FindSpringRoot(const CPilePosition& rowRecord,
                                                           bool considerInclination) const {
    for (const auto& root : m_springRoots) {
        const bool matches = considerInclination ? SpringRootMatchesRow(*root, rowRecord, kSpringRootTolerance)
                                                 : IsSamePileGroup(root->m_dGroupFactor, rowRecord);
        if (matches) return root.get();
    }
    return nullptr;
}

// The tolerance here is ten times that of FindSpringRoot. For an inclined row, a root whose
// position differs by 0.0005 is found here but not there.
CPileBaneBase* CSafetyPileResult::FindSpringRootBase(int which, const CPilePosition& rowRecord) const {
    for (const auto& root : m_springRoots)
        if (SpringRootMatchesRow(*root, rowRecord, kSpringBaseTolerance)) return &root->m_springs.GetBase(which);
    return nullptr;
}

// Without considerInclination the answer is 0 before any root is looked at. The 0 passed on merely
// picks which springs would be returned and has no influence on the match.
int CSafetyPileResult::HasSpringRoot(bool considerInclination, const CPilePosition& rowRecord) const {
    if (!considerInclination) return 0;
    return FindSpringRootBase(0, rowRecord) != nullptr ? 1 : 0;
}

// The inclination, position and group factor copied here are what the searches by row record
// compare later. No check is made for an existing root of the row; a second one would be hidden
// behind the first in those searches.
CPileHorizontSpringRoot* CSafetyPileResult::AddSpringRoot(std::int32_t row, const CPilePosition& rowRecord) {
    try {
        auto root = std::make_unique<CPileHorizontSpringRoot>();
        root->m_nRow = row;
        root->m_nSpringState = m_nSpringState;
        root->m_dInclination = rowRecord.m_dInclination;
        root->m_dPosition = rowRecord.m_dPosition;
        root->m_dGroupFactor = rowRecord.m_dGroupFactor;
        m_springRoots.push_back(std::move(root));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return m_springRoots.back().get();
}

// Old records give neither the row position nor the pile count, so both come from the arrangement,
// with the place in m_rows used as the row number. The version is left as read, so a repeated call
// does the same work again with the same outcome. Results of version 2 carry their own values and
// must not be overwritten.
void CSafetyPileResult::FixOldRowResults(const CPileArrangement& arrangement, int direction) {
    if (m_nPileVersion >= 2) return;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = static_cast<int>(i);
        CPileColumnResultRoot& root = *m_rows[i];
        root.m_dPosition = arrangement.GetRowPosition(direction, row);
        const std::int32_t pileCount = arrangement.GetPileCountInRow(direction, row);
        for (int condition = 0; condition < 2; ++condition) {
            for (std::size_t k = 0; k < root.GetResultCount(condition); ++k) {
                CPileColumnResult* result = root.GetResult(condition, static_cast<std::ptrdiff_t>(k));
                // Replaces whatever the old result held, as the old layout gives no first force to
                // refer to.
                result->m_nFirstForce = -1;
                result->m_nPileCount = pileCount;
            }
        }
    }
}

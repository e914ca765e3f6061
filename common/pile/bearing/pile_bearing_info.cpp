/*
 * Streams the bearing data as one fixed sequence in which runs of integers alternate with groups
 * of reals, followed by the two record lists. The version is transferred first and decides which
 * groups an older stream contains. The call order in CPileBearingInfo::Serialize is therefore the
 * storage format, and moving a call breaks existing data.
 */
#include "common/pile/bearing/pile_bearing_info.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileWeightInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileSkinFrictionInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileBearingInfo, platform::PersistentObject, 0)

void CPileWeightInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& value : m_nValues) ar.Transfer(value);
    for (double& value : m_dValues) ar.Transfer(value);
}

void CPileSkinFrictionInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& value : m_nValues) ar.Transfer(value);
    for (double& value : m_dValues) ar.Transfer(value);
}

CPileBearingInfo::CPileBearingInfo() {
    // These defaults hold for a new block; loading replaces them, with 0 where TransferInts finds
    // its group absent. Int 38, for example, becomes 0 when a version-5 block is read.
    for (int n : {16, 17, 23, 24, 25, 33, 38}) Int(n) = 1;
    m_dRealsG[5] = 50.0;
}

namespace pile_bearing_stream {
template <class Array>
void TransferAll(platform::Archive& ar, Array& values) {
    for (auto& value : values) ar.Transfer(value);
}
// Ints first..last (numbered from 1), or set to 0 when the stored version lacks them.
void TransferInts(platform::Archive& ar, CPileBearingInfo& block, int first, int last, bool present) {
    for (int n = first; n <= last; ++n) {
        if (present)
            ar.Transfer(block.Int(n));
        else
            block.Int(n) = 0;
    }
}
template <class Array>
void TransferOrClear(platform::Archive& ar, Array& values, bool present) {
    if (present)
        TransferAll(ar, values);
    else
        values.fill(0.0);
}
}  // namespace pile_bearing_stream

void CPileBearingInfo::Serialize(platform::Archive& ar) {
    using namespace pile_bearing_stream;
    if (ar.IsStoring()) {
        // Set before the transfer so that the number written matches the full set of groups that
        // follows.
        m_nVersion = 6;
    } else {
        m_weights.clear();
        m_skinFrictions.clear();
    }
    ar.Transfer(m_nVersion);
    // Every group is present when writing; when reading, from the version that brought it.
    const auto since = [&](std::int32_t version) { return ar.IsStoring() || m_nVersion >= version; };
    TransferInts(ar, *this, 1, 25, true);
    TransferAll(ar, m_dRealsA);
    TransferAll(ar, m_dRealsB);
    TransferInts(ar, *this, 26, 26, true);
    TransferAll(ar, m_dRealsC);
    TransferInts(ar, *this, 27, 28, true);
    TransferAll(ar, m_dRealsD);
    TransferOrClear(ar, m_dRealsE, since(3));
    TransferAll(ar, m_dRealsF);
    if (since(1)) {
        TransferAll(ar, m_dRealsG);
        TransferInts(ar, *this, 29, 33, true);
    } else {
        // On a newly constructed block the kept values are the constructor's, including 50 in
        // m_dRealsG[5] and 1 in int 33; on a reused block they are those of its earlier content.
        Int(29) = 0;  // reals G and ints 30-33 keep their values
    }
    TransferInts(ar, *this, 34, 34, since(2));
    TransferOrClear(ar, m_dRealsH, since(4));
    // The two arrays are interleaved in the stream as X[0], Y[0], X[1], Y[1], so they cannot be
    // transferred one after the other.
    for (std::size_t i = 0; i < 2; ++i) {
        if (since(4)) {
            ar.Transfer(m_dRealsX[i]);
            ar.Transfer(m_dRealsY[i]);
        } else {
            m_dRealsX[i] = m_dRealsY[i] = 0.0;
        }
    }
    TransferInts(ar, *this, 35, 37, since(5));
    TransferInts(ar, *this, 38, 38, since(6));
    pile_lists::TransferValueRecords(ar, m_weights, CPileWeightInfo::kStoredSize);
    pile_lists::TransferValueRecords(ar, m_skinFrictions, CPileSkinFrictionInfo::kStoredSize);
}

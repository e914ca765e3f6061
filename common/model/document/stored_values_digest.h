#pragma once
// What a model writes into a document, boiled down to one number: a step that derives values from
// the model (the forces of a pile foundation that a form prepares when it opens) keeps the digest
// of the model as the step left it, and at its next call runs again only when the digest differs,
// that is when some stored value has changed since. The code edition and the unit system in force
// count too, as the calculations read them besides the model.

#include <cstdint>
#include <optional>
#include <span>

#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace document_digest {

// FNV-1a over the bytes, then the edition and the unit system.
std::uint64_t DigestOf(std::span<const std::uint8_t> bytes);

// The digest of what `model` writes; none when a value it holds cannot be written (a number that is
// not finite), as such a model cannot be told apart from one holding a zero there.
template <class Model>
std::optional<std::uint64_t> StoredValuesDigest(Model& model) {
    platform::Archive ar;
    ar.WriteNonFiniteAsZero();
    model.Serialize(ar);
    if (ar.ZeroedNonFinite() != 0) return std::nullopt;
    return DigestOf(ar.Bytes());
}

// The digest a derived step left the model with. Up to date while the model's digest is still that.
class DerivedValuesMark {
public:
    template <class Model>
    bool UpToDate(Model& model) const {
        return m_digest.has_value() && StoredValuesDigest(model) == m_digest;
    }
    // The step has run and succeeded: the model as it stands now.
    template <class Model>
    void Derived(Model& model) {
        m_digest = StoredValuesDigest(model);
    }
    // The step failed or its values were cleared: the next call runs it.
    void Forget() { m_digest.reset(); }

private:
    std::optional<std::uint64_t> m_digest;
};

}  // namespace document_digest

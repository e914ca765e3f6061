/*
 * Keeps a solid cast-in-place pile whose bar layout sits in a separately owned RC section, which
 * may be a circle, one of two ovals or absent. Loading picks the section's class from the stored
 * flags before the layout is read, so the flags must come first in the stream. Methods that need
 * bar data ask the section and fall back to 0 without one, while area, inertia and weight come
 * from the diameter alone. Changing the diameter updates only the section's radius, so the
 * calculations have to be run again afterwards.
 */
#include "common/pile/sections/pile_cast_in_place_rc.h"

#include "common/model/units.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_section_formulas.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_koban.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileCastInPlaceRC, CPileBase, 0)

namespace {

// The flag outranks the shape code: a clear flag with shape 2 still gives a circle.
std::unique_ptr<CRcBase> CreateShapeSection(int nonCircular, int shape) {
    if (!nonCircular || shape == 0) return std::make_unique<CRcCircle>();
    if (shape == 1) return std::make_unique<CRcHKoban>();
    if (shape == 2) return std::make_unique<CRcVKoban>();
    // The bytes that follow belong to a section this program does not know.
    platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "unknown cast-in-place pile shape");
}

}  // namespace

CPileCastInPlaceRC::CPileCastInPlaceRC() : CPileBase(kPileCastInPlaceRC), m_section(std::make_unique<CRcCircle>()) {}

void CPileCastInPlaceRC::Serialize(platform::Archive& ar) {
    CPileBase::Serialize(ar);
    ar.Transfer(m_nTypeVersion);
    ar.Transfer(m_dMinRebarArea);
    ar.Transfer(m_dCarriedValue);
    if (ar.IsStoring()) {
        // Presence follows the pointer as well as the flag, so a pile whose section was set to
        // null is stored as 0 and its reader expects no layout.
        const std::int32_t present = m_section && m_nSectionPresent ? 1 : 0;
        if (m_nTypeVersion > 0) ar << m_nNonCircular << m_nShapeCode << present;
        m_member.Serialize(ar);
        if (present) m_section->Serialize(ar);
    } else {
        m_section.reset();
        if (m_nTypeVersion > 0) {
            ar >> m_nNonCircular >> m_nShapeCode >> m_nSectionPresent;
        } else {
            m_nNonCircular = m_nShapeCode = 0;
            m_nSectionPresent = 1;
        }
        if (m_nSectionPresent) m_section = CreateShapeSection(m_nNonCircular, m_nShapeCode);
        m_member.Serialize(ar);
        if (m_section) {
            m_section->Serialize(ar);
            m_section->SetDirection(0);
        }
    }
    // A version-0 pile is raised once loaded, so its next store includes the three flags that its
    // layout will then depend on.
    m_nTypeVersion = 1;
}

void CPileCastInPlaceRC::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    // A pile of another class passes on only its base fields; everything below keeps its present
    // value.
    const auto* pile = dynamic_cast<const CPileCastInPlaceRC*>(&other);
    if (!pile) return;
    m_nTypeVersion = pile->m_nTypeVersion;
    m_dMinRebarArea = pile->m_dMinRebarArea;
    m_dCarriedValue = pile->m_dCarriedValue;
    m_nNonCircular = pile->m_nNonCircular;
    m_nShapeCode = pile->m_nShapeCode;
    m_nSectionPresent = pile->m_nSectionPresent;
    m_member.Copy(pile->m_member);
    m_section = pile->m_section ? pile->m_section->Clone() : nullptr;
}

void CPileCastInPlaceRC::SetDiameter(double value) {
    m_dDiameter = value;
    if (m_section) m_section->SetRadius(PileSectionLength(value) / 2.0);
}

int CPileCastInPlaceRC::Validate() const { return m_member.m_material.Validate(); }

int CPileCastInPlaceRC::GetBarLayerCount() const { return m_section ? m_section->GetLayerCount(0) : 0; }

void CPileCastInPlaceRC::CompactBarLayers() {
    if (m_section) m_section->CompactBarLayers();
}

void CPileCastInPlaceRC::CalcArea(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    m_dArea = CircleArea(d);
    // For D = 1000 mm in SI the area is about 785,398 mm² and this minimum about 3,142 mm². A zero
    // diameter returns earlier and leaves both old values.
    m_dMinRebarArea = CalcMinRebarArea();
}

void CPileCastInPlaceRC::CalcMomentOfInertia(int) {
    const double d = PileSectionLength(m_dDiameter);
    if (d <= 0.0) return;
    m_dMomentOfInertia = CircleInertia(d);
}

void CPileCastInPlaceRC::CalcWeightPerMetre(double, int) {
    m_dWeightPerMetre = SolidConcreteWeightPerMetre(m_dDiameter);
}

void CPileCastInPlaceRC::SetDefaults(const std::string&) {
    CRcMaterial& material = m_member.m_material;
    material.m_dDesignStrength = IsSI() ? 24.0 : 240.0;
    material.SetConcreteDefaults(kConcreteCastInPlace);
    m_dElasticModulus = material.m_dConcreteModulus;
    material.ApplySteelGrade();
    m_member.m_dLapLength = m_member.CalcLapLengthFactor();
    // Naming the class bypasses virtual dispatch. A newly created pile still has diameter 0, so
    // the weight must be calculated again once D is set.
    CPileCastInPlaceRC::CalcWeightPerMetre(0.0, 0);
}

double CPileCastInPlaceRC::GetSectionValueA() const {
    // Effective depth runs from the section's edge, so taking off half the height measures from
    // the centre: 900 − 1000 / 2 = 400.
    return m_section ? m_section->GetEffectiveDepth(0) - m_section->GetHeight() / 2.0 : 0.0;
}

double CPileCastInPlaceRC::GetSectionValueB() const { return m_section ? m_section->GetFaceBarArea(0) : 0.0; }

int CPileCastInPlaceRC::CheckRebarRatio() const {
    if (!m_section) return 0;
    // The ratio is in percent and both limits pass; a pile without a section fails.
    const double ratio = m_section->GetFaceRebarRatio(0);
    return ratio >= 0.4 && ratio <= 6.0 ? 1 : 0;
}

/*
 * Carries the cap beam's options between the model, the settings block and the words on the form.
 * BeamOptionsOf and StoreBeamOptions mirror each other, so an option added to one must be added to
 * the other or it is lost on the way. Display reads the model directly and lets g_CodeEdition
 * decide which options show a word and which show stars.
 */
#include "pier/ui/forms/beam/f_data_beam_option.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/beam/beam_blocks.h"

namespace pier::ui {

namespace {

BeamOptionBlock BeamOptionsOf(const CPierBeamInfo& beam) {
    const CRcMaterial& material = beam.m_member.m_material;
    // Values are matched to the block by position, so their order must follow that of
    // BeamOptionBlock. Two swapped values of the same type would still compile and exchange two
    // options.
    return BeamOptionBlock{beam.m_bJointSection,   beam.m_nVerticalRebar, material.m_nRebarCheckPosition,
                           material.m_nEnvironment, beam.m_nCorbelRule,    beam.m_nCorbelScope,
                           beam.m_nRebarRatioRule,  beam.m_bDeepBeam,      beam.m_bHalfHShear,
                           beam.m_bHalfHDouble,     beam.m_bLimitIncrease, beam.m_bLevel2,
                           beam.m_nLevel2Scope};
}

void StoreBeamOptions(const BeamOptionBlock& o, CPierBeamInfo& beam) {
    // The rebar check position and the environment belong to the member's material; the reference
    // makes the writes below reach the beam itself.
    CRcMaterial& material = beam.m_member.m_material;
    beam.m_bJointSection = o.jointSection;
    beam.m_nVerticalRebar = o.verticalRebar;
    material.m_nRebarCheckPosition = o.rebarCheckPosition;
    material.m_nEnvironment = o.environment;
    beam.m_nCorbelRule = o.corbelRule;
    beam.m_nCorbelScope = o.corbelScope;
    beam.m_nRebarRatioRule = o.rebarRatioRule;
    beam.m_bDeepBeam = o.deepBeam;
    beam.m_bHalfHShear = o.halfHShear;
    beam.m_bHalfHDouble = o.halfHDouble;
    beam.m_bLimitIncrease = o.limitIncrease;
    beam.m_bLevel2 = o.level2;
    beam.m_nLevel2Scope = o.level2Scope;
}

}  // namespace

void CFDataBeamOption::Display() {
    CPierBeamInfo& beam = Model().GetBeamInfo();
    // Indices below 3 count as older. The reset of m_bLevel2 has to come before the level-2 fields
    // are written, because they read it back from the model.
    const bool older = g_CodeEdition < 3;
    // Before the edition of 平成８年 no level-2 check of the cap beam exists.
    if (older) beam.m_bLevel2 = 0;
    const CRcMaterial& material = beam.m_member.m_material;
    Out().SetText(kJointSection, GetConsiderName(beam.m_bJointSection, 1));
    Out().SetText(kVerticalRebar, GetBeamRebarTypeName(beam.m_nVerticalRebar));
    Out().SetText(kRebarCheckPosition, CoverReferenceName(material.m_nRebarCheckPosition));
    Out().SetText(kEnvironment, EnvironmentName(material.m_nEnvironment));
    Out().SetText(kCorbelRule, GetBeamDesignGuideName(beam.m_nCorbelRule));
    Out().SetText(kCorbelScope, GetCorbelCheckName(beam.m_nCorbelScope));
    Out().SetText(kRebarRatioRule, GetRebarChangeRuleName(beam.m_nRebarRatioRule));
    Out().SetText(kHalfHDouble, GetIncreaseName(beam.m_bHalfHDouble));
    Out().SetText(kLimitIncrease, GetDoName(beam.m_bLimitIncrease));

    // A word where its option applies, else the stars; the field and its captions follow.
    Out().SetApplicable(kDeepBeam, {kDeepBeamLabel}, older, GetDoName(beam.m_bDeepBeam), kStars);
    // Edition index 2 shows words for the deep-beam and this option and stars for level 2; index 3
    // reverses that.
    Out().SetApplicable(kHalfHShear, {kHalfHShearLabel}, older, GetDoName(beam.m_bHalfHShear), kStars);
    Out().SetApplicable(kLevel2, {kLevel2Group, kLevel2Label}, !older, GetDoName(beam.m_bLevel2), kStars);
    // The range needs both conditions: at edition index 3 with level 2 off, the level-2 field
    // shows its word and the range shows stars.
    Out().SetApplicable(kScope, {kScopeLabel}, !older && beam.m_bLevel2 != 0, GetSeismicMotionName(beam.m_nLevel2Scope),
                        kStars);
}

void CFDataBeamOption::OnSettings() {
    // The block is a snapshot of all the options, and the callback stores them together, so the
    // model does not hold a half-edited set.
    BeamOptionBlock block = BeamOptionsOf(Model().GetBeamInfo());
    ExchangeSettings(kBeamOptionSheet, block,
                     [this](const BeamOptionBlock& edited) { StoreBeamOptions(edited, Model().GetBeamInfo()); }, kClearMask,
                     false);
}

}  // namespace pier::ui

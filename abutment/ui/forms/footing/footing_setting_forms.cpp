/*
 * Fills the footing's settings forms from the model and carries edits made in their dialogs back
 * into it. Each Display reads the model and writes words or numbers to numbered controls. The
 * option and pile-reaction forms hand their dialog a block of copies, and nothing reaches the
 * model unless the dialog answers OK; then the values are written first and the affected
 * calculation bits cleared next. The level-2 data and dimension forms leave the editing to shared
 * functions and redisplay when these answer true. Levels 1 and 2 share one CFootingOption record,
 * so each option sheet writes back only its own fields.
 */
#include "abutment/ui/forms/footing/footing_setting_forms.h"

#include <string>

#include "abutment/calc/footing/footing_design_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/materials/rc_member_names.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

// Shown in place of a word that does not apply under the current foundation, code edition or
// option.
const std::string kStars32(32, '*');
const std::string kStars45(45, '*');
// Value of kFootLevel2EarthPressure under which the khcG pair is shown as numbers and enabled;
// with any other value both rows hold stars.
constexpr int kSeparateLevel2EarthData = 3;
// Calculation bits cleared after an edit. 0x1E0 is bits 5 to 8: the level-1 pair 0x60 (bits 5 and
// 6) together with the level-2 pair 0x180 (bits 7 and 8). 0x1C0 is the level-2 pair plus 0x40, the
// level-1 shear.
constexpr std::int32_t kFootingChecksMask = 0x1E0;
constexpr std::int32_t kFootingLevel2Mask = 0x180;
constexpr std::int32_t kFootingLevel2AndShear1Mask = 0x1C0;
constexpr std::int32_t kPileReactLevel1Mask = 0x60;

// Zero means all forces here, whereas in kFootShearSpanForces and the pile-head option zero means
// the vertical reaction only, so the texts cannot be shared between them.
const char* AllOrVertical(std::int32_t flag) { return flag == 0 ? "全作用力を考慮" : "鉛直力による作用力のみ"; }
const char* SpanLimitText(std::int32_t flag) { return GetDoName(flag != 0 ? 1 : 0); }

// An index outside the list, negative ones included, gives an empty text instead of a read past
// the end. With three names, index 2 gives the last and index 3 the empty text. The callers pass
// string literals, so the returned pointer outlives the list.
const char* PickName(std::initializer_list<const char*> names, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return *(names.begin() + index);
}

// The level-1 fields the level-1 sheet edits ("せん断照査時のﾚﾍﾞﾙ2地震時の配筋" is only shown there).
constexpr FootingOptionField kLevel1SheetFields[] = {
    kFootMemberState,       kFootRebarCheckPosition, kFootMemberDimensions,     kFootUpperTensionWidth,
    kFootLowerTensionWidth, kFootLowerSurcharge,     kFootGroundReaction,       kFootPassiveEarthPressure,
    kFootShearSpanForces,   kFootShearDirectionMoment, kFootShearSpanCorrection, kFootLevel1SpanLimit,
    kFootLevel1ShearForces};
// The fields the level-2 sheet writes back. A field left out here keeps its model value whatever
// the sheet did to its copy. The side, motion and soil rules are absent because they live in
// CEqCaseRoot and are stored separately.
constexpr FootingOptionField kLevel2SheetFields[] = {
    kFootLevel2EarthPressure, kFootBuoyancySurcharge, kFootLowerBarsSurcharge, kFootMemberBuoyancy,
    kFootDeadAnyloads,        kFootLevel2ShearForces, kFootLevel2RefersLevel1Bars, kFootLevel2SpanLimit};

}  // namespace

// --- Level-1 options ---

void CFDataFootingOption::Display() {
    const CTarvoACalc& model = Model();
    const CFootingOption& o = model.GetFootingOptionRecord();
    // Any foundation type other than 0 counts as piles; OnSettings gives its sheet the reverse of
    // this test as directFoundation.
    const bool piles = model.GetFoundationType() != 0;
    Out().SetText(1553, EnvironmentName(o.Get(kFootMemberState)));
    Out().SetText(1554, CoverReferenceName(o.Get(kFootRebarCheckPosition)));
    Out().SetText(1497, GetMemberHeightInputName(o.Get(kFootMemberDimensions)));
    Out().SetText(1498, GetEffectiveWidthName(o.Get(kFootUpperTensionWidth)));
    Out().SetText(1499, GetEffectiveWidth2Name(o.Get(kFootLowerTensionWidth)));
    Out().SetText(1502, ConsiderText(o.Get(kFootLowerSurcharge)));
    // The ground reaction applies to a direct foundation only; with piles the row takes the stars.
    // 1792 is the second id the view gives this row.
    Out().SetApplicable(1503, {1792}, !piles, ConsiderText(o.Get(kFootGroundReaction)), kStars32.c_str());
    // The stored flag runs against the displayed word: 0 is passed on as 1, and any other value as
    // 0.
    Out().SetText(1684, ConsiderText(o.Get(kFootPassiveEarthPressure) == 0 ? 1 : 0));
    Out().SetText(1688, o.Get(kFootShearSpanForces) == 0 ? "鉛直反力のみ考慮する" : "全作用力を考慮する");
    Out().SetText(1500, GetCheckPositionModeName(o.Get(kFootShearDirectionMoment)));
    Out().SetText(1501, GetDoName(o.Get(kFootShearSpanCorrection) != 0 ? 1 : 0));
    // The upper limit of the shear span counts only while the span correction is on and the code
    // edition is above 3. Edition 4 with the correction off therefore still gives stars.
    Out().SetApplicable(1504, {1863}, g_CodeEdition > 3 && o.Get(kFootShearSpanCorrection) != 0,
                        SpanLimitText(o.Get(kFootLevel1SpanLimit)), kStars32.c_str());
    Out().SetText(1696, AllOrVertical(o.Get(kFootLevel1ShearForces)));
    Out().SetText(1675, GetReferName(o.Get(kFootLevel1RefersLevel2Bars) != 0 ? 1 : 0));
}

void CFDataFootingOption::OnSettings() {
    CTarvoACalc& model = Model();
    FootingOptionSheetBlock block;
    block.options.CopyFrom(model.GetFootingOptionRecord());
    block.directFoundation = model.GetFoundationType() == 0 ? 1 : 0;
    if (forms::OpenDialog(Opener(), kFootingOptionSheet, block) != forms::kIdOk) return;
    CFootingOption& options = model.GetFootingOptionRecord();
    // Copying back field by field, not the whole record, keeps the level-2 fields and
    // kFootLevel1RefersLevel2Bars at the model's values even if the sheet's copy differs.
    for (FootingOptionField field : kLevel1SheetFields) options.Set(field, block.options.Get(field));
    // Runs after the fields are stored, so that it works on the new options, and before the edit
    // is accepted and shown.
    model.SyncFootingMaterial();
    AcceptEdit(kFootingChecksMask, false);
}

// --- Level-2 options ---

void CFDataFootingLV2Option::Display() {
    const CTarvoACalc& model = Model();
    const CFootingOption& o = model.GetFootingOptionRecord();
    const CEqCaseRoot& cases = model.GetEqCaseRoot();
    const bool piles = model.GetFoundationType() != 0;
    // These rules come from CEqCaseRoot, not from the option record. Each is an index from 0 to 2,
    // and any other value gives an empty text.
    Out().SetText(1685, PickName({"両方向を考慮する", "左(起点)方向のみ", "右(終点)方向のみ"}, cases.m_nSideRule));
    Out().SetText(1692, PickName({"ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ", "ﾀｲﾌﾟⅠ地震動のみ", "ﾀｲﾌﾟⅡ地震動のみ"}, cases.m_nMotionRule));
    // The reduction of the soil constants is shown for piles only, the opposite condition to the
    // ground reaction row of level 1.
    Out().SetApplicable(1686, {2002}, piles, PickName({"無視/考慮", "低減しない", "低減する"}, cases.m_nSoilRule),
                        kStars32.c_str());
    Out().SetText(1699, GetLV2EarthPressureName(o.Get(kFootLevel2EarthPressure)));
    Out().SetText(1694, ConsiderText(o.Get(kFootBuoyancySurcharge)));
    Out().SetText(1691, ConsiderText(o.Get(kFootLowerBarsSurcharge)));
    Out().SetText(1219, ConsiderText(o.Get(kFootMemberBuoyancy)));
    Out().SetText(1689, ConsiderText(o.Get(kFootDeadAnyloads)));
    Out().SetText(1693, AllOrVertical(o.Get(kFootLevel2ShearForces)));
    Out().SetText(1697, GetReferName(o.Get(kFootLevel2RefersLevel1Bars) != 0 ? 1 : 0));
    // Unlike level 1, the limit here depends on the code edition alone and not on the span
    // correction.
    Out().SetApplicable(1504, {1863}, g_CodeEdition > 3, SpanLimitText(o.Get(kFootLevel2SpanLimit)),
                        kStars32.c_str());
}

void CFDataFootingLV2Option::OnSettings() {
    CTarvoACalc& model = Model();
    FootingOptionLv2SheetBlock block;
    block.options.CopyFrom(model.GetFootingOptionRecord());
    // The three rules are held outside CFootingOption, so the block carries them as separate
    // values. A further rule needs a member in the block, a load here and a store after OK.
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    block.sideRule = cases.m_nSideRule;
    block.motionRule = cases.m_nMotionRule;
    block.soilRule = cases.m_nSoilRule;
    block.directFoundation = model.GetFoundationType() == 0 ? 1 : 0;
    if (forms::OpenDialog(Opener(), kFootingOptionLv2Sheet, block) != forms::kIdOk) return;
    CFootingOption& options = model.GetFootingOptionRecord();
    for (FootingOptionField field : kLevel2SheetFields) options.Set(field, block.options.Get(field));
    cases.m_nSideRule = block.sideRule;
    cases.m_nMotionRule = block.motionRule;
    cases.m_nSoilRule = block.soilRule;
    model.SyncFootingMaterial();
    // When the level-1 shear check uses the level-2 bars, its bit goes too: 0x180 | 0x40 = 0x1C0.
    // Otherwise that check would stay marked as done although it rests on the old level-2
    // settings. This sheet does not write the flag itself, so the choice follows the value the
    // model already had.
    AcceptEdit(options.Get(kFootLevel1RefersLevel2Bars) != 0 ? kFootingLevel2AndShear1Mask : kFootingLevel2Mask,
               false);
}

// --- Level-2 data ---

void CFDataFootingEqInfo::Display() {
    const CTarvoACalc& model = Model();
    const CHorizontEnduranceData& data = model.GetHorizontEnduranceInfo().m_data[0];
    // The stored index counts from 0 and a negative one means that no case is chosen; index 0 is
    // displayed as number 1.
    if (data.m_nCaseIndex < 0) {
        Out().SetText(kCaseNumber, "");
        Out().SetText(kCaseName, kStars45);
    } else {
        Out().SetText(kCaseNumber, std::to_string(data.m_nCaseIndex + 1));
        Out().SetText(kCaseName, data.m_strCaseName);
    }
    const bool separate = model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == kSeparateLevel2EarthData;
    // The loop's type is both the column in the data's khcG row and the position in this array: 0
    // for kKhcG1, 1 for kKhcG2.
    const int khcG[2] = {kKhcG1, kKhcG2};
    for (int type = 0; type < 2; ++type) {
        if (separate)
            Out().SetNumber(khcG[type], "%10.2f", data.GetValue(CHorizontEnduranceData::kKhcGRow, type), true);
        else
            Out().SetText(khcG[type], kStars45);
        Out().Enable(khcG[type], separate);
    }
    // The row captions and the group heading follow the value fields, so the whole khcG group is
    // enabled or disabled together.
    for (int caption : {1853, 1854, 1856}) Out().Enable(caption, separate);
}

void CFDataFootingEqInfo::OnSettings() {
    // The rerun callback is only passed on here, and it is empty unless the form's creator
    // supplied one.
    if (EditFootingLevel2Data(Opener(), Document(), m_rerunLevel1Shear)) Display();
}

// --- Footing dimensions ---

void CFootingDimensionForm::OnUpdate() {
    // The live dialog updates every view: the form shows its values when it is created.
    if (IsFirstDisplay()) Display();
}

// Writes the nine values both dimension forms share and, with m_twoSteps, six more. The extra rows
// must be skipped on the one-step form, because its view creates no controls with those ids.
void CFootingDimensionForm::Display() {
    CTarvoFootingShape shape;
    Model().GetFootingShape(shape);
    namespace P = StepProfile;
    const struct {
        int control;
        double value;
        bool twoStepsOnly;
    } rows[] = {
        {1439, shape.m_dTop[P::H1], false},    {1444, shape.m_dTop[P::H2], false},
        {1446, shape.m_dTop[P::B1], false},    {1418, shape.m_dTop[P::S1], false},
        {1419, shape.m_dTop[P::B2], false},    {1450, shape.m_dBottom[P::H1], false},
        {1452, shape.m_dBottom[P::S1], false}, {1429, shape.m_dBottom[P::B1], false},
        {1436, shape.m_dWidth, false},         {1445, shape.m_dTop[P::H3], true},
        {1420, shape.m_dTop[P::S2], true},     {1421, shape.m_dTop[P::B3], true},
        {1451, shape.m_dBottom[P::H2], true},  {1430, shape.m_dBottom[P::S2], true},
        {1431, shape.m_dBottom[P::B2], true},
    };
    for (const auto& row : rows)
        if (m_twoSteps || !row.twoStepsOnly) Out().SetNumber(row.control, "%10.3f", row.value, true);
}

void CFootingDimensionForm::OnSettings() {
    // 309 or 312 by the model's step count, which chose this form. OK: modified, 0x1FEC cleared, the
    // check positions reset; Cancel: the kept footing back with what follows from it, the views.
    if (EditFootingDimensions(Opener(), Document(), [this] { Context().UpdateAllViews(); })) Display();
}

// --- Pile reactions ---

CFDataFootingPileReact::CFDataFootingPileReact(FormContext& context, int level, std::function<int(CTarvoACalc&)> refresh)
    : CFormBase(kFormId, context), m_level(level != 0 ? 1 : 0), m_refresh(std::move(refresh)) {
    // Calling an empty std::function throws, so the default is put in once here and
    // OnInitialUpdate can call m_refresh without a test.
    if (!m_refresh) m_refresh = [](CTarvoACalc& model) { return calc::RefreshStabilityForces(model); };
}

// Rebuilds the pages from the model with separate result objects, so a dialog can change them and
// still be cancelled. It serves both m_pages, which the form displays, and the block OnSettings
// gives to its dialog.
void CFDataFootingPileReact::FillPages(std::vector<PileReactPage>& pages) {
    const CTarvoACalc& model = Model();
    const CFootingOption& options = model.GetFootingOptionRecord();
    const CEqCaseRoot& cases = model.GetEqCaseRoot();
    pages.clear();
    const int count = m_level == 0 ? 2 : 1;
    for (int direction = 0; direction < count; ++direction) {
        PileReactPage page;
        page.caption = direction == 0 ? "橋軸方向" : "橋軸直角方向";
        page.level = m_level;
        page.direction = direction;
        if (m_level == 0) {
            page.pileHeadForces = options.Get(kFootPileHeadForces);
            page.rowReaction = options.Get(kFootSameRowReaction);
            for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
                const auto* result = dynamic_cast<const CTarvoSafetyPileResult*>(model.FindSafetyResult(direction, i));
                // Results of another type are skipped, so a position in page.results counts pile
                // results only. OnSettings has to count the same way when it writes back.
                if (result == nullptr) continue;
                auto copy = std::make_unique<CTarvoSafetyPileResult>();
                copy->CopyFrom(*result);
                page.results.push_back(std::move(copy));
            }
            for (int i = 0; i < model.GetCalcCases().GetCalcCaseCount(direction); ++i)
                if (const CTarvoCalcCaseInfo* c = model.GetCalcCases().GetCalcCase(direction, i)) {
                    page.caseNames.push_back(c->m_strName);
                    // A borrowed pointer, unlike the copied results: the page is valid only as
                    // long as the model's load cases, and refilling the pages renews it.
                    page.cases.push_back(c);
                }
        } else {
            page.pileHeadForces = cases.m_nPileHeadForces;
            page.rowReaction = cases.m_nRowReaction;
            // Only the cases under index 0 are read, which is why level 2 has a single page.
            for (int i = 0; i < cases.GetCaseCount(0); ++i) {
                const auto* c = dynamic_cast<const CTarvoSafetyLV2PileResult*>(cases.GetCase(0, i));
                if (c == nullptr) continue;
                auto copy = std::make_unique<CTarvoSafetyLV2PileResult>();
                copy->CopyFrom(*c);
                page.eqResults.push_back(std::move(copy));
            }
        }
        pages.push_back(std::move(page));
    }
}

void CFDataFootingPileReact::OnInitialUpdate() {
    CTarvoACalc& model = Model();
    // Derived values: the document is not marked modified. Forces prepared for a document that has
    // not changed since are shown as they are.
    document_digest::DerivedValuesMark& prepared = Document().PileForcesMark(m_level);
    // Level 2 is a candidate for preparation at each initial update. Level 1 is one only until the
    // footing bending check is done; from then on its stored results are shown.
    const bool refresh = m_level != 0 || model.IsCalcDone(CTarvoACalc::kFootingBending, 0) == 0;
    if (refresh && !prepared.UpToDate(model)) {
        WaitCursor wait(*this);
        // m_refresh serves level 1 alone; level 2 builds its cases whatever callback the
        // constructor received.
        const int done = m_level != 0 ? calc::BuildLevel2Cases(model) : m_refresh(model);
        // Only a nonzero answer records the forces as belonging to the present document. After a
        // zero the mark is dropped, so that a failed run does not pass for an up-to-date one.
        if (done != 0)
            prepared.Derived(model);
        else
            prepared.Forget();
    }
    // A form kept between clicks fills its pages in its display.
    if (IsFirstDisplay()) FillPages(m_pages);
    // Has to come after the fill above, since Display leaves the pages alone on the first display.
    CFormBase::OnInitialUpdate();
    if (model.GetPileArrangement().m_nPileCount <= 0)
        platform::Messages().Show(kNoPilesMessage, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void CFDataFootingPileReact::Display() {
    if (!IsFirstDisplay()) FillPages(m_pages);
    const CTarvoACalc& model = Model();
    // The two options live in the option record for level 1 and in CEqCaseRoot for level 2.
    // FillPages and OnSettings make the same choice, so a change of source concerns all three.
    const std::int32_t head =
        m_level == 0 ? model.GetFootingOptionRecord().Get(kFootPileHeadForces) : model.GetEqCaseRoot().m_nPileHeadForces;
    const std::int32_t row =
        m_level == 0 ? model.GetFootingOptionRecord().Get(kFootSameRowReaction) : model.GetEqCaseRoot().m_nRowReaction;
    Out().SetText(kPileHeadForces, head != 0 ? "全ての作用力を使用する" : "鉛直反力のみ");
    Out().SetText(kRowReaction, row != 0 ? "同じ杭反力とする" : "異なる杭反力とする");
}

void CFDataFootingPileReact::OnSettings() {
    CTarvoACalc& model = Model();
    PileReactBlock block;
    // The dialog gets freshly filled pages and not m_pages, so on Cancel its edits vanish with the
    // block and the displayed pages stay as they were.
    FillPages(block.pages);
    CFootingOption& options = model.GetFootingOptionRecord();
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    block.pileHeadForces = m_level == 0 ? options.Get(kFootPileHeadForces) : cases.m_nPileHeadForces;
    block.rowReaction = m_level == 0 ? options.Get(kFootSameRowReaction) : cases.m_nRowReaction;
    if (forms::OpenDialog(Opener(), m_level == 0 ? kPileReactDialog : kPileReactSingleDialog, block) != forms::kIdOk)
        return;
    if (m_level == 0) {
        options.Set(kFootPileHeadForces, block.pileHeadForces);
        options.Set(kFootSameRowReaction, block.rowReaction);
        // Puts the copies back by counting pile results as FillPages did. If the model holds pile,
        // other, pile, the page has two copies: the first goes to i = 0, i = 1 is passed over
        // without advancing index, and the second goes to i = 2.
        for (const PileReactPage& page : block.pages) {
            int index = 0;
            for (int i = 0; i < model.GetSafetyResultCount(page.direction); ++i) {
                auto* result = dynamic_cast<CTarvoSafetyPileResult*>(model.GetSafetyResult(page.direction, i));
                if (result == nullptr) continue;
                // A missing or null copy leaves the model's result untouched; index advances all
                // the same, so later copies still meet their own results.
                if (static_cast<std::size_t>(index) < page.results.size() && page.results[static_cast<std::size_t>(index)])
                    result->CopyFrom(*page.results[static_cast<std::size_t>(index)]);
                ++index;
            }
        }
        MarkModified();
        Context().ClearCalcDone(kPileReactLevel1Mask);
        // The level-2 shear check is run again only if it takes the level-1 bars and was already
        // done. The recheck stands last in the condition so that it starts only when both tests
        // hold; if it answers 0, the check loses its done bit.
        if (options.Get(kFootLevel2RefersLevel1Bars) != 0 && model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0) != 0 &&
            DefaultFootingCheckRuns().recheckLevel2Shear(model) == 0)
            model.ClearCalcDone(CTarvoACalc::kFootingEqShear);
    } else {
        cases.m_nPileHeadForces = block.pileHeadForces;
        cases.m_nRowReaction = block.rowReaction;
        if (!block.pages.empty()) {
            // The single level-2 page is written back with the same counting as at level 1.
            const PileReactPage& page = block.pages.front();
            int index = 0;
            for (int i = 0; i < cases.GetCaseCount(0); ++i) {
                auto* c = dynamic_cast<CTarvoSafetyLV2PileResult*>(cases.GetCase(0, i));
                if (c == nullptr) continue;
                if (static_cast<std::size_t>(index) < page.eqResults.size() && page.eqResults[static_cast<std::size_t>(index)])
                    c->CopyFrom(*page.eqResults[static_cast<std::size_t>(index)]);
                ++index;
            }
        }
        MarkModified();
        Context().ClearCalcDone(kFootingLevel2Mask);
        // The counterpart of the level-1 branch. The mask just cleared does not contain the
        // level-1 shear bit 0x40, so this test still sees whether that check had been done.
        if (options.Get(kFootLevel1RefersLevel2Bars) != 0 && model.IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0)
            DefaultFootingCheckRuns().recheckLevel1Shear(model);  // the bit stays whatever it answers
    }
    // A display after the first refills m_pages, so the form shows what was just written to the
    // model.
    Display();
}

}  // namespace abutment::ui

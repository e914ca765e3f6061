/*
 * Shows the column, beam and footing dimensions of the model and runs the dialogs that edit them.
 * The settings handlers go through one shared routine, which keeps a backup session, opens the
 * dialog on the live model, and then either restores the backup or marks the document, clears
 * dependent results and redisplays. Beam and column rows are relabelled or hidden according to the
 * body options, while the footing forms are driven by tables that pair a control with a place in
 * the footing shape. Display reads the model afresh, so no dimension is cached in a form.
 */
#include "pier/ui/forms/structure/dimension_forms.h"

#include "pier/calc/print/model_queries.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "pier/ui/forms/structure/structure_blocks.h"

namespace pier::ui {

// Two flags select one of four dialogs. For example, topShape 0 with symmetric 1 gives
// kColumnDimensionDialog, and topShape 1 with symmetric 0 gives kColumnDimension221Dialog. Any
// nonzero value counts as set.
forms::DialogKey ColumnDimensionDialogOf(std::int32_t topShape, std::int32_t symmetric) {
    if (topShape != 0) return symmetric != 0 ? kColumnDimension219Dialog : kColumnDimension221Dialog;
    return symmetric != 0 ? kColumnDimensionDialog : kColumnDimension343Dialog;
}

// A slot holding 0 or more leaves the controls untouched, so code that changes the model and needs
// this form to follow has to call Display itself, as RunDimensionDialog does.
void DimensionFormBase::OnUpdate() {
    if (Document().FormMemory()[static_cast<std::size_t>(m_slot)] < 0) Display();
}

// --- Column centre ---

void CFDataBodyStructPos::Display() {
    const std::array<double, 2>& offsets = Model().GetColumnOffsets();
    Out().SetNumber(kX, "%10.3f", offsets[0], false);
    Out().SetNumber(kY, "%10.3f", offsets[1], false);
}

// The template body is visible in this source file only, so the handlers that instantiate it have
// to stay here; a call from another source file would find no definition to link to.
template <class Session>
bool DimensionFormBase::RunDimensionDialog(const forms::DialogKey& dialog, int clearMask) {
    // Constructed before the dialog opens, because the dialog writes to the model while it is open
    // and a later backup would already hold edited values.
    const Session session(Model());
    StructureEditTarget target{&Model(), [this] { Context().UpdateAllViews(); }};
    // Any result other than kIdOk counts as Cancel, closing the window included.
    if (forms::OpenDialog(Opener(), dialog, target) != forms::kIdOk) {
        // The session gets the same redraw callback as the dialog, since the other views may still
        // show the discarded values.
        session.Cancel(target.updateAllViews);
        return false;
    }
    // Reached only after OK, so a cancelled dialog neither marks the document nor clears any
    // results.
    MarkModified();
    Model().ClearCalcDone(clearMask);
    calc::ResetPositionPrintFlags(Model());
    // Called directly because OnUpdate would skip the redisplay while the remembered variant is 0
    // or more.
    Display();
    return true;
}

// The offsets from before the dialog are put back on Cancel.
void CFDataBodyStructPos::OnSettings() {
    RunDimensionDialog<ColumnCenterSession>(kColumnCenterDialog, kCenterFootingClearMask);
}

// --- Beam and column ---

void BeamColumnDimensionForm::ShowRow(const DimensionRow& row, const char* label, double value) {
    // Label, value and unit are all written before the row is shown, since the same controls serve
    // different dimensions: r[0] is HT with one beam top and H with the other.
    Out().SetText(row.label, label);
    Out().SetNumber(row.value, "%10.3f", value, m_trimmed);
    Out().SetText(row.unit, "m");
    // Needed even for a row that is usually visible: an earlier display under other options may
    // have hidden it.
    for (int id : {row.label, row.value, row.unit}) Out().Show(id, true);
}

void BeamColumnDimensionForm::HideRow(const DimensionRow& row) {
    // Texts and values stay in the hidden controls; ShowRow overwrites them before the row appears
    // again.
    for (int id : {row.label, row.value, row.unit}) Out().Show(id, false);
}

// Rows are filled by position in three groups of four: 0 to 3, 4 to 7 and 8 to 11. Every branch
// has to show or hide each row of its group, or a row from the previous options would remain. With
// top shape 0, a circular column and symmetry, rows 0, 1, 2, 4, 5, 6, 8 and 9 are shown, and 3, 7,
// 10 and 11 are hidden.
void BeamColumnDimensionForm::Display() {
    CTarvoBodyOption options;
    Model().GetBodyOption(options);
    const CTarvoStructPier& p = Model().GetStructPier();
    const bool circular = options.m_nColumnShape == 1;
    const auto& r = kBeamColumnRows;
    // A circular column keeps its diameter in m_dB3, so the field is the same and only the label
    // changes.
    const char* b3 = circular ? "柱直径 D" : "橋軸方向柱幅 B3";
    if (options.m_nTopShape != 0) {
        ShowRow(r[0], "架け違い高 HT", p.m_dHT);
        ShowRow(r[1], "柱高 H", p.m_dH);
        ShowRow(r[2], "梁端部高 H1", p.m_dH1);
        ShowRow(r[3], "梁ﾃｰﾊﾟｰ高 H2", p.m_dH2);
        ShowRow(r[4], "架け違い幅 BT", p.m_dBT);
        ShowRow(r[5], "橋軸方向梁天端幅 B1", p.m_dB1);
        ShowRow(r[6], "橋軸方向梁下端幅 B2", p.m_dB2);
        ShowRow(r[7], b3, p.m_dB3);
    } else {
        // Without HT and BT the remaining dimensions move up one row, which leaves the last row of
        // each group, r[3] and r[7], to be hidden.
        ShowRow(r[0], "柱高 H", p.m_dH);
        ShowRow(r[1], "梁端部高 H1", p.m_dH1);
        ShowRow(r[2], "梁ﾃｰﾊﾟｰ高 H2", p.m_dH2);
        HideRow(r[3]);
        ShowRow(r[4], "橋軸方向梁天端幅 B1", p.m_dB1);
        ShowRow(r[5], "橋軸方向梁下端幅 B2", p.m_dB2);
        ShowRow(r[6], b3, p.m_dB3);
        HideRow(r[7]);
    }
    if (options.m_bSymmetric != 0) {
        ShowRow(r[8], "直角方向梁天端幅 L1", p.m_dL1);
        ShowRow(r[9], "直角方向梁下端幅 L2", p.m_dL2);
        // L3 is dropped for a circular column, whose diameter already stands in the B3 row.
        if (circular) HideRow(r[10]); else ShowRow(r[10], "直角方向柱幅 L3", p.m_dL3);
        HideRow(r[11]);
    } else {
        // The two separate overhangs take one row more than L1 does, so L2 moves to r[10] and L3
        // to r[11].
        ShowRow(r[8], "左側梁張出し幅 L1L", p.m_dL1L);
        ShowRow(r[9], "右側梁張出し幅 L1R", p.m_dL1R);
        ShowRow(r[10], "直角方向梁下端幅 L2", p.m_dL2);
        if (circular) HideRow(r[11]); else ShowRow(r[11], "直角方向柱幅 L3", p.m_dL3);
    }
    // The solid form ends here, so the ids of kHollowRows are never addressed on it.
    if (!m_hollowPart) return;
    const auto& h = kHollowRows;
    ShowRow(h[0], "中空部上端位置 YV", p.m_dYV);
    ShowRow(h[1], "中空部全高 HV", p.m_dHV);
    ShowRow(h[2], "上部ﾃｰﾊﾟｰ高 HVA", p.m_dHVA);
    ShowRow(h[3], "下部ﾃｰﾊﾟｰ高 HVB", p.m_dHVB);
    // For a circular section the three BV members are shown as diameters; the values come from the
    // same places.
    ShowRow(h[4], circular ? "中空部直径 DV" : "橋軸方向幅 BV", p.m_dBV);
    ShowRow(h[5], circular ? "上端直径 DVA" : "橋軸方向上端幅 BVA", p.m_dBVA);
    ShowRow(h[6], circular ? "下端直径 DVB" : "橋軸方向下端幅 BVB", p.m_dBVB);
    const struct {
        const DimensionRow& row;
        const char* label;
        double value;
    } across[] = {{h[7], "直角方向中空部幅 LV", p.m_dLV},
                  {h[8], "直角方向上端幅 LVA", p.m_dLVA},
                  {h[9], "直角方向下端幅LVB", p.m_dLVB}};
    // The widths across the axis have no meaning of their own beside a diameter, so a circular
    // section hides all three rows.
    for (const auto& a : across) {
        if (circular) HideRow(a.row); else ShowRow(a.row, a.label, a.value);
    }
}

// The pier record from before the dialog is put back on Cancel; after OK the beam and the column
// take the column's section.
void BeamColumnDimensionForm::OnSettings() {
    // The options are read at each click, so the dialog fits the current beam top and symmetry,
    // not those of the last display.
    CTarvoBodyOption options;
    Model().GetBodyOption(options);
    const forms::DialogKey dialog = ColumnDimensionDialogOf(options.m_nTopShape, options.m_bSymmetric);
    // Skipped after Cancel, when the session has put the old record back and there is nothing new
    // to pass on.
    if (RunDimensionDialog<ColumnDimensionSession>(dialog, kBeamColumnClearMask)) calc::SyncMemberDimensions(Model());
}

// --- Footing ---

// The footing from before the dialog is stored again on Cancel, with the pile drawings rebuilt and
// the soil's stretches dropped.
void FootingDimensionForm::OnSettings() {
    RunDimensionDialog<FootingDimensionSession>(m_dialog, kCenterFootingClearMask);
}

namespace {

using namespace StepProfile;

// The width is tested first, because its profile of -1 selects no array and its index is unused.
// Otherwise 0 picks the top profile and 1 the underside: {1662, ..., 1, S1} reads m_dBottom[S1].
// The index is not checked, so a table entry has to use a StepProfile constant.
double ValueOf(const CTarvoFootingShape& shape, const FootingField& field) {
    if (field.profile < 0) return shape.m_dWidth;
    const StepProfileValues& profile = field.profile == 0 ? shape.m_dTop : shape.m_dBottom;
    return profile[static_cast<std::size_t>(field.index)];
}

// A template because the two tables differ in length, 9 and 15. The shape is fetched once for the
// whole pass, and the labels in the table are not written to the controls.
template <std::size_t N>
void ShowFooting(CTarvoPCalc& model, FormDisplay& out, const std::array<FootingField, N>& fields, bool trimmed) {
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    for (const FootingField& field : fields) out.SetNumber(field.control, "%10.3f", ValueOf(shape, field), trimmed);
}

}  // namespace

CFDataBodyStructFooting::CFDataBodyStructFooting(FormContext& context)
    : FootingDimensionForm(kFormId, context, kFootingDimensionDialog) {}

// The reference stays valid for the whole run, as the table is a static constant. An entry names
// its own control, so the order of the entries does not affect the display.
const std::array<FootingField, 9>& CFDataBodyStructFooting::Fields() {
    static constexpr std::array<FootingField, 9> kFields{{{1642, "1段目上面高 HA1", 0, H1},
                                                          {1652, "2段目上面高 HA2", 0, H2},
                                                          {1655, "1段目上面天端幅 BA1", 0, B1},
                                                          {1602, "1段目上面斜面幅 SA1", 0, S1},
                                                          {1604, "2段目上面天端幅 BA2", 0, B2},
                                                          {1660, "1段目下面高 HB1", 1, H1},
                                                          {1662, "1段目下面斜面幅 SB1", 1, S1},
                                                          {1624, "1段目下面天端幅 BB1", 1, B1},
                                                          {1636, "段差直角方向底版幅 LF", -1, 0}}};
    return kFields;
}

void CFDataBodyStructFooting::Display() { ShowFooting(Model(), Out(), Fields(), false); }

CFDataStructFooting2::CFDataStructFooting2(FormContext& context)
    : FootingDimensionForm(kFormId, context, kFootingDimension345Dialog) {}

// Contains the nine controls of the one-step table with the same meanings, plus six for the
// further step: HA3, BA3, SA2, HB2, BB2 and SB2. A change to a shared entry belongs in both
// tables.
const std::array<FootingField, 15>& CFDataStructFooting2::Fields() {
    static constexpr std::array<FootingField, 15> kFields{{{1642, "1段目上面高 HA1", 0, H1},
                                                           {1652, "2段目上面高 HA2", 0, H2},
                                                           {1653, "3段目上面高 HA3", 0, H3},
                                                           {1655, "1段目上面天端幅 BA1", 0, B1},
                                                           {1604, "2段目上面天端幅 BA2", 0, B2},
                                                           {1608, "3段目上面天端幅 BA3", 0, B3},
                                                           {1602, "1段目上面斜面幅 SA1", 0, S1},
                                                           {1606, "2段目上面斜面幅 SA2", 0, S2},
                                                           {1660, "1段目下面高 HB1", 1, H1},
                                                           {1661, "2段目下面高 HB2", 1, H2},
                                                           {1624, "1段目下面天端幅 BB1", 1, B1},
                                                           {1626, "2段目下面天端幅 BB2", 1, B2},
                                                           {1662, "1段目下面斜面幅 SB1", 1, S1},
                                                           {1625, "2段目下面斜面幅 SB2", 1, S2},
                                                           {1636, "段差直角方向底版幅 LF", -1, 0}}};
    return kFields;
}

// Passes true for the trimmed flag, where the one-step form passes false; the number format is the
// same.
void CFDataStructFooting2::Display() { ShowFooting(Model(), Out(), Fields(), true); }

}  // namespace pier::ui

/*
 * Holds the column and beam dimensions while their dialog is open and writes them to the model
 * after each accepted field. The variant, chosen from the beam top and its symmetry, decides which
 * fields exist; CopyIn then loads their values, and SetOnAccepted leads every accepted value to
 * ApplyToModel. The hollow dimensions take a separate path through AcceptHollow. The explanation
 * lines and the picture are worked out from the held values on request, so they also work without
 * a target model.
 */
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/explanation_text.h"

namespace pier::ui {

// Any top shape other than 0 counts as raised. Which end is raised does not matter here; only
// PictureId tells the two apart.
ColumnDimensionVariant ColumnDimensionVariantFor(int topShape, int symmetric) {
    if (topShape != 0) return symmetric != 0 ? ColumnDimensionVariant::Raised219 : ColumnDimensionVariant::Raised221;
    return symmetric != 0 ? ColumnDimensionVariant::Level341 : ColumnDimensionVariant::Level343;
}

int TemplateIdOf(ColumnDimensionVariant variant) {
    switch (variant) {
    case ColumnDimensionVariant::Level341: return 341;
    case ColumnDimensionVariant::Level343: return 343;
    case ColumnDimensionVariant::Raised219: return 219;
    case ColumnDimensionVariant::Raised221: return 221;
    }
    // Reached only by a value outside the enumeration; it falls back to the level, symmetric form,
    // as ClassNameOf does.
    return 341;
}

const char* ClassNameOf(ColumnDimensionVariant variant) {
    switch (variant) {
    case ColumnDimensionVariant::Level341: return "CColumnDimensionDlg";
    case ColumnDimensionVariant::Level343: return "CColumnDimension343Dlg";
    case ColumnDimensionVariant::Raised219: return "CColumnDimension219Dlg";
    case ColumnDimensionVariant::Raised221: return "CColumnDimension221Dlg";
    }
    return "CColumnDimensionDlg";
}

// Each field is bound to a member of body_, so CopyIn can load new values by assigning to body_ in
// place. The variant is fixed for the presenter's life, and with it the set of fields.
ColumnDimensionPresenter::ColumnDimensionPresenter(ColumnDimensionVariant variant) : variant_(variant) {
    if (IsRaised()) AddField(kIdHT, body_.ht);
    AddField(kIdH, body_.h);
    AddField(kIdH1, body_.h1);
    AddField(kIdH2, body_.h2);
    if (IsRaised()) AddField(kIdBT, body_.bt);
    AddField(kIdB1, body_.b1);
    AddField(kIdB2, body_.b2);
    AddField(kIdB3, body_.b3);
    // A symmetric beam has one total width L1, an unsymmetric one an overhang for each side;
    // ApplyToModel derives the missing values.
    if (IsSymmetric()) {
        AddField(kIdL1, body_.l1);
    } else {
        AddField(kIdL1L, body_.l1l);
        AddField(kIdL1R, body_.l1r);
    }
    AddField(kIdL2, body_.l2);
    AddField(kIdL3, body_.l3);
    fields_.SetOnAccepted([this](int) { ApplyToModel(); });
}

void ColumnDimensionPresenter::AddField(int id, double& member) { fields_.AddField(DimensionFieldSpec(id), member); }

bool ColumnDimensionPresenter::IsRaised() const {
    return variant_ == ColumnDimensionVariant::Raised219 || variant_ == ColumnDimensionVariant::Raised221;
}

bool ColumnDimensionPresenter::IsSymmetric() const {
    return variant_ == ColumnDimensionVariant::Level341 || variant_ == ColumnDimensionVariant::Raised219;
}

void ColumnDimensionPresenter::CopyIn(const CTarvoBodyOption& options, const CTarvoStructPier& pier,
                                      double footingThickness) {
    // Kept because the total height stored later is the footing thickness plus H, and the
    // thickness is not a field of this dialog.
    footingThickness_ = footingThickness;
    columnShape_ = options.m_nColumnShape;
    hollow_ = options.m_bHollow;
    topShape_ = options.m_nTopShape;
    body_ = ReadBody(pier);
    hollowValues_ = ReadHollow(pier);
    // A circular column has no width of its own across the bridge axis: L3 follows B3.
    fields_.SetFieldInUse(kIdL3, !IsCircle());
}

// The rows follow the order in which the constructor adds the fields, and their conditions must
// match it. The number after the name groups them: 0 heights, 1 widths along the bridge axis, 2
// widths across it.
std::vector<DimensionField> ColumnDimensionPresenter::Rows() const {
    std::vector<DimensionField> rows;
    if (IsRaised()) rows.push_back({kIdHT, "HT", 0});
    rows.push_back({kIdH, "H", 0});
    rows.push_back({kIdH1, "H1", 0});
    rows.push_back({kIdH2, "H2", 0});
    if (IsRaised()) rows.push_back({kIdBT, "BT", 1});
    rows.push_back({kIdB1, "B1", 1});
    rows.push_back({kIdB2, "B2", 1});
    // For a circle the same B3 value is shown as the diameter D.
    rows.push_back({kIdB3, IsCircle() ? "D" : "B3", 1, kIdB3Label});
    if (IsSymmetric()) {
        rows.push_back({kIdL1, "L1", 2});
    } else {
        rows.push_back({kIdL1L, "L1L", 2});
        rows.push_back({kIdL1R, "L1R", 2});
    }
    rows.push_back({kIdL2, "L2", 2});
    rows.push_back({kIdL3, "L3", 2, kIdL3Label, kIdL3Unit});
    return rows;
}

// These lines only inform: ApplyToModel does not consult them, so dimensions that contradict each
// other are still stored. The beam comparisons are strict, so H1 + H2 equal to H gives no line.
std::vector<std::string> ColumnDimensionPresenter::ExplanationLines() const {
    const BodyDimensions& d = body_;
    const HollowDimensions& v = hollowValues_;
    std::vector<std::string> lines;
    if (d.h1 + d.h2 > d.h) lines.emplace_back("梁部の高さ(H1+H2)が柱高(H)より大きくなっています。");
    if (d.b1 < d.b2) lines.emplace_back("橋軸方向梁上端幅(B1)が梁下端幅(B2)より小さくなっています。");
    if (IsSymmetric()) {
        if (d.l1 < d.l2) lines.emplace_back("直角方向梁上端幅(L1)が梁下端幅(L2)より小さくなっています。");
    } else {
        // Each overhang is compared with half of L2 on its own. With L2 = 4, L1L = 1.8 and L1R =
        // 3, the left side gets a line because 2 > 1.8, although the total of 4.8 exceeds L2.
        if (d.l2 * 0.5 > d.l1l)
            lines.emplace_back("直角方向梁左側張出幅(L1L)が梁下端幅(L2/2)より小さくなっています。");
        if (d.l2 * 0.5 > d.l1r)
            lines.emplace_back("直角方向梁右側張出幅(L1R)が梁下端幅(L2/2)より小さくなっています。");
    }
    if (IsRaised() && d.b1 < d.bt) lines.emplace_back("架け違い部幅(BT)が梁天端幅(B1)より大きくなっています。");
    // Equality counts here, because a hollow as wide as the column leaves no wall.
    if (IsHollow() && v.bv >= d.b3) lines.emplace_back("橋軸方向中空部幅が柱幅以上となっています。");
    if (IsHollow() && !IsCircle() && v.lv >= d.l3) lines.emplace_back("直角方向中空部幅が柱幅以上となっています。");
    return lines;
}

std::string ColumnDimensionPresenter::ExplanationText() const { return JoinExplanation(ExplanationLines()); }

// Runs after every accepted field and writes the whole set, not just the value that changed. The
// changed_ callback is called even when nothing was written, so its owner hears of each accepted
// value.
void ColumnDimensionPresenter::ApplyToModel() {
    // A value refused earlier and still waiting in another field never reaches the model.
    if (target_.model != nullptr && fields_.AllInRange()) {
        BodyDimensions& d = body_;
        CTarvoStructPier& pier = target_.model->GetStructPierRecord();
        // The two heights are derived, not entered. With a footing thickness of 2, H = 10, H1 =
        // 1.5 and H2 = 1, the total height is 12 and the clear column height 7.5.
        pier.m_dTotalHeight = footingThickness_ + d.h;
        pier.m_dH = d.h;
        pier.m_dH1 = d.h1;
        pier.m_dH2 = d.h2;
        pier.m_dColumnClearHeight = d.h - d.h1 - d.h2;
        pier.m_dB1 = d.b1;
        pier.m_dB2 = d.b2;
        pier.m_dB3 = d.b3;
        // The level variants have no such fields, so the model keeps its own HT and BT.
        if (IsRaised()) {
            pier.m_dHT = d.ht;
            pier.m_dBT = d.bt;
        }
        // The record holds both overhangs and the total in either case. A symmetric L1 of 9 is
        // stored as 4.5 and 4.5; overhangs of 4 and 5 give an L1 of 9, which body_ takes over too.
        if (IsSymmetric()) {
            pier.m_dL1L = d.l1 * 0.5;
            pier.m_dL1R = d.l1 * 0.5;
            pier.m_dL1 = d.l1;
        } else {
            d.l1 = d.l1l + d.l1r;
            pier.m_dL1L = d.l1l;
            pier.m_dL1R = d.l1r;
            pier.m_dL1 = d.l1;
        }
        pier.m_dL2 = d.l2;
        // The L3 field is out of use for a circle, so the held value is brought level with the
        // diameter before it is stored.
        if (IsCircle()) d.l3 = d.b3;
        pier.m_dL3 = d.l3;
        // Comes after the last dimension is written, so that the footing data are computed from
        // the complete set; the views are redrawn last to show the result.
        target_.model->UpdateFootingShape();
        target_.model->ClearSoilPositions();
        target_.RedrawViews();
    }
    if (changed_) changed_();
}

// Takes over the hollow dimensions and, with a target, updates the model in the same order as
// ApplyToModel. They are held even without a target, because the explanation lines compare them
// with B3 and L3. Whether the column is hollow at all stays as CopyIn set it.
void ColumnDimensionPresenter::AcceptHollow(const HollowDimensions& hollow) {
    hollowValues_ = hollow;
    if (target_.model != nullptr) {
        WriteHollow(hollow, target_.model->GetStructPierRecord());
        target_.model->UpdateFootingShape();
        target_.model->ClearSoilPositions();
        target_.RedrawViews();
    }
    if (changed_) changed_();
}

int ColumnDimensionPresenter::PictureId() const {
    // Per variant (and raised end): rectangle solid, rectangle hollow, circle solid, circle hollow.
    static constexpr int kPictures[6][4] = {
        {202, 203, 213, 173},  // 341
        {204, 205, 175, 182},  // 343
        {211, 207, 193, 195},  // 219, raised on the start side
        {206, 208, 184, 190},  // 219, raised on the end side
        {194, 171, 196, 198},  // 221, start side
        {209, 210, 191, 192},  // 221, end side
    };
    int row = 0;
    switch (variant_) {
    case ColumnDimensionVariant::Level341: row = 0; break;
    case ColumnDimensionVariant::Level343: row = 1; break;
    case ColumnDimensionVariant::Raised219: row = topShape_ == 2 ? 3 : 2; break;
    case ColumnDimensionVariant::Raised221: row = topShape_ == 2 ? 5 : 4; break;
    }
    // A circle adds 2 to the column and a hollow adds 1. Variant 219 with top shape 2 and a hollow
    // circle thus takes row 3, column 3, which is picture 190.
    return kPictures[row][(IsCircle() ? 2 : 0) + (IsHollow() ? 1 : 0)];
}

}  // namespace pier::ui

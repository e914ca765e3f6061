/*
 * Holds the values of three seat pages and decides which of their fields can be edited. Each
 * constructor registers the number fields with a range, a format and the member that holds the
 * value. CopyIn then loads the values and flags, and Open, called after it, puts fields in or out
 * of use and covers unused ones with stars. The getters hand the members back to the owning sheet.
 */
#include "pier/ui/sheets/seat/seat_info_pages.h"

#include "common/model/text/unit_label.h"

namespace pier {

namespace seat_info_pages {

using fields::RangeFamily;

constexpr int kLowerClosedUpperOpen = fields::kLowerClosed | fields::kUpperOpen;
constexpr int kBothOpen = fields::kLowerOpen | fields::kUpperOpen;

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, so just the other bytes are counted
        // and the cut falls where a character begins. With "座標A" and n = 2, characters start at
        // bytes 0, 3 and 6; at byte 6 the count is already 2, and the first six bytes are
        // returned.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == n) return text.substr(0, i);
            ++count;
        }
    }
    // Reached when the text has n characters or fewer, an empty text included.
    return text;
}

}  // namespace seat_info_pages

using namespace seat_info_pages;

// ---- 座標 ----

SeatCoordinatePagePresenter::SeatCoordinatePagePresenter() {
    for (const int id : {kX, kY}) {
        fields_.AddField({id, {-1000.0, 1000.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.3f"}, id == kX ? x_ : y_);
    }
}

void SeatCoordinatePagePresenter::CopyIn(const std::string& name, double x, double y, bool editable) {
    SetName(name);
    x_ = x;
    y_ = y;
    editable_ = editable;
    fields_.SetFieldInUse(kX, editable);
    fields_.SetFieldInUse(kY, editable);
}

// The limit counts characters, not bytes: ten kanji of three bytes each keep all 30 bytes.
void SeatCoordinatePagePresenter::SetName(const std::string& name) { name_ = FirstCharacters(name, kNameLength); }

// ---- 支承ﾀｲﾌﾟ ----

SeatTypePagePresenter::SeatTypePagePresenter() {
    // These formats suit the default unitSystem_ of 1; CopyIn replaces them when the unit system
    // is known.
    fields_.AddField({kAn, {0.0, 100000000.0, kBothOpen}, RangeFamily::B, "%10.0f"}, an_);
    fields_.AddField({kLh, {0.0, 100000000.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.1f"}, lh_);
    fields_.AddField({kLv, {0.0, 100000000.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.1f"}, lv_);
}

void SeatTypePagePresenter::CopyIn(int type, double an, double lh, double lv, bool anEditable, int unitSystem) {
    // Any value but 1 becomes 0, so the rest of the class can test type_ == 0 and treat everything
    // else as the second type.
    type_ = type == 1 ? 1 : 0;
    an_ = an;
    lh_ = lh;
    lv_ = lv;
    anEditable_ = anEditable;
    unitSystem_ = unitSystem;
    const bool si = unitSystem != 0;
    fields_.SetFieldFormat(kAn, si ? "%10.0f" : "%10.2f");
    fields_.SetFieldFormat(kLh, si ? "%10.1f" : "%10.2f");
    fields_.SetFieldFormat(kLv, si ? "%10.1f" : "%10.2f");
}

void SeatTypePagePresenter::Open() {
    fields_.SetFieldInUse(kAn, anEditable_);
    fields_.SetFieldInUse(kLh, type_ == 0);
    fields_.SetFieldInUse(kLv, type_ == 0);
    // The fields are opened before stars are written, so nothing the opening puts in a field can
    // replace them.
    fields_.Open();
    if (!anEditable_) fields_.WriteText(kAn, kAnStars);
    // Starts the page through the same path as a later change of type, which stars Lh and Lv when
    // type_ is 1.
    SetType(type_);
}

void SeatTypePagePresenter::SetType(int type) {
    type_ = type == 1 ? 1 : 0;
    const bool lengths = type_ == 0;
    for (const int id : {kLh, kLv}) {
        // Back in use, the field shows its kept value again.
        fields_.SetFieldInUse(id, lengths);
        // Just the text is replaced; lh_ and lv_ are not assigned here, so a switch to the second
        // type and back loses no length.
        if (!lengths) fields_.WriteText(id, kLengthStars);
    }
}

int SeatTypePagePresenter::TypeAt(int x, int y) {
    // Both halves share the same height band, so y is ruled out first. Edges count as inside:
    // (100, 85) gives 0, while (125, 50) lies between the halves and gives -1.
    if (y < 30 || y > 85) return -1;
    if (x >= 40 && x <= 100) return 0;
    if (x >= 150 && x <= 210) return 1;
    return -1;
}

const char* SeatTypePagePresenter::PictureName() const {
    return type_ == 0 ? "seat_type1_590.bmp" : "seat_type2_591.bmp";
}

std::string SeatTypePagePresenter::AnUnit() const { return CUnitLabel(unitSystem_).GetText(5); }
std::string SeatTypePagePresenter::LengthUnit() const { return CUnitLabel(unitSystem_, 1).GetPlainText(4); }

// ---- 補正係数 ----

SeatCorrectPagePresenter::SeatCorrectPagePresenter() {
    fields_.AddField({kAlpha, {0.0, 100.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.3f"}, alpha_);
    fields_.AddField({kBeta, {0.0, 100.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.3f"}, beta_);
    fields_.AddField({kPd, {0.0, 1000000.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.1f"}, pd_);
    fields_.AddField({kRd, {0.0, 1000000.0, kLowerClosedUpperOpen}, RangeFamily::B, "%10.1f"}, rd_);
}

void SeatCorrectPagePresenter::CopyIn(bool initialMode, double alpha, double beta, double pd, double rd, bool alphaAuto,
                                      bool rdAuto, int unitSystem) {
    initialMode_ = initialMode;
    alpha_ = alpha;
    beta_ = beta;
    pd_ = pd;
    rd_ = rd;
    alphaAuto_ = alphaAuto;
    rdAuto_ = rdAuto;
    unitSystem_ = unitSystem;
    // Pd and Rd share one format: one decimal when unitSystem is not 0, two decimals when it is 0.
    const char* force = unitSystem != 0 ? "%10.1f" : "%10.2f";
    fields_.SetFieldFormat(kPd, force);
    fields_.SetFieldFormat(kRd, force);
}

void SeatCorrectPagePresenter::Open() {
    // For a seat with alphaAuto true and rdAuto false, α and β are out of use and starred, while
    // Pd and Rd can be edited.
    fields_.SetFieldInUse(kAlpha, AlphaEnabled());
    fields_.SetFieldInUse(kBeta, BetaEnabled());
    fields_.SetFieldInUse(kPd, ForcesShown());
    fields_.SetFieldInUse(kRd, RdEnabled());
    fields_.Open();
    if (!AlphaEnabled()) fields_.WriteText(kAlpha, kSeatStars);
    if (!BetaEnabled()) fields_.WriteText(kBeta, kSeatStars);
    // Rd gets stars just where the forces are shown; in initial mode it is out of use too, but
    // hidden, and needs no text.
    if (ForcesShown() && !RdEnabled()) fields_.WriteText(kRd, kSeatStars);
}

std::string SeatCorrectPagePresenter::ForceUnit() const { return CUnitLabel(unitSystem_, 1).GetPlainText(17); }

}  // namespace pier

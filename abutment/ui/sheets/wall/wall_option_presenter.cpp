/*
 * Runs the logic behind the wall's option sheet: three pages edit one shared set of values, which
 * the presenter holds and the pages reach by reference. CopyIn has to come before the pages open,
 * because their Open methods read from those values which fields are in use and which bars can be
 * chosen. Typed text stays pending in a page's field editor until it is checked, and the method
 * cannot change while it waits, so a picture click has it checked first. CopyOut hands back the
 * edited values without the two switches that enable parts of the pages.
 */
#include "abutment/ui/sheets/wall/wall_option_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/materials/steel_bar_table.h"

#include <algorithm>

namespace abutment::ui {

namespace {

using fields::FieldSpec;
using fields::RangeFamily;

// The click areas in the page's client pixels, as the pages lay their pictures out.
constexpr std::array<WallPictureArea, 3> kMomentMethodAreas{
    WallPictureArea{35, 30, 120, 134}, WallPictureArea{145, 30, 245, 134}, WallPictureArea{295, 30, 385, 134}};
constexpr std::array<WallPictureArea, 2> kChangeMethodAreas{WallPictureArea{40, 30, 145, 145},
                                                            WallPictureArea{175, 30, 400, 145}};

// The index found doubles as the method number, so the areas must stay in method order. Right and
// bottom edges are exclusive: on the moment picture (120, 50) gives -1 and (145, 50) gives 1.
template <std::size_t N>
int HitArea(const std::array<WallPictureArea, N>& areas, int x, int y) {
    for (std::size_t i = 0; i < N; ++i) {
        if (areas[i].Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// ---- 作用力 ----

WallOptionForcePage::WallOptionForcePage(WallOptionValues& values) : v_(values) {
    fields_.AddField(FieldSpec{kIdHo, {0.0, 1000.0, fields::kBothClosed}, RangeFamily::B, "%10.3f"},
                     v_.zeroMomentHeight);
}

void WallOptionForcePage::Open() {
    fields_.Open();
    ShowHo();
}

// Under method 0 just the text is replaced by asterisks; the stored Ho keeps its value.
void WallOptionForcePage::ShowHo() {
    fields_.SetFieldInUse(kIdHo, HoEnabled());
    if (!HoEnabled()) fields_.WriteText(kIdHo, kWallOptionStars);
}

void WallOptionForcePage::SetMethod(int method) {
    if (fields_.PendingEdit() >= 0 || method < 0 || method > 2 || method == v_.momentMethod) return;
    v_.momentMethod = method;
    ShowHo();
}

int WallOptionForcePage::HitMethod(int pageX, int pageY) { return HitArea(kMomentMethodAreas, pageX, pageY); }

// True means that no refused value stood in the way, not that the method changed: with -1 from
// HitMethod it can also return true, and SetMethod drops the -1.
bool WallOptionForcePage::ClickMethod(int method) {
    // The focus going to the method's radio button reads and checks the value typed.
    if (fields_.PendingEdit() >= 0 && !fields_.OnOk()) return false;
    SetMethod(method);
    return true;
}

// ---- 断面変化 ----

WallOptionChangePage::WallOptionChangePage(WallOptionValues& values) : v_(values) {
    fields_.AddField(FieldSpec{kIdLapLength, {20.0, 1000.0, fields::kBothClosed}, RangeFamily::A, "%10.1f"},
                     v_.member.m_dLapLength);
    fields_.AddField(FieldSpec{kIdAlpha, {0.0, 10.0, fields::kLowerOpen | fields::kUpperClosed}, RangeFamily::A,
                               "%10.2f"},
                     v_.member.m_dAllowReduction);
}

void WallOptionChangePage::Open() {
    // Cleared first, so that opening again does not list the bars twice and a disabled page has an
    // empty list.
    weldBars_.clear();
    if (PageEnabled()) {
        CSteelBar bar;
        for (int i = 0; SteelBarTableGetBar(v_.member.m_material.m_strSteelGrade, i, bar) != 0; ++i)
            weldBars_.push_back(bar.m_strName);
        // A name not in the list gives index 0, so the first bar replaces it in the shared values.
        // The test for an empty list keeps the index -1 out of the lookup.
        if (!weldBars_.empty()) v_.weldMinBar = weldBars_[static_cast<std::size_t>(WeldBarIndex())];
    }
    fields_.Open();
    fields_.SetFieldInUse(kIdLapLength, PageEnabled());
    fields_.SetFieldInUse(kIdAlpha, PageEnabled());
}

int WallOptionChangePage::WeldBarIndex() const {
    for (std::size_t i = 0; i < weldBars_.size(); ++i) {
        if (weldBars_[i] == v_.weldMinBar) return static_cast<int>(i);
    }
    return weldBars_.empty() ? -1 : 0;
}

void WallOptionChangePage::SelectWeldBar(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < weldBars_.size())
        v_.weldMinBar = weldBars_[static_cast<std::size_t>(index)];
}

void WallOptionChangePage::SetMethod(int method) {
    if (fields_.PendingEdit() < 0 && (method == 0 || method == 1)) v_.member.m_nSectionChangeMethod = method;
}

int WallOptionChangePage::HitMethod(int pageX, int pageY) { return HitArea(kChangeMethodAreas, pageX, pageY); }

bool WallOptionChangePage::ClickMethod(int method) {
    if (!PageEnabled()) return false;
    if (fields_.PendingEdit() >= 0 && !fields_.OnOk()) return false;
    SetMethod(method);
    return true;
}

void WallOptionChangePage::AutoLapLength() {
    if (!PageEnabled()) return;
    // The text is rounded to one decimal while the value keeps the full result: 35.27 is shown as
    // 35.3.
    v_.member.m_dLapLength = v_.member.CalcLapLengthFactor();
    // Shown as the program set it: no typed value pending, nothing checked until it is typed over.
    fields_.WriteText(kIdLapLength, FormatNumberTrimmed("%10.1f", v_.member.m_dLapLength));
}

// ---- the sheet ----

WallOptionPresenter::WallOptionPresenter() : common_(values_), force_(values_), change_(values_) {
    // The pages go in by the order of kTabs and kTemplates.
    sheet_.AddPage(common_);
    sheet_.AddPage(force_);
    sheet_.AddPage(change_);
}

namespace {

// Copied member by member to leave out overloadOn and sectionChangeEnabled. A newly edited option
// must be added here, or it is lost on the way in and on the way out.
void CopyEditedValues(const WallOptionValues& from, WallOptionValues& to) {
    to.axialCorrection = from.axialCorrection;
    to.compareHeight = from.compareHeight;
    to.momentMethod = from.momentMethod;
    to.zeroMomentHeight = from.zeroMomentHeight;
    to.verticalEccentricity = from.verticalEccentricity;
    to.anyloadEccentricity = from.anyloadEccentricity;
    to.earthPressureVertical = from.earthPressureVertical;
    to.parapetOverload = from.parapetOverload;
    to.backWaterPressure = from.backWaterPressure;
    to.changeHandling = from.changeHandling;
    to.weldMinBar = from.weldMinBar;
    to.member.Copy(from.member);
}

}  // namespace

void WallOptionPresenter::CopyIn(const WallOptionValues& values) {
    CopyEditedValues(values, values_);
    values_.overloadOn = values.overloadOn;
    values_.sectionChangeEnabled = values.sectionChangeEnabled;
}

void WallOptionPresenter::CopyOut(WallOptionValues& block) const { CopyEditedValues(values_, block); }

}  // namespace abutment::ui

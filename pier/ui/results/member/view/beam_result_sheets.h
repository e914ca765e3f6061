#pragma once
// The cap beam's result sheets that the bending and shear check pages open (590 and 575 wide,
// "閉じる" at the right): bending with the level-2 page, the corbel sheets, and the horizontal shear
// sheets of the editions before H8.12 and from H8.12 on. The opener fills the pages through the
// accessors before ShowModal.
//
//     pier::CPSheetDispBeamShearHorizontH8 sheet(parent);
//     sheet.ShearPage().m_pPosition = &position;
//     sheet.ShearPage().m_pCaseNames = &names;
//     sheet.Level2Page().m_pPosition = &position;
//     sheet.Level2Page().m_caseNames = {typeOneName, typeTwoName};
//     sheet.ShowModal();

#include "common/ui/results/view/bending_result_sheets.h"
#include "pier/ui/results/member/view/beam_result_pages.h"

namespace pier {

// Allowable stress, minimum rebar, level-2 bending.
class CPSheetDispAsminLevel2Beam : public results::ResultSheet {
public:
    static constexpr const char* kCaption = CPSheetDispBendingBase::kCaption;
    explicit CPSheetDispAsminLevel2Beam(wxWindow* parent, int firstPage = 0);

    CPPageDispMomentResult& MomentPage() const { return *moment_; }
    CPPageDispAsminResult& AsminPage() const { return *asmin_; }
    CPPageDispBeamLevel2MomentResult& Level2Page() const { return *level2_; }

private:
    CPPageDispMomentResult* moment_ = nullptr;  // the pages are owned by the tab control
    CPPageDispAsminResult* asmin_ = nullptr;
    CPPageDispBeamLevel2MomentResult* level2_ = nullptr;
};

// Corbel and minimum rebar; with `withStresses` (the second kind) the allowable-stress page between.
class CPSheetDispCorbelResultBase : public results::ResultSheet {
public:
    static constexpr const char* kCaption = CPSheetDispBendingBase::kCaption;

    CPPageDispCorbelResult& CorbelPage() const { return *corbel_; }
    CPPageDispAsminResult& AsminPage() const { return *asmin_; }

protected:
    CPSheetDispCorbelResultBase(wxWindow* parent, int firstPage, bool withStresses);
    CPPageDispMomentResult* moment_ = nullptr;

private:
    CPPageDispCorbelResult* corbel_ = nullptr;
    CPPageDispAsminResult* asmin_ = nullptr;
};

class CPSheetDispCorbelResultType1 : public CPSheetDispCorbelResultBase {
public:
    explicit CPSheetDispCorbelResultType1(wxWindow* parent, int firstPage = 0)
        : CPSheetDispCorbelResultBase(parent, firstPage, false) {}
};

class CPSheetDispCorbelResultType2 : public CPSheetDispCorbelResultBase {
public:
    explicit CPSheetDispCorbelResultType2(wxWindow* parent, int firstPage = 0)
        : CPSheetDispCorbelResultBase(parent, firstPage, true) {}
    CPPageDispMomentResult& MomentPage() const { return *moment_; }
};

// Level-1 and level-2 shear in the horizontal direction; `Level1` is the level-1 page of the edition.
template <class Level1>
class CPSheetDispBeamShearBase : public results::ResultSheet {
public:
    // String 87.
    static constexpr const char* kCaption = "せん断力に対する照査結果";
    static constexpr int kWidth = 575;

    explicit CPSheetDispBeamShearBase(wxWindow* parent, int firstPage = 0) : results::ResultSheet(parent, kCaption) {
        level1_ = &AddResultPage<Level1>(Level1::kCaption);
        level2_ = &AddResultPage<CPPageDispBeamHorizontLV2ShearResult>(CPPageDispBeamHorizontLV2ShearResult::kCaption);
        FinishResultSheet(firstPage, kWidth, kCloseCaption);
    }

    Level1& ShearPage() const { return *level1_; }
    CPPageDispBeamHorizontLV2ShearResult& Level2Page() const { return *level2_; }

private:
    Level1* level1_ = nullptr;
    CPPageDispBeamHorizontLV2ShearResult* level2_ = nullptr;
};

// Editions S55.5 to H6.2.
class CPSheetDispBeamShearHorizont : public CPSheetDispBeamShearBase<CPPageDispBeamHorizontShearResult> {
public:
    using CPSheetDispBeamShearBase::CPSheetDispBeamShearBase;
};

// Editions H8.12 and H14.3.
class CPSheetDispBeamShearHorizontH8 : public CPSheetDispBeamShearBase<CPPageDispBeamHorizontShearResultH8> {
public:
    using CPSheetDispBeamShearBase::CPSheetDispBeamShearBase;
};

}  // namespace pier

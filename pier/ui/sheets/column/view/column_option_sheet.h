#pragma once
// "ｵﾌﾟｼｮﾝ" of the column's level-1 check (CPSheetColumnOption) on the screen: the six pages of
// ../column_option_presenter.h, each a thin view over its page presenter. ColumnOptionDialogs opens
// "重ね継手長/有効高" (327) and "断面補正係数" (785); RunColumnOptionSheet is the opener's way in.
//
// The sheet opens with the controls of two pages made: the page in front, and the largest page
// (降伏/終局時), which gives the sheet its size; its height follows the values shown (a field widened
// to its value grows taller too), so no size worked out beforehand would fit every document. Each
// other page makes its controls as its tab first comes to the front and gets then what the opening
// gave the others (letters, Tab order, widths). A page not made yet keeps its values in its
// presenter, which hands them on at OK; no page's rules read another page's controls (they all
// read the values). A page made late that needs more room than the pages have (a font in which
// another page is larger) makes the sheet larger.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/column_option_presenter.h"

#include <array>
#include <memory>

class wxStaticBitmap;

namespace pier {

class ColumnOptionDialogs : public ColumnOptionWindows {
public:
    explicit ColumnOptionDialogs(wxWindow* parent) : parent_(parent) {}
    bool EditLapLength(const CRcMember* member, bool methodBEnabled, double& lapLength,
                       std::int32_t& effectiveDepth) override;
    bool EditCorrectionFactors(SectionCorrectionPresenter::Factors& factors) override;

private:
    wxWindow* parent_;
};

// A page of the sheet: its controls are made at once or when its tab first comes to the front.
class ColumnOptionPageView : public sheets::PropertyPage {
public:
    bool HasControls() const { return m_made; }
    // The controls as the sheet is built, before it opens.
    void MakeControlsAtOnce();
    // The controls of a page whose tab has come to the front after the sheet opened, with its values.
    void MakeControlsLate();

protected:
    ColumnOptionPageView(sheets::Sheet& sheet, int index, fields::PageLogic& logic)
        : sheets::PropertyPage(sheet, index, logic) {}
    virtual void MakeControls() = 0;
    // The page's values shown in its controls (only once they are made).
    virtual void ShowValues() {}
    // What opening the page does to its presenter, made or not (the pending edits, the texts of
    // fields out of use, the weld bars of the grade).
    virtual void OpenPresenter() {}

private:
    void AfterOpen() final;
    void OnSetActive() final;
    bool m_made = false;
};

class CPPageColumnOptionCommon : public ColumnOptionPageView {
public:
    CPPageColumnOptionCommon(sheets::Sheet& sheet, ColumnOptionCommonPage& presenter);

private:
    void MakeControls() override;
    void ShowValues() override;
    ColumnOptionCommonPage& m_presenter;
};

class CPPageColumnOptionForce : public ColumnOptionPageView {
public:
    CPPageColumnOptionForce(sheets::Sheet& sheet, ColumnOptionForcePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void MakeControls() override;
    void ShowValues() override;
    void ChooseMethod(int method);
    ColumnOptionForcePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPPageColumnOptionArrange : public ColumnOptionPageView {
public:
    CPPageColumnOptionArrange(sheets::Sheet& sheet, ColumnOptionArrangePage& presenter);

private:
    void MakeControls() override;
    void ShowValues() override;
    void OpenPresenter() override;
    ColumnOptionArrangePage& m_presenter;
};

class CPPageColumnOptionChange : public ColumnOptionPageView {
public:
    CPPageColumnOptionChange(sheets::Sheet& sheet, ColumnOptionChangePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void MakeControls() override;
    void ShowValues() override;
    void OpenPresenter() override;
    void ShowMethod();
    ColumnOptionChangePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPPageColumnOptionShear : public ColumnOptionPageView {
public:
    CPPageColumnOptionShear(sheets::Sheet& sheet, ColumnOptionShearPage& presenter);

private:
    void MakeControls() override;
    void ShowValues() override;
    ColumnOptionShearPage& m_presenter;
};

class CPPageColumnOptionEQ : public ColumnOptionPageView {
public:
    CPPageColumnOptionEQ(sheets::Sheet& sheet, ColumnOptionYieldPage& presenter);

private:
    void MakeControls() override;
    void ShowValues() override;
    void OpenPresenter() override;
    void ShowStates();
    ColumnOptionYieldPage& m_presenter;
};

class CPSheetColumnOption : public sheets::PropertySheet {
public:
    // The page that gives the sheet its height (the yield page's seven groups in four rows), made
    // as the sheet opens.
    static constexpr int kLargestPage = 5;

    explicit CPSheetColumnOption(wxWindow* parent);
    ColumnOptionPresenter& Presenter() { return m_presenter; }
    ColumnOptionPageView& PageView(int index) const { return *m_pages.at(static_cast<std::size_t>(index)); }
    // The windows "詳細設定..." opens (the real ones unless a test gives others).
    void SetWindows(std::unique_ptr<ColumnOptionWindows> windows);
    // A page has made its controls after the sheet opened: laid out in the room the pages have, the
    // sheet made larger where the page needs more.
    void FitPageMadeLate(ColumnOptionPageView& page);

private:
    ColumnOptionPresenter m_presenter;
    std::unique_ptr<ColumnOptionWindows> m_windows;
    std::array<ColumnOptionPageView*, 6> m_pages{};  // owned by the tab control
};

int RunColumnOptionSheet(wxWindow* parent, ColumnOptionValues& values);

}  // namespace pier

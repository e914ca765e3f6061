#pragma once
// "ｵﾌﾟｼｮﾝ" of the column's level-1 check (CPSheetColumnOption) on the screen: the six pages of
// ../column_option_presenter.h, each a thin view over its page presenter. ColumnOptionDialogs opens
// "重ね継手長/有効高" (327) and "断面補正係数" (785); RunColumnOptionSheet is the opener's way in.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/column_option_presenter.h"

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

class CPPageColumnOptionCommon : public sheets::PropertyPage {
public:
    CPPageColumnOptionCommon(sheets::Sheet& sheet, ColumnOptionCommonPage& presenter);

private:
    void AfterOpen() override;
    ColumnOptionCommonPage& m_presenter;
};

class CPPageColumnOptionForce : public sheets::PropertyPage {
public:
    CPPageColumnOptionForce(sheets::Sheet& sheet, ColumnOptionForcePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void AfterOpen() override;
    void ChooseMethod(int method);
    ColumnOptionForcePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPPageColumnOptionArrange : public sheets::PropertyPage {
public:
    CPPageColumnOptionArrange(sheets::Sheet& sheet, ColumnOptionArrangePage& presenter);

private:
    void AfterOpen() override;
    ColumnOptionArrangePage& m_presenter;
};

class CPPageColumnOptionChange : public sheets::PropertyPage {
public:
    CPPageColumnOptionChange(sheets::Sheet& sheet, ColumnOptionChangePage& presenter);
    wxStaticBitmap& Picture() { return *m_picture; }

private:
    void AfterOpen() override;
    void ShowMethod();
    ColumnOptionChangePage& m_presenter;
    wxStaticBitmap* m_picture = nullptr;
};

class CPPageColumnOptionShear : public sheets::PropertyPage {
public:
    CPPageColumnOptionShear(sheets::Sheet& sheet, ColumnOptionShearPage& presenter);

private:
    void AfterOpen() override;
    ColumnOptionShearPage& m_presenter;
};

class CPPageColumnOptionEQ : public sheets::PropertyPage {
public:
    CPPageColumnOptionEQ(sheets::Sheet& sheet, ColumnOptionYieldPage& presenter);

private:
    void AfterOpen() override;
    void ShowStates();
    ColumnOptionYieldPage& m_presenter;
};

class CPSheetColumnOption : public sheets::PropertySheet {
public:
    explicit CPSheetColumnOption(wxWindow* parent);
    ColumnOptionPresenter& Presenter() { return m_presenter; }
    // The windows "詳細設定..." opens (the real ones unless a test gives others).
    void SetWindows(std::unique_ptr<ColumnOptionWindows> windows);

private:
    ColumnOptionPresenter m_presenter;
    std::unique_ptr<ColumnOptionWindows> m_windows;
};

int RunColumnOptionSheet(wxWindow* parent, ColumnOptionValues& values);

}  // namespace pier

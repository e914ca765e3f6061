#pragma once
// The earth-pressure coefficient sheets behind the step ("段差背面土圧の設定"): one sheet class per use
// (../ep_coefficient_sheet.h has what they decide), its pages editing one working record. The
// opener copies the model's record in before the run and, in editable use, takes it back after OK:
//
//     CPSheetTarvoEpInfoCalcKA sheet(parent);
//     sheet.Presenter().CopyIn(record, inputs);
//     if (sheet.ShowModal() == wxID_OK && inputs.editable) record.CopyFrom(sheet.Presenter().Result());
//
// or RunEpCoefficientSheet, which does the same. The abutment program passes its own control ids.

#include "common/ui/sheets/earth/ep_coefficient_sheet.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <functional>
#include <memory>

class CPPageEpCommon;
class CPPageEpInfo;
class CPPageEpH14EQ;

class CEpCoefficientSheet;
// A common page "一般" of the program's own in place of the shared one (the abutment's column page):
// built with the sheet as its sheet at index 0, editing Presenter().Record(); after a change of the
// wall-friction rule it calls RefreshConditionPages.
using EpOwnCommonPage = std::function<sheets::PropertyPage*(CEpCoefficientSheet&)>;

class CEpCoefficientSheet : public sheets::PropertySheet {
public:
    // The pages of the use; the seismic page by the edition of the program now.
    CEpCoefficientSheet(wxWindow* parent, EpSheetKind kind, const EpPageIds& ids = kPierEpPageIds,
                        const EpOwnCommonPage& ownCommonPage = {});

    EpCoefficientSheetPresenter& Presenter() { return m_presenter; }
    // The shared common page; the sheet must have been built without a page of its own.
    CPPageEpCommon& CommonPage() const { return *m_common; }
    CPPageEpInfo* OrdinaryPage() const { return m_ordinary; }
    CPPageEpInfo* SeismicPage() const { return m_seismic; }
    CPPageEpH14EQ* SeismicH14Page() const { return m_seismicH14; }

    // The title, the tab captions and the buttons of the use (editable or display), then the run.
    int ShowModal() override;

    // The wall-friction rule changed: the condition pages show their δ fields again.
    void RefreshConditionPages();

private:
    bool TransferDataToWindow() override;

    EpCoefficientSheetPresenter m_presenter;
    CPPageEpCommon* m_common = nullptr;
    CPPageEpInfo* m_ordinary = nullptr;
    CPPageEpInfo* m_seismic = nullptr;
    CPPageEpH14EQ* m_seismicH14 = nullptr;
};

class CPSheetColumnEpInfoCalcKA : public CEpCoefficientSheet {
public:
    explicit CPSheetColumnEpInfoCalcKA(wxWindow* parent, const EpPageIds& ids = kPierEpPageIds)
        : CEpCoefficientSheet(parent, EpSheetKind::ColumnLevel1, ids) {}
};
class CPSheetColumnLV2EpInfoCalcKA : public CEpCoefficientSheet {
public:
    explicit CPSheetColumnLV2EpInfoCalcKA(wxWindow* parent, const EpPageIds& ids = kPierEpPageIds)
        : CEpCoefficientSheet(parent, EpSheetKind::ColumnLevel2, ids) {}
};
class CPSheetTarvoEpInfoCalcKA : public CEpCoefficientSheet {
public:
    explicit CPSheetTarvoEpInfoCalcKA(wxWindow* parent, const EpPageIds& ids = kPierEpPageIds)
        : CEpCoefficientSheet(parent, EpSheetKind::StepLevel1, ids) {}
};
class CPSheetSafetyLV2EpInfoCalcKA : public CEpCoefficientSheet {
public:
    explicit CPSheetSafetyLV2EpInfoCalcKA(wxWindow* parent, const EpPageIds& ids = kPierEpPageIds)
        : CEpCoefficientSheet(parent, EpSheetKind::StepLevel2, ids) {}
};

// The sheet class of the use.
std::unique_ptr<CEpCoefficientSheet> NewEpCoefficientSheet(wxWindow* parent, EpSheetKind kind,
                                                           const EpPageIds& ids = kPierEpPageIds);

// The sheet of the use on a copy of `record`; in editable use OK puts the edited copy into `record`.
// Returns the sheet's result (wxID_OK or wxID_CANCEL).
int RunEpCoefficientSheet(wxWindow* parent, EpSheetKind kind, CEarthPressInfo& record, const EpSheetInputs& inputs,
                          const EpPageIds& ids = kPierEpPageIds);

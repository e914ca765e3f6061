/*
 * Builds the modal sheet that edits a copy of one earth-pressure record, and wraps its run for
 * callers. The presenter, created with the code edition in force at that moment, decides which
 * pages exist, and the constructor makes a window page for each of them. CopyIn has to come before
 * ShowModal, and Result is read while the sheet still lives. A change of the friction rule on the
 * common page travels through the sheet to the condition pages.
 */
#include "common/ui/sheets/earth/view/ep_coefficient_sheets.h"

#include "common/model/globals.h"
#include "common/ui/sheets/earth/view/ep_pages.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

CEpCoefficientSheet::CEpCoefficientSheet(wxWindow* parent, EpSheetKind kind, const EpPageIds& ids,
                                         const EpOwnCommonPage& ownCommonPage)
    : sheets::PropertySheet(parent, U(EpCoefficientSheetPresenter::kCaption)), m_presenter(kind, g_CodeEdition, ids) {
    const wxString caption = U(EpCoefficientSheetPresenter::kCaption);
    // With a page of the caller's own, m_common stays null, so no friction handler is attached
    // below and CommonPage() must not be used.
    if (ownCommonPage) {
        AddPage(ownCommonPage(*this), U(EpCommonPagePresenter::kTabCaption));
    } else if (m_presenter.Common().Variant() == EpCommonVariant::Column) {
        m_common = new CPPageColumnEpCommon(*this, m_presenter.Common());
    } else {
        m_common = new CPPageTarvoEpCommon(*this, m_presenter.Common());
    }
    if (m_common != nullptr) AddPage(m_common, U(EpCommonPagePresenter::kTabCaption));
    if (EpConditionPagePresenter* ordinary = m_presenter.Ordinary()) {
        m_ordinary = new CPPageEpInfo(*this, *ordinary);
        AddPage(m_ordinary, caption);
    }
    if (EpH14PagePresenter* h14 = m_presenter.SeismicH14()) {
        m_seismicH14 = new CPPageEpH14EQ(*this, *h14);
        AddPage(m_seismicH14, U("地震時"));
    } else {
        // Reached only when there is no H14 page; SeismicInfo() must then be non-null, so a sheet
        // has exactly one seismic page.
        m_seismic = new CPPageEpInfo(*this, *m_presenter.SeismicInfo());
        AddPage(m_seismic, caption);
    }
    // The pages' message to their sheet after the wall-friction rule changed is this call.
    if (m_common != nullptr) m_common->SetOnFrictionChanged([this] { RefreshConditionPages(); });
}

void CEpCoefficientSheet::RefreshConditionPages() {
    // Pages the presenter did not ask for are null; of the two seismic pages one is always null.
    if (m_ordinary != nullptr) m_ordinary->RefreshFriction();
    if (m_seismic != nullptr) m_seismic->RefreshFriction();
    if (m_seismicH14 != nullptr) m_seismicH14->RefreshAll();
}

int CEpCoefficientSheet::ShowModal() {
    SetTitle(U(m_presenter.Title()));
    // The captions given to AddPage are provisional. They are replaced here by index, so the
    // presenter's page order must match the order of the AddPage calls.
    for (int page = 0; page < m_presenter.PageCount(); ++page) {
        sheets::SetPageCaption(*this, page, m_presenter.TabCaption(page));
    }
    sheets::SetupPropertySheet(*this, EpCoefficientSheetPresenter::kWidth, true, m_presenter.ShowsCancel(), false,
                               m_presenter.OkCaption(), nullptr, nullptr, m_presenter.Placement());
    return sheets::PropertySheet::ShowModal();
}

bool CEpCoefficientSheet::TransferDataToWindow() {
    // Prepare comes before the base transfer, so the presenter already knows the current unit
    // system when the pages are filled.
    m_presenter.Prepare(g_UnitSystem);
    return sheets::PropertySheet::TransferDataToWindow();
}

std::unique_ptr<CEpCoefficientSheet> NewEpCoefficientSheet(wxWindow* parent, EpSheetKind kind, const EpPageIds& ids) {
    switch (kind) {
        case EpSheetKind::ColumnLevel1: return std::make_unique<CPSheetColumnEpInfoCalcKA>(parent, ids);
        case EpSheetKind::ColumnLevel2: return std::make_unique<CPSheetColumnLV2EpInfoCalcKA>(parent, ids);
        case EpSheetKind::StepLevel1: return std::make_unique<CPSheetTarvoEpInfoCalcKA>(parent, ids);
        case EpSheetKind::StepLevel2: return std::make_unique<CPSheetSafetyLV2EpInfoCalcKA>(parent, ids);
    }
    // Kinds without a class of their own use the base sheet; the named classes differ from it only
    // in the kind they pass.
    return std::make_unique<CEpCoefficientSheet>(parent, kind, ids);
}

int RunEpCoefficientSheet(wxWindow* parent, EpSheetKind kind, CEarthPressInfo& record, const EpSheetInputs& inputs,
                          const EpPageIds& ids) {
    const std::unique_ptr<CEpCoefficientSheet> sheet = NewEpCoefficientSheet(parent, kind, ids);
    sheet->Presenter().CopyIn(record, inputs);
    const int result = sheet->ShowModal();
    // A display run leaves the record untouched even after OK.
    if (result == wxID_OK && inputs.editable) record.CopyFrom(sheet->Presenter().Result());
    return result;
}

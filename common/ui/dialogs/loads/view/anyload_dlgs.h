#pragma once
// The arbitrary-load dialogs: the list "任意荷重の作成" (270), the settings of one load "任意荷重の設定"
// (271) and its form and values "荷重形態の設定" (272), each a level of copies: only the list's OK
// reaches the model, through its opener.

#include "common/ui/dialogs/loads/anyload_edit_presenter.h"
#include "common/ui/dialogs/loads/anyload_form_presenter.h"
#include "common/ui/dialogs/loads/anyload_ids.h"
#include "common/ui/dialogs/loads/anyload_list_presenter.h"
#include "common/ui/dialogs/loads/view/load_controls.h"
#include "common/ui/fields/view/field_dialog.h"

#include <array>
#include <cstdint>
#include <memory>

class CMarkupStatic;
class wxStaticText;
class wxTextCtrl;

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

class CAnyloadListDlg : protected platform::PresenterFirst<AnyloadListPresenter>, public fields::FieldDialog {
public:
    // unitSystem: the document's (nonzero SI); pictures: the program's drawings of the forms.
    CAnyloadListDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures,
                    const AnyloadListVariant& variant = PierAnyloadList());
    // The opener calls Presenter().CopyIn before ShowModal.
    AnyloadListPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }
    void SetEditor(std::unique_ptr<AnyloadEditor> editor) { m_editor = std::move(editor); }

private:
    bool TransferDataToWindow() override;
    void Apply(const AnyloadListPresenter::Outcome& outcome);
    int CurrentRow() const;

    std::unique_ptr<AnyloadEditor> m_editor;
    platform::FlexGrid* m_grid = nullptr;
    wxStaticText* m_count = nullptr;
};

// Its fields hold nothing: Cancel closes without asking.
class CAnyloadEditDlg : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    // abutmentWords: the abutment's ids and words (竪壁 and its backfill where the pier says 柱).
    CAnyloadEditDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords = 0);
    // The opener calls Presenter().CopyIn before ShowModal.
    AnyloadEditPresenter& Presenter() { return m_presenter; }
    void SetFormEditor(std::unique_ptr<AnyloadFormEditor> editor) { m_formEditor = std::move(editor); }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override;
    void ShowForm();
    void ShowEnableStates();
    void OnRadio(wxCommandEvent& event);

    AnyloadEditPresenter m_presenter;
    const AnyloadEditIds& m_ids;
    std::unique_ptr<AnyloadFormEditor> m_formEditor;
    wxTextCtrl* m_name = nullptr;
    wxStaticText* m_formName = nullptr;
    LoadPicture* m_picture = nullptr;
};

class CAnyloadFormDlg : protected platform::PresenterFirst<AnyloadFormPresenter>, public fields::FieldDialog {
public:
    CAnyloadFormDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords = 0);
    // The opener calls Presenter().CopyIn before ShowModal.
    AnyloadFormPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void ChooseForm(int form, bool byPicture);
    void ShowForm();

    const AnyloadFormIds& m_ids;
    std::array<CMarkupStatic*, AnyloadFormPresenter::kRows> m_units{};
    LoadPicture* m_large = nullptr;
    wxTextCtrl* m_description = nullptr;
};

// The dialogs one level down, as the levels above run them.
class DialogAnyloadEditor : public AnyloadEditor {
public:
    DialogAnyloadEditor(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords = 0)
        : parent_(parent), unitSystem_(unitSystem), pictures_(std::move(pictures)), abutmentWords_(abutmentWords) {}
    bool EditLoad(CAnyloadInfo& load, int mode) override;

private:
    wxWindow* parent_;
    std::int32_t unitSystem_;
    PictureDrawer pictures_;
    int abutmentWords_;
};

class DialogAnyloadFormEditor : public AnyloadFormEditor {
public:
    DialogAnyloadFormEditor(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords = 0)
        : parent_(parent), unitSystem_(unitSystem), pictures_(std::move(pictures)), abutmentWords_(abutmentWords) {}
    bool EditForm(CAnyloadInfo& load) override;

private:
    wxWindow* parent_;
    std::int32_t unitSystem_;
    PictureDrawer pictures_;
    int abutmentWords_;
};

}  // namespace load_dialogs

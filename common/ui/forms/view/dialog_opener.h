#pragma once
// The program's answer to the forms' dialog opener (../form_opener.h): the dialogs and sheets that
// have been built register a runner under their class name, in their own source:
//
//     ZW_REGISTER_DIALOG("CDataUnitWeightDlg", [](wxWindow* parent, int id, DialogBlock block) {
//         CUnitWeight* weights = block.As<CUnitWeight>();
//         if (weights == nullptr) return kIdCancel;
//         CDataUnitWeightDlg dialog(parent, *weights);
//         return dialog.ShowModal() == wxID_OK ? kIdOk : kIdCancel;
//     });
//
// A dialog that has not registered answers Cancel, so a form whose dialog is not built yet changes
// nothing.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/ui/forms/form_opener.h"

class wxWindow;

namespace forms {

using DialogRunner = std::function<int(wxWindow* parent, int id, DialogBlock block)>;

class DialogRunners {
public:
    static DialogRunners& Instance();
    // False, and nothing registered, for a class name already registered.
    bool Register(const std::string& className, DialogRunner runner);
    const DialogRunner* Find(const std::string& className) const;
    // Removes a class's runner and the record of its second registrations: a runner that stands in
    // for a while (a test's) leaves the registry as it found it.
    void Unregister(const std::string& className);
    // The class names registered more than once: only the first registration runs, so a second one
    // (another file's runner for the same sheet) would be dropped without a word.
    const std::vector<std::string>& Duplicates() const { return m_duplicates; }

private:
    DialogRunners() = default;
    std::map<std::string, DialogRunner> m_runners;
    std::vector<std::string> m_duplicates;
};

// Opens the registered dialogs with `parent` as their parent window.
class WxFormOpener : public FormOpener {
public:
    explicit WxFormOpener(wxWindow* parent) : m_parent(parent) {}
    int DoModal(const DialogKey& dialog, DialogBlock block) override;

private:
    wxWindow* m_parent;
};

}  // namespace forms

#define ZW_DIALOG_JOIN2(a, b) a##b
#define ZW_DIALOG_JOIN(a, b) ZW_DIALOG_JOIN2(a, b)
// __COUNTER__ keeps the names apart where the build batches several sources into one.
#define ZW_REGISTER_DIALOG(className, runner)                                            \
    static const bool ZW_DIALOG_JOIN(zwDialogRegistered_, __COUNTER__) =                  \
        ::forms::DialogRunners::Instance().Register(className, runner)

#include "gui/common/print_to_file.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

#include <wx/gtk/print.h>
#include <wx/print.h>

#include "gui/gui_test_support.h"

namespace guitest {

// GTK's printing as the tests drive it; the toolkit's headers are not part of the build, its calls
// are found in the toolkit already loaded by wx.
namespace gtk {

namespace {

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

// The print back-ends GTK's print dialog loads ("gtk-print-backends"), while the scope lasts: the
// file back-end alone, whose "Print to File" printer writes a PDF; the default list holds CUPS,
// which under a virtual display without a print server waits for it without end.
FileBackendOnly::FileBackendOnly() {
    settings_ = Find<void* (*)()>("gtk_settings_get_default")();
    get_ = Find<void (*)(void*, const char*, ...)>("g_object_get");
    set_ = Find<void (*)(void*, const char*, ...)>("g_object_set");
    if (settings_ == nullptr || get_ == nullptr || set_ == nullptr) return;
    get_(settings_, "gtk-print-backends", &previous_, nullptr);
    set_(settings_, "gtk-print-backends", "file", nullptr);
}

FileBackendOnly::~FileBackendOnly() {
    if (settings_ == nullptr || get_ == nullptr || set_ == nullptr) return;
    set_(settings_, "gtk-print-backends", previous_, nullptr);
    if (auto release = Find<void (*)(void*)>("g_free")) release(previous_);
}

// The file back-end's printer as GTK names it in the running language.
wxString PrintToFileName() {
    const auto translate = Find<const char* (*)(const char*, const char*)>("g_dgettext");
    return wxString::FromUTF8(translate != nullptr ? translate("gtk30", "Print to File") : "Print to File");
}

// The file a print job to the "Print to File" printer writes, set in the print data's GTK settings
// as the dialog reads them.
bool SetOutputFile(wxPrintData& data, const std::filesystem::path& path) {
    data.ConvertToNative();
    auto* native = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    const auto set = Find<void (*)(void*, const char*, const char*)>("gtk_print_settings_set");
    if (native == nullptr || native->GetPrintConfig() == nullptr || set == nullptr) return false;
    set(native->GetPrintConfig(), "output-uri", ("file://" + path.string()).c_str());
    set(native->GetPrintConfig(), "output-file-format", "pdf");
    return true;
}

// Presses "Print" in GTK's print dialog once it shows with a printer chosen, as a user does; false
// while there is none of either. Giving up, it presses "Cancel" in a dialog without a printer, so
// that the test fails instead of waiting.
bool PressPrintOnceAPrinterIsChosen(bool giveUp) {
    struct List {
        void* data;
        List* next;
        List* previous;
    };
    static const auto toplevels = Find<List* (*)()>("gtk_window_list_toplevels");
    static const auto release = Find<void (*)(List*)>("g_list_free");
    static const auto typeName = Find<const char* (*)(void*)>("g_type_name_from_instance");
    static const auto chosen = Find<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
    static const auto respond = Find<void (*)(void*, int)>("gtk_dialog_response");
    if (toplevels == nullptr || typeName == nullptr || chosen == nullptr || respond == nullptr) return false;
    constexpr int kGtkOk = -5;
    List* windows = toplevels();
    bool pressed = false;
    for (List* w = windows; w != nullptr && !pressed; w = w->next) {
        const char* type = typeName(w->data);
        if (type == nullptr || std::string(type) != "GtkPrintUnixDialog") continue;
        if (chosen(w->data) != nullptr) {
            respond(w->data, kGtkOk);
            pressed = true;
        } else if (giveUp) {
            respond(w->data, guitest::kGtkCancel);
        }
    }
    if (release != nullptr) release(windows);
    return pressed;
}

}  // namespace gtk


// A PDF that a print job has finished writing: it ends with its trailer.
bool PdfComplete(const std::filesystem::path& pdf) {
    std::error_code error;
    const auto size = std::filesystem::file_size(pdf, error);
    if (error || size < 16) return false;
    std::ifstream in(pdf, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size) - 16);
    std::string tail(16, '\0');
    in.read(tail.data(), 16);
    return tail.find("%%EOF") != std::string::npos;
}

}  // namespace guitest

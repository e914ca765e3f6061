// The print verbs' job: the report's pages sent to a printer of GTK's printing without its dialog.
// The toolkit's own print operation without a dialog skips the virtual printers (GTK's "Print to
// File") and waits for the printer list without an end; the job is made here from GTK's printer
// list and print job, whose surface takes the same page drawing as the print dialog's job. GTK's and
// cairo's calls are looked up in the toolkit already loaded (their headers are not part of the build).

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <wx/cmndata.h>
#include <wx/string.h>

#include "common/ui/report_print/view/report_print_run.h"
#include "common/ui/report_print/view/report_printout.h"
#include "platform/core/message_service.h"

namespace report_print {

namespace {

constexpr char kFilePrinterName[] = "Print to File";

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

struct GError {
    unsigned int domain;
    int code;
    char* message;
};

struct Gtk {
    using PrinterFunc = int (*)(void*, void*);
    using Destroy = void (*)(void*);
    using JobComplete = void (*)(void*, void*, const GError*);
    void (*enumeratePrinters)(PrinterFunc, void*, Destroy, int) = Find<decltype(enumeratePrinters)>("gtk_enumerate_printers");
    const char* (*printerName)(void*) = Find<decltype(printerName)>("gtk_printer_get_name");
    int (*printerIsDefault)(void*) = Find<decltype(printerIsDefault)>("gtk_printer_is_default");
    void* (*settingsNew)() = Find<decltype(settingsNew)>("gtk_print_settings_new");
    void (*settingsSetPrinter)(void*, const char*) = Find<decltype(settingsSetPrinter)>("gtk_print_settings_set_printer");
    void* (*pageSetupNew)() = Find<decltype(pageSetupNew)>("gtk_page_setup_new");
    void* (*paperSizeNewCustom)(const char*, const char*, double, double, int) =
        Find<decltype(paperSizeNewCustom)>("gtk_paper_size_new_custom");
    void (*pageSetupSetPaperSize)(void*, void*) = Find<decltype(pageSetupSetPaperSize)>("gtk_page_setup_set_paper_size");
    void (*paperSizeFree)(void*) = Find<decltype(paperSizeFree)>("gtk_paper_size_free");
    void* (*jobNew)(const char*, void*, void*, void*) = Find<decltype(jobNew)>("gtk_print_job_new");
    void* (*jobSurface)(void*, GError**) = Find<decltype(jobSurface)>("gtk_print_job_get_surface");
    void (*jobSend)(void*, JobComplete, void*, Destroy) = Find<decltype(jobSend)>("gtk_print_job_send");
    void* (*ref)(void*) = Find<decltype(ref)>("g_object_ref");
    void (*unref)(void*) = Find<decltype(unref)>("g_object_unref");
    void (*errorFree)(GError*) = Find<decltype(errorFree)>("g_error_free");
    int (*iterate)(void*, int) = Find<decltype(iterate)>("g_main_context_iteration");
    void* (*cairoCreate)(void*) = Find<decltype(cairoCreate)>("cairo_create");
    void (*cairoShowPage)(void*) = Find<decltype(cairoShowPage)>("cairo_show_page");
    void (*cairoDestroy)(void*) = Find<decltype(cairoDestroy)>("cairo_destroy");
    void (*surfaceFinish)(void*) = Find<decltype(surfaceFinish)>("cairo_surface_finish");

    bool Ok() const {
        return enumeratePrinters && printerName && printerIsDefault && settingsNew && settingsSetPrinter && pageSetupNew &&
               paperSizeNewCustom && pageSetupSetPaperSize && paperSizeFree && jobNew && jobSurface && jobSend && ref &&
               unref && errorFree && iterate && cairoCreate && cairoShowPage && cairoDestroy && surfaceFinish;
    }
};

// The toolkit's events run until `done` or the time is up; false when the time ran out.
template <class Done>
bool RunToolkitUntil(const Gtk& gtk, Done done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        if (gtk.iterate(nullptr, 0) == 0) ::usleep(10000);
    }
    return true;
}

// The printers of every back-end, looked at as each lists them.
struct PrinterSearch {
    const Gtk* gtk = nullptr;
    std::string name;  // empty: the default printer
    std::string fileName;  // GTK's file printer in the running language, for its English name
    void* found = nullptr;
    bool listed = false;
};

void* FindPrinter(const Gtk& gtk, const std::string& name) {
    // GTK names its file printer in the desktop's language; its English name ("Print to File", which
    // the desktop entry's action gives) names it in every language.
    const auto translate = Find<const char* (*)(const char*, const char*)>("g_dgettext");
    std::string fileName = name;
    if (name == kFilePrinterName && translate != nullptr) fileName = translate("gtk30", kFilePrinterName);
    auto* search = new PrinterSearch{&gtk, name, fileName, nullptr, false};
    // The search outlives a wait that ran out: the toolkit ends it (and frees it) when its lists are
    // done.
    static bool* waiting = nullptr;
    bool stillWaiting = true;
    waiting = &stillWaiting;
    gtk.enumeratePrinters(
        [](void* printer, void* data) -> int {
            auto* s = static_cast<PrinterSearch*>(data);
            if (s->found != nullptr) return 1;
            const char* own = s->gtk->printerName(printer);
            const bool match = s->name.empty() ? s->gtk->printerIsDefault(printer) != 0
                                               : own != nullptr && (s->name == own || s->fileName == own);
            if (match) s->found = s->gtk->ref(printer);
            return match ? 1 : 0;
        },
        search,
        [](void* data) {
            auto* s = static_cast<PrinterSearch*>(data);
            s->listed = true;
            if (waiting == nullptr) {
                if (s->found != nullptr) s->gtk->unref(s->found);
                delete s;
            }
        },
        0);
    RunToolkitUntil(gtk, [&] { return search->found != nullptr || search->listed; }, std::chrono::seconds(30));
    waiting = nullptr;
    void* printer = search->found;
    if (search->listed) {
        delete search;
    } else {
        search->found = nullptr;  // ours now; the search is freed when its lists end
    }
    return printer;
}

struct JobSent {
    bool done = false;
    std::string error;
};

}  // namespace

bool RunPrintJobWithoutDialog(wxWindow* parent, ReportPrintout& printout, const wxString& printerName) {
    if (!PrepareReport(parent, printout, false)) return false;
    const Gtk gtk;
    if (!gtk.Ok()) {
        platform::ShowMessage(std::string(kPrintJobFailedMessage) + "GTK");
        return false;
    }
    const std::string name = printerName.utf8_string();
    void* printer = FindPrinter(gtk, name);
    if (printer == nullptr) {
        platform::ShowMessage(name.empty() ? std::string(kNoDefaultPrinterMessage) : kNoSuchPrinterMessage + name);
        return false;
    }
    // The sheet the report was laid out for, at its resolution; the job's surface is in points.
    const graphics::PdfPaper paper = printout.SetUpPaper();
    void* settings = gtk.settingsNew();
    gtk.settingsSetPrinter(settings, gtk.printerName(printer));
    void* setup = gtk.pageSetupNew();
    constexpr int kMillimetres = 3;
    void* size = gtk.paperSizeNewCustom("report", "report", paper.widthMm, paper.heightMm, kMillimetres);
    gtk.pageSetupSetPaperSize(setup, size);
    gtk.paperSizeFree(size);
    const std::string title = printout.GetTitle().utf8_string();
    void* job = gtk.jobNew(title.c_str(), printer, settings, setup);
    GError* error = nullptr;
    void* surface = job != nullptr ? gtk.jobSurface(job, &error) : nullptr;
    bool drawn = surface != nullptr;
    std::string why = error != nullptr && error->message != nullptr ? error->message : "";
    if (error != nullptr) gtk.errorFree(error);
    if (drawn) {
        const int pages = printout.RunDriver().PageCount();
        constexpr int kPointsPerInch = 72;
        for (int page = 1; page <= pages && drawn; ++page) {
            void* context = gtk.cairoCreate(surface);
            drawn = printout.DrawPageOnPrinter(static_cast<cairo_t*>(context), kPointsPerInch, page);
            gtk.cairoShowPage(context);
            gtk.cairoDestroy(context);
        }
        gtk.surfaceFinish(surface);
        if (!drawn) why = "page";
    }
    JobSent sent;
    if (drawn) {
        gtk.jobSend(
            job,
            [](void*, void* data, const GError* failure) {
                auto* s = static_cast<JobSent*>(data);
                if (failure != nullptr) s->error = failure->message != nullptr ? failure->message : "?";
                s->done = true;
            },
            &sent, nullptr);
        if (!RunToolkitUntil(gtk, [&] { return sent.done; }, std::chrono::seconds(120))) {
            sent.error = "timeout";
            drawn = false;
        }
    }
    printout.RunDriver().EndPrinting();
    // A job still being sent when the wait ran out stays with the toolkit.
    if (job != nullptr && (sent.done || !drawn)) gtk.unref(job);
    gtk.unref(setup);
    gtk.unref(settings);
    gtk.unref(printer);
    if (!drawn || !sent.error.empty()) {
        platform::ShowMessage(kPrintJobFailedMessage + (sent.error.empty() ? why : sent.error));
        return false;
    }
    return true;
}

}  // namespace report_print

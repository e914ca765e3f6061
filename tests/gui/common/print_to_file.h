#pragma once
// A print command's job as a user sends it to GTK's "Print to File" printer, for the tests that
// look at what a print job writes: only the file back-end loaded while the scope lasts (the default
// list holds CUPS, which under a virtual display waits for a print server without end), the file
// the job writes set in the print data, and "Print" pressed in GTK's dialog once a printer is chosen.

#include <filesystem>
#include <functional>

#include <wx/timer.h>

class wxPrintData;
class wxString;

namespace guitest {

namespace gtk {

// The print back-ends GTK's print dialog loads, while the scope lasts: the file back-end alone.
class FileBackendOnly {
public:
    FileBackendOnly();
    ~FileBackendOnly();
    bool Ok() const { return settings_ != nullptr && get_ != nullptr && set_ != nullptr; }
    FileBackendOnly(const FileBackendOnly&) = delete;
    FileBackendOnly& operator=(const FileBackendOnly&) = delete;

private:
    void* settings_ = nullptr;
    void (*get_)(void*, const char*, ...) = nullptr;
    void (*set_)(void*, const char*, ...) = nullptr;
    char* previous_ = nullptr;
};

// The file back-end's printer as GTK names it in the running language.
wxString PrintToFileName();
// The file a print job to the "Print to File" printer writes (a PDF), in the print data's settings.
bool SetOutputFile(wxPrintData& data, const std::filesystem::path& path);
// Presses "Print" in GTK's print dialog once it shows with a printer chosen; false while there is
// none of either. Giving up, it presses "Cancel" in a dialog without a printer.
bool PressPrintOnceAPrinterIsChosen(bool giveUp);

}  // namespace gtk

// Calls `step` every tenth of a second until it answers true or the last time (its argument true).
class Repeat : public wxTimer {
public:
    Repeat(std::function<bool(bool last)> step, int times) : step_(std::move(step)), left_(times) { Start(100); }
    void Notify() override {
        --left_;
        if (step_(left_ <= 0) || left_ <= 0) Stop();
    }

private:
    std::function<bool(bool)> step_;
    int left_;
};

// A PDF that a print job has finished writing: it ends with its trailer.
bool PdfComplete(const std::filesystem::path& pdf);

}  // namespace guitest

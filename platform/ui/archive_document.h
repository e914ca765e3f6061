#pragma once
// A document kept in one archive stream: the file is read whole and handed to the document's reader,
// and saved by writing the whole stream first and then replacing the file safely. Failures show the
// system's message: the file's path, what failed, and why. Closing a changed document asks
// "<name> への変更を保存しますか?" with Yes, No and Cancel; Save As offers the template's files.
// Saving over the file this document was opened from or last saved to asks first when the file on
// disk has changed since (another program saved it meanwhile): the last writer would otherwise
// replace that work without a word.

#include <wx/docview.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Archive;

class ArchiveDocument : public wxDocument {
public:
    bool OnSaveModified() override;
    bool SaveAs() override;

protected:
    bool DoSaveDocument(const wxString& file) override;
    bool DoOpenDocument(const wxString& file) override;

    // The document's stream. Storing may throw; nothing reaches the file then.
    virtual void StoreDocument(Archive& ar) = 0;
    // Throws the archive's exception when the stream cannot be read (a ReportedArchiveException
    // when the reader has told the user why); the document must then be as it was.
    virtual void LoadDocument(Archive& ar) = 0;
    // Marks every calculation result of the document as not calculated; true when the document did.
    // Saving calls it when a result holds a number that is not finite, and then writes the input with
    // those numbers as 0.0 (results marked so are never read back).
    virtual bool MarkAllResultsNotCalculated() { return false; }

public:
    // What identifies one state of a file on disk: its modification time and size.
    struct DiskStamp {
        std::string path;
        std::int64_t modified = 0;  // nanoseconds of the file clock
        std::uintmax_t size = 0;
        bool operator==(const DiskStamp&) const = default;
    };
    static std::optional<DiskStamp> StampOf(const wxString& file);

private:
    // The file as this document last read or wrote it.
    std::optional<DiskStamp> diskStamp_;
};

}  // namespace platform

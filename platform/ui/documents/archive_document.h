#pragma once
// A document kept in one archive stream: the file is read whole and handed to the document's reader,
// and saved by writing the whole stream first and then replacing the file safely. Failures show the
// system's message: the file's path, what failed, and why. Closing a changed document asks
// "<name> への変更を保存しますか?" with Yes, No and Cancel; Save As offers the template's files.
// Saving over the file this document was opened from or last saved to asks first when the file on
// disk has changed since (another program saved it meanwhile): the last writer would otherwise
// replace that work without a word. A result that holds a number that is not finite is written as
// not calculated, and named; the open document keeps it.

#include <wx/docview.h>

#include "platform/core/saved_bytes.h"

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
    // What saving writes when a result holds a number that is not finite: a copy of the document
    // with those results marked as not calculated (platform/core/saved_bytes.h); the open document
    // keeps them whatever the writing does. None by default: the save then fails with the reason.
    virtual platform::CopyWithoutResults CopyForSaving() { return {}; }
    // The calculation bits of every result, which a number outside every result group drops.
    virtual std::int32_t AllResults() const { return 0; }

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

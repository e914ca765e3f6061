#pragma once
// A document kept in one archive stream: the file is read whole and handed to the document's reader,
// and saved by writing the whole stream first and then replacing the file safely. Failures show the
// system's message: the file's path, what failed, and why. Closing a changed document asks
// "<name> への変更を保存しますか?" with Yes, No and Cancel; Save As offers the template's files.

#include <wx/docview.h>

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
};

}  // namespace platform

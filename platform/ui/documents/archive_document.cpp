#include "platform/ui/documents/archive_document.h"
#include "platform/ui/window_placement.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "platform/ui/file_path_text.h"
#include "platform/ui/documents/sdi_doc_manager.h"

namespace platform {

namespace {

// What the file holds as not calculated, and that the open document still holds it.
std::string ResultsDroppedText(const std::vector<std::string>& dropped) {
    std::string text = "次の計算結果に数値でない値(NaN または無限大)が含まれていたため、\n"
                       "ﾌｧｲﾙには未計算として保存しました。\n";
    for (const std::string& name : dropped) text += "  " + name + "\n";
    return text + "開いているﾃﾞｰﾀの計算結果はそのままです。";
}

const wxString kSaveAsCaption = wxString::FromUTF8("名前を付けて保存");

void ShowFileFailure(const wxString& file, const char* what, const std::string& why) {
    ShowMessage(PathForMessage(file) + "\n" + what + "\n" + why, MessageIcon::Warning);
}

}  // namespace

bool ArchiveDocument::DoOpenDocument(const wxString& file) {
    std::vector<std::uint8_t> bytes;
    if (auto error = ReadWholeFile(FilePathOf(file), bytes)) {
        ShowFileFailure(file, "ﾌｧｲﾙを開けませんでした", error->reason);
        return false;
    }
    try {
        Archive ar(bytes);
        LoadDocument(ar);
    } catch (const ReportedArchiveException&) {
        return false;
    } catch (const ArchiveException& e) {
        ShowFileFailure(file, "ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました", ArchiveFailureText(e.cause()));
        return false;
    } catch (const std::bad_alloc&) {
        ShowFileFailure(file, "ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました", "ﾒﾓﾘが足りません");
        return false;
    } catch (const std::exception&) {
        // A reader that meets data it cannot take in another way: still a document that cannot be
        // read, never the end of the program.
        ShowFileFailure(file, "ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました", ArchiveFailureText(ArchiveException::Cause::Generic));
        return false;
    }
    diskStamp_ = StampOf(file);
    return true;
}

std::optional<ArchiveDocument::DiskStamp> ArchiveDocument::StampOf(const wxString& file) {
    std::error_code error;
    const std::filesystem::path path = FilePathOf(file);
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return DiskStamp{path.string(),
                     std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count(), size};
}

bool ArchiveDocument::DoSaveDocument(const wxString& file) {
    // Over the file this document knows: changed on disk since (or gone) → ask before replacing it.
    if (diskStamp_ && diskStamp_->path == FilePathOf(file).string()) {
        const std::optional<DiskStamp> now = StampOf(file);
        if (now && !(*now == *diskStamp_) &&
            ShowMessage(PathForMessage(file) +
                            "\nこのﾌｧｲﾙは開いた後(または前回の保存の後)に他で変更されています。\n"
                            "上書きしますか?",
                        MessageIcon::Warning, MessageButtons::YesNo) != MessageAnswer::Yes) {
            return false;
        }
    }
    // A result that is not a number never costs the engineer the input, nor the open document its
    // results: the file gets a copy with those results as not calculated.
    SavedBytes saved;
    try {
        saved = BytesToSave([this](Archive& ar) { StoreDocument(ar); }, AllResults(), CopyForSaving());
    } catch (const std::exception& e) {
        ShowFileFailure(file, "ﾌｧｲﾙの保存に失敗しました", e.what());
        return false;
    }
    if (auto error = SaveFileSafely(FilePathOf(file), saved.bytes)) {
        ShowFileFailure(file, "ﾌｧｲﾙの保存に失敗しました", error->reason);
        return false;
    }
    diskStamp_ = StampOf(file);
    if (!saved.droppedResults.empty())
        ShowMessage(PathForMessage(file) + "\n" + ResultsDroppedText(saved.droppedResults), MessageIcon::Warning);
    return true;
}

bool ArchiveDocument::OnSaveModified() {
    if (!IsModified()) return true;
    const std::string question = GetUserReadableName().utf8_string() + " への変更を保存しますか?";
    switch (Messages().Show(question, DefaultCaption(), MessageIcon::None, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return Save();
    case MessageAnswer::No:
        // Not saved on purpose: closing must not ask again.
        Modify(false);
        return true;
    default: return false;
    }
}

bool ArchiveDocument::SaveAs() {
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (docTemplate == nullptr) return false;
    const wxString extension = docTemplate->GetDefaultExtension();
    // A document never saved offers its title as the name ("無題.zwd").
    wxString name = GetDocumentSaved() ? wxFileNameFromPath(GetFilename()) : GetTitle() + "." + extension;
    wxString folder = GetDocumentSaved() ? wxPathOnly(GetFilename()) : wxString();
    if (folder.empty()) {
        auto* manager = dynamic_cast<SdiDocManager*>(GetDocumentManager());
        folder = manager != nullptr ? manager->DialogFolder() : GetDocumentManager()->GetLastDirectory();
    }

    wxFileDialog dialog(GetDocumentWindow(), kSaveAsCaption, folder, name, DocumentFileFilter(*docTemplate),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    platform::SizeFileChooser(dialog, GetDocumentWindow());
    if (dialog.ShowModal() != wxID_OK) return false;
    wxString path = dialog.GetPath();
    if (wxFileName(path).GetExt().empty()) {
        // The dialog asked about the name as typed; the file that is written is asked about here.
        path += "." + extension;
        if (wxFileName::FileExists(path) &&
            ShowMessage(PathForMessage(path) + " は既に存在します。\n上書きしますか?", MessageIcon::Warning,
                        MessageButtons::YesNo) != MessageAnswer::Yes) {
            return false;
        }
    }
    if (!OnSaveDocument(path)) return false;
    SetTitle(wxFileNameFromPath(path));
    SetFilename(path, true);
    GetDocumentManager()->SetLastDirectory(wxPathOnly(path));
    GetDocumentManager()->AddFileToHistory(path);
    return true;
}

}  // namespace platform

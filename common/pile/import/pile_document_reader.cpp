/*
 * Reads a pile document in three steps: the whole file into memory, the header to decide whether
 * the document can be taken, then the document itself. Creating and loading the document change
 * program-wide values, so a guard object saves them first and its destructor puts them back on
 * every return and exception. Each failure shows its message here and comes back as a status
 * without a document.
 */
#include "common/pile/import/pile_document_reader.h"

#include "common/model/document/zwid_info.h"
#include "common/model/globals.h"
#include "common/pile/catalogue/pile_product_table.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"

#include <new>

namespace {

// The program-wide values that reading a pile-foundation document changes, restored on every path.
class PileDocumentGlobalsGuard {
public:
    PileDocumentGlobalsGuard() = default;
    // The comparison has to come before the assignments, which would hide the difference. The
    // catalogue is loaded last because it takes its values from the units in force at that moment.
    ~PileDocumentGlobalsGuard() {
        // The document loaded the pile catalogue in its own units: the design's values come back.
        const bool unitsChanged = g_UnitSystem != m_unitSystem || g_Gravity != m_gravity;
        g_UnitSystem = m_unitSystem;
        g_CodeEdition = m_edition;
        g_Gravity = m_gravity;
        PileDocumentReading = m_reading;
        if (unitsChanged) LoadPileProductTable();
    }
    PileDocumentGlobalsGuard(const PileDocumentGlobalsGuard&) = delete;
    PileDocumentGlobalsGuard& operator=(const PileDocumentGlobalsGuard&) = delete;

private:
    // The member initialisers take the copies, so the guard holds whatever was in force where it
    // is constructed.
    std::int32_t m_unitSystem = g_UnitSystem;
    std::int32_t m_edition = g_CodeEdition;
    double m_gravity = g_Gravity;
    std::int32_t m_reading = PileDocumentReading;
};

void Show(const std::string& text) {
    platform::ShowMessage(text, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

PileDocumentReadResult Failed(PileDocumentStatus status) {
    PileDocumentReadResult result;
    result.status = status;
    return result;
}

}  // namespace

PileDocumentReadResult ReadPileDocument(const std::filesystem::path& path) {
    const std::string pathText = path.string();
    std::vector<std::uint8_t> bytes;
    if (auto error = platform::ReadWholeFile(path, bytes)) {
        Show(pathText + "\nﾌｧｲﾙを開けませんでした\n" + error->reason);
        return Failed(PileDocumentStatus::CannotOpen);
    }
    // Placed before the document is created, because the constructor of CZWPileCalc already
    // applies its default options to the globals.
    PileDocumentGlobalsGuard guard;
    try {
        platform::Archive ar(bytes);
        CZWIDInfo header;
        CZWIDInfo::Read(ar, header);
        if (header.GetProductCode() != kPileDocumentProductCode || header.GetSubCode() != kPileDocumentSubCode) {
            Show("Pelmoraﾃﾞｰﾀﾌｧｲﾙではありません");
            return Failed(PileDocumentStatus::Foreign);
        }
        // The version is compared as a whole number: 101 is still read, 102 is refused.
        if (header.GetFileVersion() >= kFirstUnreadablePileDocumentVersion) {
            Show("現在お使いの製品より新しいﾊﾞｰｼﾞｮﾝで作成されたﾃﾞｰﾀです");
            return Failed(PileDocumentStatus::Newer);
        }
        PileDocumentReadResult result;
        result.document = std::make_unique<CZWPileCalc>();
        // Replaces the new-document version set by the constructor, and must do so before
        // Serialize so that the file's own version is in place while loading.
        result.document->m_nVersion = static_cast<std::int32_t>(header.GetFileVersion());
        PileDocumentReading = -1;
        result.document->Serialize(ar);
        result.status = PileDocumentStatus::Read;
        result.title = header.GetText();
        return result;
    } catch (const platform::ArchiveException& e) {
        Show(pathText + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました\n" + platform::ArchiveFailureText(e.cause()));
    } catch (const std::bad_alloc&) {
        Show(pathText + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました\nﾒﾓﾘが足りません");
    } catch (const std::exception&) {
        Show(pathText + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました\n" + platform::ArchiveFailureText(platform::ArchiveException::Cause::Generic));
    }
    // Reached from the three handlers only; the partly loaded document was destroyed when the try
    // block was left.
    return Failed(PileDocumentStatus::Damaged);
}

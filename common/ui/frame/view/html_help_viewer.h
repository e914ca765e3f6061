#pragma once
// The help viewer of the program: the help book beside the program in the toolkit's HTML help
// window. The book is a zip archive of an HTML help project (the
// program's project file, velquin.hhp or tamsolo.hhp, with its contents, index and pages) kept under the program's help file name; its file context.map gives the page of each
// context id ("0x0096 form_150.htm" a line, "#" starts a comment).

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "common/ui/frame/help_router.h"

class wxHtmlHelpController;
class wxWindow;

namespace mainframe {

class WxHtmlHelpViewer : public HelpViewer {
public:
    // `projectFile`: the book's project file; empty: the book's name with the extension hhp.
    explicit WxHtmlHelpViewer(wxWindow* parent, std::string projectFile = {});
    ~WxHtmlHelpViewer() override;

    bool DisplayContext(const std::filesystem::path& book, std::uint32_t contextId) override;
    void DisplayContents(const std::filesystem::path& book) override;
    void DisplayIndex(const std::filesystem::path& book) override;
    void DisplaySearch(const std::filesystem::path& book) override;

    // The page of a context id in the loaded book; empty when it has none.
    std::string PageOf(std::uint32_t contextId) const;
    // Loads the book (again when another one is asked for); false when it cannot be read.
    bool Load(const std::filesystem::path& book);
    wxHtmlHelpController* Controller() const { return m_controller.get(); }

private:
    wxWindow* m_parent;
    std::string m_projectFile;
    std::filesystem::path m_book;
    std::unique_ptr<wxHtmlHelpController> m_controller;
    std::map<std::uint32_t, std::string> m_pages;
};

}  // namespace mainframe

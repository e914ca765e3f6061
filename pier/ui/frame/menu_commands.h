#pragma once
// The program's own commands of menu 85, without the toolkit: the zoom of the structure overview,
// the program options, the print order and page format, and one result display per member check.
// Each opens its dialog or sheet through the opener seam on the block of menu_blocks.h and, after OK,
// takes back what its description says. The main frame's view runs them (Run) and asks which are
// enabled (command_enabling.h); the framework's commands are not here.

#include <cstdint>

namespace pier {
class CVelquinDoc;
}

namespace forms {
class FormOpener;
}

namespace pier::ui {

// What the commands reach of the main window.
class MenuCommandHost {
public:
    virtual ~MenuCommandHost() = default;
    // The document the commands work on; null while there is none (every command then does nothing).
    virtual CVelquinDoc* ActiveDocument() = 0;
    virtual forms::FormOpener& Opener() = 0;
    // The document's UpdateAllViews with the frame as sender: every pane is updated.
    virtual void UpdateAllViews() = 0;
    // CMainTabFrame::RequestRelayout, when the document has a tab frame.
    virtual void RequestRelayout() = 0;
};

class MainMenuCommands {
public:
    // Zoom requests of the structure overview, in the order of the commands 32784, 32785, 32786.
    static constexpr std::int32_t kZoomFit = 1, kZoomEnlarge = 2, kZoomReduce = 3;

    explicit MainMenuCommands(MenuCommandHost& host) : m_host(host) {}

    // Runs a command of this class when it is enabled; false for any other command (the caller's).
    bool Run(int command);

    void OnViewFit() { SetZoomMode(kZoomFit); }
    void OnViewEnlarge() { SetZoomMode(kZoomEnlarge); }
    void OnViewReduce() { SetZoomMode(kZoomReduce); }
    // Stores the document's zoom request and updates every view; the structure overview applies the
    // request at its next drawing.
    void SetZoomMode(std::int32_t mode);

    // The options sheet on the document's edition, unit system and minimum-rebar rule; while it is
    // open each Apply of a page runs ApplyOptions with the sheet's values.
    void OnOptions();
    // Only while the options sheet is open: the three values into the document's options (and the
    // program-wide edition, unit system and gravity), the document modified, every member and
    // stability result cleared (quantities and cost stay), the views updated.
    void ApplyOptions(std::int32_t edition, std::int32_t unitSystem, std::int32_t minRebarRule);
    bool IsOptionsSheetOpen() const { return m_optionsSheetOpen; }

    // Print order (dialog 410): the order copied in and, on OK, back; the document modified.
    void OnPrintOrder();
    // Page format (sheet 177): the printer's paper and a copy of the page format with its cover title
    // (the design's title, or the program's when it has none); on OK the format back with its
    // contents levels replaced in order, the document modified and the report laid out again.
    void OnPageFormat();

    // The result displays (result_commands.cpp).
    void OnBeamResults();
    void OnColumnResults();
    void OnColumnLevel2Results();
    void OnFootingResults();
    void OnFootingLevel2Results();
    void OnStabilityResults();
    void OnQuantityResults();
    void OnCostResults();

private:
    void OpenVolumeResults(const char* className, int templateId);

    MenuCommandHost& m_host;
    bool m_optionsSheetOpen = false;
};

}  // namespace pier::ui

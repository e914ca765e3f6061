#pragma once
// The footing's result sheets of both programs ("ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)" and "(ﾚﾍﾞﾙ2地震)"):
// a bending page and a shear page, each hosting a sheet of check-position pages over its
// placeholder the first time it opens, OK and Cancel centred. What differs per program is a table
// (caption, width, the placeholder of its page templates) and the hosted sheet, which the program
// makes; a program may add pages of its own (the pier's slab page) before Finish.

#include "common/ui/sheets/results/footing_result_layout.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <functional>

namespace sheets {

// A result page that shows a sheet of its own over its placeholder control.
class HostedSheetPage : public PropertyPage {
public:
    using MakeSheet = std::function<EmbeddedSheet*(wxWindow& page)>;
    HostedSheetPage(Sheet& sheet, int index, int placeholder, MakeSheet make);
    EmbeddedSheet* Hosted() const { return m_hosted; }
    int Placeholder() const { return m_placeholder; }

private:
    void AfterOpen() override;
    int m_placeholder;
    MakeSheet m_make;
    EmbeddedSheet* m_hosted = nullptr;
    bool m_first = true;
};

class FootingResultSheet : public PropertySheet {
public:
    // kind 0 bending, 1 shear; null: the page stays empty.
    using MakeHosted = std::function<EmbeddedSheet*(wxWindow& page, int kind)>;
    FootingResultSheet(wxWindow* parent, const FootingResultSheetLayout& layout);
    HostedSheetPage& HostPage(int kind) const { return *m_pages[kind != 0 ? 1 : 0]; }

protected:
    // Adds the bending and the shear page (tabs 0 and 1).
    void AddHostPages(MakeHosted make);
    // Sizes the sheet: OK and Cancel with their own captions, no Apply, centred.
    void Finish();

private:
    FootingResultSheetLayout m_layout;
    std::array<HostedSheetPage*, 2> m_pages{};
};

}  // namespace sheets

#pragma once
// The sheets that another part of the program builds and a form embeds over a placeholder of its
// template: by class name and caption id, on a block that the form's logic fills (the same blocks as
// the dialog opener's, ../form_opener.h). The sheet registers a maker under its class name, in its
// own source:
//
//     ZW_REGISTER_EMBEDDED_SHEET("CPSheetPileReact", [](wxWindow& form, int placeholderId, forms::DialogBlock block)
//                                    -> EmbeddedSheetView* {
//         auto* pages = block.As<PileReactSheetBlock>();
//         if (pages == nullptr) return nullptr;
//         auto* sheet = new CPSheetPileReact(&form, *pages);   // a sheets::EmbeddedSheet
//         sheets::AttachSheetAsChild(form, *sheet);
//         sheets::PlaceSheetOverControl(form, *sheet, placeholderId);
//         return sheet;
//     });
//
// The form's view embeds it once (EmbedSheet in OnFirstDisplay) and has it show the block again
// after every display (Refresh in OnDisplayApplied). The sheet's window is a child of the form and
// goes with it; the block lives in the form's logic, which the view holds as long as the sheet. A
// sheet that has not registered is not embedded: the placeholder stays as the template has it.

#include <functional>
#include <map>
#include <string>

#include "common/ui/forms/form_opener.h"

class wxWindow;

namespace forms {

// What the form asks of an embedded sheet.
class EmbeddedSheetView {
public:
    virtual ~EmbeddedSheetView() = default;
    // The pages show the block again (the form refilled it).
    virtual void RefreshPages() = 0;
};

// Creates the sheet as a child of the form over the placeholder, on the block; null when the block
// is not of the type the sheet takes.
using EmbeddedSheetMaker = std::function<EmbeddedSheetView*(wxWindow& form, int placeholderId, forms::DialogBlock block)>;

class EmbeddedSheetMakers {
public:
    static EmbeddedSheetMakers& Instance();
    // False, and nothing registered, for a class name already registered.
    bool Register(const std::string& className, EmbeddedSheetMaker maker);
    const EmbeddedSheetMaker* Find(const std::string& className) const;
    // Tests: puts a maker in place of the class name's (an empty one: none) and returns the one it
    // replaces.
    EmbeddedSheetMaker Override(const std::string& className, EmbeddedSheetMaker maker);

private:
    EmbeddedSheetMakers() = default;
    std::map<std::string, EmbeddedSheetMaker> m_makers;
};

// The sheet of the key embedded in the form over its placeholder; null when no sheet has
// registered under the class name or the maker refused the block.
EmbeddedSheetView* EmbedSheet(wxWindow& form, const forms::DialogKey& sheet, int placeholderId, forms::DialogBlock block);

// Tests: the maker of a class name replaced for the guard's lifetime.
class ScopedEmbeddedSheet {
public:
    ScopedEmbeddedSheet(std::string className, EmbeddedSheetMaker maker)
        : m_className(std::move(className)),
          m_previous(EmbeddedSheetMakers::Instance().Override(m_className, std::move(maker))) {}
    ~ScopedEmbeddedSheet() { EmbeddedSheetMakers::Instance().Override(m_className, std::move(m_previous)); }
    ScopedEmbeddedSheet(const ScopedEmbeddedSheet&) = delete;
    ScopedEmbeddedSheet& operator=(const ScopedEmbeddedSheet&) = delete;

private:
    std::string m_className;
    EmbeddedSheetMaker m_previous;
};

}  // namespace forms

#define ZW_EMBEDDED_SHEET_JOIN2(a, b) a##b
#define ZW_EMBEDDED_SHEET_JOIN(a, b) ZW_EMBEDDED_SHEET_JOIN2(a, b)
#define ZW_REGISTER_EMBEDDED_SHEET(className, maker)                                       \
    static const bool ZW_EMBEDDED_SHEET_JOIN(zwEmbeddedSheetRegistered_, __LINE__) =         \
        ::forms::EmbeddedSheetMakers::Instance().Register(className, maker)

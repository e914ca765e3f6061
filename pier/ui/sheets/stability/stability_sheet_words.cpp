/*
 * Hands the option sheet one shared, once-built pair of the pier's own naming functions.
 */
#include "pier/ui/sheets/stability/stability_sheet_words.h"

#include "pier/calc/bearing/bearing_option_names.h"

namespace pier::ui {

const SafeOptionWords& PierSafeOptionWords() {
    static const SafeOptionWords words{&calc::SlopeSideName, &calc::BearingStandardName};
    return words;
}

}  // namespace pier::ui

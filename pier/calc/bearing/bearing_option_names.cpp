#include "pier/calc/bearing/bearing_option_names.h"

#include "common/model/text/name_tables.h"

namespace pier::calc {

const char* BearingStandardName(int index) {
    static const char* const names[] = {"道路橋示方書", "NEXCO(旧道路公団)設計要領(S55)", "NEXCO(旧道路公団)設計要領(H2)",
                                        "NEXCO(旧道路公団)設計要領(H9)", "NEXCO(旧道路公団)設計要領(H21)"};
    return NameAt(names, index);
}

const char* GetBearingGraphName(int index) {
    static const char* const names[] = {"NEXCO(旧JH)要領二集β=0のｸﾞﾗﾌ", "道路橋示方書Ⅳのｸﾞﾗﾌ"};
    return NameAt(names, index);
}

}  // namespace pier::calc

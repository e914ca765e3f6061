/*
 * Gives option texts by position in a fixed table or by a flag. A position is the option's number,
 * so inserting an entry in the middle would rename the options after it.
 */
#include "abutment/model/stability/stability_names.h"

#include "common/model/text/name_tables.h"

namespace abutment {

const char* BearingStandardName(int index) {
    static const char* const names[] = {"道路橋示方書", "道路公団設計要領(S55)", "道路公団設計要領(H2)",
                                        "道路公団設計要領(H9)"};
    return NameAt(names, index);
}

const char* GetBearingGraphName(int index) {
    static const char* const names[] = {"道路公団要領二集β=0のｸﾞﾗﾌ", "道路橋示方書Ⅳのｸﾞﾗﾌ"};
    return NameAt(names, index);
}

const char* GetLoadingOptionName(int flag) { return flag != 0 ? "常に載荷する" : "載荷しない"; }

}  // namespace abutment

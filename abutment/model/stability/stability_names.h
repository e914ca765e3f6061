#pragma once
// The stability option texts that the abutment program words in its own way; the others
// (foundation type, slope side, footing shape, ...) are the shared ones.

namespace abutment {

// 0 "道路橋示方書", 1..3 the highway corporation's manuals S55, H2, H9 (four entries).
const char* BearingStandardName(int index);
// 0 "道路公団要領二集β=0のｸﾞﾗﾌ", 1 "道路橋示方書Ⅳのｸﾞﾗﾌ".
const char* GetBearingGraphName(int index);
// "常に載荷する" for a nonzero flag, else "載荷しない".
const char* GetLoadingOptionName(int flag);

}  // namespace abutment

// The CP932 codec of every text in documents and tables.

#include "fuzz/targets/fuzz_target.h"
#include "platform/core/cp932.h"

#include <string>

namespace zw_fuzz {

// The input is the CP932 bytes of a text in a document. Read and written once, the text must read
// back as itself and be written again as the same bytes: a text that changes with every save is a
// finding, as is a length limit counted on other bytes than the ones written.
void FuzzCp932(Input input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    const std::string text = platform::Cp932ToUtf8(bytes);
    const std::string saved = platform::Utf8ToCp932(text);
    if (platform::Cp932Length(text) != saved.size()) throw Finding("the text's length is not the length of its bytes");
    const std::string reread = platform::Cp932ToUtf8(saved);
    if (reread != text) throw Finding("the saved text reads back as another text");
    if (platform::Utf8ToCp932(reread) != saved) throw Finding("the second save of the text differs from the first");
}

}  // namespace zw_fuzz

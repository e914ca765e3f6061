// Stands in for a design program in the launcher tests. Writes every argument it received, argv[0]
// included, each ended by a NUL byte, to the file that ZW_STAND_IN_RECORD names.
// Exit status: 0 when it runs detached as the launcher promises (leader of its own session, no
// descriptor inherited above 2), 3 when not a session leader, 4 when a descriptor leaked in,
// 2 when it cannot record.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool InheritedDescriptor() {
    for (int fd = 3; fd < 1024; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool leaked = InheritedDescriptor();  // before the record file takes descriptor 3
    const char* record = std::getenv("ZW_STAND_IN_RECORD");
    if (record == nullptr) return 2;
    std::FILE* out = std::fopen(record, "wb");
    if (out == nullptr) return 2;
    for (int i = 0; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    if (std::fclose(out) != 0) return 2;
    if (getsid(0) != getpid()) return 3;
    return leaked ? 4 : 0;
}

// The launcher's readers of outside text: the machine settings file and the head of a document.

#include "fuzz/targets/fuzz_target.h"
#include "launcher/argument_vector.h"
#include "launcher/format_name.h"
#include "launcher/launch_document.h"
#include "launcher/program_path.h"
#include "platform/core/machine_settings.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace zw_fuzz {

namespace {

std::string_view AsText(Input input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a value handed out may hold: what fits the original's buffer, on one line, without blanks
// around it.
void CheckSettingValue(const std::string& value, std::string_view key) {
    const std::string where = "setting " + std::string(key);
    if (value.size() > platform::kMachineSettingMaxBytes) throw Finding(where + ": value longer than a setting may be");
    if (value.find_first_of(std::string_view("\0\n", 2)) != std::string::npos) throw Finding(where + ": NUL or line end in the value");
    if (!value.empty() && TrimBlanks(value).size() != value.size()) throw Finding(where + ": blanks around the value");
}

// The program a setting names and the argument vector it would be started with.
void CheckProgramStart(std::string_view setting, const std::string& document) {
    const std::string program = launcher::ProgramPathFromSetting(setting);
    if (!launcher::IsStartableProgramPath(program)) return;
    const std::vector<std::string> argv = launcher::BuildArgumentVector(program, document);
    if (argv.size() != 2 || argv[0] != program) throw Finding("argument vector without the program first");
    if (argv[1].starts_with('-')) throw Finding("a document path that the program would take for a switch");
}

// A file in memory that open() reads like a document on disk.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("document", MFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("memfd_create failed");
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }
    void Fill(Input input) {
        if (ftruncate(fd_, 0) != 0) throw std::runtime_error("ftruncate failed");
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = pwrite(fd_, input.data() + done, input.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error("pwrite failed");
            done += static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
};

}  // namespace

// The machine settings file: every key that a line of the input names is read from the section the
// line stands in, and the settings of both programs are read as the launcher reads them.
void FuzzMachineSettings(Input input) {
    const std::string_view text = AsText(input);
    const platform::MachineSettings settings = platform::MachineSettings::Parse(text);
    std::string section;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = TrimBlanks(text.substr(start, end - start));
        start = end + 1;
        if (line.starts_with('[')) {
            section = std::string(line.substr(1, line.find(']') - 1));  // to the end without ']'
        } else if (const auto equals = line.find('='); equals != std::string_view::npos) {
            const std::string_view key = TrimBlanks(line.substr(0, equals));
            CheckSettingValue(settings.ReadString(section, key), key);
        }
    }
    for (const char* key : {"FT_ZWTARVOPIER", "FT_ZWTARVOABUT"}) {
        const std::string value = settings.ReadString(launcher::kEnvironmentSection, key);
        CheckSettingValue(value, key);
        CheckProgramStart(value, "document.zwd");
    }
}

// The head of a document: its format name as the launcher reads and trims it, looked up in the
// installed settings; the same bytes also stand for a setting's value and for the document's path.
void FuzzFormatName(Input input) {
    static MemoryFile document;
    static const platform::MachineSettings installed = platform::MachineSettings::Parse(
        "[Environment]\nFT_ZWTARVOPIER=/usr/bin/velquin\nFT_ZWTARVOABUT=\"/usr/bin/tamsolo\" -x\n");
    document.Fill(input);
    const std::optional<std::string> name = launcher::ReadFormatName(document.Path());
    if (!name) throw Finding("a readable document without a format name");
    if (name->size() > launcher::kFormatNameMaxBytes || name->find('\0') != std::string::npos)
        throw Finding("format name past its field or holding a NUL");
    if (AsText(input).substr(0, name->size()) != *name) throw Finding("format name not the head of the document");

    const std::string trimmed = launcher::TrimFormatName(*name);
    if (!name->starts_with(trimmed)) throw Finding("trimmed format name not a head of the name");
    if (!trimmed.empty()) CheckProgramStart(installed.ReadString(launcher::kEnvironmentSection, trimmed), "document.zwd");

    const std::string text(AsText(input));
    CheckProgramStart(text, text.substr(0, text.find('\0')));
}

}  // namespace zw_fuzz

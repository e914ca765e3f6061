#pragma once
// wx for the benchmarks of the windows: started when the process has a display, with the settings
// of the programs and of GTK in a scratch folder of the run's own (removed at the end).

namespace zw_bench {

class GuiSession {
public:
    GuiSession(int& argc, char** argv);
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;
};

// True when wx runs: the benchmarks of the windows fail with NoDisplayMessage() otherwise.
bool HasGui();
inline const char* NoDisplayMessage() { return "no display: run under tools/with_display.sh (tools/bench.sh does)"; }

// Lets wx handle what is pending: paint, size and idle events.
void PumpEvents();

}  // namespace zw_bench

#pragma once
// The pier program's main window.

#include <memory>

#include "platform/ui/sdi_frame.h"

namespace pier {

class CMainFrame : public platform::SdiFrame {
public:
    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);
};

}  // namespace pier

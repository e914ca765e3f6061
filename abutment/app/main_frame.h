#pragma once
// The abutment program's main window.

#include <memory>

#include "platform/ui/sdi_frame.h"

namespace abutment {

class CMainFrame : public platform::SdiFrame {
public:
    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);
};

}  // namespace abutment

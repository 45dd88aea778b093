#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Subsystem.h"

namespace rv {

// Opens a web page in the system's browser or store app. This base class is
// the headless twin: it checks and remembers the address and opens nothing.
// Only web addresses (http, https) and store links (market) are opened, so a
// page name from content can never start a program or open a local file.
class UrlOpener : public Subsystem {
  public:
    // False (with one log line) for an address that is not allowed or that
    // the system could not open.
    bool Open(const std::string& url);
    const std::vector<std::string>& Opened() const { return m_opened; }

    static bool IsAllowed(const std::string& url);

  protected:
    virtual bool OpenWithSystem(const std::string& /*url*/) { return true; }

  private:
    std::vector<std::string> m_opened;
};

// Hands the address to SDL_OpenURL.
class SdlUrlOpener : public UrlOpener {
  protected:
    bool OpenWithSystem(const std::string& url) override;
};

}  // namespace rv

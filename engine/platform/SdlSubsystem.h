#pragma once
#include <cstdint>
#include <string>

namespace rv {

// Holds one SDL subsystem initialised for as long as it lives. SDL counts
// initialisations per subsystem, so several holders of the same one are fine.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

  private:
    uint32_t m_flags;
    bool m_ok = false;
    std::string m_error;
};

}  // namespace rv

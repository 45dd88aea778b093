#include "app/CacheWarmer.h"

#include "engine/platform/ProcessInfo.h"

namespace rv::app {

CacheWarmer::CacheWarmer(std::vector<Job> jobs)
    : m_thread([this, jobs = std::move(jobs)](const std::stop_token& stop) {
          // The frames come first: llvmpipe's and the phone's threads need the cores more.
          LowerThisThreadsPriority();
          for (const Job& job : jobs) {
              if (stop.stop_requested()) break;
              job();
          }
          m_done = true;
      }) {}

CacheWarmer::~CacheWarmer() {
    m_thread.request_stop();
}

}  // namespace rv::app

#include "app/CacheWarmer.h"

#include "engine/platform/ProcessInfo.h"

namespace rv::app {

CacheWarmer::CacheWarmer(std::vector<Job> jobs, Job finished)
    : m_thread([this, jobs = std::move(jobs), finished = std::move(finished)](const std::stop_token& stop) {
          // The frames come first: llvmpipe's and the phone's threads need the cores more.
          LowerThisThreadsPriority();
          for (const Job& job : jobs) {
              if (stop.stop_requested()) return;
              job();
          }
          m_done = true;
          if (finished) finished();
      }) {}

CacheWarmer::~CacheWarmer() {
    m_thread.request_stop();
}

}  // namespace rv::app

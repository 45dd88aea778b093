#pragma once
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace rv::app {

// Makes what the next screens will want (the menu's pictures, the game's
// sounds) into the caches of earlier runs, on a thread of its own at the
// least priority, once the first screen is up: a first start draws that
// screen as soon as a later one does, and the menu still opens without
// painting a picture or making a sound in a frame. Each job reads and writes
// cache files only, so it needs nothing of the world that handed it over.
class CacheWarmer {
  public:
    using Job = std::function<void()>;

    // `finished` is called on the warmer's thread once every job has run.
    explicit CacheWarmer(std::vector<Job> jobs, Job finished = {});
    // Stops after the job in hand and waits for it: quitting waits for one
    // picture or sound at most.
    ~CacheWarmer();
    CacheWarmer(const CacheWarmer&) = delete;
    CacheWarmer& operator=(const CacheWarmer&) = delete;

    bool Done() const { return m_done; }

  private:
    std::atomic<bool> m_done = false;
    std::jthread m_thread;
};

}  // namespace rv::app

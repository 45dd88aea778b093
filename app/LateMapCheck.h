#pragma once
#include <functional>
#include <future>
#include <optional>
#include <string>

namespace rv::app {

// The maps' checks (every map's navigation mesh built and every place on it
// tried), run on a thread of their own once the first screen is up, so a
// first start shows its window as soon as a later one. Their result is still
// the gate of every map: the caller asks before each scene load, waiting for
// it there, and a failure stops the run with the checks' one message however
// late it comes.
class LateMapCheck {
  public:
    // True when the maps passed; false with the message in `error`.
    using Check = std::function<bool(std::string& error)>;

    explicit LateMapCheck(Check check) : m_check(std::move(check)) {}
    // Waits for the thread: a run that ends early still ends after it.
    ~LateMapCheck();
    LateMapCheck(const LateMapCheck&) = delete;
    LateMapCheck& operator=(const LateMapCheck&) = delete;

    // Starts the checks on their thread; again, it does nothing.
    void Start();
    // False, with the checks' message in `error`, once the maps are known to
    // have failed. Before the result is in: true at once, unless `wait`,
    // which starts the checks if they have not started and waits for them
    // (before anything that may open a map).
    bool Allows(bool wait, std::string& error);

  private:
    struct Result {
        bool passed = false;
        std::string error;
    };
    Check m_check;
    std::future<Result> m_running;
    std::optional<Result> m_result;
};

}  // namespace rv::app

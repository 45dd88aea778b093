#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace rv {

class WidgetRect;
struct Time;

// Ease curves of a tween. The Back curves overshoot their end points.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InOutSine,
    OutBounce,
};

enum class TweenClock {
    Scaled,    // stands still at time scale 0
    Realtime,  // runs on in a paused game
};

// Moves widgets' anchored positions over time (a sliding popup, a row that
// flies in). A move starts after its delay from wherever the widget is at
// that moment, reaches exactly its target after the duration, then runs its
// completion callback once. Starting a move on a widget cancels the move it
// had. A cancelled move, or one whose widget is gone, stops where it is and
// never calls back. Driven by the UISystem in the TweensAndLayout phase.
class TweenRunner {
  public:
    explicit TweenRunner(const Time& time);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Returns an id for Cancel and IsRunning (never 0).
    uint64_t MoveAnchored(WidgetRect& target, glm::vec2 to, float durationSeconds, Ease ease,
                          float delaySeconds = 0.0f, std::function<void()> onComplete = {},
                          TweenClock clock = TweenClock::Scaled);
    void Cancel(uint64_t id);
    void CancelAll(const WidgetRect& target);
    bool IsRunning(uint64_t id) const;
    bool IsTweening(const WidgetRect& target) const;
    size_t Count() const;

    // Advances every move to the current time.
    void Step();

    // The eased fraction at progress t (0..1), as the moves use it.
    static float Evaluate(Ease ease, float t);

  private:
    struct Move;
    const Time& m_time;
    std::vector<std::unique_ptr<Move>> m_moves;
    uint64_t m_nextId = 1;
};

// The same through the world's UISystem, for components. Returns 0 (and logs)
// when the world has none.
uint64_t TweenAnchoredPosition(WidgetRect& target, glm::vec2 to, float durationSeconds, Ease ease,
                               float delaySeconds = 0.0f, std::function<void()> onComplete = {});

}  // namespace rv

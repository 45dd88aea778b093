/*
 * Keeps a list of pending and running moves and, on each Step, writes an eased position into each
 * target widget. MoveAnchored queues a move with a start time on its chosen clock; Step builds the
 * curve once that time has come, seeks it by elapsed time and fires the callback at the end.
 * Cancelling or finishing a move just sets its finished flag, and Step alone removes entries, so
 * callbacks can call back into the runner while the list is being walked.
 */
#include "engine/ui/TweenRunner.h"

#include <algorithm>
#include <optional>

// tweeny's headers use uint16_t without including <cstdint>.
// clang-format off
#include <cstdint>
#include <tweeny/tweeny.h>
// clang-format on

#include "engine/runtime/Log.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {

using Curve = tweeny::tween<float, float>;

// tweeny keeps durations in 16 bits; the curve spans a fixed 1000 steps and
// is always sought by progress, so a move may last any time we measure
// ourselves in microseconds.
constexpr uint16_t kCurveSteps = 1000;

// Both coordinates share one easing. A Linear curve from x 0 to x 200 gives 50 when sought at
// progress 0.25, whatever the real duration of the move.
Curve MakeCurve(Ease ease, glm::vec2 from, glm::vec2 to) {
    auto curve = tweeny::from(from.x, from.y).to(to.x, to.y).during(kCurveSteps);
    switch (ease) {
        case Ease::Linear:
            curve.via(tweeny::easing::linear);
            break;
        case Ease::InQuad:
            curve.via(tweeny::easing::quadraticIn);
            break;
        case Ease::OutQuad:
            curve.via(tweeny::easing::quadraticOut);
            break;
        case Ease::InOutQuad:
            curve.via(tweeny::easing::quadraticInOut);
            break;
        case Ease::InCubic:
            curve.via(tweeny::easing::cubicIn);
            break;
        case Ease::OutCubic:
            curve.via(tweeny::easing::cubicOut);
            break;
        case Ease::InOutCubic:
            curve.via(tweeny::easing::cubicInOut);
            break;
        case Ease::InBack:
            curve.via(tweeny::easing::backIn);
            break;
        case Ease::OutBack:
            curve.via(tweeny::easing::backOut);
            break;
        case Ease::InOutBack:
            curve.via(tweeny::easing::backInOut);
            break;
        case Ease::InOutSine:
            curve.via(tweeny::easing::sinusoidalInOut);
            break;
        case Ease::OutBounce:
            curve.via(tweeny::easing::bounceOut);
            break;
    }
    // Reading a curve before its first seek reads uninitialised values.
    curve.seek(0.0f);
    return curve;
}

}  // namespace

// One queued move. It holds its widget through a Ref, so the widget may be destroyed first; a null
// target then counts as not running.
struct TweenRunner::Move {
    uint64_t id = 0;
    Ref<WidgetRect> target;
    glm::vec2 to{0.0f};
    Ease ease = Ease::Linear;
    TweenClock clock = TweenClock::Scaled;
    int64_t startsAt = 0;  // microseconds on its clock
    int64_t duration = 0;
    std::function<void()> onComplete;
    std::optional<Curve> curve;  // made when the move starts, from where the widget is then
    bool finished = false;
};

TweenRunner::TweenRunner(const Time& time) : m_time(time) {}
TweenRunner::~TweenRunner() = default;

uint64_t TweenRunner::MoveAnchored(WidgetRect& target, glm::vec2 to, float durationSeconds, Ease ease,
                                   float delaySeconds, std::function<void()> onComplete, TweenClock clock) {
    // This must come before the new move is added, or the new move would be cancelled along with
    // the old ones.
    CancelAll(target);
    auto move = std::make_unique<Move>();
    move->id = m_nextId++;
    move->target.Reset(&target);
    move->to = to;
    move->ease = ease;
    move->clock = clock;
    // Start time and progress must be read from the same clock. With a delay of 0.5 seconds at
    // clock time 2,000,000, the move starts at 2,500,000.
    const int64_t now = clock == TweenClock::Scaled ? m_time.scaledMicros : m_time.realMicros;
    move->startsAt = now + SecondsToMicros(delaySeconds);
    move->duration = SecondsToMicros(durationSeconds);
    move->onComplete = std::move(onComplete);
    const uint64_t id = move->id;
    m_moves.push_back(std::move(move));
    return id;
}

// An unknown id, including the 0 that TweenAnchoredPosition returns on failure, matches nothing. A
// cancelled move keeps its entry until the next Step, which skips it without calling back.
void TweenRunner::Cancel(uint64_t id) {
    for (auto& m : m_moves)
        if (m->id == id) m->finished = true;
}

void TweenRunner::CancelAll(const WidgetRect& target) {
    for (auto& m : m_moves)
        if (m->target.Get() == &target) m->finished = true;
}

// A move still waiting out its delay counts as running; one whose widget is gone does not, even
// before Step has flagged it.
bool TweenRunner::IsRunning(uint64_t id) const {
    for (const auto& m : m_moves)
        if (m->id == id) return !m->finished && m->target.Get();
    return false;
}

bool TweenRunner::IsTweening(const WidgetRect& target) const {
    for (const auto& m : m_moves)
        if (!m->finished && m->target.Get() == &target) return true;
    return false;
}

// Finished entries can linger until the sweep, so the size of the list would be too high. UISystem
// uses this count to report work under way.
size_t TweenRunner::Count() const {
    size_t n = 0;
    for (const auto& m : m_moves)
        if (!m->finished && m->target.Get()) ++n;
    return n;
}

void TweenRunner::Step() {
    // Completion callbacks may start or cancel moves: moves added now wait for
    // the next step, and finished ones are swept afterwards.
    const size_t count = m_moves.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback that starts a move can reallocate the vector, but each Move lives in its own
        // allocation, so this pointer stays valid until the sweep.
        Move* m = m_moves[i].get();
        if (m->finished) continue;
        WidgetRect* rect = m->target.Get();
        if (!rect) {
            m->finished = true;
            continue;
        }
        const int64_t now = m->clock == TweenClock::Scaled ? m_time.scaledMicros : m_time.realMicros;
        if (now < m->startsAt) continue;
        // Built on the first step past the delay, so whatever moved the widget during the wait is
        // taken into account.
        if (!m->curve) m->curve = MakeCurve(m->ease, rect->anchoredPosition, m->to);
        const int64_t elapsed = now - m->startsAt;
        // A zero duration ends here on the first step, which also keeps the division below from
        // dividing by zero. The target is assigned directly, so no curve rounding remains in the
        // final position.
        if (elapsed >= m->duration) {
            rect->anchoredPosition = m->to;
            // Set before the callback runs, so the callback sees this move as over and can start
            // another on the same widget.
            m->finished = true;
            if (m->onComplete) {
                auto done = std::move(m->onComplete);
                done();
            }
            continue;
        }
        // Divided as doubles because a float cannot hold every microsecond count above 16,777,216,
        // about 17 seconds. 250,000 of 1,000,000 gives 0.25.
        const float progress =
            static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(m->duration));
        const auto& values = m->curve->seek(progress, true);
        rect->anchoredPosition = glm::vec2(values[0], values[1]);
    }
    std::erase_if(m_moves, [](const std::unique_ptr<Move>& m) { return m->finished; });
}

// Runs a curve from 0 to 1 and reads its first coordinate. Progress is clamped but the result is
// not, so the Back curves can return values outside 0 to 1.
float TweenRunner::Evaluate(Ease ease, float t) {
    Curve curve = MakeCurve(ease, glm::vec2(0.0f), glm::vec2(1.0f));
    return curve.seek(std::clamp(t, 0.0f, 1.0f), true)[0];
}

// The clock is not a parameter here, so these moves use the scaled one and stand still at time
// scale 0.
uint64_t TweenAnchoredPosition(WidgetRect& target, glm::vec2 to, float durationSeconds, Ease ease,
                               float delaySeconds, std::function<void()> onComplete) {
    UISystem* ui = target.GetWorld().GetSubsystem<UISystem>();
    if (!ui) {
        Log::Warning("TweenAnchoredPosition: no UISystem in the world, '" + target.Object().name +
                     "' does not move");
        return 0;
    }
    return ui->Tweens().MoveAnchored(target, to, durationSeconds, ease, delaySeconds, std::move(onComplete));
}

}  // namespace rv

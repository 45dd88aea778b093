/*
 * Simulates an ad SDK by turning each show request into a timed script of listener events. Init
 * and ShowRewardedVideo only append to one queue; Poll spends real time on it and raises what has
 * come due, so a listener is not called from inside the call that caused the event. m_playing
 * spans a video from the accepted request until its closed event is raised.
 */
#include "game/store/LocalRewardedVideoSdk.h"

#include <algorithm>

namespace game {

LocalRewardedVideoSdk::LocalRewardedVideoSdk(Behaviour behaviour, float videoSeconds)
    : m_behaviour(behaviour), m_videoSeconds(std::max(0.0f, videoSeconds)) {}

LocalRewardedVideoSdk::Behaviour LocalRewardedVideoSdk::ParseBehaviour(std::string_view text, bool* known) {
    if (known) *known = true;
    if (text == "ready") return Behaviour::ready;
    if (text == "skip") return Behaviour::skip;
    if (text == "fail") return Behaviour::fail;
    if (text != "none" && known) *known = false;
    return Behaviour::none;
}

void LocalRewardedVideoSdk::Init(const std::string& appKey) {
    m_appKey = appKey;
    m_initialised = true;
    if (m_behaviour != Behaviour::none)
        Queue(0.0f, [](RewardedVideoListener& l) { l.RewardedVideoAvailabilityChangedEvent(true); });
}

void LocalRewardedVideoSdk::ShowRewardedVideo() {
    ++m_showRequests;
    if (!m_initialised || m_behaviour == Behaviour::none || m_behaviour == Behaviour::fail || m_playing) {
        Queue(0.0f, [](RewardedVideoListener& l) {
            l.RewardedVideoAdShowFailedEvent({509, "No ads to show"});
        });
        return;
    }
    m_playing = true;
    Queue(0.0f, [](RewardedVideoListener& l) { l.RewardedVideoAvailabilityChangedEvent(false); });
    Queue(0.0f, [](RewardedVideoListener& l) { l.RewardedVideoAdOpenedEvent(); });
    Queue(0.0f, [](RewardedVideoListener& l) { l.RewardedVideoAdStartedEvent(); });
    // A skipped video closes at half its length, so 1 second becomes 0.5, and the ended and
    // rewarded events below are left out.
    const float length = m_behaviour == Behaviour::skip ? m_videoSeconds * 0.5f : m_videoSeconds;
    if (m_behaviour == Behaviour::ready) {
        Queue(length, [](RewardedVideoListener& l) { l.RewardedVideoAdEndedEvent(); });
        Queue(length, [](RewardedVideoListener& l) {
            l.RewardedVideoAdRewardedEvent({"DefaultRewardedVideo", "Virtual Item", 1});
        });
    }
    Queue(length, [this](RewardedVideoListener& l) {
        // Cleared before the listener hears of it, so a new show requested from within the closed
        // handler is accepted.
        m_playing = false;
        l.RewardedVideoAdClosedEvent();
    });
    Queue(length, [](RewardedVideoListener& l) { l.RewardedVideoAvailabilityChangedEvent(true); });
}

void LocalRewardedVideoSdk::Queue(float dueIn, std::function<void(RewardedVideoListener&)> raise) {
    // Due times are relative to the entry before, so events keep their order.
    float before = 0.0f;
    for (const Pending& p : m_pending) before += p.dueIn;
    // With a 1 second video the first event due at 1 stores 1 and those after it 0. A refusal
    // queued mid-video comes out negative, is clamped to 0 and so is reported after the video's
    // last event.
    m_pending.push_back({std::max(0.0f, dueIn - before), std::move(raise)});
}

void LocalRewardedVideoSdk::Poll(float realDeltaSeconds) {
    // A video stands still while the application is paused, as on a phone.
    if (m_paused) return;
    float budget = std::max(0.0f, realDeltaSeconds);
    while (!m_pending.empty()) {
        Pending& next = m_pending.front();
        if (next.dueIn > budget) {
            next.dueIn -= budget;
            return;
        }
        budget -= next.dueIn;
        // Moved out and popped before the call, since the handler may queue more events; `next`
        // dangles once the entry is popped.
        auto raise = std::move(next.raise);
        m_pending.pop_front();
        if (m_listener) raise(*m_listener);
    }
}

}  // namespace game

/*
 * Serves the value from memory until the current store or the write count differs from the last
 * one seen; the null m_seenStore forces the first read.
 */
#include "game/core/StoredSetting.h"

#include "engine/prefs/Prefs.h"
#include "game/core/GameConfiguration.h"

namespace game {

int StoredSetting::Get() {
    const rv::PrefsStore* store = &rv::Prefs::Current();
    if (store != m_seenStore || GameConfiguration::WriteCount() != m_seenWrites) {
        m_value = GameConfiguration::GetGameIntegerGameValue(m_key);
        m_seenStore = store;
        m_seenWrites = GameConfiguration::WriteCount();
    }
    return m_value;
}

}  // namespace game

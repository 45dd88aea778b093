#pragma once
#include "game/core/GameConfiguration.h"
#include "game/core/StoredSetting.h"

namespace game {

struct SuperPowerAttributes;

// The aids a mission offers the player: the super power and its refill, the
// sniper scope's state, and the counts of medical kits and grenades the
// head-up display shows.
class PlayerAids {
  public:
    // The chosen power, ready to use.
    void ChoosePower(const SuperPowerAttributes* power) {
        m_power = power;
        m_powerReady = true;
    }
    const SuperPowerAttributes* Power() const { return m_power; }
    bool IsPowerReady() const { return m_powerReady; }
    // Spends the power: false when it is not ready or there is none.
    bool UsePower() {
        if (!m_powerReady || !m_power) return false;
        m_powerReady = false;
        return true;
    }

    void StartRefill() {
        m_refillTarget = 1.0f;
        m_refilling = true;
    }
    bool IsRefilling() const { return m_refilling; }
    float RefillValue() const { return m_refillValue; }
    // One frame of the refill from the fill shown; true once it is full,
    // when the power is ready again.
    bool AdvanceRefill(float from, float delta);

    bool IsZoomed() const { return m_zoomed; }
    // Flips the scope; returns whether it was zoomed before.
    bool ToggleZoom() {
        const bool was = m_zoomed;
        m_zoomed = !m_zoomed;
        return was;
    }

    // Read every frame; kept in memory until written.
    int MedicalKits() { return m_medicalKits.Get(); }
    int Grenades() { return m_grenades.Get(); }

  private:
    const SuperPowerAttributes* m_power = nullptr;
    bool m_powerReady = false;
    bool m_refilling = false;
    float m_refillTarget = 0.0f;
    float m_refillValue = 0.0f;
    float m_refillVelocity = 0.0f;
    bool m_zoomed = false;
    StoredSetting m_medicalKits{GameConfiguration::gameMedicalKit};
    StoredSetting m_grenades{GameConfiguration::gameGrenade};
};

}  // namespace game

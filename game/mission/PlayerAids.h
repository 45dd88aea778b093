#pragma once
#include "engine/runtime/Sequence.h"
#include "game/core/GameConfiguration.h"
#include "game/core/StoredSetting.h"

namespace rv {
class SceneObject;
}

namespace game {

class GamePlayController;
struct MissionWiring;
struct SuperPowerAttributes;

// The aids a mission offers the player and the head-up display that shows
// them: the super power and its refill, medical kits, auto-shoot, the sniper
// scope and floating damage numbers, with the health and the counts of
// medical kits and grenades.
class PlayerAids {
  public:
    // The mission it is part of, whose sequences, scene wiring, player and
    // weapons it uses; the mission owns the aids and outlives them.
    void Attach(GamePlayController& mission);

    // Every frame, after the frame's work.
    void UpdateDisplay();
    void InitPlayerSuperPower();
    rv::Sequence InitSuperPower();
    void StartRefillingCurrentSuperPower();
    void RefillingAnimation();
    void OnMedicalKit();
    void ApplyMedicalKit();
    void OnAutoShoot();
    void InitAutoShootButton();
    void ZoomToggle();
    bool IsScopeShown() const;
    void InitSniperZoom(bool v);
    void TriggerFloatingDamage(rv::SceneObject& hit, int id);
    int RollDamage();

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
    GamePlayController* m_mission = nullptr;
    const MissionWiring* m_scene = nullptr;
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

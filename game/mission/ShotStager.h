#pragma once
#include <string>

#include "engine/input/InputSource.h"
#include "engine/runtime/Component.h"

namespace game {

class FPSPlayer;
class GamePlayController;

// Stages a moment of a mission for a screenshot or a look by eye, through the
// same input rig a player's hands feed (`--set pose=NAME`): "aim" raises a
// pistol's sights, "scope" puts a sniper rifle's scope up, "grenade" throws a
// grenade ahead, "hurt" takes a hit, "pause" presses the pause button (the
// pause screen left standing, for a look at what an idle game costs), "won"
// and "failed" end the mission as its own sequences do (the result screen
// follows them, about 7 s and 5 s later),
// "cast5", "cast20" and "cast60" stand every kind of soldier in a row that
// many metres ahead, to see how they read. The pose starts once the mission
// has settled.
class ShotStager : public rv::Component {
  public:
    std::string pose;
    float startAfter = 2.5f;  // seconds of game time: the mission has handed out its weapon

    // Adds a stager to a gameplay scene when the run asks for a pose.
    static ShotStager* AttachIfAsked(rv::World& world);

    void OnFirstFrame() override;
    void OnFrame() override;

    // The distance of a "cast" pose; 0 for any other.
    static float CastDistance(std::string_view pose);

  private:
    void Press(std::string_view button);
    void Win(GamePlayController& mission);
    void LineUpCast(const FPSPlayer& player, const GamePlayController& mission, float distance);
    rv::InputSource m_source = 0;
    int m_step = 0;
};

}  // namespace game

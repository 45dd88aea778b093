#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/core/MissionRecords.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
class Button;
class Text;
}  // namespace rv

namespace game {
class MissionComplete;
}

namespace game::test {

// Stands in for the spawner: records every enemy and companion asked for.
class RecordingSpawner : public EnemySpawner {
  public:
    struct Spawned {
        EnemyAttributes attributes;
        std::string templateName;  // empty: no template
        double time;
    };
    std::vector<Spawned> spawned;
    std::vector<Place> companions;

    rv::SceneObject* InstanitateEnemy(const rv::Template* enemy, const EnemyAttributes& a) override;
    rv::SceneObject* InstanitateCampanion(const rv::Template& companion, const Place& place) override;
    int CountOf(const std::string& templateName) const;
};

// Handles into the gameplay scene the fixture builds.
struct MissionScene {
    GamePlayController* controller = nullptr;
    RecordingSpawner* spawner = nullptr;
    MissionComplete* result = nullptr;
    rv::Text* kills = nullptr;
    rv::Text* levelIndex = nullptr;
    rv::Text* message = nullptr;
    rv::Text* medKits = nullptr;
    rv::Text* health = nullptr;
    rv::SceneObject* messagePanel = nullptr;
    rv::SceneObject* headShot = nullptr;
    rv::SceneObject* victory = nullptr;
    rv::SceneObject* gameOver = nullptr;
    rv::SceneObject* paused = nullptr;
    rv::SceneObject* scope = nullptr;
    rv::SceneObject* weaponScreen = nullptr;
    rv::SceneObject* modeObject = nullptr;      // objectsToActive[0] of every mode
    rv::SceneObject* unactiveObject = nullptr;  // objectsToUnactive[0] of every mode
    rv::SceneObject* player = nullptr;
    rv::Button* autoShoot = nullptr;
    rv::Button* medicalKit = nullptr;
    std::vector<rv::SceneObject*> fireButtons;
};

// A gameplay scene of the smallest kind that shows the mission rules: the
// controller with every HUD widget, the result panel, a recording spawner,
// drop, reward-box, loot-box and tile templates, and a mode table the test
// fills. Headless, on an in-memory store, seeded, 0.02 s frames.
struct MissionFixture : rv::test::HeadlessWorld {
    rv::LogCapture log;  // keeps expected warnings off the test output
    rv::NullAudioBackend* audio = nullptr;
    std::vector<Mode> modes;   // one per mode index; Play copies it into the scene
    std::vector<Place> spots;  // reward spots and generic points
    MissionScene s;
    int builds = 0;                                 // times the scene was built
    std::function<void(GamePlayController&)> wire;  // extra wiring before the scene starts

    MissionFixture();
    ~MissionFixture() override;

    void SetLevels(int modeIndex, std::vector<Level> levels);
    // Stores what the mode selection would store and loads the scene; its
    // first frame runs the mission start.
    void Play(int modeIndex, int level, int map = 0);
    // Steps until the condition holds or the time runs out; returns the time waited.
    float StepUntil(const std::function<bool()>& done, float limitSeconds);
    double Now() const { return world.GetTime().time(); }
    int Gold() const { return GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey); }

    static Level Shooting(int enemies);
    static Level Boss(int enemies);
    static Level Reward(std::vector<RewardType> boxes);
    static Level Sniper(int enemies);

  private:
    void Build(rv::World& w);
};

}  // namespace game::test

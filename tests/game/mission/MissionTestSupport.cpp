/*
 * Builds a gameplay scene in code and plays missions in it. The constructor stores the starting
 * values, fills the mode table, the spots and the weapons, and registers the scenes. A test then
 * gives a mode its levels and calls Play, which stores the selection and loads "Gameplay0"; that
 * load runs Build, which creates the objects, wires them to the controller and renews the handles
 * in s. From there the test steps frames, reports kills to the controller and reads the handles.
 * Levels, spots and the wire hook have to be set before Play, because Build copies or calls them
 * during the load.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/mission/MissionComplete.h"
#include "game/store/WeaponItem.h"
#include "game/ui/UILoading.h"

namespace game::test {

using GC = GameConfiguration;

// Notes the world time of the request too, so the spacing of spawns can be checked. A null
// template is accepted. No enemy object is made, hence the null result, and a test has to report
// kills to the controller itself.
rv::SceneObject* RecordingSpawner::InstanitateEnemy(const rv::Template* enemy, const EnemyAttributes& a) {
    spawned.push_back({a, enemy ? enemy->name : std::string(), GetTime().time()});
    return nullptr;
}

// Keeps just the place. The template is ignored, so which companion was asked for can't be checked
// from the record.
rv::SceneObject* RecordingSpawner::InstanitateCampanion(const rv::Template& /*companion*/,
                                                        const Place& place) {
    companions.push_back(place);
    return nullptr;
}

// Matches the exact name over the whole record; an empty name counts the requests without a
// template. Each scene build adds a new spawner, so the count starts again from zero after a
// reload.
int RecordingSpawner::CountOf(const std::string& templateName) const {
    int n = 0;
    for (const auto& s : spawned) n += s.templateName == templateName;
    return n;
}

namespace {

// The build step adds nothing, because the name is all that the recording spawner reads from an
// enemy template.
rv::Template Named(const std::string& name) {
    return {name, [](rv::SceneObject&) {}};
}

// Returns the component and not the new object, since the component is what the wiring slots for
// texts, images and buttons take.
template <class T>
T& WithChild(rv::SceneObject& parent, const std::string& name) {
    return parent.CreateChild(name).Add<T>();
}

}  // namespace

// The fixed seed and frame length make random picks and timings repeat from run to run. StepUntil
// adds up the same 0.02 s by hand, so the two numbers have to change together.
MissionFixture::MissionFixture() : HeadlessWorld({.seed = 11, .frameSeconds = 0.02f, .scene = nullptr}) {
    audio = &world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    GC::SetintegerGameValue(GC::gameGoldKey, 1500);
    GC::SetintegerGameValue(GC::gameMedicalKit, 2);
    GC::SetintegerGameValue(GC::gameGrenade, 5);
    GC::SetintegerGameValue(GC::gameSoundKey, 1);
    GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints, 100);
    GC::SetintegerGameValue(GC::gamePlayerLevel, 1);
    const char* names[] = {"Sniper", "Assault", "TDM", "Gatling", "Companion", "TeamsUp"};
    const GameModes kinds[] = {GameModes::Sniper,  GameModes::Assault,   GameModes::TDM,
                               GameModes::Galting, GameModes::Companion, GameModes::TeamsUp};
    // The two arrays run in parallel, and the position becomes the mode index that tests pass to
    // SetLevels and Play: 0 Sniper, 1 Assault, 2 TDM, 3 Gatling, 4 Companion, 5 TeamsUp. The name
    // also goes into the key of the cleared level, as in "Assault_0_clearedLevel".
    for (int i = 0; i < 6; ++i) {
        Mode m;
        m.name = names[i];
        m.mode = kinds[i];
        modes.push_back(m);
    }
    // Six distinct places in a row, x = 0, 3, 6, 9, 12 and 15 at z = 10.
    for (int i = 0; i < 6; ++i) spots.push_back({glm::vec3(3.0f * static_cast<float>(i), 0.0f, 10.0f), {}});
    for (const char* n : {"Weapon A", "Weapon B", "Weapon C"}) {
        Weapon w;
        w.weaponName = n;
        // The key is taken from the list's length before the push, so starting from an empty list
        // the three weapons get 5, 6 and 7.
        w.weaponKey = static_cast<GameWeapons>(5 + GC::gameWeapons.size());
        w.spr_Weapon = std::string("spr_") + n;
        GC::gameWeapons.push_back(w);
    }
    // The callback runs again whenever the scene is reloaded, which is how a replay gets fresh
    // objects. It captures this, so the fixture has to stay where it is while the world can load
    // scenes.
    world.RegisterScene("Gameplay0", 2, [this](rv::World& w) { Build(w); });
    world.RegisterScene("MainMenu", 1, [](rv::World&) {});
}

// GameConfiguration is static and outlives the world, so what it carries is cleared here before
// the next test makes its own fixture.
MissionFixture::~MissionFixture() {
    GC::ClearCarriedValues();
}

// Changes the fixture's own table, which Build copies into the controller; a call after Play shows
// only at the next load. The index must be 0 to 5.
void MissionFixture::SetLevels(int modeIndex, std::vector<Level> levels) {
    modes[static_cast<size_t>(modeIndex)].levels = std::move(levels);
}

// Everything is stored before the load, so the controller finds it when the mission starts. Levels
// count from one: level 1 is element 0 of the mode's list.
void MissionFixture::Play(int modeIndex, int level, int map) {
    GC::SetintegerGameValue(GC::gameModeKey, modeIndex);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, level);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
    // Written on every call, so whatever a test stored under these two keys beforehand is
    // replaced.
    GC::SetintegerGameValue(GC::gameLevelMinimumReward, 100);
    GC::SetintegerGameValue(GC::gameLevelPP, 30);
    world.LoadSceneNow("Gameplay0");
    StepFrames(1);
}

// The condition is checked before each frame, so one that already holds costs no frame and returns
// 0. Running out of time is not signalled; the caller has to check the condition again afterwards.
float MissionFixture::StepUntil(const std::function<bool()>& done, float limitSeconds) {
    float waited = 0.0f;
    while (!done() && waited < limitSeconds) {
        StepFrames(1);
        waited += 0.02f;
    }
    return waited;
}

// The other level makers start from this one. It sets just the number of enemies and leaves the
// list of single enemies empty.
Level MissionFixture::Shooting(int enemies) {
    Level l;
    l.name = "Shooting";
    l.type = LevelType::Shooting;
    l.levelShortDescription = "Go";
    l.enemiesCount = enemies;
    return l;
}

Level MissionFixture::Boss(int enemies) {
    Level l = Shooting(enemies);
    l.type = LevelType::Boss;
    return l;
}

// Boxes are named by position, so {Gold, MediKit} gives "Box 0" and "Box 1". The level asks for no
// enemies.
Level MissionFixture::Reward(std::vector<RewardType> boxes) {
    Level l = Shooting(0);
    l.type = LevelType::Reward;
    for (size_t i = 0; i < boxes.size(); ++i) l.rewards.push_back({"Box " + std::to_string(i), boxes[i]});
    return l;
}

// Keeps the Shooting type and describes each enemy singly, so the count and the list agree.
// Sniper(2) puts its enemies at x = 0 and x = 1, 30 units out.
Level MissionFixture::Sniper(int enemies) {
    Level l = Shooting(enemies);
    for (int i = 0; i < enemies; ++i) {
        EnemyAttributes a;
        a.type = EnemyType::Simple;
        a.behaviour = EnemyBehaviour::StandWatch;
        a.hitPoints = 100.0f;
        a.damage = 2.0f;
        a.spawnPoint.position = glm::vec3(static_cast<float>(i), 0.0f, 30.0f);
        l.enemies.push_back(a);
    }
    return l;
}

// The world owns the objects made here; s and the wiring merely refer to them. All slots are
// filled within the load, before the first frame starts the mission.
void MissionFixture::Build(rv::World& w) {
    ++builds;
    // Drops the handles into the previous scene. Without this, fireButtons would also grow by two
    // at each reload.
    s = MissionScene{};
    rv::SceneObject& root = w.CreateObject("GamePlayController");
    root.Add<rv::AudioSource>();
    auto& c = root.Add<GamePlayController>();
    s.controller = &c;

    rv::SceneObject& hud = w.CreateObject("HUD");
    auto text = [&](const std::string& name) -> rv::Text& { return WithChild<rv::Text>(hud, name); };
    s.kills = &text("txt_TotalEnemies");
    s.levelIndex = &text("txt_levelIndex");
    s.medKits = &text("txt_MediKit");
    s.health = &text("txt_healthPercentage");
    c.Wiring().txt_TotalEnemies.Reset(s.kills);
    c.Wiring().txt_levelIndex.Reset(s.levelIndex);
    c.Wiring().txt_MediKit.Reset(s.medKits);
    c.Wiring().txt_Grenades.Reset(&text("txt_Grenades"));
    c.Wiring().txt_healthPercentage.Reset(s.health);
    c.Wiring().txt_TeamARoundScore.Reset(&text("txt_TeamARoundScore"));
    c.Wiring().txt_TeamBRoundScore.Reset(&text("txt_TeamBRoundScore"));
    s.messagePanel = &hud.CreateChild("pnl_Message");
    s.messagePanel->SetOn(false);
    s.message = &WithChild<rv::Text>(*s.messagePanel, "txt_LevelMessage");
    c.Wiring().pnl_Message.Reset(s.messagePanel);
    c.Wiring().txt_LevelMessage.Reset(s.message);
    c.Wiring().img_EnemiesIcon.Reset(&WithChild<rv::Image>(hud, "img_EnemiesIcon"));
    c.Wiring().img_HealthBar.Reset(&WithChild<rv::Image>(hud, "img_HealthBar"));
    c.Wiring().img_HealthIcon.Reset(&WithChild<rv::Image>(hud, "img_HealthIcon"));
    c.Wiring().spr_Skull = "spr_Skull";
    c.Wiring().spr_Box = "spr_Box";
    auto button = [&](const std::string& name) -> rv::Button& {
        rv::SceneObject& o = hud.CreateChild(name);
        o.Add<rv::Image>();
        return o.Add<rv::Button>();
    };
    s.medicalKit = &button("btn_MedicalKit");
    s.autoShoot = &button("btn_AutoShoot");
    c.Wiring().btn_MedicalKit.Reset(s.medicalKit);
    c.Wiring().btn_AutoShoot.Reset(s.autoShoot);
    c.Wiring().spr_AutoShootOn = "spr_AutoShootOn";
    c.Wiring().spr_AutoShootOFF = "spr_AutoShootOFF";
    for (const char* name : {"btn_Fire", "btn_Fire2"}) {
        s.fireButtons.push_back(&hud.CreateChild(name));
        c.Wiring().btnsFire.emplace_back(s.fireButtons.back());
    }
    // Screens start off, so a test that finds one on knows it was shown during play.
    auto screen = [&](const std::string& name) -> rv::SceneObject& {
        rv::SceneObject& o = hud.CreateChild(name);
        o.SetOn(false);
        return o;
    };
    s.headShot = &screen("headShot");
    s.victory = &screen("scrnVictory");
    s.gameOver = &screen("scrnGameOver");
    s.paused = &screen("scrnPaused");
    s.scope = &screen("scrnScope");
    s.weaponScreen = &screen("scrnWeapons");
    c.Wiring().headShot.Reset(s.headShot);
    c.Wiring().scrnVictory.Reset(s.victory);
    c.Wiring().scrnGameOver.Reset(s.gameOver);
    c.Wiring().scrnPaused.Reset(s.paused);
    c.Wiring().scrnScope.Reset(s.scope);
    c.Wiring().scrnWeapons.Reset(s.weaponScreen);
    c.Wiring().pnl_Weapons.Reset(&s.weaponScreen->CreateChild("pnl_Weapons"));
    rv::SceneObject& loading = screen("scrnLoading");
    loading.Add<UILoading>();
    c.Wiring().scrnLoading.Reset(&loading);
    c.Wiring().shatterRig.Reset(&screen("shatterRig"));
    c.Wiring().zoomScrnObjects.emplace_back(&hud.CreateChild("crosshair"));

    s.modeObject = &w.CreateObject("ModeObject");
    // Starts off, so finding it on proves that the mode start switched it.
    s.modeObject->SetOn(false);
    s.unactiveObject = &w.CreateObject("UnactiveObject");
    // The references are renewed at each build because both objects are new. This has to come
    // before the table is copied into the wiring, or the controller would get empty references at
    // the first build and those of the old scene at a reload.
    for (Mode& m : modes) {
        m.objectsToActive = {rv::Ref<rv::SceneObject>(s.modeObject)};
        m.objectsToUnactive = {rv::Ref<rv::SceneObject>(s.unactiveObject)};
    }
    c.Wiring().gameModes = modes;

    // The result panel: four rows, the bank, the profile strip.
    rv::SceneObject& panel = screen("scrnMissionComplete");
    // The component sits on the panel itself, so Object().IsOn() tells a test whether the result
    // is showing.
    auto& result = panel.Add<MissionComplete>();
    result.btn_DoubleReward.Reset(&panel.CreateChild("btn_DoubleReward"));
    result.btn_DoubleReward->CreateChild("button").Add<rv::Button>();
    result.btn_DoubleReward->SetOn(false);
    // Each button finds its slot by name; a name changed in the list alone would leave its slot
    // empty.
    for (const char* name : {"btn_Next", "btn_Restart", "btn_MainMenu"}) {
        rv::SceneObject& b = panel.CreateChild(name);
        b.SetOn(false);
        if (std::string(name) == "btn_Next") result.btn_Next.Reset(&b);
        if (std::string(name) == "btn_Restart") result.btn_Restart.Reset(&b);
        if (std::string(name) == "btn_MainMenu") result.btn_MainMenu.Reset(&b);
    }
    for (size_t i = 0; i < 4; ++i) {
        result.missionCompleteRewards[i].txt_BaseReward.Reset(
            &WithChild<rv::Text>(panel, "base" + std::to_string(i)));
        result.missionCompleteRewards[i].txt_BoostedReward.Reset(
            &WithChild<rv::Text>(panel, "boosted" + std::to_string(i)));
    }
    result.treasureBank.txt_TreasureBankValue.Reset(&WithChild<rv::Text>(panel, "bankValue"));
    result.treasureBank.txt_TreasureBankFilled.Reset(&WithChild<rv::Text>(panel, "bankFilled"));
    result.treasureBank.img_TreasureBankFillBar.Reset(&WithChild<rv::Image>(panel, "bankBar"));
    result.treasureBank.btn_BreakTreasureBank.Reset(&WithChild<rv::Button>(panel, "bankBreak"));
    result.playerProfile.txt_PlayerLevel.Reset(&WithChild<rv::Text>(panel, "level"));
    result.playerProfile.txt_PlayerName.Reset(&WithChild<rv::Text>(panel, "name"));
    result.playerProfile.txt_PlayerPerkPoints.Reset(&WithChild<rv::Text>(panel, "perks"));
    result.playerProfile.img_PlayerLevelBar.Reset(&WithChild<rv::Image>(panel, "levelBar"));
    result.playerProfile.img_PlayerIcon.Reset(&WithChild<rv::Image>(panel, "icon"));
    // Rates that are easy to trace: two kills and one headshot give 2 × 10 + 1 × 20 = 40, the
    // minimum reward of 100 that Play stores makes 140, and the boost of one half makes 210.
    result.offSetPerKill = 10;
    result.offsetPerHeadShot = 20;
    result.offsetForTime = 1;
    result.offsetForBoost = 0.5f;
    c.Wiring().scrnMissionComplete.Reset(&result);
    s.result = &result;

    rv::SceneObject& spawnerObject = w.CreateObject("EnemySpawner");
    s.spawner = &spawnerObject.Add<RecordingSpawner>();
    c.Wiring().enemySpawner.Reset(s.spawner);

    s.player = &w.CreateObject("Player");
    s.player->tag = "Player";
    c.Wiring().player.Reset(s.player);

    // Distinct names let CountOf tell ordinary enemies, bosses and gunners apart.
    c.Wiring().enemies = {Named("Enemy")};
    c.Wiring().bosses = {Named("Boss")};
    c.Wiring().gatlingEnemies = {Named("Gunner")};
    c.Wiring().playerCompanions = {Named("Junior Agent")};
    c.Wiring().shooterController = "shooter";
    c.Wiring().gatlingAnimator = "gatling";
    // The three lists share the same spots, so a random pick from one of them lands on a known
    // place.
    c.Wiring().genericEnemySpawnPoints = spots;
    c.Wiring().genericLevelStartPoints = spots;
    c.Wiring().availablePointsForRewards = spots;
    c.Wiring().enemyDeathSound = {"sfx_EnemyDeath"};
    c.Wiring().enemyDown = {"sfx_EnemyDown"};
    c.Wiring().sfx_Coins = "sfx_Coins";
    c.Wiring().sfx_Pickup = "sfx_Pickup";

    // The functions of this and the next three templates capture nothing, so they stay valid after
    // Build returns.
    c.Wiring().deathReward = {"Drop", [](rv::SceneObject& o) {
                                  auto& drop = o.Add<EnemyDeathWeapon>();
                                  drop.availableColors = {glm::u8vec4(255, 200, 0, 255)};
                                  const std::pair<RewardType, int> kinds[] = {{RewardType::Gold, 50},
                                                                              {RewardType::MediKit, 1},
                                                                              {RewardType::Grenade, 2}};
                                  for (const auto& [type, quantity] : kinds) {
                                      GameRewardAttributes k;
                                      k.type = type;
                                      k.quantity = quantity;
                                      k.obj_Reward.Reset(&o.CreateChild(std::string(EnumName(type))));
                                      drop.rewards.push_back(k);
                                  }
                                  // A weapon entry with isWeapon off and no object, beside three
                                  // entries that each have a child to show.
                                  GameRewardAttributes dud;
                                  dud.type = RewardType::Weapon;
                                  dud.isWeapon = false;
                                  drop.rewards.push_back(dud);
                              }};
    c.Wiring().itemLevelReward = {"RewardBox", [](rv::SceneObject& o) {
                                      auto& box = o.Add<LevelRewardItem>();
                                      box.box.Reset(&o.CreateChild("box"));
                                      box.box->SetOn(false);
                                      box.spawnPoint.Reset(&o.CreateChild("spawnPoint"));
                                      box.health = 100.0f;
                                  }};
    c.Wiring().lootBox = {"LootBox", [](rv::SceneObject& o) {
                              auto& box = o.Add<LootBox>();
                              box.smoke.Reset(&o.CreateChild("smoke"));
                          }};
    c.Wiring().itemWeapon = {"WeaponTile", [](rv::SceneObject& o) {
                                 o.Add<rv::OpacityGroup>().sensitive = false;
                                 auto& tile = o.Add<WeaponItem>();
                                 // The label hangs under the picture and no slot refers to it, so
                                 // it can be reached only through the picture.
                                 rv::SceneObject& picture = o.CreateChild("img_Weapon");
                                 tile.img_Weapon.Reset(&picture.Add<rv::Image>());
                                 picture.CreateChild("label").Add<rv::Text>();
                             }};
    // Comes last so that a test can replace any slot filled above, and is skipped when unset
    // because calling an empty std::function throws.
    if (wire) wire(c);
}

}  // namespace game::test

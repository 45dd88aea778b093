#include "game/bots/MissionBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/character/CharacterPose.h"
#include "game/character/NpcMover.h"
#include "game/combat/AI.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ModeTable.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/mission/MissionAbandon.h"
#include "game/mission/MissionComplete.h"
#include "game/mission/MissionWiring.h"
#include "game/teams/TDMCompleteScreen.h"

namespace game {

using GC = GameConfiguration;
namespace controls = rv::controls;

namespace {

// The bot's hand on the mouse: the share of the aim error closed per second
// (as an exponential rate) and the fastest turn, in degrees per second.
constexpr float kAimRate = 14.0f;
constexpr float kMaxTurnSpeed = 900.0f;
constexpr float kChestHalfWidth = 0.3f;  // metres
constexpr float kHeadHalfWidth = 0.09f;
constexpr float kLeastAllowedDegrees = 0.4f;
constexpr float kLeastAllowedScopedDegrees = 0.12f;
// Beyond this a rifle or a pistol is shot down the sights; nearer, from the hip.
constexpr float kSightsFrom = 14.0f;
constexpr float kHipWithin = 9.0f;
// A walking route is planned again when its goal moved this far (metres), or after this long.
constexpr float kReplanGoalMoved = 3.0f;
constexpr double kReplanSeconds = 8.0;
// With no step nearer its goal for this long, the bot takes it as out of reach.
constexpr double kGoalPatienceSeconds = 15.0;
constexpr float kCornerReached = 0.6f;
// No half metre further for this long while walking: blocked, so it steps aside.
constexpr double kStuckSeconds = 2.0;
constexpr double kAsideSeconds = 0.8;
// Beyond an explosive's blast radius by this much, it is safe to stand or shoot it.
constexpr float kBlastMargin = 1.5f;

constexpr const char* kModeWords[] = {"sniper", "assault", "tdm", "galting", "companion", "teamsup"};

float Wrap(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

rv::InputRig* Rig(rv::World& world) {
    return world.GetSubsystem<rv::InputRig>();
}

}  // namespace

MissionBot* MissionBot::AttachIfGameplayScene(rv::World& world, bool verbose, float holdResultSeconds) {
    // A gameplay scene that could not be built holds no controller, only the
    // note that the mission is abandoned; the bot reports that too.
    if (!world.FindComponent<GamePlayController>(/*includeOff=*/true) &&
        !world.FindComponent<MissionAbandon>(/*includeOff=*/true))
        return nullptr;
    if (!Rig(world)) {
        rv::Log::Error("[Autoplay] The mission bot needs the touch-input rig; this run has none.");
        return nullptr;
    }
    auto& bot = world.CreateObject("MissionBot").Add<MissionBot>();
    bot.verbose = verbose;
    bot.holdResultSeconds = holdResultSeconds;
    return &bot;
}

bool MissionBot::Bind() {
    if (!m_controller) m_controller.Reset(GetWorld().FindComponent<GamePlayController>(true));
    if (!m_player) m_player = PlayerView::Find(GetWorld());
    return m_controller && m_player && m_player->Look();
}

void MissionBot::OnFirstFrame() {
    m_source = rv::MakeSource(rv::SourceKind::Script, 0xB07, 1);
    m_goldBefore = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    m_stuckSince = GetTime().time();
    if (Bind() && verbose) {
        const int mode = GC::GetGameIntegerGameValue(GC::gameModeKey);
        std::printf("[autoplay] %s level %d on map %d\n",
                    mode >= 0 && mode < kModeCount ? kModeWords[mode] : "unknown", m_controller->LevelIndex(),
                    GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment));
        std::fflush(stdout);
    }
}

void MissionBot::OnDestroyed() {
    ReleaseAll();
}

void MissionBot::Press(std::string_view button) {
    if (rv::InputRig* rig = Rig(GetWorld())) {
        // Down and up within the frame: it reads pressed once.
        rig->Controls().Hold(button, m_source, true);
        rig->Controls().Hold(button, m_source, false);
    }
}

const MissionBot::Hands& MissionBot::HandsOn(rv::ControlSet& set) {
    if (m_hands.set != &set) {
        m_hands.set = &set;
        m_hands.fire = set.HandleOfButton(controls::Fire);
        m_hands.moveX = set.HandleOfAxis(controls::JoystickMoveX);
        m_hands.moveY = set.HandleOfAxis(controls::JoystickMoveY);
        m_hands.mouseX = set.HandleOfAxis(controls::MouseX);
        m_hands.mouseY = set.HandleOfAxis(controls::MouseY);
    }
    return m_hands;
}

void MissionBot::Stick(rv::ControlSet& set, float right, float forward) {
    const Hands& hands = HandsOn(set);
    set.SetAxis(hands.moveX, m_source, right);
    set.SetAxis(hands.moveY, m_source, forward);
}

void MissionBot::ReleaseAll() {
    if (m_source == 0) return;
    if (rv::InputRig* rig = Rig(GetWorld())) rig->Controls().Release(m_source);
}

void MissionBot::Progress() {
    const MissionSummary s = m_controller->Summary();
    if (s.waveIndex != m_lastWave) {
        m_lastWave = s.waveIndex;
        if (m_lastWave <= s.waveCount && m_lastWave > 0)
            std::printf("[autoplay] wave %d of %d: %d enemies\n", m_lastWave, s.waveCount, s.lastWaveSize);
    }
    if (s.kills != m_lastKills) {
        m_lastKills = s.kills;
        std::printf("[autoplay] %d/%d (%.1f s)\n", m_lastKills, s.levelEnemies, GetTime().sinceSceneLoad());
    }
    std::fflush(stdout);
}

namespace {

using rv::JsonText;

}  // namespace

void MissionBot::Finish(const std::string& outcome, const std::string& error) {
    if (m_finished) return;
    m_finished = true;
    ReleaseAll();
    const GamePlayController* c = m_controller.Get();
    const MissionSummary s = c ? c->Summary() : MissionSummary{};
    const int mode = GC::GetGameIntegerGameValue(GC::gameModeKey);
    // In a team match the player's kills are member 0's of team A, over
    // every round, and the line adds the match's result.
    const bool team = c && c->IsTeamMode();
    const int kills = !c ? 0 : team ? s.playerKills : s.kills;
    std::string teamPart;
    if (team) {
        char extra[192];
        std::snprintf(extra, sizeof extra, ",\"status\":\"%s\",\"teamAScore\":%d,\"teamBScore\":%d",
                      s.matchStatus.c_str(), s.teamAScore, s.teamBScore);
        teamPart = extra;
        if (s.mode == GameModes::TeamsUp) teamPart += ",\"rounds\":" + std::to_string(s.totalRounds);
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"mode\":\"%s\",\"level\":%d,\"map\":%d,\"outcome\":\"%s\",\"kills\":%d,\"headshots\":%d,"
                  "\"goldBefore\":%d,\"goldAfter\":%d,\"seconds\":%.2f",
                  mode >= 0 && mode < kModeCount ? kModeWords[mode] : "unknown",
                  c ? s.levelIndex : GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey),
                  GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), outcome.c_str(), kills,
                  c ? s.headShots : 0, m_goldBefore, GC::GetGameIntegerGameValue(GC::gameGoldKey),
                  GetTime().sinceSceneLoad());
    m_resultLine = line;
    m_resultLine += teamPart;
    if (!error.empty()) m_resultLine += ",\"error\":" + JsonText(error);
    m_resultLine += "}";
    if (verbose) std::printf("[autoplay] mission %s\n", outcome.c_str());
    if (printResult) std::printf("%s\n", m_resultLine.c_str());
    std::fflush(stdout);
    if (continueAfterResult && (outcome == "completed" || outcome == "failed")) {
        m_continuing = true;
        StartSequence(LeaveResultScreen());
        return;
    }
    // In a window the result stays up a moment for whoever watches.
    m_quitAt = GetTime().realTime() + std::max(0.0f, holdResultSeconds);
    if (holdResultSeconds <= 0.0f || !error.empty()) GetWorld().Quit();
}

bool MissionBot::AwaitingDoubleReward(GamePlayController& controller) {
    const double now = GetTime().realTime();
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    if (m_rewardAskedAt >= 0.0) return gold == m_goldAtAsk && now - m_rewardAskedAt < kDoubleRewardPatience;
    MissionComplete* result = controller.ResultScreen();
    rv::SceneObject* holder = result ? result->btn_DoubleReward.Get() : nullptr;
    if (!holder || !holder->IsOnInTree() || !result->btn_DR) return false;
    // The panel is laid out a frame after it shows.
    if (m_rewardSeenAt < 0.0) m_rewardSeenAt = now;
    if (now - m_rewardSeenAt < 0.2) return true;
    rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>();
    const rv::WidgetRect* rect = result->btn_DR->Object().Get<rv::WidgetRect>();
    if (!ui || !rect) return false;
    m_goldAtAsk = gold;
    m_rewardAskedAt = now;
    ui->Tap(rect->ScreenRect().Center());
    return true;
}

rv::Sequence MissionBot::LeaveResultScreen() {
    // Real time: the result screen may stop the game clock.
    co_await rv::WaitRealtime(kResultReadingSeconds);
    MissionComplete* result = m_controller ? m_controller->ResultScreen() : nullptr;
    rv::SceneObject* button = nullptr;
    if (result) {
        rv::SceneObject* next = result->btn_Next.Get();
        button = next && next->IsOnInTree() ? next : result->btn_MainMenu.Get();
    }
    // A team match ends on its own result screen, left by its NEXT.
    const TDMCompleteScreen* teamResult =
        m_controller ? m_controller->Wiring().screen_TDMCompleted.Get() : nullptr;
    if (teamResult && teamResult->Object().IsOnInTree())
        if (rv::Button* next = teamResult->btn_Next.Get(); next && next->Object().IsOnInTree())
            button = &next->Object();
    rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>();
    const rv::WidgetRect* rect = button ? button->Get<rv::WidgetRect>() : nullptr;
    if (!ui || !rect || !button->IsOnInTree()) {
        rv::Log::Error("[MissionBot] The result screen has no button to leave by; the run ends here.");
        GetWorld().Quit();
        co_return;
    }
    ui->Tap(rect->ScreenRect().Center());
}

bool MissionBot::CanSee(const glm::vec3& point, const rv::SceneObject& owner) const {
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    const PlayerView* player = m_player.Get();
    if (!physics || !player) return false;
    const glm::vec3 eye = player->CameraPosition();
    const glm::vec3 to = point - eye;
    const float distance = glm::length(to);
    if (distance < 1e-3f) return true;
    auto hit = physics->RayTest(eye, to / distance, distance + 0.5f, player->ShotMask());
    return hit && hit->object && (hit->object == &owner || hit->object->IsDescendantOf(owner));
}

std::optional<MissionBot::Target> MissionBot::ChooseTarget(bool headFirst) const {
    const glm::vec3 eye = m_player->CameraPosition();
    std::optional<Target> best;
    bool focused = false;
    // The chest first; a head over a wall or a crate is a target too.
    auto consider = [&](rv::SceneObject& owner, std::initializer_list<std::pair<glm::vec3, float>> points,
                        const glm::vec3& velocity) {
        const bool focus = &owner == m_focus.Get();
        if (focused && !focus) return;
        for (const auto& [point, halfWidth] : points) {
            const float d = glm::distance(eye, point);
            if (best && d >= best->distance && !focus) continue;
            if (!CanSee(point, owner)) continue;
            best = Target{rv::Ref<rv::SceneObject>(&owner), point, velocity, d, halfWidth};
            focused = focus;
            return;
        }
    };
    for (AI* npc : GetWorld().FindComponents<AI>()) {
        if (!npc->IsAlive() || npc->isPlayerCampanion || !npc->Started()) continue;
        const NpcMover* mover = npc->Mover();
        const glm::vec3 velocity = mover ? mover->Velocity() : glm::vec3(0.0f);
        const rv::SceneObject* model = npc->objectWithAnims.Get();
        const CharacterPose* pose = model ? model->Get<CharacterPose>() : nullptr;
        const std::pair<glm::vec3, float> chest{npc->AimPoint(), kChestHalfWidth};
        if (const rv::SceneObject* head = pose ? pose->parts.head.Get() : nullptr) {
            const std::pair<glm::vec3, float> top{head->Position(), kHeadHalfWidth};
            if (headFirst)
                consider(npc->Object(), {top, chest}, velocity);
            else
                consider(npc->Object(), {chest, top}, velocity);
        } else {
            consider(npc->Object(), {chest}, velocity);
        }
    }
    // A barrel on a fuse is set off from afar rather than walked past when it blows.
    if (!best)
        for (ExplosiveObject* barrel : GetWorld().FindComponents<ExplosiveObject>())
            if (SafeToShoot(barrel->Object(), barrel->blastRadius))
                consider(barrel->Object(), {{barrel->Object().Position(), 0.3f}}, glm::vec3(0.0f));
    if (!best)
        for (LevelRewardItem* box : GetWorld().FindComponents<LevelRewardItem>())
            if (!box->IsBroken())
                consider(box->Object(), {{box->Object().Position() + glm::vec3(0.0f, 0.5f, 0.0f), 0.3f}},
                         glm::vec3(0.0f));
    return best;
}

void MissionBot::UseSuperPowerOn(const Target& target) {
    const AI* npc = target.object ? target.object->Get<AI>() : nullptr;
    rv::Button* power = m_controller->Wiring().btnSuperPower.Get();
    if (!npc || !power || !power->Object().IsOnInTree() || !power->IsSensitive()) return;
    // Kept for when it counts, as a player would: the boss, or a fight going badly.
    const PlayerView& player = *m_player.Get();
    const bool hurt = player.HitPoints() < 0.6f * player.MaximumHitPoints();
    if (npc->enemyType == EnemyType::Boss || hurt) power->Click();
}

bool MissionBot::SafeToShoot(const rv::SceneObject& barrel, float blastRadius) const {
    const ExplosiveObject* explosive = barrel.Get<ExplosiveObject>();
    // A grenade is left to its fuse, a blast already going off to itself.
    if (!explosive || explosive->detonated || explosive->fuseTime > 0.0f || !barrel.Get<rv::Collider>())
        return false;
    const float clear = blastRadius + kBlastMargin;
    if (glm::distance(barrel.Position(), m_player->Position()) < clear) return false;
    for (AI* npc : GetWorld().FindComponents<AI>())
        if (npc->IsAlive() && npc->factionNum == 0 &&
            glm::distance(npc->Object().Position(), barrel.Position()) < clear)
            return false;
    return true;
}

std::optional<glm::vec3> MissionBot::BlastNear() const {
    const glm::vec3 at = m_player->Position();
    std::optional<glm::vec3> nearest;
    float best = 1e9f;
    for (ExplosiveObject* explosive : GetWorld().FindComponents<ExplosiveObject>()) {
        if (explosive->detonated) continue;
        const rv::SceneObject& object = explosive->Object();
        const float d = glm::distance(object.Position(), at);
        if (d >= explosive->blastRadius + kBlastMargin || d >= best) continue;
        // A barrel behind a wall is no danger: the wall takes the blast.
        const bool barrel = explosive->fuseTime <= 0.0f;
        if (barrel && !CanSee(object.Position(), object)) continue;
        best = d;
        nearest = object.Position();
    }
    return nearest;
}

bool MissionBot::MayWalk() const {
    const MissionSummary s = m_controller->Summary();
    if (s.mode != GameModes::Sniper) return true;
    // A sniper keeps the perch unless the level gives the legs back.
    return s.hasLevel && (s.levelType == LevelType::Reward || s.levelIndex > 17);
}

bool MissionBot::StillWanted(const rv::SceneObject& object) const {
    if (!object.IsOnInTree()) return false;
    if (const EnemyDeathWeapon* drop = object.Get<EnemyDeathWeapon>())
        return drop->callBackReward && !drop->isTriggered;
    if (const LootBox* box = object.Get<LootBox>()) return !box->istrigger;
    if (const AI* npc = object.Get<AI>()) return npc->IsAlive();
    if (const LevelRewardItem* box = object.Get<LevelRewardItem>()) return !box->IsBroken();
    return false;
}

std::optional<MissionBot::Goal> MissionBot::MovementGoal() const {
    const glm::vec3 at = m_player->Position();
    std::optional<Goal> goal;
    float best = 1e9f;
    auto consider = [&](rv::SceneObject& object, const glm::vec3& p, float bias) {
        for (const rv::Ref<rv::SceneObject>& given : m_outOfReach)
            if (given.Get() == &object) return;
        const float d = glm::distance(at, p) + bias;
        if (d < best) {
            best = d;
            goal = Goal{rv::Ref<rv::SceneObject>(&object), p};
        }
    };
    // In a team match it fights rather than gathers.
    if (!m_controller->IsTeamMode())
        for (EnemyDeathWeapon* drop : GetWorld().FindComponents<EnemyDeathWeapon>())
            if (drop->callBackReward && !drop->isTriggered)
                consider(drop->Object(), drop->Object().Position(), 0.0f);
    for (LootBox* box : GetWorld().FindComponents<LootBox>())
        if (!box->istrigger)
            consider(box->Object(), box->Object().Position() + glm::vec3(0.0f, 0.8f, 0.0f), 10.0f);
    if (goal) return goal;
    for (AI* npc : GetWorld().FindComponents<AI>())
        if (npc->IsAlive() && !npc->isPlayerCampanion && npc->Started())
            consider(npc->Object(), npc->Object().Position(), 0.0f);
    if (goal) return goal;
    for (LevelRewardItem* box : GetWorld().FindComponents<LevelRewardItem>())
        if (!box->IsBroken()) consider(box->Object(), box->Object().Position(), 0.0f);
    return goal;
}

std::optional<glm::vec3> MissionBot::HeldGoal() {
    const glm::vec3 at = m_player->Position();
    const double now = GetTime().time();
    if (m_goal) {
        rv::SceneObject* object = m_goal->object.Get();
        if (!object || !StillWanted(*object)) {
            m_goal.reset();
        } else {
            // An enemy walks: the goal follows it.
            if (object->Get<AI>()) m_goal->position = object->Position();
            const float d = glm::distance(at, m_goal->position);
            if (d < m_goalNearest - 0.5f) {
                m_goalNearest = d;
                m_goalNearestAt = now;
            } else if (now - m_goalNearestAt > kGoalPatienceSeconds) {
                // An enemy comes and goes: it is chased again. A pickup or a
                // box that stays out of reach is left for good.
                if (!object->Get<AI>()) m_outOfReach.emplace_back(object);
                m_goal.reset();
            }
        }
    }
    if (!m_goal) {
        m_goal = MovementGoal();
        if (!m_goal && !m_outOfReach.empty()) {
            // Nothing else is left: try what was given up again, one at a time.
            m_outOfReach.clear();
            m_goal = MovementGoal();
        }
        if (!m_goal) return std::nullopt;
        m_goalNearest = glm::distance(at, m_goal->position);
        m_goalNearestAt = now;
        m_route.clear();
    }
    return m_goal->position;
}

float MissionBot::AimAt(const glm::vec3& point) {
    const LookReading look = *m_player->Look();
    const glm::vec3 d = point - m_player->CameraPosition();
    if (glm::length(d) < 1e-4f) return 0.0f;
    const glm::vec3 n = glm::normalize(d);
    const float yaw = glm::degrees(std::atan2(n.x, -n.z));
    const float pitch = glm::degrees(std::asin(std::clamp(n.y, -1.0f, 1.0f)));
    const float yawError = Wrap(yaw - (look.yaw + look.recoil.y));
    const float pitchError = pitch - (look.pitch + look.recoil.x);
    const float degreesPerUnit = std::max(1e-3f, look.mouseScale * look.sensitivity * look.zoomScale);
    // Closes a share of the error per second of game time, and never turns
    // faster than a hand would: the same aim at 20 frames a second as at 60.
    const float dt = std::max(0.0f, GetTime().delta);
    const float share = 1.0f - std::exp(-kAimRate * dt);
    const float most = kMaxTurnSpeed * dt;
    if (rv::InputRig* rig = Rig(GetWorld())) {
        rv::ControlSet& set = rig->Controls();
        const Hands& hands = HandsOn(set);
        set.AddAxisDelta(hands.mouseX, std::clamp(yawError * share, -most, most) / degreesPerUnit);
        set.AddAxisDelta(hands.mouseY, std::clamp(pitchError * share, -most, most) / degreesPerUnit);
    }
    return std::sqrt(yawError * yawError + pitchError * pitchError);
}

void MissionBot::SteadyAim(WeaponBehavior* weapon, const Target* target) {
    // The sniper's scope has its own toggle (the controller's zoom).
    if (!weapon || weapon->IsSniper() || weapon->IsGrenade() || weapon->reloading) return;
    const bool want =
        target ? (weapon->IsAiming() ? target->distance > kHipWithin : target->distance > kSightsFrom)
               : false;
    // One press at a time: the weapon reads it on its own frame.
    const double now = GetTime().time();
    if (want != weapon->IsAiming() && now >= m_nextAimToggle) {
        Press(controls::Zoom);
        m_nextAimToggle = now + 0.3;
    }
}

void MissionBot::StepAwayFrom(const glm::vec3& danger) {
    glm::vec3 away = m_player->Position() - danger;
    away.y = 0.0f;
    if (glm::length(away) < 0.1f) away = glm::vec3(1.0f, 0.0f, 0.0f);
    WalkToward(m_player->Position() + glm::normalize(away) * 4.0f);
}

void MissionBot::WalkToward(const glm::vec3& goal) {
    rv::InputRig* rig = Rig(GetWorld());
    if (!rig) return;
    const glm::vec3 at = m_player->Position();
    const double now = GetTime().time();
    // Blocked: the route grazes a post or a corner the body cannot pass.
    // Jumping alone clears a kerb; a post needs a step to one side, then
    // the route planned again from there.
    if (now - m_lastWalk > 0.5 || glm::distance(at, m_stuckFrom) > 0.5f) {
        m_stuckFrom = at;
        m_stuckSince = now;
    } else if (now - m_stuckSince > kStuckSeconds) {
        Press(controls::Jump);
        const glm::vec3 ahead = (m_routeIndex < m_route.size() ? m_route[m_routeIndex] : goal) - at;
        glm::vec3 side(-ahead.z, 0.0f, ahead.x);
        if (glm::length(side) < 1e-3f) side = glm::vec3(1.0f, 0.0f, 0.0f);
        m_aside = glm::normalize(side) * m_asideSign;
        m_asideSign = -m_asideSign;
        m_asideUntil = now + kAsideSeconds;
        m_route.clear();
        m_stuckSince = now;
    }
    m_lastWalk = now;
    // The route is planned once and followed corner by corner. Planned anew
    // from every step, the corridor can change with the start polygon and
    // lead round the same wall for ever.
    const bool stale =
        m_route.empty() || glm::distance(goal, m_routeGoal) > kReplanGoalMoved || now >= m_replanAt;
    if (stale && now >= m_asideUntil) {
        m_route.clear();
        m_routeGoal = goal;
        m_replanAt = now + kReplanSeconds;
        const rv::NavigationSystem* navigation = GetWorld().GetSubsystem<rv::NavigationSystem>();
        if (const rv::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr)
            m_route = mesh->FindPath(at, goal, 1).corners;
        m_routeIndex = 0;
    }
    auto flatDistance = [&](const glm::vec3& p) {
        return glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z));
    };
    while (m_routeIndex < m_route.size() && flatDistance(m_route[m_routeIndex]) <= kCornerReached)
        ++m_routeIndex;
    const glm::vec3 next = m_routeIndex < m_route.size() ? m_route[m_routeIndex] : goal;
    glm::vec3 dir = now < m_asideUntil ? m_aside : next - at;
    dir.y = 0.0f;
    if (glm::length(dir) < 0.2f) {
        Stick(rig->Controls(), 0.0f, 0.0f);
        return;
    }
    dir = glm::normalize(dir);
    // The stick works in the player's frame: forward along the view's yaw.
    const float yaw = glm::radians(m_player->Look()->yaw);
    const glm::vec3 forward(std::sin(yaw), 0.0f, -std::cos(yaw));
    const glm::vec3 right(std::cos(yaw), 0.0f, std::sin(yaw));
    Stick(rig->Controls(), glm::dot(dir, right), glm::dot(dir, forward));
}

void MissionBot::OnFrame() {
    if (m_finished) {
        if (!m_continuing && GetTime().realTime() >= m_quitAt) GetWorld().Quit();
        return;
    }
    if (!GC::missionProblem.empty()) {
        GetWorld().SetExitCode(3);
        Finish("error", GC::missionProblem);
        return;
    }
    if (!Bind()) return;
    GamePlayController& c = *m_controller;
    if (verbose) Progress();
    rv::InputRig* rig = Rig(GetWorld());
    if (!rig) return;
    auto& input = rig->Controls();
    const MissionSummary s = c.Summary();

    if (s.teamResultShown) {
        // Ends once every row has slid in, so a last frame shows them all.
        if (m_resultShownAt < 0.0) m_resultShownAt = GetTime().time();
        if (GetTime().time() - m_resultShownAt >= kTeamResultSettle)
            Finish(c.Outcome() == MissionState::completed ? "completed" : "failed");
        return;
    }
    if (s.resultShown) {
        if (AwaitingDoubleReward(c)) return;
        Finish(c.Outcome() == MissionState::completed ? "completed" : "failed");
        return;
    }
    if (GetTime().sinceSceneLoad() > timeLimit) {
        Finish("timeout");
        return;
    }
    input.Hold(HandsOn(input).fire, m_source, false);
    if (c.IsMissionOver() || s.lootScreenShown || m_player->IsDead()) {
        Stick(input, 0.0f, 0.0f);
        return;
    }
    if (s.pauseShown) {
        c.OnResume();
        return;
    }

    const double now = GetTime().time();
    const PlayerView& player = *m_player.Get();
    if (player.HitPoints() < 0.45f * player.MaximumHitPoints() && now >= m_nextKitTime &&
        GC::GetGameIntegerGameValue(GC::gameMedicalKit) > 0) {
        if (rv::Button* kit = c.MedicalKitButton()) kit->Click();
        m_nextKitTime = now + 2.0;
    }

    WeaponBehavior* weapon = player.CurrentWeapon();
    if (weapon && !weapon->IsGrenade() && !weapon->reloading && weapon->bulletsLeft == 0)
        Press(controls::Reload);

    const bool scoped = weapon && weapon->IsSniper() && c.Aids().IsZoomed();
    const auto target = ChooseTarget(scoped);
    if (target && target->object && target->object->Get<AI>()) m_focus = target->object;
    const bool walk = MayWalk();
    SteadyAim(weapon, target ? &*target : nullptr);
    if (target) {
        // The hand follows a walker a little behind; aiming where it will be
        // by then cancels that lag.
        const float off = AimAt(target->point + target->velocity / kAimRate);
        const bool sniper = weapon && weapon->IsSniper();
        if (sniper && !c.Aids().IsZoomed() && target->distance > 12.0f && off < 10.0f) Press(controls::Zoom);
        // Fire when the aim is within about a chest's half-width of the
        // target: a far target is shot with care rather than sprayed at.
        const float allowed =
            std::max(scoped ? kLeastAllowedScopedDegrees : kLeastAllowedDegrees,
                     glm::degrees(std::atan2(target->halfWidth, std::max(target->distance, 1.0f))));
        // Beyond the gun's range a shot does nothing: it closes in first.
        const bool inRange = !weapon || target->distance <= weapon->stats.range;
        if (off < allowed && inRange) input.Hold(HandsOn(input).fire, m_source, true);
        UseSuperPowerOn(*target);
        // Close in on a target beyond what the gun reaches well; otherwise
        // sidestep now and then while shooting. Snipers keep still.
        const float reach = weapon ? std::clamp(weapon->stats.range * 0.3f, 12.0f, 45.0f) : 30.0f;
        // A reward box or a barrel in sight is shot on the way, not walked to.
        const rv::SceneObject* seen = target->object.Get();
        const bool thing = seen && (seen->Get<LevelRewardItem>() || seen->Get<ExplosiveObject>());
        std::optional<glm::vec3> walkTo;
        if (walk && !sniper && (thing || target->distance > reach)) {
            // It keeps the goal it holds while it shoots at whatever shows:
            // walking to each enemy that comes into sight, and back to the
            // goal when it goes, turned it about between two for ever.
            const auto held = HeldGoal();
            const bool heldIsSeen = m_goal && m_goal->object.Get() == seen;
            if (held && !(heldIsSeen && thing))
                walkTo = held;
            else if (target->distance > reach)
                walkTo = seen ? seen->Position() : target->point;
        }
        const auto blast = walk && !sniper ? BlastNear() : std::nullopt;
        if (blast) {
            StepAwayFrom(*blast);
        } else if (walkTo) {
            WalkToward(*walkTo);
        } else if (walk && !sniper) {
            if (now >= m_nextStrafeFlip) {
                m_strafe = -m_strafe;
                m_nextStrafeFlip = now + 3.0;
            }
            Stick(input, 0.5f * m_strafe, 0.0f);
        } else {
            Stick(input, 0.0f, 0.0f);
        }
        return;
    }

    if (c.Aids().IsZoomed()) Press(controls::Zoom);
    const auto goal = walk ? HeldGoal() : std::nullopt;
    if (const auto blast = walk ? BlastNear() : std::nullopt) {
        StepAwayFrom(*blast);
        AimAt(*blast + glm::vec3(0.0f, 1.2f, 0.0f));
        return;
    }
    if (goal) {
        WalkToward(*goal);
        // Look where it goes, a little above the ground, to spot what waits there.
        AimAt(*goal + glm::vec3(0.0f, 1.2f, 0.0f));
        return;
    }
    // Nothing to go to: turn slowly and look for the next enemy.
    Stick(input, 0.0f, 0.0f);
    const float yaw = glm::radians(m_player->Look()->yaw + 25.0f);
    AimAt(player.CameraPosition() + glm::vec3(std::sin(yaw), 0.0f, -std::cos(yaw)) * 10.0f);
}

}  // namespace game

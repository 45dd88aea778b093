// The team death match and TeamsUp on the real gameplay scene, driven by
// the team handlers the damage code calls.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/bots/MissionBot.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/teams/KillInfoItem.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMCompleteScreen.h"
#include "game/teams/UITDMMemberStats.h"
#include "tests/game/teams/TeamMatchSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Time enough for both teams of five to be on the field (0.5 s apart).
constexpr float kSpawned = 6.5f;

int SlotsFilled(const std::vector<rv::Ref<rv::SceneObject>>& slots) {
    int n = 0;
    for (const auto& s : slots) n += s ? 1 : 0;
    return n;
}

// New entries go in as child 0. The result is null while the feed is missing or empty, so a caller
// that uses it unchecked must have caused a kill first.
KillInfoItem* NewestEntry(GamePlayController& c) {
    rv::SceneObject* feed = c.Wiring().pnl_KillInfoShowcase.Get();
    return feed && feed->ChildCount() > 0 ? feed->Child(0)->Get<KillInfoItem>() : nullptr;
}

TEST(TeamDeathMatch, BothTeamsSpawnAndEveryBotHasALiveOpponent) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    ASSERT_EQ(SlotsFilled(c.Teams().SlotsA()), 5);
    ASSERT_EQ(SlotsFilled(c.Teams().SlotsB()), 5);
    // The player holds slot 0 of team A, so loops over that team's bots start at 1, and a killer
    // index of 0 credits the player.
    EXPECT_EQ(c.Teams().SlotsA()[0].Get(), c.Wiring().player.Get());
    for (size_t i = 1; i < 5; ++i) {
        AI* ai = c.Teams().SlotsA()[i]->Get<AI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_TRUE(ai->isPlayerCampanion);
        // The ID equals the slot index, the same number the kill handlers take for killer and
        // killed.
        EXPECT_EQ(ai->NPCAttackComponent->GetID(), static_cast<int>(i));
        ASSERT_NE(ai->target.Get(), nullptr);
        EXPECT_FALSE(ai->target->Get<AI>()->isPlayerCampanion) << "team A never aims at its own side";
    }
    for (size_t i = 0; i < 5; ++i) {
        AI* ai = c.Teams().SlotsB()[i]->Get<AI>();
        // Slot and tally share an index, so member k of the team list is the figure standing in
        // slot k.
        EXPECT_EQ(c.Teams().SlotsB()[i]->name, c.Teams().TeamB()[i].name);
        EXPECT_FLOAT_EQ(ai->CharacterDamageComponent->initialHitPoints, 100.0f);
    }
    // The clock counts down from the match length; the scores start at 0.
    EXPECT_EQ(c.Wiring().txt_TeamAScoreTDM->text, "0");
    EXPECT_NE(c.Wiring().txt_TimerTDM->text, "");
}

TEST(TeamDeathMatch, AKillScoresFeedsAndBringsAFreshBotAtOnce) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    rv::SceneObject* fallen = c.Teams().SlotsB()[2].Get();
    // The killer's index in team A comes first, then that of the fallen in team B.
    c.TDMEnemyKilledByA(0, 2);
    EXPECT_EQ(c.Teams().ScoreA(), 1);
    EXPECT_EQ(c.Wiring().txt_TeamAScoreTDM->text, "1");
    EXPECT_EQ(c.Teams().TeamA()[0].kills, 1);
    EXPECT_EQ(c.Teams().TeamB()[2].deaths, 1);
    ASSERT_NE(c.Teams().SlotsB()[2].Get(), nullptr);
    EXPECT_NE(c.Teams().SlotsB()[2].Get(), fallen) << "a fresh bot takes the slot at once";
    EXPECT_EQ(c.Teams().SlotsB()[2]->Get<NPCAttack>()->GetID(), 2);

    KillInfoItem* first = NewestEntry(c);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txt_NameKiller->text, c.Teams().TeamA()[0].name);
    EXPECT_EQ(first->txt_NameKilled->text, c.Teams().TeamB()[2].name);
    EXPECT_TRUE(first->Shown());

    // This second sets the two feed entries apart, so that their hiding can be told apart below.
    m.Step(1.0f);
    // Killer first here too: member 4 of team B, then member 3 of team A.
    c.TDMCampanionKilledByB(4, 3);
    EXPECT_EQ(c.Teams().ScoreB(), 1);
    EXPECT_EQ(c.Teams().TeamB()[4].kills, 1);
    EXPECT_EQ(c.Teams().TeamA()[3].deaths, 1);
    KillInfoItem* second = NewestEntry(c);
    ASSERT_NE(second, first) << "the newest entry is on top";
    EXPECT_EQ(second->txt_NameKiller->text, c.Teams().TeamB()[4].name);
    AI* respawned = c.Teams().SlotsA()[3]->Get<AI>();
    ASSERT_NE(respawned->target.Get(), nullptr);
    // The replacement has to pick a target of its own at once, and from the other side.
    EXPECT_FALSE(respawned->target->Get<AI>()->isPlayerCampanion);

    // The first entry is now 3.1 s old and the second 2.1 s; one more second takes the second past
    // its 3 s as well.
    m.Step(2.1f);
    EXPECT_FALSE(first->Shown()) << "hidden 3 s after it came";
    EXPECT_TRUE(second->Shown());
    m.Step(1.0f);
    EXPECT_FALSE(second->Shown());
    EXPECT_EQ(c.Wiring().pnl_KillInfoShowcase->ChildCount(), 2u) << "entries stay in the feed";
}

TEST(TeamDeathMatch, AnUncreditedDeathScoresForTheOtherSideOnly) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    // A killer index of -1 stands for nobody: the team still scores, but no member gets a kill and
    // the feed shows an empty killer name.
    c.TDMEnemyKilledByA(-1, 1);
    EXPECT_EQ(c.Teams().ScoreA(), 1);
    EXPECT_EQ(c.Teams().TeamB()[1].deaths, 1);
    int kills = 0;
    for (const auto& a : c.Teams().TeamA()) kills += a.kills;
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(NewestEntry(c)->txt_NameKiller->text, "");
}

TEST(TeamDeathMatch, GetMyTargetWithNobodyAliveIsNone) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    // "C" asks for a target in team B, as the lines below show; a tag that matches no side gives
    // null rather than some default.
    EXPECT_EQ(c.GetMyTarget("X"), nullptr);
    // A figure that is switched off counts as not alive, though its slot is still filled.
    for (auto& slot : c.Teams().SlotsB()) slot->SetOn(false);
    EXPECT_EQ(c.GetMyTarget("C"), nullptr);
    // With a single candidate left the answer is certain, however the choice is made.
    c.Teams().SlotsB()[3]->SetOn(true);
    EXPECT_EQ(c.GetMyTarget("C"), c.Teams().SlotsB()[3].Get());
}

// Counted from the death: still dead at 1.9 s, back with full health and protected at 2.1 s, open
// to damage again at 4.1 s.
TEST(TeamDeathMatch, ThePlayerFadesOutRespawnsUnhurtForTwoSecondsAndFadesIn) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    FPSPlayer& player = *c.PlayerCharacter();
    // Cleared by hand so that the blow lands whatever state the start of the match left.
    player.invulnerable = false;
    player.ApplyDamage(1000.0f, nullptr, false);
    ASSERT_TRUE(player.IsDead());
    // The blow had no attacker, yet the death still scores for team B.
    EXPECT_EQ(c.Teams().ScoreB(), 1);
    EXPECT_EQ(c.Teams().TeamA()[0].deaths, 1);
    EXPECT_EQ(NewestEntry(c)->txt_NameKilled->text, c.Teams().TeamA()[0].name);
    m.Step(1.9f);
    EXPECT_TRUE(player.IsDead()) << "still fading to black";
    m.Step(0.2f);
    EXPECT_FALSE(player.IsDead());
    EXPECT_FLOAT_EQ(player.hitPoints, 100.0f);
    EXPECT_TRUE(player.invulnerable);
    player.ApplyDamage(50.0f, nullptr, false);
    EXPECT_FLOAT_EQ(player.hitPoints, 100.0f);
    m.Step(2.0f);
    EXPECT_FALSE(player.invulnerable);
    player.ApplyDamage(10.0f, nullptr, false);
    EXPECT_FLOAT_EQ(player.hitPoints, 90.0f);
}

// The status is worked out from the two scores at the time of the call, so they can be set
// directly without any bots or kills. Equal scores are a draw, 0:0 included.
TEST(TeamDeathMatch, StatusFollowsTheScores) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    GamePlayController& c = m.C();
    const struct {
        int a, b;
        const char* status;
    } cases[] = {{3, 3, "Match Drawn"}, {0, 0, "Match Drawn"}, {4, 3, "Victory"}, {2, 9, "Defeated"}};
    for (const auto& k : cases) {
        c.Teams().SetScores(k.a, k.b);
        EXPECT_EQ(c.GetTDMMatchStatusString(), k.status) << k.a << ":" << k.b;
    }
}

TEST(TeamDeathMatch, TheClockEndsTheMatchOnceAndTheResultPaysThePlayersKills) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    GamePlayController& c = m.C();
    m.Step(0.02f);
    c.Teams().SetMatchClock(8.0f);  // shorter than the content's, same rules
    // Leaves about 1.5 s of the 8 s clock, so the kills that follow still fall within the match.
    m.Step(kSpawned);
    // Three kills by the player are the 75 gold expected at the end; with one for team B the score
    // is 3:1, a victory.
    for (int i = 0; i < 3; ++i) c.TDMEnemyKilledByA(0, i);
    c.TDMCampanionKilledByB(0, 1);
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    m.Step(4.0f);  // the clock has run out
    ASSERT_TRUE(c.IsTeamMatchOver());
    c.TDMEnemyKilledByA(0, 4);
    EXPECT_EQ(c.Teams().ScoreA(), 3) << "no score after the whistle";
    // Time for the end sequence to reach the result screen, which is where the gold is paid.
    m.Step(7.0f);
    ASSERT_TRUE(c.Wiring().screen_TDMCompleted->Object().IsOn());
    EXPECT_EQ(c.Wiring().screen_TDMCompleted->txt_Result->text, "Victory");
    EXPECT_EQ(c.Outcome(), MissionState::completed);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey) - gold, 75);
    // A second end changes nothing.
    c.StartSequence(c.TDMCompleted());
    // The repeated sequence gets as long as the first had, so a second payment would have shown by
    // now.
    m.Step(7.0f);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey) - gold, 75);
}

TEST(TeamDeathMatch, ARestartBeginsFromCleanTallies) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(kSpawned);
    m.C().TDMEnemyKilledByA(0, 1);
    // Shows that the kill reached the static list. That list outlives the scene, so without a
    // reset at the start of a match the reload would carry the kill over.
    ASSERT_EQ(GC::teamAData[0].kills, 1);
    m.world->LoadSceneNow("Gameplay0");
    // The reload brings a new controller, so nothing fetched before it is used from here on.
    m.Step(0.1f);
    EXPECT_EQ(GC::teamAData.size(), 5u);
    EXPECT_EQ(GC::teamAData[0].kills, 0);
    EXPECT_EQ(GC::teamBData[1].deaths, 0);
}

TEST(TeamMatch, AGameplaySceneOpenedWithoutTheMenuLinesUpTheTeams) {
    TeamMatch m(3);
    m.world->LoadSceneNow(*m.world->SceneNameAt(0));
    // The name, the mode and the weapons are set by hand, but no team is lined up, so the gameplay
    // scene has to fill both lists itself.
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Solo");
    GC::SetintegerGameValue(GC::gameModeKey, kTeamsUpMode);
    GC::gameWeapons = m.content.weapons;
    m.world->LoadSceneNow("Gameplay0");
    m.Step(kSpawned);
    ASSERT_EQ(GC::teamAData.size(), 5u);
    ASSERT_EQ(GC::teamBData.size(), 5u);
    EXPECT_EQ(GC::teamAData[0].name, "Solo");
    EXPECT_EQ(SlotsFilled(m.C().Teams().SlotsB()), 5);
}

TEST(TeamMatch, KillDropsCarryNoGoldTheResultPaysIt) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(0.1f);
    // The reward is random, so many drops are made to give a gold one the chance to turn up.
    for (int i = 0; i < 40; ++i) m.C().SpawnRandomReward({0.0f, 0.0f, 0.0f});
    int drops = 0;
    for (EnemyDeathWeapon* drop : m.world->FindComponents<EnemyDeathWeapon>()) {
        ++drops;
        ASSERT_NE(drop->currentreward, nullptr);
        EXPECT_NE(drop->currentreward->type, RewardType::Gold);
    }
    // Without this count the loop above would pass even if nothing had been dropped.
    EXPECT_EQ(drops, 40);
}

// Plays one TeamsUp round to a wipe of team B by the player.
void WinRound(TeamMatch& m) {
    m.Step(kSpawned);
    // Fetched anew each round, since the reload after a round replaces the controller.
    GamePlayController& c = m.C();
    // Killer 0 is the player, who thus gains five kills a round.
    for (int i = 0; i < 5; ++i) c.TeamsBMemberKilled(0, i);
}

TEST(TeamsUp, ARoundEndsOnAWipeCountedOnceAndReloadsTheScene) {
    TeamMatch m(3);
    m.Open(kTeamsUpMode, 1);
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    ASSERT_EQ(c.Teams().RowsA().size(), 5u);
    ASSERT_EQ(c.Teams().RowsB().size(), 5u);
    EXPECT_EQ(c.Teams().RowsA()[0]->name->text, "Tester");
    // Round pairing: team B member k targets team A member k, member 0 the player.
    EXPECT_EQ(c.Teams().SlotsB()[0]->Get<AI>()->target.Get(), c.Wiring().player.Get());
    EXPECT_EQ(c.Teams().SlotsB()[4]->Get<AI>()->target.Get(), c.Teams().SlotsA()[4].Get());
    EXPECT_EQ(c.Teams().SlotsA()[2]->Get<AI>()->target.Get(), c.Teams().SlotsB()[2].Get());

    // Member 3 of team B kills member 2 of team A; the fallen one's row shows the dead mark and
    // the killer gets the tally.
    c.TeamsAMemberKilled(3, 2);
    EXPECT_TRUE(c.Teams().RowsA()[2]->dead->IsOn());
    EXPECT_EQ(c.Teams().TeamB()[3].kills, 1);
    // Four of five are down, so the round must still run; the fifth ends it.
    for (int i = 0; i < 4; ++i) c.TeamsBMemberKilled(0, i);
    EXPECT_FALSE(c.IsRoundOver());
    // Credited to member 1, which leaves the player at the four kills checked further down.
    c.TeamsBMemberKilled(1, 4);
    ASSERT_TRUE(c.IsRoundOver());
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTeamAWinRound), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTeamBWinRound), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey), 1);
    // The round clock running out before the reload counts nothing again.
    c.CheckRoundStatus();
    // A kill reported after the end must change neither the round wins nor the player's stored
    // kills.
    c.TeamsBMemberKilled(0, 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTeamAWinRound), 1);
    // The key is built from the member's index and the team, here place 0 of team A.
    EXPECT_EQ(GC::GetGameIntegerGameValue("0_Akills"), 4);
    // Under the member's place, never its name: the bots are named anew every
    // match, and keys after them would pile up.
    for (const rv::PrefEntry& e : rv::Prefs::Current().Entries())
        for (const auto* team : {&c.Teams().TeamA(), &c.Teams().TeamB()})
            for (const TDMMemberStats& member : *team)
                EXPECT_EQ(e.key.find(member.name), std::string::npos) << e.key;

    m.Step(2.2f);
    GamePlayController& next = m.C();
    // Only the address of c is compared, because the reload has replaced the controller it refers
    // to.
    ASSERT_NE(&next, &c) << "the scene reloaded for round two";
    EXPECT_FALSE(next.IsRoundOver());
    // Rounds belong to one match, so this reload keeps the tallies that a new death match would
    // clear.
    EXPECT_EQ(next.Teams().TeamA()[0].kills, 4) << "the tallies live on in the team lists";
    EXPECT_EQ(next.Wiring().txt_TeamARoundScore->text, "1");
}

TEST(TeamsUp, TheClockRunningOutWithBothTeamsAliveLetsTheRoundGoOn) {
    TeamMatch m(4);
    m.Open(kTeamsUpMode);
    m.Step(0.02f);
    // The round time runs out long before the 10.5 s stepped next are over, while both sides still
    // have members standing.
    m.C().Wiring().teams_RoundTime = 2.0f;
    m.Step(kSpawned + 4.0f);
    EXPECT_FALSE(m.C().IsRoundOver());
    // One death leaves team A its four bots, so this is no wipe and the round goes on.
    m.C().PlayerKilled();
    EXPECT_TRUE(m.C().Teams().RowsA()[0]->dead->IsOn());
    EXPECT_EQ(m.C().Teams().TeamA()[0].deaths, 1);
    EXPECT_FALSE(m.C().IsRoundOver());
}

TEST(TeamsUp, TheLastRoundShowsTheRoundWinsAndClearsTheMatchKeys) {
    TeamMatch m(3);
    m.Open(kTeamsUpMode, 2);
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    const int rounds = m.C().Wiring().totalTeamsRound;
    // At least two rounds are needed to see both a round that reloads the scene and a last one
    // that does not.
    ASSERT_GE(rounds, 2);
    for (int r = 0; r < rounds - 1; ++r) {
        WinRound(m);
        // Waits out the reload, so the next round starts on the new scene.
        m.Step(2.2f);
    }
    // The last round goes to team B.
    m.Step(kSpawned);
    GamePlayController& c = m.C();
    for (int i = 0; i < 5; ++i) c.TeamsAMemberKilled(0, i);
    m.Step(8.0f);
    // The same controller is still there, which also means that c may be used below.
    ASSERT_EQ(&m.C(), &c) << "no reload after the last round";
    ASSERT_TRUE(c.Wiring().screen_TDMCompleted->Object().IsOn());
    // After the last round the scores hold the rounds won, not kills.
    EXPECT_EQ(c.Teams().ScoreA(), rounds - 1);
    EXPECT_EQ(c.Teams().ScoreB(), 1);
    EXPECT_EQ(c.Wiring().screen_TDMCompleted->txt_TeamAScore->text, std::to_string(rounds - 1));
    // With three rounds team A wins 2:1, a victory; with two it ends 1:1, a draw.
    EXPECT_EQ(c.Wiring().screen_TDMCompleted->txt_Result->text, rounds - 1 > 1 ? "Victory" : "Match Drawn");
    EXPECT_EQ(c.Teams().TeamA()[0].kills, 5 * (rounds - 1)) << "kills over every round";
    // 25 gold for each of the player's kills over all rounds won: with three rounds, 25 * 5 * 2 =
    // 250.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey) - gold, 25 * 5 * (rounds - 1));
    // Left in place, these counters would make the next match start partway through.
    for (const std::string& key : {GC::gameTeamsRoundKey, GC::gameTeamAWinRound, GC::gameTeamBWinRound})
        EXPECT_EQ(GC::GetGameIntegerGameValue(key), 0) << key;
    EXPECT_EQ(GC::GetGameIntegerGameValue("0_Akills"), 0);
}

// A whole match of each mode, played by the bot headless.
TEST(TeamScenario, TheBotPlaysATeamDeathMatchToItsResult) {
    TeamMatch m(3);
    m.Open(kTdmMode);
    m.Step(0.02f);
    m.C().Teams().SetMatchClock(60.0f);
    MissionBot* bot = MissionBot::AttachIfGameplayScene(*m.world, false);
    ASSERT_NE(bot, nullptr);
    bot->printResult = false;
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    GamePlayController& c = m.C();
    // 5000 frames of 0.02 s are 100 s at most, which leaves 40 s beyond the match clock for the
    // start and the result.
    for (int i = 0; i < 5000 && !m.world->IsQuitting(); ++i) m.world->Frame(0.02f);
    ASSERT_TRUE(bot->Finished());
    const std::string& line = bot->ResultLine();
    SCOPED_TRACE(line);
    EXPECT_NE(line.find("\"status\":\"" + c.GetTDMMatchStatusString() + "\""), std::string::npos);
    // A match that merely ran down its clock would end 0:0, so this shows that the bots really
    // fight.
    EXPECT_GT(c.Teams().ScoreA() + c.Teams().ScoreB(), 0);
    EXPECT_EQ(c.Wiring().screen_TDMCompleted->Rows()[0]->txt_Kills->text,
              std::to_string(c.Teams().TeamA()[0].kills));
    // A lower bound only: the check leaves room for gold earned in other ways than by kills.
    EXPECT_GE(GC::GetGameIntegerGameValue(GC::gameGoldKey) - gold, 25 * c.Teams().TeamA()[0].kills);
}

TEST(TeamScenario, TheBotPlaysEveryTeamsUpRoundThroughTheReloads) {
    TeamMatch m(3);
    m.Open(kTeamsUpMode, 1);
    // What the app does on every scene load: a bot for the new round.
    MissionBot* bot = nullptr;
    int loads = 0;
    // Remembers the controller of the last loaded scene. Starting at null makes the first scene
    // count as a load too.
    GamePlayController* seen = nullptr;
    // At most 1200 s of game time, so a match that gets stuck ends the loop and fails below.
    for (int i = 0; i < 60000 && !m.world->IsQuitting(); ++i) {
        GamePlayController* c = GamePlayController::Instance();
        // A changed controller means the scene was loaded again. The old bot belonged to the scene
        // before, so its pointer is replaced before it is used again.
        if (c != seen) {
            seen = c;
            ++loads;
            bot = MissionBot::AttachIfGameplayScene(*m.world, false);
            ASSERT_NE(bot, nullptr);
            bot->printResult = false;
        }
        m.world->Frame(0.02f);
    }
    ASSERT_TRUE(bot && bot->Finished());
    SCOPED_TRACE(bot->ResultLine());
    // One load for each round: the first opens the match, and the last round adds no reload.
    EXPECT_EQ(loads, seen->Wiring().totalTeamsRound);
    EXPECT_NE(bot->ResultLine().find("\"rounds\":" + std::to_string(seen->Wiring().totalTeamsRound)),
              std::string::npos);
    // Each round is won by exactly one side, so the wins of both add up to the rounds played.
    EXPECT_EQ(seen->Teams().ScoreA() + seen->Teams().ScoreB(), seen->Wiring().totalTeamsRound);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey), 0);
}

}  // namespace
}  // namespace game::test

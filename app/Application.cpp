#include "app/Application.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

#include "app/AppPaths.h"
#include "app/AutoplayDirector.h"
#include "app/CacheWarmer.h"
#include "app/FrameTimes.h"
#include "app/LateMapCheck.h"
#include "app/MapCheckCache.h"
#include "app/MissionLaunch.h"
#include "app/Presentation.h"
#include "app/RunStats.h"
#include "app/StartupTiming.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/StockSounds.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/FramePacer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/art/GamePictures.h"
#include "game/core/ContentValidation.h"
#include "game/core/MapValidation.h"
#include "game/world/GameWorldBuilder.h"

namespace rv::app {

namespace {

bool WantsFrameReport(const Options& options) {
    for (const auto& [name, value] : options.settings)
        if (name == "frameReport") return value == "1" || value == "on";
    return false;
}

using rv::JsonText;

// The maps' checks (every map's navigation mesh built), skipped when these
// very maps passed them with this build before.
bool CheckMaps(const std::string& contentDir, const game::GameContent& content, std::string& error) {
    const MapCheckCache cache(ResolveCachePath("maps-checked"));
    const MapCheckCache::Key key = MapCheckCache::KeyOf(contentDir, content.maps, AppIdentity::BuildStamp());
    if (cache.Holds(key)) return true;
    std::vector<std::string> summaries;
    if (!game::CheckMaps(contentDir, content.maps, content.modes, summaries, error)) return false;
    cache.Store(key);
    return true;
}

// A bot's run reports every mission it was given, one that cannot start as an error.
void ReportMissionError(const Options& options, const std::string& error) {
    if (options.autoplay && options.mission)
        std::printf("{\"mission\":%s,\"outcome\":\"error\",\"error\":%s}\n",
                    JsonText(*options.mission).c_str(), JsonText(error).c_str());
}

// A window that draws nothing for so long (minimised from the start) still
// gets its pads.
constexpr int64_t kFramesBeforeDevices = 30;

}  // namespace

Application::Application(Options options) : m_options(std::move(options)) {}
Application::~Application() = default;

int Application::Run() {
    if (m_options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (m_options.version) {
        std::printf("Ravelin %s\n", RAVELIN_VERSION);
        return 0;
    }
    for (const std::string& warning : SettingWarnings(m_options))
        std::fprintf(stderr, "ravelin: warning: %s\n", warning.c_str());
    if (m_options.validateContent) return ValidateContent();
    if (m_options.dumpPrefs) return DumpPrefs();

    const bool timing = TimingAsked(m_options);
    const auto note = [timing](const char* what) {
        if (timing) StartupTiming::Note(what);
    };
    note("main");
    // Content first: bad content stops the start before anything is written.
    std::string error;
    const std::string contentDir = ResolveContentDir(m_options);
    if (!game::GameWorldBuilder::LoadContent(contentDir, m_content, error)) {
        std::fprintf(stderr, "ravelin: %s\n", error.c_str());
        ReportMissionError(m_options, error);
        return 1;
    }
    note("content loaded");
    // The maps' checks take a while on a first start: they run on a thread
    // once the first screen is up, and every map waits for them.
    m_mapCheck = std::make_unique<LateMapCheck>(
        [contentDir, timing, &content = std::as_const(m_content)](std::string& checkError) {
            const bool passed = CheckMaps(contentDir, content, checkError);
            if (timing) StartupTiming::Note("maps checked");
            return passed;
        });
    // A run that opens a map at once waits for them before it writes anything.
    if ((m_options.mission || m_options.scene) && !MapsAllow(true)) return 1;
    OpenStore(false);
    m_world = m_options.seed ? std::make_unique<World>(*m_options.seed) : std::make_unique<World>();
    game::GameWorldBuilder builder(*m_world);
    builder.AddSettings(m_options.settings);
    m_presentation = Presentation::Open(m_options, builder, *m_world);
    m_pacer = &builder.AddPacer(m_presentation->GetWindow());
    AddStartupTimingIfAsked(m_options, *m_world, m_presentation->GetRenderer());
    // Headless runs and machines without a sound device get the silent backend.
    builder.AddAudio(CreateAudioBackend(
        *m_world, {m_options.headless, ResolveAssetsDir("sounds"), ResolveCachePath("sounds")}));
    note("sound ready");
    builder.AddScenes(m_content);
    const bool demo = WantsDemoMission(m_options, m_presentation->NoDisplay());
    if (demo) {
        std::printf("ravelin: no display, so the bot plays a demo mission (%s)\n", kDemoMission);
        m_options.mission = kDemoMission;
        m_options.autoplay = true;
    }
    if (m_options.autoplay) {
        // The bots play through the rig a player's hands feed, headless too.
        builder.AddBotHands();
        std::optional<MenuRoadOptions> road;
        if (!m_options.mission) road = m_options.menuRoad;
        const bool watched = !m_options.headless && !m_presentation->NoDisplay();
        m_world->AddSubsystem(
            std::make_unique<AutoplayDirector>(/*verbose=*/demo, road, watched ? 3.0f : 0.0f));
    }
    // The bot's demo mission, chosen once there turned out to be no display.
    if (m_options.mission && !MapsAllow(true)) return 1;
    if (m_options.mission) {
        if (!OpenMission(*m_world, *m_options.mission, m_content)) return 2;
    } else if (!LoadFirstScene()) {
        return 2;
    }
    int code = RunLoop();
    // A run too short to see the checks end still ends on their result.
    if (!MapsAllow(true)) code = 1;
    if (!m_presentation->Finish(m_options)) return code == 0 ? 1 : code;
    return code;
}

int Application::ValidateContent() {
    const game::ContentReport report = game::ValidateContent(ResolveContentDir(m_options));
    if (!report.ok) {
        std::fprintf(stderr, "ravelin: %s\n", report.error.c_str());
        return 1;
    }
    for (const auto& line : report.lines) std::printf("%s\n", line.c_str());
    return 0;
}

// Asks for a required store, so that an unusable file ends in exit code 1 and not in an empty
// listing from memory.
int Application::DumpPrefs() {
    if (!OpenStore(true)) return 1;
    for (const PrefEntry& e : m_store->Entries())
        std::printf("%s\t%s\t%s\n", EscapeForLine(e.key).c_str(), KindName(e.Kind()),
                    FormatPrefValue(e.value).c_str());
    return 0;
}

bool Application::MapsAllow(bool wait) {
    std::string error;
    if (m_mapCheck->Allows(wait, error)) return true;
    if (m_mapsRefused) return false;
    m_mapsRefused = true;
    std::fprintf(stderr, "ravelin: %s\n", error.c_str());
    ReportMissionError(m_options, error);
    return false;
}

void Application::WarmCaches() {
    std::vector<CacheWarmer::Job> jobs;
    if (auto* pictures = m_world->GetSubsystem<PictureRegistry>())
        jobs = pictures->CacheJobs(art::MenuPictures());
    if (auto* audio = m_world->GetSubsystem<AudioBackend>()) {
        // What the menu plays first, then every other sound the game has.
        std::vector<std::string> sounds = {std::string(clips::ButtonClick), std::string(clips::Popup),
                                           std::string(clips::PanelSlide), std::string(clips::MusicMenu)};
        for (const StockSound& sound : StockSounds())
            if (std::find(sounds.begin(), sounds.end(), sound.name) == sounds.end())
                sounds.emplace_back(sound.name);
        for (CacheWarmer::Job& job : audio->CacheJobs(sounds)) jobs.push_back(std::move(job));
    }
    const size_t count = jobs.size();
    CacheWarmer::Job finished;
    if (TimingAsked(m_options))
        finished = [count] {
            StartupTiming::Note("caches warmed (" + std::to_string(count) + " pictures and sounds)");
        };
    m_warmer = std::make_unique<CacheWarmer>(std::move(jobs), std::move(finished));
}

bool Application::OpenStore(bool required) {
    std::string error;
    const std::string path = ResolvePrefsPath(m_options, error);
    if (!path.empty()) {
        if (auto store = SqlitePrefsStore::Open(path)) m_store = std::move(store);
    } else {
        Log::Error("[Prefs] " + error + ".");
    }
    if (!m_store) {
        if (required) {
            std::fprintf(stderr, "ravelin: no preference store to read (see the message above)\n");
            return false;
        }
        Log::Warning("[Prefs] Playing on with a store in memory; nothing will be kept after this run.");
        m_store = std::make_unique<MemoryPrefsStore>();
    }
    // Built last, because it takes the object m_store points to; replacing m_store afterwards
    // would leave it on a destroyed store.
    m_currentStore.emplace(*m_store);
    return true;
}

bool Application::LoadFirstScene() {
    std::string scene;
    if (m_options.scene) {
        scene = *m_options.scene;
        // find_first_not_of also returns npos for an empty string, hence the separate test. A text
        // of digits alone is a build position, never a name: 3 becomes whatever SceneNameAt(3)
        // returns, while level2 is used as it is.
        bool digits = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            int position = 0;
            // The command line has checked the range already.
            std::from_chars(scene.data(), scene.data() + scene.size(), position);
            auto name = m_world->SceneNameAt(position);
            if (!name) {
                std::fprintf(stderr, "ravelin: no scene at build position %s\n", scene.c_str());
                return false;
            }
            scene = *name;
        }
    } else if (auto first = m_world->SceneNameAt(0)) {
        scene = *first;
    }
    if (scene.empty()) {
        std::fprintf(stderr, "ravelin: no scene to open\n");
        return false;
    }
    if (!m_world->LoadSceneNow(scene)) {
        std::fprintf(stderr, "ravelin: unknown scene '%s'\n", scene.c_str());
        return false;
    }
    return true;
}

int Application::RunLoop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const double secondsLimit = m_options.seconds ? *m_options.seconds : -1.0;
    // A fixed step runs as fast as it can; played time keeps the frame cap.
    const bool paced = !m_options.fixedDt;
    const Renderer* renderer = m_presentation->GetRenderer();
    RunStats stats;
    stats.LoopStarted();
    FrameTimes frameTimes(WantsFrameReport(m_options));
    // A paused game clock never reaches --seconds, so the time it stands still counts as it passes.
    double stoodStill = 0.0;
    for (int64_t frame = 0;; ++frame) {
        if (m_options.frames && frame >= *m_options.frames) break;
        if (secondsLimit >= 0.0 && m_world->GetTime().time() + stoodStill >= secondsLimit - 1e-6) break;
        if (m_world->IsQuitting()) break;
        // A scene asked for last frame loads in this one: no map before its checks pass.
        if (!MapsAllow(m_world->IsSceneLoadPending())) return 1;
        const auto start = Clock::now();
        m_pacer->FrameStarted();
        float dt;
        if (m_options.fixedDt) {
            dt = *m_options.fixedDt;
        } else {
            // The one place that reads the wall clock: the frame's real length.
            dt = std::chrono::duration<float>(start - last).count();
            last = start;
            if (frame == 0 || dt > 0.25f) dt = 1.0f / 60.0f;
        }
        const uint64_t drawnBefore = renderer ? renderer->FramesRendered() : 0;
        frameTimes.FrameStarts();
        const double clockBefore = m_world->GetTime().time();
        m_world->Frame(dt);
        if (m_world->GetTime().time() <= clockBefore) stoodStill += dt;
        // What one frame changed in the store is saved together or not at all.
        Prefs::Current().Commit();
        frameTimes.FrameEnds();
        if (frame == 0) m_mapCheck->Start();
        const bool drawn = renderer && renderer->FramesRendered() > drawnBefore;
        if (drawn || frame == kFramesBeforeDevices) m_presentation->FrameShown();
        if (drawn && !m_warmer) WarmCaches();
        const bool idle = renderer && renderer->LastFrameSkipped();
        stats.FrameDone(Clock::now() - start, drawn, idle);
        if (paced && !m_world->IsQuitting())
            m_pacer->WaitForNextFrame(idle, idle ? m_world->SecondsUntilDue() : std::optional<double>(0.0));
    }
    if (m_options.stats) std::printf("%s\n", stats.Json().c_str());
    return m_world->ExitCode();
}

}  // namespace rv::app

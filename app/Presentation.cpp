#include "app/Presentation.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AppPaths.h"
#include "app/FrameCounter.h"
#include "app/StartupTiming.h"
#include "engine/input/InputRig.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/art/GamePictures.h"
#include "game/core/GameConfiguration.h"
#include "game/world/GameWorldBuilder.h"

namespace rv::app {
namespace {

const std::string* Setting(const Options& options, const std::string& name) {
    for (const auto& [key, value] : options.settings)
        if (key == name) return &value;
    return nullptr;
}

// "--set window=WIDTHxHEIGHT", for trying layouts on other screen shapes.
void ApplyWindowSize(const Options& options, WindowSettings& settings) {
    const std::string* size = Setting(options, "window");
    if (!size) return;
    int w = 0, h = 0;
    if (std::sscanf(size->c_str(), "%dx%d", &w, &h) == 2 && w >= 160 && h >= 120 && w <= 8192 && h <= 8192) {
        settings.width = w;
        settings.height = h;
    } else {
        Log::Warning("--set window=" + *size + " is not WIDTHxHEIGHT (160x120 to 8192x8192); keeping " +
                     std::to_string(settings.width) + "x" + std::to_string(settings.height));
    }
}

// The stored graphics quality (the settings screen's switch), or the first
// run's level before anything was stored; "--set quality=N" tries another.
int StoredQualityLevel(const Options& options) {
    if (const std::string* level = Setting(options, "quality")) {
        if (*level == "0" || *level == "1" || *level == "2") return std::stoi(*level);
        Log::Warning("--set quality=" + *level + " is not 0, 1 or 2; using the stored quality");
    }
    // Once at start-up: the one way to tell "never stored" from a stored 0.
    for (const PrefEntry& entry : Prefs::Current().Entries())
        if (entry.key == game::GameConfiguration::gameQualityKey && entry.Kind() == PrefKind::Int)
            return static_cast<int>(std::get<int32_t>(entry.value));
    return kDefaultQualityLevel;
}

}  // namespace

std::unique_ptr<Presentation> Presentation::Open(const Options& options, game::GameWorldBuilder& builder,
                                                 World& world) {
    auto presentation = std::make_unique<Presentation>();
    game::WorldPictures setup{ResolveAssetsDir("pictures"), std::nullopt};
    // Headless runs never paint, so they neither read nor fill the cache.
    if (!options.headless) setup.cache.emplace(ResolveCachePath("pictures"), AppIdentity::BuildStamp());
    auto& pictures = builder.AddPictures(std::move(setup));
    presentation->m_pictures = &pictures;
    if (TimingAsked(options)) StartupTiming::Note("pictures registered");
    builder.AddWidgets();
    // Opening the window is mostly the driver's own loading; the pictures
    // of the first screen need no window and are made on a thread meanwhile.
    std::jthread pictureMaker;
    if (!options.headless)
        pictureMaker = std::jthread([&pictures, timing = TimingAsked(options)] {
            for (const std::string& name : art::FirstScreenPictures()) pictures.Find(name);
            if (timing) StartupTiming::Note("first screen's pictures made");
        });
    if (options.headless || !presentation->OpenWindow(options, builder, world, pictureMaker))
        builder.AddDisplay();
    return presentation;
}

Presentation::~Presentation() = default;

bool Presentation::OpenWindow(const Options& options, game::GameWorldBuilder& builder, World& world,
                              std::jthread& pictureMaker) {
    const AppIdentity identity;
    WindowSettings settings;
    settings.title = identity.WindowTitle();
    settings.fullscreen = Setting(options, "fullscreen") && *Setting(options, "fullscreen") == "1";
    ApplyWindowSize(options, settings);
    // A size asked for on the command line wins, and a screenshot is taken at
    // the size asked for, whatever the player last left the window at.
    // The same goes for the tour's pictures of every screen.
    const bool takesPictures = options.screenshotPath || options.menuRoad.screenshotDir;
    m_remembersPlace = !Setting(options, "window") && !takesPictures;
    if (m_remembersPlace)
        settings.remembered = Prefs::Current().GetText(game::GameConfiguration::windowPlacementKey);
    // A screenshot run is about the picture, not the screen's refresh rate.
    settings.vsync = !options.screenshotPath;
    WindowOpenResult opened = Window::Open(settings);
    if (pictureMaker.joinable()) pictureMaker.join();
    if (!opened.window && opened.noDisplay) {
        if (!takesPictures) {
            std::fprintf(stderr, "ravelin: %s; running headless\n", opened.error.c_str());
            m_noFrameReason = "there was no display";
            m_noDisplay = true;
            return false;
        }
        std::fprintf(stderr, "ravelin: %s; drawing offscreen for the %s\n", opened.error.c_str(),
                     options.screenshotPath ? "screenshot" : "pictures");
        settings.offscreen = true;
        opened = Window::Open(settings);
    }
    if (!opened.window) {
        std::fprintf(stderr, "ravelin: %s; running headless\n", opened.error.c_str());
        m_noFrameReason = opened.error;
        return false;
    }
    if (TimingAsked(options)) StartupTiming::Note("window open");
    std::string error;
    const RenderQuality quality = QualityLevel(StoredQualityLevel(options));
    RendererSettings renderSettings;
    renderSettings.shadowMapSize = quality.shadowMapSize;
    renderSettings.shadowFilter = quality.shadowFilter;
    renderSettings.renderScale = quality.renderScale;
    renderSettings.multisamples = quality.multisamples;
    renderSettings.pixelLighting = quality.pixelLighting;
    auto renderer = Renderer::Create(*opened.window, *m_pictures, renderSettings, error);
    if (!renderer) {
        std::fprintf(stderr, "ravelin: cannot draw (%s); running headless\n", error.c_str());
        m_noFrameReason = error;
        return false;
    }
    m_window = std::move(opened.window);
    if (const Picture* icon = m_pictures->Find("spr_AppIcon"))
        m_window->SetIcon(icon->pixels.Width(), icon->pixels.Height(), icon->pixels.Data());
    Log::Info("[Render] " + m_window->GlRenderer() + " through SDL's " + m_window->VideoDriver() + " driver");

    // The pump hands events to whoever listens before anything else polls.
    game::WorldDisplay display;
    display.events = std::make_unique<EventPump>();
    m_pump = display.events.get();
    Window* window = m_window.get();
    m_pump->Connect([window](const SDL_Event& e) { window->HandleEvent(e); });
    // Remembered at every move and resize (the frame's commit saves it), so
    // a game closed in any way opens where it was left.
    m_pump->Connect([this](const SDL_Event& e) {
        const bool placed = e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                          e.window.event == SDL_WINDOWEVENT_MOVED);
        if (placed || e.type == SDL_QUIT) RememberPlace();
    });
    // The main loop commits after every frame; a phone sent to the background
    // may never see the end of this one.
    m_pump->OnGoingAway([] { Prefs::Current().Commit(); });
    // The player's hands: keys, mouse, touches and pads reach the input rig.
    display.input = std::make_unique<InputRig>(&world);
    InputRig* rig = display.input.get();
    rig->SetWindowSize(m_window->LogicalSize());
    m_rig = rig;  // its pads and haptics start once the first frame is up
    m_pump->Connect([rig](const SDL_Event& e) { rig->HandleEvent(e); });
    display.screen = std::make_unique<Screen>();
    display.screen->Follow(m_window.get());
    display.urlOpener = std::make_unique<SdlUrlOpener>();
    m_renderer = renderer.get();
    display.renderer = std::move(renderer);
    builder.AddDisplay(std::move(display));
    if (Setting(options, "showFps") && *Setting(options, "showFps") == "1") {
        auto counter = std::make_shared<FrameCounter>();
        m_renderer->AddUiDrawer([counter](World& w, UiPainter& painter) { counter->Draw(w, painter); });
    }
    return true;
}

void Presentation::FrameShown() {
    if (!m_rig) return;
    // Finding pads and rumble motors can take a while on some machines, and
    // no one presses a button before there is anything to see.
    m_rig->EnableGamepads();
    m_rig->EnableDeviceHaptics();
    m_rig = nullptr;
}

void Presentation::RememberPlace() {
    if (!m_window || !m_remembersPlace) return;
    if (const auto rect = m_window->Placement())
        Prefs::Current().SetText(game::GameConfiguration::windowPlacementKey, WindowPlacement::Format(*rect));
}

bool Presentation::Finish(const Options& options) {
    // Also at the end of the run: a window never moved has its place stored too.
    RememberPlace();
    Prefs::Current().Commit();
    if (!options.screenshotPath) return true;
    std::string error = m_noFrameReason;
    if (m_renderer && m_renderer->SaveScreenshot(*options.screenshotPath, error)) {
        std::printf("screenshot %s\n", options.screenshotPath->c_str());
        return true;
    }
    std::fprintf(stderr, "ravelin: no screenshot written: %s\n", error.c_str());
    return false;
}

}  // namespace rv::app

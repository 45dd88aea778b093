/*
 * Assembles a game world by adding its subsystems one step at a time, then registering the scenes.
 * Build runs the whole sequence without a window or sound; a caller with its own devices can call
 * the steps itself. Each step passes through Take, which holds callers to the declared order.
 * Later steps find earlier subsystems through the world: the widgets and the pacer read the launch
 * settings, and the bot rig step looks for a rig the display brought. The world owns what is
 * added, so the builder itself can be a short-lived local.
 */
#include "game/world/GameWorldBuilder.h"

#include <cassert>

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputRig.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/SafeArea.h"
#include "game/art/GamePictures.h"
#include "game/controls/InputChoices.h"
#include "game/controls/PacingChoices.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/ControlSettings.h"
#include "game/scenes/GameScenes.h"

namespace game {

// Out of line, where the devices' types are complete.
WorldDisplay::WorldDisplay() = default;
WorldDisplay::~WorldDisplay() = default;
// Declaring the destructor suppresses the implicit moves, and the unique_ptr members rule out
// copying, so a display can be handed to AddDisplay only because the moves are declared too.
WorldDisplay::WorldDisplay(WorldDisplay&&) noexcept = default;
WorldDisplay& WorldDisplay::operator=(WorldDisplay&&) noexcept = default;

bool GameWorldBuilder::LoadContent(const std::string& folder, GameContent& content, std::string& error) {
    return LoadGameContent(folder, content, error);
}

void GameWorldBuilder::Build(rv::World& world, const GameContent& content, WorldSetup setup) {
    GameWorldBuilder builder(world);
    builder.AddSettings(std::move(setup.settings));
    rv::PictureRegistry& pictures = builder.AddPictures(std::move(setup.pictures));
    builder.AddWidgets(setup.screen);
    // The factory runs here, after the pictures and widgets are in the world, and gets the
    // finished registry. Without a factory an empty WorldDisplay goes in and AddDisplay fills the
    // gaps.
    builder.AddDisplay(setup.display ? setup.display(pictures) : WorldDisplay{});
    builder.AddPacer(nullptr);
    builder.AddAudio(
        rv::CreateAudioBackend(world, {.headless = true, .soundsFolder = {}, .cacheFolder = {}}));
    builder.AddScenes(content);
    if (setup.botHands) builder.AddBotHands();
}

// Checks that the step is not behind the next one due, then moves on past it. After Widgets the
// next is Display, so a second Widgets fails, while going straight to Audio passes: steps may be
// left out, not repeated or reversed. The check is an assert, so it disappears when NDEBUG is
// defined. Done exists so that the step after BotHands has a value.
void GameWorldBuilder::Take(Step step) {
    // A step taken twice or out of turn would give the world another frame order.
    assert(step >= m_next && "GameWorldBuilder: take the steps once each, in their declared order");
    m_next = static_cast<Step>(static_cast<int>(step) + 1);
}

rv::LaunchSettings& GameWorldBuilder::AddSettings(rv::LaunchSettings::Pairs settings) {
    Take(Step::Settings);
    return m_world.AddSubsystem(std::make_unique<rv::LaunchSettings>(std::move(settings)));
}

rv::PictureRegistry& GameWorldBuilder::AddPictures(WorldPictures setup) {
    Take(Step::Pictures);
    auto& pictures = m_world.AddSubsystem(std::make_unique<rv::PictureRegistry>());
    rv::art::RegisterGamePictures(pictures);
    // Only the cache is moved out of setup, so the folder name is still intact for the load below.
    if (setup.cache) pictures.KeepIn(std::move(*setup.cache));
    pictures.LoadFolder(setup.folder);
    return pictures;
}

rv::UISystem& GameWorldBuilder::AddWidgets(rv::ScreenInfo screen) {
    Take(Step::Widgets);
    // A widget layer already in the world is returned as it stands: the screen argument, the text
    // size and the safeArea setting are not applied to it.
    if (rv::UISystem* ui = m_world.GetSubsystem<rv::UISystem>()) return *ui;
    rv::UISystem& ui = m_world.AddSubsystem(std::make_unique<rv::UISystem>(m_world, screen));
    // The player's text size holds from the first screen on.
    ui.SetTextScale(AccessibilitySettings::Read().TextScale());
    // A notch tried on the desktop: "--set safeArea=L,T,R,B" in pixels.
    if (const std::string asked = rv::LaunchSettings::Read(m_world, "safeArea"); !asked.empty()) {
        if (const auto insets = rv::ParseSafeInsets(asked))
            ui.SetSafeArea(*insets);
        else
            rv::Log::Warning(
                "--set safeArea=" + asked +
                ": not four pixel counts of at least 0 (left,top,right,bottom); no inset is kept");
    }
    return ui;
}

// Screen and URL opener are always added, with a default one standing in for a null pointer.
// Events, input and renderer are simply left out when null, so code that looks them up must cope
// with their absence.
void GameWorldBuilder::AddDisplay(WorldDisplay display) {
    Take(Step::Display);
    // Input first in the frame: the pump hands events to whoever listens
    // before anything else polls.
    if (display.events) m_world.AddSubsystem(std::move(display.events));
    if (display.input) ApplyInputChoices(m_world, m_world.AddSubsystem(std::move(display.input)));
    m_world.AddSubsystem(display.screen ? std::move(display.screen) : std::make_unique<rv::Screen>());
    m_world.AddSubsystem(display.urlOpener ? std::move(display.urlOpener)
                                           : std::make_unique<rv::UrlOpener>());
    if (display.renderer) m_world.AddSubsystem(std::move(display.renderer));
}

rv::FramePacer& GameWorldBuilder::AddPacer(const rv::Window* window) {
    Take(Step::Pacer);
    // Without a window the second argument is false. The pacer has to be in the world before the
    // stored choices are applied, since that call is given the world and not the pacer.
    auto& pacer = m_world.AddSubsystem(std::make_unique<rv::FramePacer>(window, window != nullptr));
    // The player's stored choice (the controls screen's frame rate and battery
    // saver), unless the settings ask for another cap.
    ApplyPacingChoices(m_world, ControlSettings::Read(), /*fromStart=*/true);
    // Read after the stored choice so that a valid frameCap replaces it: frameCap=30 wins over
    // whatever the player saved, while a value that does not parse only logs a warning.
    const rv::LaunchSettings* launch = m_world.GetSubsystem<rv::LaunchSettings>();
    if (!launch || !launch->Has("frameCap")) return pacer;
    const std::string cap = launch->Get("frameCap");
    if (auto parsed = rv::ParseFrameCap(cap))
        pacer.SetCap(*parsed);
    else
        rv::Log::Warning("--set frameCap=" + cap + " is not display, 30 or 60; keeping the stored choice");
    return pacer;
}

rv::AudioBackend& GameWorldBuilder::AddAudio(std::unique_ptr<rv::AudioBackend> audio) {
    Take(Step::Audio);
    return m_world.AddSubsystem(std::move(audio));
}

void GameWorldBuilder::AddScenes(const GameContent& content) {
    Take(Step::Scenes);
    RegisterGameScenes(m_world, content);
}

rv::InputRig& GameWorldBuilder::AddBotHands() {
    Take(Step::BotHands);
    // A rig from the display already had the input choices applied in AddDisplay, so it is
    // returned unchanged. One made here joins after the subsystems of the earlier steps and gets
    // the same choices.
    if (rv::InputRig* rig = m_world.GetSubsystem<rv::InputRig>()) return *rig;
    rv::InputRig& rig = m_world.AddSubsystem(std::make_unique<rv::InputRig>(&m_world));
    ApplyInputChoices(m_world, rig);
    return rig;
}

}  // namespace game

// Start-up cost of the sounds made in code, and one frame of the input rig.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/audio/ClipRegistry.h"
#include "engine/audio/PcmConvert.h"
#include "engine/audio/StockSounds.h"
#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"

namespace {

// Everything a run without WAV files makes before the first frame.
void BM_MakeEveryStockSound(benchmark::State& state) {
    for (auto _ : state) {
        rv::ClipRegistry clips;
        benchmark::DoNotOptimize(clips.AddStockSounds());
    }
}
BENCHMARK(BM_MakeEveryStockSound)->Unit(benchmark::kMillisecond);

// Converting the longest clip (the menu music) to the device's format.
void BM_ConvertMenuMusicForTheDevice(benchmark::State& state) {
    const rv::AudioClip music = rv::MakeStockClip(*rv::FindStockSound(rv::clips::MusicMenu));
    for (auto _ : state) benchmark::DoNotOptimize(rv::ConvertToPcm16(music, 1.0f, 48000, 2, true));
}
BENCHMARK(BM_ConvertMenuMusicForTheDevice)->Unit(benchmark::kMillisecond);

// A busy frame: a few keys and mouse moves in, then the game reading every control.
void BM_InputRigFrame(benchmark::State& state) {
    rv::InputRig rig;
    rig.SetPointerLocked(true);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 3;
    for (auto _ : state) {
        key.type = key.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_KEYDOWN;
        rig.HandleEvent(key);
        for (int i = 0; i < 4; ++i) rig.HandleEvent(motion);
        rig.EndFrame(1.0f / 60.0f);
        int held = 0;
        for (std::string_view name : rv::controls::ButtonNames())
            held += rig.IsHeld(name) + rig.WasPressed(name);
        float sum = 0.0f;
        for (std::string_view name : rv::controls::AxisNames()) sum += rig.AxisValue(name);
        benchmark::DoNotOptimize(held);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_InputRigFrame);

}  // namespace

BENCHMARK_MAIN();

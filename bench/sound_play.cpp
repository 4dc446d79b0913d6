// Sound by name: the clip-name table and Play's look-up over a full sound master table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Runtime.h"
#include "game/client/ClientSetup.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace {

using namespace Tarvik;

// Walks value from 0 to kSoundNameCount - 1 and wraps, so successive iterations look up different
// names and the cast stays below the count.
void BM_ClipName(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        auto clip = SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(value));
        benchmark::DoNotOptimize(clip);
        value = value == kSoundNameCount - 1 ? 0 : value + 1;
    }
}
BENCHMARK(BM_ClipName);

// Every sound name has a row, as in the shipped table; the played effect's clip is cached.
struct SoundBench {
    // The runtime member is built before this body runs, so the registration and the table load
    // happen with a runtime in place.
    SoundBench() : runtime(Options()) {
        RegisterClientTypes();
        auto mixer = std::make_shared<engine::AudioMixer>("BenchMixer");
        mixer->AddGroup("Master/SE");
        mixer->ExposeVolumeParameter("SE", "Master/SE");
        std::string text = "[";
        for (int v = 0; v < kSoundNameCount; ++v) {
            // Values 0 to 116 get type 1, 117 to 145 type 2 and the rest type 3; for example 130
            // gives 2.
            int type = v <= 116 ? 1 : v <= 145 ? 2 : 3;
            text += (v ? ",{\"clipName\":\"" : "{\"clipName\":\"") +
                    std::string(SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(v))) +
                    "\",\"type\":" + std::to_string(type) +
                    ",\"volume\":1,\"pitch\":1,\"audioMixerGroupName\":\"SE\",\"isResource\":true}";
        }
        text += "]";
        SoundManager::LoadMasterAndInitialize(std::make_shared<SoundConfig>(mixer, 3, 8, text));
        // The clip can only be attached once the master is loaded, and the result is dereferenced
        // unchecked, so the table must hold this name.
        SoundDataRepository::FindByName("se_ok_001")
            ->SetAudioClip(engine::AudioClip::Create("se_ok_001", 0.2f));
    }
    // Static because the constructor calls it while initialising runtime, before the object is
    // complete.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.persistentDataPath = "/tmp/tarvik-bench";
        return options;
    }
    engine::Runtime runtime;
};

void BM_PlayByNameThenStop(benchmark::State& state) {
    SoundBench bench;
    for (auto _ : state) {
        SoundManager::Play("se_ok_001");
        // Stopping inside the loop keeps playing effects from piling up across iterations; the
        // measured time covers both calls.
        SoundManager::StopAllSE();
    }
}
BENCHMARK(BM_PlayByNameThenStop);

void BM_PlayNameWithoutRow(benchmark::State& state) {
    SoundBench bench;
    // The name must stay out of the table, or this would measure a successful look-up.
    for (auto _ : state) SoundManager::Play("se_missing_001");
}
BENCHMARK(BM_PlayNameWithoutRow);

}  // namespace

/*
 * Checks that a sound source plays at its own volume times its bus's volume, and that a bus change
 * reaches sources already playing. RecordingBackend gives the engine a RecordingAudio, which keeps
 * a map from each playing voice to its current volume. The fixture loads a scene with two looping
 * sources on different buses, and the tests read the map after each change. A table then checks
 * how odd bus volumes are brought into the range 0 to 1.
 */
#include "platform/audio/SoundSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/app/Engine.h"

namespace {

/// Keeps what the engine asked of each voice.
class RecordingAudio : public gf::SilentAudio {
public:
    void Play(uint32_t voice, const gf::AudioClip&, bool, float volume) override { playing[voice] = volume; }
    void Stop(uint32_t voice) override { playing.erase(voice); }
    bool IsPlaying(uint32_t voice) const override { return playing.count(voice) > 0; }
    void SetVolume(uint32_t voice, float volume) override {
        // Without this check operator[] would add an entry for a silent voice, and IsPlaying would
        // then report it as playing.
        if (playing.count(voice)) playing[voice] = volume;
    }
    std::map<uint32_t, float> playing;  // voice -> its volume now
};

class RecordingBackend : public gf::HeadlessBackend {
public:
    gf::AudioDevice& Audio() override { return audio; }
    RecordingAudio audio;
};

class SoundBusTest : public testing::Test {
protected:
    SoundBusTest() {
        // All members are ready before this body runs, so the clip can be used here, and the null
        // defaults of music and effect do not overwrite what the callback stores.
        engine.LoadScene([this](gf::Scene& s) {
            music = &s.CreateObject("Music").AddComponent<gf::SoundSource>(clip, true, 0.5f);
            music->bus = gf::SoundBus::Music;
            effect = &s.CreateObject("Hum").AddComponent<gf::SoundSource>(clip, true, 0.8f);
        });
    }
    /// The volumes playing, by voice: the music's first, as it was made first.
    std::vector<float> Volumes() const {
        std::vector<float> out;
        // A std::map is walked in rising key order, so the result is sorted by voice number, not
        // by when each sound was started.
        for (const auto& [voice, volume] : backend.audio.playing) out.push_back(volume);
        return out;
    }

    std::shared_ptr<const gf::AudioClip> clip = std::make_shared<gf::AudioClip>("hum", std::vector<int16_t>(100));
    RecordingBackend backend;
    // Takes the backend by name, so it has to be declared after it: members are built in order and
    // destroyed in reverse.
    gf::Engine engine{backend, 1};
    gf::SoundSource* music = nullptr;
    gf::SoundSource* effect = nullptr;
};

TEST_F(SoundBusTest, ASourcePlaysAtItsOwnVolumeTimesItsBusAndAPlayingOneFollowsAChange) {
    gf::SoundSource::SetBusVolume(gf::SoundBus::Music, 0.5f);
    music->Play();
    effect->Play();
    // The effects' bus has not been set yet and counts as full: 0.5 * 0.5 = 0.25 for the music,
    // 0.8 * 1 = 0.8 for the effect.
    EXPECT_EQ(Volumes(), (std::vector<float>{0.25f, 0.8f})) << "the music at half its 0.5, the effect as it is";

    gf::SoundSource::SetBusVolume(gf::SoundBus::Effects, 0.25f);
    // No new Play call is made; the running effect drops to 0.8 * 0.25 = 0.2.
    EXPECT_EQ(Volumes(), (std::vector<float>{0.25f, 0.2f})) << "only the effects' bus changed";
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Music), 0.5f);
}

struct BusValue {
    const char* name;
    float set, kept;
};

class BusVolumeRange : public SoundBusTest, public testing::WithParamInterface<BusValue> {};

TEST_P(BusVolumeRange, StaysBetweenSilenceAndFull) {
    gf::SoundSource::SetBusVolume(gf::SoundBus::Effects, GetParam().set);
    EXPECT_EQ(gf::SoundSource::BusVolume(gf::SoundBus::Effects), GetParam().kept);
}

// Each entry gives the value set and the value kept: 3 and infinity become 1, -1 becomes 0. NaN
// has a case of its own because it compares false with everything, so a plain clamp would let it
// through; it has to end as 0.
INSTANTIATE_TEST_SUITE_P(Values, BusVolumeRange,
                         testing::Values(BusValue{"Half", 0.5f, 0.5f}, BusValue{"Above", 3, 1}, BusValue{"Below", -1, 0},
                                         BusValue{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
                                         BusValue{"Infinite", std::numeric_limits<float>::infinity(), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

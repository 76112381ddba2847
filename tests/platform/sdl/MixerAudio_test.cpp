#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

// Threads: SDL mixes the sounds on its audio thread.

namespace {

gf::AudioClip Tone(float seconds) {
    std::vector<int16_t> samples(size_t(seconds * float(gf::AudioClip::kSampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i / 50) % 2 ? 8000 : -8000);
    return gf::AudioClip("tone", std::move(samples));
}

int AudioLines() {
    int n = 0;
    for (const auto& line : gf::Log::Lines()) n += line.text.rfind("AUDIO: ", 0) == 0;
    return n;
}

// SDL's dummy audio driver plays in real time into nothing: a real mixer without speakers.
class MixerAudioTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = gf::MixerAudio::Open();
        mixer = dynamic_cast<gf::MixerAudio*>(device.get());
        ASSERT_NE(mixer, nullptr) << "the dummy driver did not open";
    }
    void TearDown() override {
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<gf::AudioDevice> device;
    gf::MixerAudio* mixer = nullptr;
};

TEST_F(MixerAudioTest, AnEffectPlaysToItsEndAndALoopPlaysOnUntilStopped) {
    const gf::AudioClip shot = Tone(0.05f), music = Tone(0.05f);
    mixer->Play(1, shot, false, 1);
    mixer->Play(2, music, true, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(1));
    EXPECT_TRUE(mixer->IsPlaying(2));
    // The effect ends soon after its 50 ms (the mixer runs on its own thread; give it time).
    for (int waited = 0; waited < 2000 && mixer->IsPlaying(1); waited += 20) SDL_Delay(20);
    EXPECT_FALSE(mixer->IsPlaying(1));
    SDL_Delay(200);  // the loop, as long, goes round and round
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->Stop(2);
    EXPECT_FALSE(mixer->IsPlaying(2));
    mixer->Stop(99);  // a voice that never played
    EXPECT_FALSE(mixer->IsPlaying(99));
}

TEST_F(MixerAudioTest, WhenEveryChannelIsBusyTheOldestEffectMakesWayButNoLoopDoes) {
    const gf::AudioClip longClip = Tone(5.0f);
    mixer->Play(1000, longClip, true, 1);  // the music, started first
    for (uint32_t v = 1; v < gf::MixerAudio::kChannels; ++v) mixer->Play(v, longClip, false, 1);
    mixer->Play(500, longClip, false, 1);  // one more than there are channels
    EXPECT_TRUE(mixer->IsPlaying(500));
    EXPECT_FALSE(mixer->IsPlaying(1)) << "the oldest effect gave up its channel";
    EXPECT_TRUE(mixer->IsPlaying(2));
    EXPECT_TRUE(mixer->IsPlaying(1000)) << "the music plays on";
    // Stopping the old voice now must not stop the sound that took its channel.
    mixer->Stop(1);
    EXPECT_TRUE(mixer->IsPlaying(500));
}

TEST_F(MixerAudioTest, PlayingAVoiceAgainRestartsItOnItsChannel) {
    const gf::AudioClip clip = Tone(0.2f);
    mixer->Play(7, clip, false, 1);
    SDL_Delay(120);
    mixer->Play(7, clip, false, 1);
    SDL_Delay(150);  // past the first start's end, not the second's
    EXPECT_TRUE(mixer->IsPlaying(7));
}

// A synthesis the test lets finish when it chooses, to show what waits for it and what does not.
class HeldSynthesis {
public:
    gf::AudioClip Clip(size_t length) {
        return gf::AudioClip("held", length, [this](size_t n) {
            released_.wait();
            return std::vector<int16_t>(n, 4000);
        });
    }
    void Release() { release_.set_value(); }

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
};

// Frames go on until the voice is heard, or give up after about two seconds.
bool UpdateUntilPlaying(gf::MixerAudio& mixer, uint32_t voice) {
    for (int waited = 0; waited < 2000; waited += 10) {
        mixer.Update();
        if (mixer.IsPlaying(voice)) return true;
        SDL_Delay(10);
    }
    return false;
}

// The music takes a tenth of a second to make: neither the frame that plays it nor the next
// ones may wait for it. It is made on another thread and heard once it is ready.
TEST_F(MixerAudioTest, AClipNotMadeYetIsMadeAsideAndHeardWhenReady) {
    HeldSynthesis synthesis;
    const gf::AudioClip clip = synthesis.Clip(44100);
    mixer->Play(1, clip, true, 1);
    EXPECT_FALSE(clip.IsMade()) << "made on the frame that played it";
    EXPECT_FALSE(mixer->IsPlaying(1));
    mixer->Update();  // starts the making; returns although the synthesis is held
    mixer->Update();
    EXPECT_FALSE(mixer->IsPlaying(1));
    synthesis.Release();
    ASSERT_TRUE(UpdateUntilPlaying(*mixer, 1));
    EXPECT_TRUE(clip.IsMade());
    mixer->Stop(1);
}

TEST_F(MixerAudioTest, AVoiceStoppedOrReplacedWhileItsClipIsMadeIsNotStartedByIt) {
    HeldSynthesis synthesis;
    const gf::AudioClip slow = synthesis.Clip(44100), other = Tone(0.5f);
    mixer->Play(1, slow, true, 1);
    mixer->Play(2, slow, true, 1);
    mixer->Update();
    mixer->Stop(1);
    mixer->Play(2, other, false, 1);  // heard at once: its samples exist
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->Stop(2);
    synthesis.Release();
    for (int frame = 0; frame < 20; ++frame, SDL_Delay(10)) mixer->Update();
    EXPECT_FALSE(mixer->IsPlaying(1));
    EXPECT_FALSE(mixer->IsPlaying(2));
    mixer->Play(1, slow, false, 1);  // made by now
    EXPECT_TRUE(mixer->IsPlaying(1));
}

// While the player is away nothing sounds, and nothing runs out: a shot fired just before goes
// on from where it was when they come back, and so does one that starts meanwhile.
TEST_F(MixerAudioTest, WhilePausedEveryEffectWaitsAndGoesOnWhenResumed) {
    const gf::AudioClip shot = Tone(0.05f);
    // SDL_mixer marks a pause with SDL's millisecond clock, and a mark of 0 means "not paused":
    // the clock must have left its start.
    SDL_Delay(10);
    mixer->Play(1, shot, false, 1);
    mixer->SetPaused(true);
    mixer->Play(2, shot, false, 1);
    EXPECT_TRUE(mixer->Paused());
    SDL_Delay(300);  // six times the effects' length
    EXPECT_TRUE(mixer->IsPlaying(1));
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->SetPaused(false);
    for (int waited = 0; waited < 2000 && (mixer->IsPlaying(1) || mixer->IsPlaying(2)); waited += 20) SDL_Delay(20);
    EXPECT_FALSE(mixer->IsPlaying(1));
    EXPECT_FALSE(mixer->IsPlaying(2));
}

// The mixer plays a clip's own samples rather than a copy, and keeps them while they play, so a
// clip may go while it is heard (the sanitizer build sees any read of freed samples).
TEST_F(MixerAudioTest, AClipMayGoWhileItsSamplesPlay) {
    std::optional<gf::AudioClip> clip(Tone(1.0f));
    mixer->Play(1, *clip, true, 1);
    clip.reset();
    SDL_Delay(100);
    EXPECT_TRUE(mixer->IsPlaying(1));
    // Another clip at the same address plays its own samples, not the old ones.
    clip.emplace(Tone(0.05f));
    mixer->Play(2, *clip, false, 1);
    EXPECT_FALSE(mixer->IsPlaying(1)) << "the old samples' voice was stopped with them";
    for (int waited = 0; waited < 2000 && mixer->IsPlaying(2); waited += 20) SDL_Delay(20);
    EXPECT_FALSE(mixer->IsPlaying(2)) << "the short clip ended: it played its own samples";
}

TEST(MixerAudioFallback, WithoutASoundDeviceItRunsSilentWithOneLogLine) {
    gf::Log::Clear();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<gf::AudioDevice> device = gf::MixerAudio::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(dynamic_cast<gf::MixerAudio*>(device.get()), nullptr);
    EXPECT_FALSE(device->MakesSound()) << "so nothing is synthesized for it";
    const gf::AudioClip clip = Tone(0.1f);
    device->Play(1, clip, false, 1);  // silently nothing
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_EQ(AudioLines(), 1);
}

}  // namespace

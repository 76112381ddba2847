/*
 * Checks an audio device that takes calls while the real one is still opening on another thread,
 * then hands over to it. Start gives it an opening function that blocks on the `release` promise,
 * so the test decides when the opening ends. Open fulfils the promise, waits through MakesSound
 * and calls Update, which does the handover. The device then records what it is asked in `calls`,
 * where the tests read the order.
 */
#include "platform/audio/OpeningAudio.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"

// Threads: the sound device opens on a thread of its own.

namespace {

using gf::AudioClip;

/// What the device was asked, in order.
struct Calls {
    std::vector<std::string> said;
};

class RecordingDevice : public gf::SilentAudio {
public:
    RecordingDevice(Calls& calls, bool makesSound) : calls_(calls), makesSound_(makesSound) {}
    void Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) override {
        // to_string writes six decimals, so 0.25 becomes "0.250000" and its first four characters
        // give "0.25".
        calls_.said.push_back("play " + std::to_string(voice) + " " + clip.Name() + (loop ? " loop " : " once ") +
                              std::to_string(volume).substr(0, 4));
    }
    void Stop(uint32_t voice) override { calls_.said.push_back("stop " + std::to_string(voice)); }
    void SetPaused(bool paused) override {
        SilentAudio::SetPaused(paused);
        calls_.said.push_back(paused ? "pause" : "resume");
    }
    bool MakesSound() const override { return makesSound_; }

private:
    // Refers to the fixture's record, which outlives the device because each test's audio is a
    // local that goes before the fixture does.
    Calls& calls_;
    bool makesSound_;
};

/// A device whose opening ends when the test says so.
class OpeningAudioTest : public testing::Test {
protected:
    void SetUp() override { gf::Log::Clear(); }
    // A promise gives out its future only once, so a second Start in one test needs a fresh
    // promise first. share() makes the future copyable, and the lambda that captures it with it.
    std::unique_ptr<gf::OpeningAudio> Start(bool makesSound, std::string logLine = {}) {
        return std::make_unique<gf::OpeningAudio>([this, makesSound, logLine, open = release.get_future().share()] {
            open.wait();
            return gf::OpeningAudio::Opened{std::make_unique<RecordingDevice>(calls, makesSound), logLine};
        });
    }
    /// Ends the opening and runs frames until the device has taken over.
    void Open(gf::OpeningAudio& audio) {
        release.set_value();
        (void)audio.MakesSound();  // waits for the opening
        audio.Update();
    }

    std::promise<void> release;
    Calls calls;
    const AudioClip music{"music", std::vector<int16_t>(10)};
    const AudioClip shot{"shot", std::vector<int16_t>(10)};
};

TEST_F(OpeningAudioTest, NothingReachesTheDeviceWhileItOpensAndOnlyTheLoopsStillWantedStartOnItThen) {
    auto audio = Start(true);
    audio->Play(1, music, true, 0.5f);
    audio->SetVolume(1, 0.25f);
    audio->Play(2, shot, false, 1.0f);    // one-shot: dropped
    audio->Play(3, music, true, 1.0f);
    audio->Stop(3);                       // stopped: never starts
    audio->Play(4, music, true, 1.0f);
    audio->Play(4, shot, false, 1.0f);    // the voice's loop replaced by a one-shot
    // A frame run during the opening must neither wait for it nor hand anything over.
    audio->Update();
    EXPECT_FALSE(audio->IsPlaying(1));
    EXPECT_TRUE(calls.said.empty());

    Open(*audio);
    // The pause state comes first, then the one loop left, at the volume set last: 0.25 and not
    // the 0.5 it was played with.
    EXPECT_EQ(calls.said, (std::vector<std::string>{"resume", "play 1 music loop 0.25"}));
}

TEST_F(OpeningAudioTest, ThePauseCarriesOverAndEverythingGoesStraightToTheDeviceOnceItIsOpen) {
    auto audio = Start(true);
    audio->SetPaused(true);
    EXPECT_TRUE(audio->Paused());
    Open(*audio);
    audio->Play(2, shot, false, 1.0f);
    audio->Stop(2);
    EXPECT_EQ(calls.said, (std::vector<std::string>{"pause", "play 2 shot once 1.00", "stop 2"}));
    EXPECT_TRUE(audio->Paused());
}

TEST_F(OpeningAudioTest, ItsLineIsLoggedOnTheFrameThatHandsOverAndOnlyThen) {
    auto audio = Start(false, "AUDIO: no sound device (none here); running silent");
    audio->Update();
    EXPECT_TRUE(gf::Log::Lines().empty());
    Open(*audio);
    // A further frame shows that the line is not logged again.
    audio->Update();
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_EQ(gf::Log::Lines()[0].text, "AUDIO: no sound device (none here); running silent");
}

TEST_F(OpeningAudioTest, WhetherItMakesSoundIsAskedFromAnotherThreadAndWaitsForTheOpening) {
    for (const bool makesSound : {true, false}) {
        std::promise<void> fresh;
        // Start takes the future of `release`, so each round swaps in an unused promise; taking it
        // twice from the same one would throw.
        release.swap(fresh);
        auto audio = Start(makesSound);
        auto asked = std::async(std::launch::async, [&] { return audio->MakesSound(); });
        // A slow start of the thread cannot fail this check, since it too leaves the answer
        // pending.
        EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
        release.set_value();
        EXPECT_EQ(asked.get(), makesSound);
    }
}

TEST_F(OpeningAudioTest, ADeviceStillOpeningWhenTheGameEndsIsWaitedForAndClosed) {
    auto audio = Start(true);
    audio->Play(1, music, true, 1.0f);
    // The reset may block until the opening ends, so it runs on another thread while this one
    // releases it.
    auto end = std::async(std::launch::async, [&] { audio.reset(); });
    release.set_value();
    end.get();
    EXPECT_TRUE(calls.said.empty());
}

TEST_F(OpeningAudioTest, AnOpeningThatGivesNoDeviceIsSilence) {
    // A default Opened holds no device and no line to log.
    gf::OpeningAudio audio([] { return gf::OpeningAudio::Opened{}; });
    EXPECT_FALSE(audio.MakesSound());
    audio.Update();
    audio.Play(1, music, true, 1.0f);
    EXPECT_FALSE(audio.IsPlaying(1));
}

}  // namespace

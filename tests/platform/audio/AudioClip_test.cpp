/*
 * Checks that a clip knows its name and length without running its synthesis, that the synthesis
 * runs once however many threads ask for the samples, and that playing without a sound device runs
 * none. CountedClip supplies a clip whose synthesis bumps a shared counter; the tests compare that
 * counter with what the clip reports. A clip built from ready samples has nothing to run and
 * counts as made at once.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "support/EngineFixture.h"

namespace {

// A clip whose synthesis is counted, so a test sees whether and how often it ran.
struct CountedClip {
    // Must stay declared before clip: members are initialised in this order, and clip's
    // initialiser copies this pointer into its lambda. The copy shares the counter, so both sides
    // see the same number.
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<const gf::AudioClip> clip = std::make_shared<const gf::AudioClip>(
        "tone", 4410, [runs = runs](size_t length) {
            ++*runs;
            // Long enough that callers on other threads arrive while it runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return std::vector<int16_t>(length, 1000);
        });
};

TEST(AudioClip, KnowsItsNameAndLengthBeforeItsSamplesAreMade) {
    const CountedClip counted;
    const gf::AudioClip& clip = *counted.clip;
    EXPECT_EQ(clip.Name(), "tone");
    EXPECT_EQ(clip.Length(), 4410u);
    EXPECT_FLOAT_EQ(clip.Seconds(), 0.1f);
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(*counted.runs, 0);
}

TEST(AudioClip, SynthesizesOnceOnFirstUseEvenWhenThreadsAskTogether) {
    const CountedClip counted;
    // One slot for each thread, sized before they start, so the threads write separate elements
    // and need no lock.
    std::vector<const std::vector<int16_t>*> seen(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &counted.clip->Samples(); });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(*counted.runs, 1);
    EXPECT_TRUE(counted.clip->IsMade());
    for (const auto* samples : seen) {
        // Compares addresses, not contents: the four callers must share one buffer, not hold equal
        // copies.
        EXPECT_EQ(samples, seen[0]);
        EXPECT_EQ(samples->size(), 4410u);
    }
    counted.clip->Samples();
    EXPECT_EQ(*counted.runs, 1);
}

TEST(AudioClip, AClipOfGivenSamplesIsMadeFromTheStart) {
    const gf::AudioClip clip("click", std::vector<int16_t>{1, -2, 3});
    EXPECT_TRUE(clip.IsMade());
    EXPECT_EQ(clip.Length(), 3u);
    EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, -2, 3}));
}

class SilentPlayTest : public EngineFixture {};

// Headless runs play every sound into silence: the plays count, the synthesis never runs.
TEST_F(SilentPlayTest, PlayingWithoutASoundDeviceNeverSynthesizes) {
    const CountedClip counted;
    gf::SoundSource* source = nullptr;
    Load([&](gf::Scene& scene) { source = &scene.CreateObject("Music").AddComponent<gf::SoundSource>(counted.clip, true); });
    source->Play();
    Step(3);
    source->Play();
    EXPECT_EQ(source->PlayCount(), 2);
    EXPECT_EQ(*counted.runs, 0);
    EXPECT_FALSE(counted.clip->IsMade());
}

}  // namespace

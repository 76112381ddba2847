/*
 * Measures the game's synthesized clips by their samples: length, peak, level over time, the seam
 * of the loops, and when the samples get made. Tests that only measure sound share the instance
 * from GameSounds::Get(), while tests about when or how repeatably samples are made construct
 * their own, so that no earlier test can have made them. Peak and Rms both divide by 32768, so
 * their results are fractions of full scale and can be compared with each other.
 */
#include "scene/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

// Threads: the music is synthesized on a thread of its own.

namespace {

const GameSounds& Sounds() { return GameSounds::Get(); }

// The magnitude is taken as int, where 32768, the magnitude of the lowest 16-bit sample, still
// fits. A clip without samples gives 0.
float Peak(const gf::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(int(s)));
    return float(peak) / 32768.0f;
}

// Covers the half-open range [from, to), which must not be empty, since its length is the divisor.
// Squares are summed as doubles, so a long clip cannot overflow the sum. A range held at 16384
// gives 0.5.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

struct ClipCase {
    std::string name;
    // A function rather than a clip pointer: it is called in the test body, so listing the cases
    // does not touch the shared sounds.
    const gf::AudioClip* (*clip)();
    float seconds;
};

class SoundClip : public testing::TestWithParam<ClipCase> {};

TEST_P(SoundClip, HasItsLengthAndALevelWellBelowClipping) {
    const gf::AudioClip& clip = *GetParam().clip();
    EXPECT_NEAR(clip.Seconds(), GetParam().seconds, 0.001f);
    // Length() can be read before any sample exists, so the announced count and the produced one
    // have to be compared here.
    EXPECT_EQ(clip.Samples().size(), clip.Length()) << "the synthesized length is not the one named";
    EXPECT_FALSE(clip.Name().empty());
    EXPECT_LE(Peak(clip), 0.75f) << "too close to full scale";
    EXPECT_GE(Peak(clip), 0.25f) << "too quiet to hear over the music";
    EXPECT_GT(Rms(clip.Samples(), 0, clip.Samples().size()), 0.02);
}

// A lambda without captures converts to the plain function pointer in ClipCase. Being pasted as
// text, the argument may also be an array element such as asteroidExplosions[0], which a pointer
// to member could not name.
#define CLIP(member) [] { return &Sounds().member; }
INSTANTIATE_TEST_SUITE_P(
    Clips, SoundClip,
    testing::Values(ClipCase{"gunShot", CLIP(gunShot), 0.12f},
                    ClipCase{"asteroidExplosion0", CLIP(asteroidExplosions[0]), 0.6f},
                    ClipCase{"asteroidExplosion1", CLIP(asteroidExplosions[1]), 0.6f},
                    ClipCase{"asteroidExplosion2", CLIP(asteroidExplosions[2]), 0.6f},
                    ClipCase{"shipHit", CLIP(shipHit), 0.35f},
                    ClipCase{"shipExplosion", CLIP(shipExplosion), 1.2f},
                    ClipCase{"enemyShot", CLIP(enemyShot), 0.15f},
                    ClipCase{"enemyHit", CLIP(enemyHit), 0.2f},
                    ClipCase{"enemyExplosion", CLIP(enemyExplosion), 0.9f},
                    ClipCase{"pickupChime", CLIP(pickupChime), 0.45f},
                    ClipCase{"emeraldChime", CLIP(emeraldChime), 0.4f},
                    ClipCase{"laserHum", CLIP(laserHum), 1.0f},
                    ClipCase{"buttonClick", CLIP(buttonClick), 0.05f},
                    ClipCase{"music", CLIP(music), 20.0f}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });
#undef CLIP

// A run without a sound device reads names and lengths only; nothing may synthesize for it.
TEST(GameSounds, NamesAndLengthsAreKnownBeforeAnySampleIsMade) {
    // An instance of its own, because other tests read samples from the shared one and their order
    // must not matter here.
    const GameSounds fresh;
    for (const gf::AudioClip* clip : fresh.List()) {
        EXPECT_FALSE(clip->IsMade()) << clip->Name();
        EXPECT_GT(clip->Length(), 0u) << clip->Name();
    }
}

// The window makes the effects beside building the scene; the music is left to its first play,
// after the first frame.
TEST(GameSounds, SynthesizingTheEffectsLeavesTheMusicToItsFirstPlay) {
    const GameSounds fresh;
    fresh.SynthesizeEffects();
    // The expected value is itself a comparison: false for the music, true for every other clip.
    for (const gf::AudioClip* clip : fresh.List()) EXPECT_EQ(clip->IsMade(), clip != &fresh.music) << clip->Name();
}

TEST(GameSounds, ListsEveryClipOnceUnderADistinctName) {
    std::set<std::string> names;
    for (const gf::AudioClip* clip : Sounds().List()) names.insert(clip->Name());
    // The set merges equal names, so two of the 14 clips sharing one would leave 13.
    EXPECT_EQ(names.size(), 14u);
}

// Short sounds answer a tap or a hit at once and stop without a click.
TEST(GameSounds, OneShotsStartAtOnceAndEndInSilence) {
    for (const gf::AudioClip* clip : Sounds().List()) {
        // The loops are judged by LoopSeam instead: they must not fade to zero at their ends.
        if (clip == &Sounds().music || clip == &Sounds().laserHum) continue;
        const auto& s = clip->Samples();
        // The first 30 ms, or the whole clip if it is shorter, so the loop below never reads past
        // the end.
        const size_t early = std::min(s.size(), size_t(0.03f * gf::AudioClip::kSampleRate));
        int earlyPeak = 0;
        for (size_t i = 0; i < early; ++i) earlyPeak = std::max(earlyPeak, std::abs(int(s[i])));
        // The bound follows the clip's own peak, so loud and quiet clips are held to the same
        // attack: a peak of 0.6 asks for more than 0.15 early on.
        EXPECT_GT(float(earlyPeak) / 32768.0f, Peak(*clip) * 0.25f) << clip->Name() << " starts late";
        EXPECT_EQ(s.front(), 0) << clip->Name();
        EXPECT_EQ(s.back(), 0) << clip->Name();
    }
}

TEST(GameSounds, GunShotIsShortAndPunchy) {
    const gf::AudioClip& shot = Sounds().gunShot;
    EXPECT_LT(shot.Seconds(), 0.15f);
    const auto& s = shot.Samples();
    const size_t third = s.size() / 3;
    // The last range runs to s.size(), taking in the samples left over by the integer division. A
    // factor of 4 is a drop of about 12 dB.
    EXPECT_GT(Rms(s, 0, third), 4 * Rms(s, 2 * third, s.size()));
}

class LoopSeam : public testing::TestWithParam<std::string> {};

// A loop clicks where its end meets its start if the two do not join like neighbouring samples.
TEST_P(LoopSeam, EndRunsOnIntoTheStart) {
    const gf::AudioClip& clip = GetParam() == "music" ? Sounds().music : Sounds().laserHum;
    const auto& s = clip.Samples();
    double stepSquares = 0;
    // The product is formed as double because a step can reach 65535, whose square does not fit in
    // a 32-bit int.
    for (size_t i = 1; i < s.size(); ++i) stepSquares += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    const double typicalStep = std::sqrt(stepSquares / double(s.size() - 1));
    // The jump from the last sample to the first is held against the root mean square step inside
    // the clip. Single steps of a wave vary around that value, hence the factor of 4.
    EXPECT_LE(std::abs(double(s.front()) - double(s.back())), 4 * typicalStep);
    // No fade at either end: a loop plays at full level through the seam.
    const size_t tenth = size_t(0.1f * gf::AudioClip::kSampleRate);
    const double whole = Rms(s, 0, s.size());
    EXPECT_GT(Rms(s, 0, tenth), whole * 0.3);
    EXPECT_GT(Rms(s, s.size() - tenth, s.size()), whole * 0.3);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopSeam, testing::Values("music", "laserHum"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(GameSounds, MusicKeepsPlayingThroughItsLength) {
    const auto& s = Sounds().music.Samples();
    const size_t second = size_t(gf::AudioClip::kSampleRate);
    const double whole = Rms(s, 0, s.size());
    // Consecutive windows of one second; a remainder shorter than that is not measured. A failure
    // prints the second at which the music dropped.
    for (size_t from = 0; from + second <= s.size(); from += second) EXPECT_GT(Rms(s, from, from + second), whole * 0.5) << from / second;
}

// Anything random in the synthesis has to repeat for each new instance, or this fails. Comparing
// inside EXPECT_TRUE keeps whole sample arrays out of the failure message, which names the clip
// instead.
TEST(GameSounds, SynthesizesTheSameSamplesEveryTime) {
    const GameSounds again;
    const std::vector<const gf::AudioClip*> first = Sounds().List(), second = again.List();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i]->Samples() == second[i]->Samples()) << first[i]->Name();
}

}  // namespace

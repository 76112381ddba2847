// The pictures, the asteroids' collision outlines and the sounds must come out the same to the bit
// natively and in the browser, as the game itself does. Each build records here a fingerprint of
// every one as a property of the test (--gtest_output=json:FILE); tests/web/replay_check.py runs
// both builds' copies and fails on any fingerprint that differs between them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/Outline.h"
#include "platform/render/Sprite.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"

namespace {

// FNV-1a over the values' bytes, least significant first, whatever the machine's byte order.
class Fingerprint {
public:
    void Add(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001b3ull;
        }
    }
    std::string Hex() const {
        std::ostringstream text;
        text << std::hex << hash_;
        return text.str();
    }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

TEST(MediaFingerprints, OfEveryPictureAndAsteroidOutline) {
    const GameArt& art = GameArt::Get();
    for (const GameArt::Named& n : art.List()) {
        Fingerprint f;
        f.Add(uint64_t(n.image->width), 4);
        f.Add(uint64_t(n.image->height), 4);
        for (uint32_t p : n.image->Pixels()) f.Add(p, 4);
        RecordProperty("picture " + std::string(n.name), f.Hex());
    }
    for (size_t kind = 0; kind < art.asteroids.size(); ++kind) {
        const std::vector<gf::Vec2> outline = gf::TraceOutline(*gf::MakeSprite("asteroid", art.asteroids[kind]));
        ASSERT_FALSE(outline.empty());
        Fingerprint f;
        for (gf::Vec2 v : outline) {
            f.Add(std::bit_cast<uint32_t>(v.x), 4);
            f.Add(std::bit_cast<uint32_t>(v.y), 4);
        }
        RecordProperty("outline asteroids[" + std::to_string(kind) + "]", f.Hex());
    }
}

TEST(MediaFingerprints, OfEverySound) {
    for (const gf::AudioClip* clip : GameSounds::Get().List()) {
        Fingerprint f;
        for (int16_t s : clip->Samples()) f.Add(uint16_t(s), 2);
        RecordProperty("sound " + clip->Name(), f.Hex());
    }
}

}  // namespace

#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

class GameManager;

/// The player's lasting progress as it is written to the profile file. A record lives only for
/// one save or one load; while the game runs the values live in the manager.
struct PlayerData {
    /// The first-start profile.
    PlayerData() = default;
    /// The manager's profile: members 1 to 17 and pullMovement from its fields of the same
    /// names, speedMovement from the ship's movement speed.
    explicit PlayerData(const GameManager& gameManager);

    std::int32_t level = 1;
    std::int32_t experience = 1;
    std::int32_t emeralds = 0;
    float timeRecord = 0.0f;
    std::int32_t pointRecord = 0;
    std::int32_t boostAmmount = 0;
    std::int32_t shieldsAmmount = 0;
    std::int32_t startLife = 0;
    std::int32_t slowTimeLvl = 1;
    std::int32_t shieldLvl = 1;
    std::int32_t boostLvl = 1;
    std::int32_t movementLvl = 1;
    std::int32_t laser = 0;
    std::int32_t missili = 0;  // reserved: kept from load to save, read by nothing
    std::int32_t wtf = 0;      // reserved: kept from load to save, read by nothing
    bool musicOn = true;
    bool soundOn = true;
    bool pullMovement = true;
    float speedMovement = 2.5f;

    /// One member as the profile file names it, with the field that holds it.
    struct Member {
        std::string_view name;
        std::variant<std::int32_t PlayerData::*, float PlayerData::*, bool PlayerData::*> field;
    };
    static constexpr std::string_view ClassName = "PlayerData";
    static constexpr std::size_t MemberCount = 19;
    /// Every member in declared order, which is also the order in the profile file.
    static const std::array<Member, MemberCount>& Members();
};

// Inline, so the stream codec needs nothing of the manager that the record is built from.
inline const std::array<PlayerData::Member, PlayerData::MemberCount>& PlayerData::Members() {
    static constexpr std::array<Member, MemberCount> members{{
        {"level", &PlayerData::level},
        {"experience", &PlayerData::experience},
        {"emeralds", &PlayerData::emeralds},
        {"timeRecord", &PlayerData::timeRecord},
        {"pointRecord", &PlayerData::pointRecord},
        {"boostAmmount", &PlayerData::boostAmmount},
        {"shieldsAmmount", &PlayerData::shieldsAmmount},
        {"startLife", &PlayerData::startLife},
        {"slowTimeLvl", &PlayerData::slowTimeLvl},
        {"shieldLvl", &PlayerData::shieldLvl},
        {"boostLvl", &PlayerData::boostLvl},
        {"movementLvl", &PlayerData::movementLvl},
        {"laser", &PlayerData::laser},
        {"missili", &PlayerData::missili},
        {"wtf", &PlayerData::wtf},
        {"musicOn", &PlayerData::musicOn},
        {"soundOn", &PlayerData::soundOn},
        {"pullMovement", &PlayerData::pullMovement},
        {"speedMovement", &PlayerData::speedMovement},
    }};
    return members;
}

#include "game/PlayerData.h"

const std::array<PlayerData::Member, PlayerData::MemberCount>& PlayerData::Members() {
    static const std::array<Member, MemberCount> members{{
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

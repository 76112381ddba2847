#include "game/PlayerData.h"

#include "game/GameManager.h"

PlayerData::PlayerData(const GameManager& gameManager)
    : level(gameManager.level),
      experience(gameManager.experience),
      emeralds(gameManager.emeralds),
      timeRecord(gameManager.timeRecord),
      pointRecord(gameManager.pointRecord),
      boostAmmount(gameManager.boostAmmount),
      shieldsAmmount(gameManager.shieldsAmmount),
      startLife(gameManager.startLife),
      slowTimeLvl(gameManager.slowTimeLvl),
      shieldLvl(gameManager.shieldLvl),
      boostLvl(gameManager.boostLvl),
      movementLvl(gameManager.movementLvl),
      laser(gameManager.laser),
      missili(gameManager.missili),
      wtf(gameManager.wtf),
      musicOn(gameManager.musicOn),
      soundOn(gameManager.soundOn),
      pullMovement(gameManager.pullMovement),
      speedMovement(gameManager.GetPlayerSpeed()) {}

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

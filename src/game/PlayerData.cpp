/*
 * Takes a snapshot of the manager's lasting values, so that a save works on its own copies.
 */
#include "game/PlayerData.h"

#include "game/GameManager.h"

// A member left out of this list would compile and quietly be saved with its first-start default.
// The speed is asked for through GetPlayerSpeed(), as the manager's field of that name is not
// used.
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

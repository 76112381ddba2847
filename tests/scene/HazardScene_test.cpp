/*
 * Checks that the parts of the hazard scene fit together, first piece by piece and then in play.
 * One test spawns an asteroid, an enemy ship and its bullet from their templates and reads the
 * tags, layers and references that others depend on; the other starts a run and steps it without
 * input until it is lost.
 */
#include "scene/HazardScene.h"

#include <gtest/gtest.h>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "hazards/AsteroidScript.h"
#include "hazards/Enemy.h"
#include "hazards/EnemyAI.h"
#include "hazards/Generator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "ship/Player.h"
#include "support/GameFixture.h"

namespace {

class HazardSceneTest : public GameFixture {};

// What the parts rely on from each other: tags, layers and the layer named "Asteroid".
TEST_F(HazardSceneTest, CopiesCarryTheTagsAndLayersOthersLookFor) {
    Step();
    Generator& generator = Get<Generator>();
    EXPECT_EQ(generator.object().Tag(), "Generator");
    EXPECT_GT(generator.object().Position().x, 1950);  // released out of sight
    EXPECT_EQ(gf::Physics::NameToLayer("Asteroid"), layers::kAsteroid);

    // Copies are placed at 2100, past the visible width of 1950.
    gf::SceneObject& asteroid = generator.asteroidObj.Spawn({2100, 540, 0});
    EXPECT_EQ(asteroid.Tag(), "Asteroid");
    EXPECT_EQ(asteroid.Layer(), layers::kAsteroid);
    AsteroidScript& a = *asteroid.GetComponent<AsteroidScript>();
    EXPECT_EQ(a.asteroidTypes.size(), 10u);

    gf::SceneObject& ship = generator.enemyObj.Spawn({2100, 540, 0});
    EXPECT_EQ(ship.Tag(), "Enemy");
    EXPECT_EQ(ship.Layer(), layers::kEnemy);
    EnemyAI& ai = *ship.GetComponent<EnemyAI>();
    EXPECT_EQ(ai.rays.size(), 4u);
    EXPECT_EQ(ai.hits.size(), 4u);
    EXPECT_EQ(ai.guns.size(), 2u);
    // The mask has one bit for each layer, so the layer's number must be shifted into place;
    // equality also proves that no other layer is in it.
    EXPECT_EQ(ai.layer_mask, 1u << layers::kAsteroid);
    ASSERT_NE(ai.player.Get(), nullptr);
    EXPECT_EQ(ai.player.Get()->Tag(), "Player");
    EXPECT_EQ(ai.thisEnemy, ship.GetComponent<Enemy>());

    gf::SceneObject& bullet = ai.weapons[0].Spawn({2100, 540, 0}, -90);
    EXPECT_EQ(bullet.Tag(), "EnemyBullet");
    EXPECT_FALSE(gf::Physics::LayersCollide(bullet.Layer(), layers::kEnemy));  // never its own side
    EXPECT_TRUE(gf::Physics::LayersCollide(bullet.Layer(), layers::kPlayer));
}

// Left alone after the start, the ship is worn down and the run ends in the game-over view.
TEST_F(HazardSceneTest, RunWithoutInputEndsInGameOver) {
    Step(5);
    Click("GameManager.startGame");
    Player& player = Get<Player>();
    int frames = 0;
    // Both signs of the end are awaited, the ship's flag and the stopped clock. The limit of 20000
    // frames turns a run that never ends into failed expectations below instead of a hang.
    while (frames < 20000 && !(player.gameOver && gf::Time::Scale() == 0)) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(player.gameOver);
    EXPECT_EQ(gf::Time::Scale(), 0);
    EXPECT_FALSE(GameManager::Instance->inGame);
    EXPECT_TRUE(GameManager::Instance->gameOverView->ActiveSelf());
    EXPECT_GT(GameManager::Instance->timeOfGame, 5);
}

}  // namespace

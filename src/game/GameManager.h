#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
class Button;
class SoundSource;
class TextLabel;
class Toggle;
class UiImage;
}  // namespace gf
class Controls;
class Generator;
class PauseView;
class Player;
class PlayerRecords;
class RewardedAdsManager;
class RunResults;
class ScorePopups;
class UpgradesView;

/// The hub of the game on the scene object named "GameManager": the life cycle of a run, its
/// clock, points and difficulty, the scoring and level rules, the profile, the main menu and HUD,
/// and the music, sound and steering settings. Other components reach it through `Instance`.
class GameManager : public gf::Component {
public:
    /// The manager of the loaded scene; a scene reload replaces it.
    static GameManager* Instance;

    /// Power-up codes, as `GetBoost` applies them and a `PowerUp` carries them in `powerType`.
    static constexpr int kExtraLifeCode = 0;
    static constexpr int kShieldCode = 1;
    static constexpr int kBoostCode = 2;  ///< also destroys every enemy ship
    /// Ad reward kinds, the values of `rewTipe`.
    static constexpr int kMenuReward = 0;  ///< a level and emeralds, on the main menu
    static constexpr int kRunReward = 1;   ///< emeralds and an extra life in the lost run (so does any value but 0)

    ~GameManager() override;

    // Run and menu flow
    int clickForCloseGame = 0;  ///< back-key presses inside the quit window
    Player* player = nullptr;
    Controls* playerControls = nullptr;
    Generator* generator = nullptr;
    gf::SpawnTemplate adsTemplate;
    /// The latest copy's ad manager; reads as missing once its object is gone.
    gf::ComponentRef<RewardedAdsManager> adsManager;
    gf::SceneObject* adsNotReadyMsg = nullptr;
    gf::SceneObject* defaultPlayerPosition = nullptr;  ///< where an extra life puts the ship back
    int rewTipe = kMenuReward;  ///< next ad reward: kRunReward from the start of a run on
    int pointsAtSec = 0;   ///< steady points per second of game time, before the factors
    float difficultMolt = 0;
    bool inGame = false;
    bool inPause = false;
    int gamePoints = 0;
    int enemyIngame = 0;
    bool enemySpawned = false;  ///< an enemy was asked for and none has been destroyed since
    gf::TextLabel* minsLbl = nullptr;
    gf::TextLabel* secLbl = nullptr;
    float timeOfGame = 0;  ///< whole real seconds of unpaused play
    gf::TextLabel* pointsIndicator = nullptr;
    gf::TextLabel* emeraldsInGameTxt = nullptr;
    gf::Button* pauseBtn = nullptr;
    gf::SceneObject* gameOverView = nullptr;
    gf::Button* restartGameBtn = nullptr;
    gf::Button* rewardAdButtonGameOver = nullptr;
    gf::Button* startGame = nullptr;
    gf::Button* rewardAdButton = nullptr;
    gf::Button* upgradesButton = nullptr;
    gf::Button* helpButton = nullptr;
    gf::Button* closeHelpButton = nullptr;
    gf::Button* changeMusic = nullptr;
    gf::Button* changeSound = nullptr;
    gf::Toggle* pullToggle = nullptr;
    PauseView* pauseView = nullptr;
    gf::SceneObject* mainView = nullptr;
    UpgradesView* upgradesView = nullptr;

    // Progression
    int level = 1;
    int experience = 1;
    int experienceForLevelUp = 0;
    int emeralds = 0;
    int pointRecord = 0;
    float timeRecord = 0;
    double experienceMolti = 0;  ///< experience per point and level at the end of a run
    int emeraldsForAd = 0;

    // The rest of the profile
    int boostAmmount = 0;
    int shieldsAmmount = 0;
    int startLife = 0;  ///< extra lives bought: a run starts with startLife + 3
    int slowTimeLvl = 1;
    int shieldLvl = 1;
    int boostLvl = 1;
    int movementLvl = 1;
    int laser = 0;
    int missili = 0;  // reserved: kept from load to save, read by nothing
    int wtf = 0;      // reserved: kept from load to save, read by nothing
    bool musicOn = true;
    bool soundOn = true;
    bool pullMovement = true;  ///< true pull steering, false slingshot

    // Main menu, HUD and sounds
    gf::SpritePtr emptyLife;
    gf::SpritePtr fullLife;
    std::vector<gf::UiImage*> lifesUI;  ///< icon i stands for the (i + 1)-th life
    gf::UiImage* expBar = nullptr;      ///< its parent object is the bar's frame
    gf::TextLabel* explbl = nullptr;
    gf::TextLabel* levelLbl = nullptr;
    gf::TextLabel* pointsRecordTxt = nullptr;
    gf::TextLabel* minRecordTxt = nullptr;
    gf::TextLabel* secRecordTxt = nullptr;
    gf::TextLabel* emeraldsOwnedTxt = nullptr;
    gf::TextLabel* emeraldsRewardTxt = nullptr;
    gf::TextLabel* emeraldsRewardGOTxt = nullptr;
    gf::UiImage* mutedMusicImg = nullptr;
    gf::UiImage* mutedMusicImgPause = nullptr;  ///< on the pause view
    gf::UiImage* mutedSoundImg = nullptr;
    gf::UiImage* mutedSoundImgPause = nullptr;  ///< on the pause view
    gf::SoundSource* musicBG = nullptr;
    std::vector<gf::SoundSource*> allSFX;  ///< every source the sound switch silences
    gf::SoundSource* laserSound = nullptr;
    bool soundLaserOn = false;
    std::vector<gf::SoundSource*> asteroidExpSound;
    gf::SoundSource* dropSound = nullptr;
    gf::SceneObject* helpViewObj = nullptr;

    /// Every field above, for the state dump and the scripts (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        // Run and menu flow
        v("clickForCloseGame", clickForCloseGame);
        v("player", player);
        v("playerControls", playerControls);
        v("generator", generator);
        v("adsTemplate", adsTemplate);
        v("adsManager", adsManager);
        v("adsNotReadyMsg", adsNotReadyMsg);
        v("defaultPlayerPosition", defaultPlayerPosition);
        v("rewTipe", rewTipe);
        v("pointsAtSec", pointsAtSec);
        v("difficultMolt", difficultMolt);
        v("inGame", inGame);
        v("inPause", inPause);
        v("gamePoints", gamePoints);
        v("enemyIngame", enemyIngame);
        v("enemySpawned", enemySpawned);
        v("minsLbl", minsLbl);
        v("secLbl", secLbl);
        v("timeOfGame", timeOfGame);
        v("pointsIndicator", pointsIndicator);
        v("emeraldsInGameTxt", emeraldsInGameTxt);
        v("pauseBtn", pauseBtn);
        v("gameOverView", gameOverView);
        v("restartGameBtn", restartGameBtn);
        v("rewardAdButtonGameOver", rewardAdButtonGameOver);
        v("startGame", startGame);
        v("rewardAdButton", rewardAdButton);
        v("upgradesButton", upgradesButton);
        v("helpButton", helpButton);
        v("closeHelpButton", closeHelpButton);
        v("changeMusic", changeMusic);
        v("changeSound", changeSound);
        v("pullToggle", pullToggle);
        v("pauseView", pauseView);
        v("mainView", mainView);
        v("upgradesView", upgradesView);
        // Progression
        v("level", level);
        v("experience", experience);
        v("experienceForLevelUp", experienceForLevelUp);
        v("emeralds", emeralds);
        v("pointRecord", pointRecord);
        v("timeRecord", timeRecord);
        v("experienceMolti", experienceMolti);
        v("emeraldsForAd", emeraldsForAd);
        // The rest of the profile
        v("boostAmmount", boostAmmount);
        v("shieldsAmmount", shieldsAmmount);
        v("startLife", startLife);
        v("slowTimeLvl", slowTimeLvl);
        v("shieldLvl", shieldLvl);
        v("boostLvl", boostLvl);
        v("movementLvl", movementLvl);
        v("laser", laser);
        v("missili", missili);
        v("wtf", wtf);
        v("musicOn", musicOn);
        v("soundOn", soundOn);
        v("pullMovement", pullMovement);
        // Main menu, HUD and sounds
        v("emptyLife", emptyLife);
        v("fullLife", fullLife);
        v("lifesUI", lifesUI, gf::view::FullOrEmpty{fullLife});
        v("expBar", expBar);
        v("explbl", explbl);
        v("levelLbl", levelLbl);
        v("pointsRecordTxt", pointsRecordTxt);
        v("minRecordTxt", minRecordTxt);
        v("secRecordTxt", secRecordTxt);
        v("emeraldsOwnedTxt", emeraldsOwnedTxt);
        v("emeraldsRewardTxt", emeraldsRewardTxt);
        v("emeraldsRewardGOTxt", emeraldsRewardGOTxt);
        v("mutedMusicImg", mutedMusicImg, gf::view::Shown{});
        v("mutedMusicImgPause", mutedMusicImgPause, gf::view::Shown{});
        v("mutedSoundImg", mutedSoundImg, gf::view::Shown{});
        v("mutedSoundImgPause", mutedSoundImgPause, gf::view::Shown{});
        v("musicBG", musicBG);
        v("allSFX", allSFX);
        v("laserSound", laserSound);
        v("soundLaserOn", soundLaserOn);
        v("asteroidExpSound", asteroidExpSound);
        v("dropSound", dropSound);
        v("helpViewObj", helpViewObj);
        // Beyond the rules
        v("playAgainBtn", playAgainBtn);
    }

    // Beyond the rules: what a player sees of a run's gains and of its end
    /// The "+N" over the field where points and emeralds are won.
    ScorePopups* scorePopups = nullptr;
    /// The game-over view's account of the run.
    RunResults* runResults = nullptr;
    /// The player's best runs and milestones, beside the profile.
    PlayerRecords* playerRecords = nullptr;
    /// Game-over view: straight into a new run, as the main menu's start would after a reload.
    gf::Button* playAgainBtn = nullptr;
    /// The close buttons of the views over the main menu (the shop, the help view), in the order
    /// they lie on top of each other: the back key presses the one of the top open view before it
    /// counts toward quitting, as a phone's back key closes what is on top.
    std::vector<gf::Button*> backKeyCloses;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Run life cycle
    void StartGame();
    /// Resumes the points and the ship's counters after an extra life.
    void RestartGame();
    /// Ends the run and books its records and experience.
    void GameOver();
    /// Puts the ship back into the lost run with one life.
    void ExtraLife();
    void OnPauseButtonClick();
    /// Back to the main menu by reloading the scene.
    void BackToMainMenu();
    /// Reloads the scene as BackToMainMenu does, and the new scene starts a run at once.
    void PlayAgain();
    /// The close button of the open view on top that the back key presses, or none.
    gf::Button* BackKeyTarget() const;
    void DestroyAllEnemys();
    /// Applies a collected power-up by its code (kExtraLifeCode, ...) with the pickup sound.
    void GetBoost(int boostCode);

    // Scoring and progression
    void AddPoints(int points);
    /// AddPoints, with the points won floating up from the field point `where`.
    void AddPoints(int points, gf::Vec3 where);
    /// Converts the run's points into experience (the points are kept).
    void AddExperience();
    void AddExperience(int exp);
    /// Applies every level-up the experience pays for; the level label changes only on a gain.
    void CheckForLevelUP();
    void AddEmerals(int quantity);
    /// AddEmerals, with the emeralds won floating up from the field point `where`.
    void AddEmerals(int quantity, gf::Vec3 where);
    /// Spends emeralds; the caller checks that they are owned.
    void UseEmerals(int quantity);
    /// A percentage chance: true when a draw from 0 to 99 lies in [min, max].
    bool GetResponseInPerc(int min, int max);

    // Profile
    /// Saves the profile and refreshes the main menu.
    void SavePlayer();
    /// Copies the profile file into the manager; keeps the current values when it has none.
    void LoadPlayer();

    // Views and settings
    void RefreshMainView();
    /// RefreshMainView with a fresh ad manager, after an ad has been shown.
    void RefreshMainViewAfterAD();
    /// Writes the texts the manager and the shop put together again, in a newly chosen language.
    void RewriteTexts();
    /// Caps the ship's lives at its maximum and shows them on the HUD.
    void RefreshLifesUI();
    void CheckForMusicOn();
    void CheckForSoundOn();
    void ChangeMusicState();
    void ChangeSoundState();
    /// Carries the main menu's movement toggle into the ship, the pause view and the profile.
    void ChangeMovementMode();
    /// Carries the pause view's movement toggle into the ship, the main menu and the profile.
    void ChangeMovementModePause();
    /// Sets the ship's movement speed and the pause view's slider; saved with the next save.
    void SetPlayerSpeed(float speed);
    float GetPlayerSpeed() const;
    /// Starts the laser sound unless it is already playing; cheap to call every frame.
    void PlayLaserSound();
    void StopLaserSound();
    void PlayAsteroidExplosion();
    void OpenUpgradesView();
    void OpenHelpView();
    void CloseHelpView();

    // Rewarded ads
    /// Brings up the notice that no ad is ready, unless it is up already; it fades out over
    /// 4.5 real seconds.
    void ShowAdsNotReadyMsg();
    /// Shows or hides the main menu's reward button (the game-over view's stays).
    void SetActiveRewardButtons(bool active);

private:
    /// Set by PlayAgain for the manager the reload makes, which takes it over when it is created.
    static bool startRunOnLoad_;
    /// This manager starts a run in its first per-frame step, once every component's first-frame
    /// step has run.
    bool startRunOnFirstFrame_ = false;

    gf::Sequence AddPointsEverySec();
    gf::Sequence GetSecNotScaled();
    gf::Sequence ResetCloseGameClick();
    gf::Sequence WaitAndDeactiveAdsNotReadyMsg();

    /// Both reward buttons: shows the latest manager's ad, or makes a manager when there is none.
    void StartRewardedAD();
    /// Copies `adsTemplate` and keeps the copy's manager in `adsManager`; the copy loads its ad.
    void CopyAdsTemplate();

    /// The defaults of a first start.
    void SetFirstStartDefaults();
    /// The main menu's labels and bar, without the level-up check and the reward amount.
    void FillMainView();
    /// Works out `emeraldsForAd` and shows it on both reward buttons.
    void FillRewardAmount();
};

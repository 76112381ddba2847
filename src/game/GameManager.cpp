#include "game/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "ads/RewardedAdsManager.h"
#include "game/NumberText.h"
#include "game/PlayerData.h"
#include "game/PlayerRecords.h"
#include "game/SaveSystem.h"
#include "game/ScoringRules.h"
#include "game/ScorePopups.h"
#include "game/Strings.h"
#include "hazards/Enemy.h"
#include "hazards/Generator.h"
#include "menus/MilestoneNotice.h"
#include "menus/PauseView.h"
#include "menus/RunResults.h"
#include "menus/UpgradesView.h"
#include "platform/app/EngineCalls.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "ship/Controls.h"
#include "ship/Player.h"
#include "ship/UpgradeEffects.h"

namespace {

constexpr float kFullDifficultyAt = 600;  // seconds of run time
constexpr float kQuitWindow = 0.5f;       // real seconds between two back-key presses that quit
constexpr float kAdsNotReadyFade = 4.5f;  // real seconds for the not-ready notice to fade out

/// A float as a bare number: the shortest text that reads back as the same value.
std::string BareNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

GameManager* GameManager::Instance = nullptr;
bool GameManager::startRunOnLoad_ = false;

GameManager::~GameManager() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::OnCreate() {
    enemySpawned = false;
    soundLaserOn = false;
    timeOfGame = 0;
    Instance = this;

    restartGameBtn->AddListener([this] { BackToMainMenu(); });
    pauseBtn->AddListener([this] { OnPauseButtonClick(); });
    startGame->AddListener([this] { StartGame(); });
    rewardAdButton->AddListener([this] { StartRewardedAD(); });
    upgradesButton->AddListener([this] { OpenUpgradesView(); });
    helpButton->AddListener([this] { OpenHelpView(); });
    closeHelpButton->AddListener([this] { CloseHelpView(); });
    changeMusic->AddListener([this] { ChangeMusicState(); });
    changeSound->AddListener([this] { ChangeSoundState(); });
    pullToggle->AddListener([this](bool) { ChangeMovementMode(); });
    rewardAdButtonGameOver->AddListener([this] { StartRewardedAD(); });
    playAgainBtn->AddListener([this] { PlayAgain(); });

    inGame = false;
    inPause = false;
    startRunOnFirstFrame_ = std::exchange(startRunOnLoad_, false);
}

void GameManager::OnFirstFrame() {
    clickForCloseGame = 0;
    rewTipe = kMenuReward;
    gf::Time::SetScale(0);

    SetFirstStartDefaults();
    if (SaveSystem::SaveExist()) {
        LoadPlayer();
    } else {
        SaveSystem::SavePlayer(*this);
        RefreshMainView();
    }

    CheckForLevelUP();
    CheckForMusicOn();
    CheckForSoundOn();
    levelLbl->SetText(std::to_string(level));
    CopyAdsTemplate();
    FillMainView();
    FillRewardAmount();
    // Shows or hides the laser's objects from the first frame, before the shop is ever opened.
    upgradesView->RefreshUI();
}

void GameManager::OnFrame() {
    // Play again: the menu's START, pressed for the player once the reloaded scene has taken its
    // first steps (the profile and the settings read again).
    if (std::exchange(startRunOnFirstFrame_, false)) StartGame();

    minsLbl->SetText(NumberText::TwoDigits(std::floor(timeOfGame / 60)));
    secLbl->SetText(NumberText::TwoDigits(std::fmod(timeOfGame, 60.0f)));
    pointsIndicator->SetText(std::to_string(gamePoints));

    enemyIngame = int(object().scene().CountWithTag("Enemy"));
    // One request per empty stretch: an enemy's destruction clears enemySpawned again.
    if (enemyIngame == 0 && generator->genera && !enemySpawned) {
        enemySpawned = true;
        generator->GenerateEnemy();
    }

    if (inGame) emeraldsInGameTxt->SetText(std::to_string(emeralds));

    // Past full difficulty the factor keeps its last value.
    if (timeOfGame <= kFullDifficultyAt) difficultMolt = std::clamp(timeOfGame / kFullDifficultyAt, 0.0f, 1.0f);

    // A player called away mid-run comes back to the pause view, not to a lost life.
    if (gf::Input::AppLeft() && inGame && !inPause) OnPauseButtonClick();

    if (!gf::Input::BackKeyDown()) return;
    if (gf::Button* close = BackKeyTarget()) {
        // A phone's back key closes the view on top first; the count toward quitting starts
        // afresh on the menu beneath.
        close->Click();
        clickForCloseGame = 0;
        return;
    }
    clickForCloseGame += 1;
    // During a run the key only pauses; elsewhere two presses inside the window quit.
    if (inGame && !inPause) OnPauseButtonClick();
    if (clickForCloseGame >= 2 && !inGame) gf::QuitApplication();
    Start(ResetCloseGameClick());
}

// Run life cycle

void GameManager::StartGame() {
    rewTipe = kRunReward;
    player->lifes = UpgradeEffects::StartingLives(startLife);
    playerControls->RefrshUI();
    player->StartGame();
    RefreshLifesUI();
    mainView->SetActive(false);

    gf::Time::SetScale(1);
    inGame = true;
    Start(AddPointsEverySec());
    Start(GetSecNotScaled());

    SaveSystem::SavePlayer(*this);
    RefreshMainView();
    SetActiveRewardButtons(true);
    if (!adsManager) CopyAdsTemplate();
}

void GameManager::RestartGame() {
    Start(AddPointsEverySec());
    playerControls->RefrshUI();
    RefreshLifesUI();
}

void GameManager::GameOver() {
    runResults->BeforeBooking(*this);
    inGame = false;
    const ScoringRules::Records records =
        ScoringRules::UpdateRecords({pointRecord, timeRecord}, gamePoints, timeOfGame);
    pointRecord = records.pointRecord;
    timeRecord = records.timeRecord;
    AddExperience();
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
    playerRecords->BookRun(*this);
    runResults->AfterBooking(*this);
    // The indicator would otherwise stay up over the wreck.
    playerControls->EndSteering();
}

void GameManager::ExtraLife() {
    player->gameOver = false;
    player->object().SetActive(true);
    player->object().SetPosition(defaultPlayerPosition->Position());
    player->coll->SetEnabled(true);
    player->AddLifes(1);
    player->SetSprites(true);
    player->controller->SetEnabled(true);
    gameOverView->SetActive(false);
    player->GetShield();
    RestartGame();
    inGame = true;
    gf::Time::SetScale(1);
}

void GameManager::OnPauseButtonClick() {
    gf::Time::SetScale(0);
    pauseView->object().SetActive(true);
    inPause = true;
}

void GameManager::BackToMainMenu() {
    if (playerRecords) playerRecords->notice->CarryOverReload();
    gf::ReloadScene();
}

void GameManager::PlayAgain() {
    startRunOnLoad_ = true;
    BackToMainMenu();
}

gf::Button* GameManager::BackKeyTarget() const {
    // A run's views (the pause view and what opens over it) stay: there the key only pauses.
    if (inGame) return nullptr;
    for (auto it = backKeyCloses.rbegin(); it != backKeyCloses.rend(); ++it)
        if ((*it)->object().ActiveInHierarchy()) return *it;
    return nullptr;
}

void GameManager::DestroyAllEnemys() {
    for (gf::SceneObject* ship : object().scene().FindAllWithTag("Enemy"))
        if (Enemy* enemy = ship->GetComponent<Enemy>()) enemy->InstaDestroy();
}

void GameManager::GetBoost(int boostCode) {
    dropSound->Play();
    switch (boostCode) {
        case kExtraLifeCode: player->AddLifes(1); break;
        case kShieldCode: player->GetShield(); break;
        case kBoostCode:
            player->GetBoost();
            DestroyAllEnemys();
            break;
        default: break;  // an unknown code only sounds
    }
}

gf::Sequence GameManager::AddPointsEverySec() {
    co_await gf::WaitGameSeconds{0.1f};  // game time: frozen in the menus, slowed while steering
    if (!inGame) co_return;
    gamePoints = ScoringRules::SteadyTick(gamePoints, pointsAtSec, level, difficultMolt);
    Start(AddPointsEverySec());
}

gf::Sequence GameManager::GetSecNotScaled() {
    co_await gf::WaitRealSeconds{1};  // the run clock ignores slow motion and the boost
    if (inGame && !inPause) timeOfGame += 1;
    Start(GetSecNotScaled());
}

gf::Sequence GameManager::ResetCloseGameClick() {
    co_await gf::WaitRealSeconds{kQuitWindow};  // real time: the menus run at time scale 0
    clickForCloseGame = 0;
}

// Scoring and progression

void GameManager::AddPoints(int points) { gamePoints = ScoringRules::AddPoints(gamePoints, points, level); }

void GameManager::AddPoints(int points, gf::Vec3 where) {
    const int64_t before = gamePoints;
    AddPoints(points);
    scorePopups->Show(where, gamePoints - before, ScorePopups::Kind::Points);
}

void GameManager::AddExperience() {
    experience = ScoringRules::AddExperience(experience, experienceMolti, level, gamePoints);
}

void GameManager::AddExperience(int exp) { experience = gf::ClampToInt32(std::int64_t{experience} + exp); }

void GameManager::CheckForLevelUP() {
    const ScoringRules::LevelUp result = ScoringRules::CheckForLevelUP(level, experience);
    level = result.level;
    experience = result.experience;
    experienceForLevelUp = result.experienceForLevelUp;
    if (result.levelsGained > 0) levelLbl->SetText(std::to_string(level));
}

void GameManager::AddEmerals(int quantity) { emeralds = ScoringRules::AddEmerals(emeralds, quantity, level); }

void GameManager::AddEmerals(int quantity, gf::Vec3 where) {
    const int64_t before = emeralds;
    AddEmerals(quantity);
    scorePopups->Show(where, emeralds - before, ScorePopups::Kind::Emeralds);
}

void GameManager::UseEmerals(int quantity) { emeralds = gf::ClampToInt32(std::int64_t{emeralds} - quantity); }

bool GameManager::GetResponseInPerc(int min, int max) {
    const int r = gf::Random::Range(ScoringRules::ResponseDrawMin, ScoringRules::ResponseDrawEnd);
    return ScoringRules::GetResponseInPerc(min, max, r);
}

// Profile

void GameManager::SavePlayer() {
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
}

void GameManager::SetFirstStartDefaults() {
    const PlayerData defaults;
    slowTimeLvl = defaults.slowTimeLvl;
    shieldLvl = defaults.shieldLvl;
    boostLvl = defaults.boostLvl;
    movementLvl = defaults.movementLvl;
    emeralds = defaults.emeralds;
    timeRecord = defaults.timeRecord;
    pointRecord = defaults.pointRecord;
    boostAmmount = defaults.boostAmmount;
    experience = defaults.experience;
    shieldsAmmount = defaults.shieldsAmmount;
    startLife = defaults.startLife;
    laser = defaults.laser;
    missili = defaults.missili;
    wtf = defaults.wtf;
    musicOn = defaults.musicOn;
    soundOn = defaults.soundOn;
    pullMovement = defaults.pullMovement;
    level = defaults.level;
    SetPlayerSpeed(defaults.speedMovement);
}

void GameManager::LoadPlayer() {
    // A file without a profile comes back as none, the defaults stay, and the save system has
    // made sure no save destroys the player's old progress: a broken file is set aside, one that
    // cannot be read is left alone and not saved over.
    const std::optional<PlayerData> data = SaveSystem::LoadPlayer();
    if (!data) return;

    level = data->level;
    experience = data->experience;
    emeralds = data->emeralds;
    timeRecord = data->timeRecord;
    pointRecord = data->pointRecord;
    boostAmmount = data->boostAmmount;
    shieldsAmmount = data->shieldsAmmount;
    startLife = data->startLife;
    slowTimeLvl = data->slowTimeLvl;
    shieldLvl = data->shieldLvl;
    boostLvl = data->boostLvl;
    movementLvl = data->movementLvl;
    laser = data->laser;
    missili = data->missili;
    wtf = data->wtf;
    soundOn = data->soundOn;
    musicOn = data->musicOn;

    SetPlayerSpeed(data->speedMovement);
    pauseView->movementSlider->SetValue(data->speedMovement);

    // Upgrade levels start at 1: a 0 in the file counts as the first level.
    for (int* upgrade : {&slowTimeLvl, &shieldLvl, &boostLvl, &movementLvl})
        if (*upgrade == 0) *upgrade = 1;

    // The toggle's own change notification may run ChangeMovementMode once more; same outcome.
    pullToggle->SetIsOn(data->pullMovement);
    ChangeMovementMode();
    ChangeMovementModePause();
}

// Views and settings

void GameManager::RefreshMainView() {
    CheckForLevelUP();
    FillMainView();
    FillRewardAmount();
}

void GameManager::RefreshMainViewAfterAD() {
    CheckForLevelUP();
    FillMainView();
    // The shown ad is spent: a fresh manager loads the next one. The old one stays until reload.
    CopyAdsTemplate();
    FillRewardAmount();
}

void GameManager::RewriteTexts() {
    FillMainView();
    FillRewardAmount();
    upgradesView->RefreshUI();
}

void GameManager::FillMainView() {
    levelLbl->SetText(std::to_string(level));

    if (level < ScoringRules::MaxLevel) {
        expBar->fillAmount = std::clamp(float(experience) / float(experienceForLevelUp), 0.0f, 1.0f);
    } else {
        // Nothing switches the frame back on: the top level is final.
        expBar->object().Parent()->SetActive(false);
        explbl->SetText(std::string(Strings::Get(TextId::ExpMax)));
    }

    pointsRecordTxt->SetText(std::to_string(pointRecord));
    minRecordTxt->SetText(NumberText::TwoDigits(std::floor(timeRecord / 60)));
    secRecordTxt->SetText(NumberText::TwoDigits(std::fmod(timeRecord, 60.0f)));

    emeraldsOwnedTxt->SetText(std::to_string(emeralds));
}

void GameManager::FillRewardAmount() {
    emeraldsForAd = ScoringRules::EmeraldsForAd(level);
    emeraldsRewardTxt->SetText(std::to_string(emeraldsForAd));
    emeraldsRewardGOTxt->SetText(Strings::Format(TextId::RewardEmeralds, {std::to_string(emeraldsForAd)}));
}

void GameManager::RefreshLifesUI() {
    // The ship's lives are capped here, wherever they were raised.
    if (player->lifes > player->maxLifes) player->lifes = player->maxLifes;
    for (size_t i = 0; i < lifesUI.size(); ++i)
        lifesUI[i]->sprite = int(i) < player->lifes ? fullLife : emptyLife;
}

void GameManager::CheckForMusicOn() {
    musicBG->object().SetActive(musicOn);
    mutedMusicImg->object().SetActive(!musicOn);
    mutedMusicImgPause->object().SetActive(!musicOn);
}

void GameManager::CheckForSoundOn() {
    // Muting switches the sources' objects off: a source on an inactive object is silent.
    for (gf::SoundSource* source : allSFX) source->object().SetActive(soundOn);
    mutedSoundImg->object().SetActive(!soundOn);
    mutedSoundImgPause->object().SetActive(!soundOn);
}

void GameManager::ChangeMusicState() {
    musicOn = !musicOn;
    CheckForMusicOn();
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
}

void GameManager::ChangeSoundState() {
    soundOn = !soundOn;
    CheckForSoundOn();
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
}

void GameManager::ChangeMovementMode() {
    const bool pull = pullToggle->IsOn();
    playerControls->pullMovement = pull;
    pullMovement = pull;
    // Each toggle notifies only on a change, so the mirrored one's handler runs once and ends
    // the chain.
    pauseView->pullToggle->SetIsOn(pull);
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
}

void GameManager::ChangeMovementModePause() {
    const bool pull = pauseView->pullToggle->IsOn();
    playerControls->pullMovement = pull;
    pullMovement = pull;
    pullToggle->SetIsOn(pull);
    SaveSystem::SavePlayer(*this);
    RefreshMainView();
}

void GameManager::SetPlayerSpeed(float speed) {
    playerControls->movementSpeed = speed;
    // The slider notifies only on a change, so its own handler coming back here ends the chain.
    pauseView->movementSlider->SetValue(speed);
}

float GameManager::GetPlayerSpeed() const { return playerControls->movementSpeed; }

void GameManager::PlayLaserSound() {
    if (soundLaserOn) return;
    laserSound->Play();
    soundLaserOn = true;
}

void GameManager::StopLaserSound() {
    if (!soundLaserOn) return;
    laserSound->Stop();
    soundLaserOn = false;
}

void GameManager::PlayAsteroidExplosion() {
    if (asteroidExpSound.empty()) return;
    // The draw excludes its upper end: with several variants the last one never plays.
    asteroidExpSound[size_t(gf::Random::Range(0, int(asteroidExpSound.size()) - 1))]->Play();
}

void GameManager::OpenUpgradesView() { upgradesView->object().SetActive(true); }

void GameManager::OpenHelpView() { helpViewObj->SetActive(true); }

void GameManager::CloseHelpView() { helpViewObj->SetActive(false); }

// Rewarded ads

void GameManager::StartRewardedAD() {
    if (RewardedAdsManager* ads = adsManager.Get()) {
        ads->DisplayRewardedVideo();
        gf::Log::Info("Show request!");  // also when the notice came up instead
    } else {
        // This press shows nothing; the new manager's ad can be shown once it has loaded.
        ShowAdsNotReadyMsg();
        CopyAdsTemplate();
    }
}

void GameManager::CopyAdsTemplate() {
    adsManager = gf::ComponentRef(adsTemplate.Spawn({0, 0, 0}).GetComponent<RewardedAdsManager>());
}

void GameManager::ShowAdsNotReadyMsg() {
    // A request while the notice is up neither restarts the fade nor starts a second one.
    if (adsNotReadyMsg->ActiveInHierarchy()) return;
    adsNotReadyMsg->SetActive(true);
    Start(WaitAndDeactiveAdsNotReadyMsg());
}

gf::Sequence GameManager::WaitAndDeactiveAdsNotReadyMsg() {
    gf::GroupAlpha& alpha = *adsNotReadyMsg->GetComponent<gf::GroupAlpha>();
    float t = kAdsNotReadyFade;
    // Real time: the menus stand at time scale 0. The first step runs in the frame of the request.
    while (t > 0) {
        t -= gf::Time::RealDelta();
        gf::Log::Info(BareNumber(t));
        alpha.alpha = std::clamp(t / kAdsNotReadyFade, 0.0f, 1.0f);
        co_await gf::NextFrame{};
    }
    adsNotReadyMsg->SetActive(false);
}

void GameManager::SetActiveRewardButtons(bool active) { rewardAdButton->object().SetActive(active); }

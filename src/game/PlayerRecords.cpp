#include "game/PlayerRecords.h"

#include "game/GameManager.h"
#include "menus/MilestoneNotice.h"
#include "menus/PauseView.h"
#include "menus/RecordsView.h"
#include "menus/UpgradesView.h"
#include "platform/time/Calendar.h"
#include "platform/ui/Toggle.h"
#include "ship/Player.h"

namespace {

using Milestone = RunRecords::Milestone;

bool EveryUpgrade(const GameManager& gm) {
    constexpr int top = UpgradesView::kMaxLevel;
    return gm.startLife >= UpgradesView::kMaxStartLife && gm.slowTimeLvl >= top && gm.shieldLvl >= top &&
           gm.boostLvl >= top && gm.movementLvl >= top && gm.laser >= 1;
}

}  // namespace

PlayerRecords* PlayerRecords::Instance = nullptr;

PlayerRecords::~PlayerRecords() {
    if (Instance == this) Instance = nullptr;
}

void PlayerRecords::OnCreate() {
    Instance = this;
    file_ = RecordsFile::Load();
}

void PlayerRecords::Note(RunEvent event) {
    PlayerRecords* records = Instance;
    const GameManager* gm = GameManager::Instance;
    if (!records || !records->tally_ || !gm || !gm->inGame) return;
    RunRecords::RunTally& run = *records->tally_;
    switch (event) {
        case RunEvent::EnemyDestroyed: ++run.enemiesDestroyed; break;
        case RunEvent::LaserKill: ++run.laserKills; break;
        case RunEvent::AsteroidBroken: ++run.asteroidsBroken; break;
    }
}

void PlayerRecords::OnFrame() {
    const GameManager& gm = *GameManager::Instance;
    if (gm.inGame && !playing_) Begin(gm);
    playing_ = gm.inGame;
    if (playing_) {
        if (ImmortalSwitchOn(gm)) PlayedImmortal();
        // A hit is a life lost: a shield or the blink after a hit turns contacts away unseen.
        if (gm.player->lifes < lifes_) lastHitAt_ = gm.timeOfGame;
        lifes_ = gm.player->lifes;
        if (tally_) {
            tally_->seconds = gm.timeOfGame;
            tally_->points = gm.gamePoints;
            tally_->secondsWithoutHit = gm.timeOfGame - lastHitAt_;
        }
    }
    if (Earn(gm)) Save();
}

void PlayerRecords::Begin(const GameManager& gm) {
    lifes_ = gm.player->lifes;
    // An extra life goes on with the run it saved: its clock and points were kept.
    const bool revived = booked_ && (gm.timeOfGame > 0 || gm.gamePoints > 0);
    if (revived) return;
    tally_ = RunRecords::RunTally{};
    booking_ = {};
    entered_.reset();
    booked_ = false;
    lastHitAt_ = gm.timeOfGame;
}

bool PlayerRecords::ImmortalSwitchOn(const GameManager& gm) { return gm.pauseView->immortalTestTog->IsOn(); }

void PlayerRecords::PlayedImmortal() {
    booking_.immortal = true;
    tally_.reset();
}

void PlayerRecords::BookRun(const GameManager& gm) {
    if (ImmortalSwitchOn(gm)) PlayedImmortal();
    RecordBook& book = file_.book;
    // A run continued by an extra life is booked whole again: its earlier entry makes way.
    if (entered_) RunRecords::Remove(book.runs, *entered_);
    entered_.reset();
    booking_.place.reset();
    if (!booking_.immortal) {
        if (!tally_) tally_ = RunRecords::RunTally{};  // a run booked before a frame of it was seen
        const RunRecords::Run run{.points = gm.gamePoints, .seconds = gm.timeOfGame, .date = gf::Calendar::Today()};
        booking_.place = RunRecords::Enter(book.runs, run);
        if (booking_.place) entered_ = run;
        tally_->booked = true;
        tally_->seconds = gm.timeOfGame;
        tally_->points = gm.gamePoints;
    }
    booked_ = true;
    // The run ended on its last life (or was left): an extra life starts a fresh clean stretch.
    lastHitAt_ = gm.timeOfGame;
    playing_ = false;
    Earn(gm);
    Save();
}

bool PlayerRecords::Earn(const GameManager& gm) {
    const RunRecords::Standing standing{.level = gm.level, .everyUpgrade = EveryUpgrade(gm)};
    bool earned = false;
    for (std::size_t i = 0; i < RunRecords::kMilestoneCount; ++i) {
        const auto milestone = Milestone(i);
        RecordBook::Earned& entry = file_.book.milestones[i];
        if (entry.earned || !RunRecords::Reached(milestone, tally_, standing)) continue;
        entry = {true, gf::Calendar::Today()};
        notice->Show(milestone);
        earned = true;
    }
    return earned;
}

void PlayerRecords::Save() {
    view->Refresh();
    if (!file_.writable) return;
    if (auto written = RecordsFile::Save(file_.book, file_.document)) file_.document = std::move(*written);
}

#pragma once

#include <optional>

#include "game/RecordBook.h"
#include "game/RecordsFile.h"
#include "game/RunRecords.h"
#include "platform/scene/Component.h"

class GameManager;
class MilestoneNotice;
class RecordsView;

/// The player's records while the game runs: the table of the ten best runs and the milestones,
/// read from the records file when created and saved on every change. The manager books each run
/// as it ends; the run's feats come from the state the game keeps and from a few events (`Note`).
/// A run played with the immortality test switch on, at any moment, is booked as such: it enters
/// no table and earns no milestone of a run. Nothing here grants emeralds, points or experience.
class PlayerRecords : public gf::Component {
public:
    /// The records of the loaded scene; a scene reload replaces them.
    static PlayerRecords* Instance;

    /// What a run does that the game keeps no count of.
    enum class RunEvent {
        EnemyDestroyed,  ///< an enemy ship destroyed for its points
        LaserKill,       ///< an enemy ship the laser destroyed (noted as destroyed too)
        AsteroidBroken,
    };
    /// Counts `event` for the run being played; nothing outside a run, or without records.
    static void Note(RunEvent event);

    /// Shows each milestone as it is earned; the view lists the book.
    MilestoneNotice* notice = nullptr;
    RecordsView* view = nullptr;

    /// The table and the milestones as they stand.
    const RecordBook& Book() const { return file_.book; }
    /// The run being played, or last played, so far; none once it was played immortal.
    const std::optional<RunRecords::RunTally>& Tally() const { return tally_; }

    /// How the latest booking went, for the run-results view.
    struct Booking {
        bool immortal = false;
        std::optional<std::size_t> place;  ///< where the run stands in the table
    };
    const Booking& LastBooking() const { return booking_; }

    /// The run's counts, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        const RunRecords::RunTally none{};
        const RunRecords::RunTally& run = tally_ ? *tally_ : none;
        v("immortalRun", booking_.immortal);
        v("enemiesDestroyed", run.enemiesDestroyed);
        v("laserKills", run.laserKills);
        v("asteroidsBroken", run.asteroidsBroken);
        v("secondsWithoutHit", run.secondsWithoutHit);
        v("place", booking_.place ? int(*booking_.place) : -1);
        v("runsKept", int(file_.book.runs.size()));
    }

    ~PlayerRecords() override;
    void OnCreate() override;
    /// Follows the run and earns what it and the profile reach (from the first frame on, after
    /// the profile is loaded: a player who got there before the milestones existed has them).
    void OnFrame() override;

    /// Books the run that just ended, as the manager has booked it: into the table (a run continued
    /// by an extra life replaces its earlier entry), and its milestones; then saves.
    void BookRun(const GameManager& gm);
    /// Whether changes reach the file this time.
    bool Writable() const { return file_.writable; }

private:
    /// A run began on this frame, or one came back to life.
    void Begin(const GameManager& gm);
    /// Whether the immortality test switch is on now.
    static bool ImmortalSwitchOn(const GameManager& gm);
    void PlayedImmortal();
    /// Earns what the run and the profile have reached, each shown as it is; true when anything was.
    bool Earn(const GameManager& gm);
    /// Shows the book and writes it, unless the file could not be read (it is then never saved over).
    void Save();

    RecordsFile::Loaded file_;
    std::optional<RunRecords::RunTally> tally_;
    Booking booking_;
    std::optional<RunRecords::Run> entered_;  ///< the run's entry in the table since its last booking
    bool booked_ = false;    ///< the run has been booked since it began
    bool playing_ = false;   ///< a run was played on the previous frame
    int lifes_ = 0;          ///< the ship's lives on the previous frame of play
    float lastHitAt_ = 0;    ///< the run clock when the run began or last lost a life
};

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The languages the game speaks, in the order of the strings table's columns.
enum class Language : std::uint8_t { English, Spanish, German };
inline constexpr std::size_t kLanguageCount = 3;

/// Every text the player reads, by name. The table in Strings.cpp holds each in every language;
/// "{0}", "{1}", ... stand for what Strings::Format puts in (numbers, a date's parts, another text).
enum class TextId : std::uint16_t {
    // The main menu.
    GameTitle, Level, Experience, ExpMax, BestPoints, BestTime, Emeralds, WatchVideo, Start, Upgrades, Records,
    Slingshot, Pull, Shake, Vibration, PressAgainToQuit,
    // The help view: its title, then each topic's heading and line.
    HowToPlay,
    HelpSteer, HelpSteerLine, HelpModes, HelpModesLine, HelpFire, HelpFireLine, HelpShield, HelpShieldLine,
    HelpBoost, HelpBoostLine, HelpLaser, HelpLaserLine, HelpMeter, HelpMeterLine,
    HelpAsteroids, HelpAsteroidsLine, HelpGray, HelpGrayLine, HelpPowerUps, HelpPowerUpsLine,
    HelpEmeralds, HelpEmeraldsLine, HelpEnemies, HelpEnemiesLine, HelpLives, HelpLivesLine, HelpPause, HelpPauseLine,
    // The game-over view and its results.
    GameOver, Points, Time, NewRecord, LevelUp, LevelUpNow, ExtraLife, RewardEmeralds, MainMenu, PlayAgain,
    ImmortalRun, BestRunsPlace,
    // The pause view.
    Paused, Resume, Music, Sound, Steering, SteeringSpeed, ShakeOnHit, ImmortalTest,
    // The shop: the items, the buy button and the line under the cards.
    Boost, Shield, SlowMotion, ShieldTime, BoostTime, GlideSpeed, Laser, ChargesOwned, LaserOwnedMark,
    Buy, NeedMore, MaxedOut, MaxLevelPrice, ShopPrompt, RefusedEmeralds, RefusedCap,
    BoostCharge, ShieldCharge, StartingLife, SlowMotionInfo, ShieldDuration, BoostDuration, GlideInfo, LaserInfo,
    NextLife, NextSlowMotion, NextShield, NextBoost, NextGlide, AtCap, LaserOwned, Joined,
    // The records and milestones.
    BestRuns, Date, NoRuns, Milestones, MilestoneCaption, DateShort,
    MonthJan, MonthFeb, MonthMar, MonthApr, MonthMay, MonthJun, MonthJul, MonthAug, MonthSep, MonthOct, MonthNov, MonthDec,
    LiftOff, LiftOffGoal, FirstKill, FirstKillGoal, BurnThrough, BurnThroughGoal, Ace, AceGoal, RockBreaker,
    RockBreakerGoal, Untouched, UntouchedGoal, Survivor, FullThrottle, LastMinutesGoal, HighScorer, HighScorerGoal,
    Veteran, Elite, ReachLevelGoal, FullyLoaded, FullyLoadedGoal,
    // The first runs' hints.
    SteeringHint, SteeringHintLine, FireHint, FireHintBesideLaser, FireHintLeftHanded, FireHintLine,
    // The no-video notice.
    NoVideo, NoVideoLine,
    // The settings panel.
    Settings, LeftHanded, LeftHandedNote, TextSize, TextSizeNote, TextSmall, TextLarge, ReducedMotion,
    ReducedMotionNote, LanguageCaption, LanguageNote, LanguageEnglish, LanguageSpanish, LanguageGerman,
    // The web page's own lines around the game.
    TurnToPlay, OpenInAnotherTab, GameClosed,
    Count
};
inline constexpr std::size_t kTextCount = std::size_t(TextId::Count);

/// The strings table and the language it is read in. The language is the game's one choice for
/// the whole process: the settings pick it at start and when the player changes it.
class Strings {
public:
    Strings() = delete;

    static constexpr std::array<Language, kLanguageCount> kLanguages{Language::English, Language::Spanish,
                                                                     Language::German};

    /// The language texts are read in (English until one is chosen).
    static Language Current();
    static void Use(Language language);

    /// A text in the current language, or in `language`.
    static std::string_view Get(TextId id);
    static std::string_view Get(TextId id, Language language);
    /// A text with "{0}", "{1}", ... replaced by `args` in order, in the current language.
    static std::string Format(TextId id, std::initializer_list<std::string> args);
    static std::string Format(TextId id, const std::vector<std::string>& args);
    /// `pattern` with each "{i}" replaced by args[i].
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

    /// The two-letter code of a language, as the settings file and the command line write it.
    static const char* Code(Language language);
    /// The language of a code such as "de", "es-MX" or "en_GB" (its first part, any case); none
    /// for a language the game does not speak.
    static std::optional<Language> FromCode(std::string_view code);
    /// The first language of `preferred` (a device's list, most wanted first) the game speaks;
    /// English when it speaks none of them.
    static Language FirstSpoken(const std::vector<std::string>& preferred);
};

/*
 * Keeps the player's texts in three languages in one constant table and hands them out in the
 * language in use. A lookup turns the TextId into a row and the Language into a column by a plain
 * cast, so both enums must stay in step with the table; the rows are checked while compiling.
 * Format fetches a text this way and passes it to Fill, which puts the arguments in. The language
 * in use is a single variable that Use sets and the lookups without a language argument read.
 * Translating between languages and codes such as "de" neither reads nor changes it.
 */
#include "game/Strings.h"

#include <algorithm>
#include <cctype>

namespace {

// One text in every language. Get never reads `id`: it is there for InIdOrder, which compares it
// with the row's position. `words` is indexed by Language, so a further language needs a column
// here in the same place as in the enum, and entries in kCodes and Strings::kLanguages too. A row
// may be written with fewer words than there are languages and still compile; the columns left out
// are then null, and the order check does not look at them.
struct Row {
    TextId id;
    std::array<const char*, kLanguageCount> words;  // English, Spanish, German
};

// English is the game's own wording: the rules' quoted texts ("Max level", "Exp: MAX",
// "+ {0} emeralds") stand in it exactly as the rules give them. The names of the languages are
// each in its own language, as a player looks for their own.
constexpr Row kTable[] = {
    {TextId::GameTitle, {"GLIDEFIRE", "GLIDEFIRE", "GLIDEFIRE"}},
    {TextId::Level, {"LEVEL", "NIVEL", "LEVEL"}},
    {TextId::Experience, {"EXPERIENCE", "EXPERIENCIA", "ERFAHRUNG"}},
    {TextId::ExpMax, {"Exp: MAX", "Exp: MÁX.", "EP: MAX."}},
    {TextId::BestPoints, {"BEST POINTS", "RÉCORD DE PUNTOS", "PUNKTEREKORD"}},
    {TextId::BestTime, {"BEST TIME", "MEJOR TIEMPO", "BESTZEIT"}},
    {TextId::Emeralds, {"EMERALDS", "ESMERALDAS", "SMARAGDE"}},
    {TextId::WatchVideo, {"WATCH A VIDEO", "VER UN VÍDEO", "VIDEO ANSEHEN"}},
    {TextId::Start, {"START", "JUGAR", "START"}},
    {TextId::Upgrades, {"UPGRADES", "MEJORAS", "UPGRADES"}},
    {TextId::Records, {"RECORDS", "RÉCORDS", "REKORDE"}},
    {TextId::Slingshot, {"SLINGSHOT", "TIRACHINAS", "SCHLEUDER"}},
    {TextId::Pull, {"PULL", "ARRASTRE", "ZIEHEN"}},
    {TextId::Shake, {"SHAKE", "TEMBLOR", "WACKELN"}},
    {TextId::Vibration, {"VIBRATION", "VIBRACIÓN", "VIBRATION"}},
    {TextId::PressAgainToQuit, {"PRESS AGAIN TO QUIT", "PULSA OTRA VEZ PARA SALIR", "ZUM BEENDEN ERNEUT DRÜCKEN"}},

    {TextId::HowToPlay, {"HOW TO PLAY", "CÓMO SE JUEGA", "SO WIRD GESPIELT"}},
    {TextId::HelpSteer, {"STEER", "PILOTAR", "STEUERN"}},
    {TextId::HelpSteerLine,
     {"Hold a finger down: time slows, you aim", "Mantén el dedo: el tiempo se frena y apuntas",
      "Finger halten: die Zeit läuft langsam, du zielst"}},
    {TextId::HelpModes, {"PULL OR SLINGSHOT", "ARRASTRE O TIRACHINAS", "ZIEHEN ODER SCHLEUDER"}},
    {TextId::HelpModesLine,
     {"Aim at your finger, or drag back from it", "Apunta al dedo o tira hacia atrás", "Zum Finger zielen oder zurückziehen"}},
    {TextId::HelpFire, {"FIRE", "DISPARAR", "FEUER"}},
    {TextId::HelpFireLine,
     {"Tap for two shots, at full speed only", "Toca para dos disparos, solo a toda velocidad",
      "Tippen für zwei Schüsse, nur bei vollem Tempo"}},
    {TextId::HelpShield, {"SHIELD", "ESCUDO", "SCHILD"}},
    {TextId::HelpShieldLine,
     {"A charge: no hit harms you for a while", "Una carga: ningún golpe te daña un rato",
      "Eine Ladung: eine Weile schadet dir kein Treffer"}},
    {TextId::HelpBoost, {"BOOST", "TURBO", "TURBO"}},
    {TextId::HelpBoostLine,
     {"A charge: triple speed, enemy ships gone", "Una carga: triple velocidad y adiós a las naves",
      "Eine Ladung: dreifaches Tempo, Feindschiffe weg"}},
    {TextId::HelpLaser, {"LASER", "LÁSER", "LASER"}},
    {TextId::HelpLaserLine,
     {"Once bought, hold it: beams break targets", "Una vez comprado, mantenlo: sus rayos destruyen",
      "Gekauft halten: Strahlen zerstören Ziele"}},
    {TextId::HelpMeter, {"LASER METER", "MEDIDOR DEL LÁSER", "LASERANZEIGE"}},
    {TextId::HelpMeterLine,
     {"Fills as it fires, then must drain again", "Se llena al disparar y luego debe vaciarse",
      "Füllt sich beim Feuern, muss sich dann leeren"}},
    {TextId::HelpAsteroids, {"ASTEROIDS", "ASTEROIDES", "ASTEROIDEN"}},
    {TextId::HelpAsteroidsLine,
     {"Shoot them: points, emeralds, power-ups", "Dispárales: puntos, esmeraldas, mejoras",
      "Abschießen: Punkte, Smaragde, Extras"}},
    {TextId::HelpGray, {"GRAY ASTEROIDS", "ASTEROIDES GRISES", "GRAUE ASTEROIDEN"}},
    {TextId::HelpGrayLine,
     {"Shots cannot break them: dodge or laser", "Los disparos no los rompen: esquiva o láser",
      "Schüsse helfen nicht: ausweichen oder Laser"}},
    {TextId::HelpPowerUps, {"POWER-UPS", "POTENCIADORES", "EXTRAS"}},
    {TextId::HelpPowerUpsLine,
     {"Fly into them: a life, a shield, a boost", "Atrápalos: una vida, un escudo, un turbo",
      "Einsammeln: ein Leben, ein Schild, ein Turbo"}},
    {TextId::HelpEmeralds, {"EMERALDS", "ESMERALDAS", "SMARAGDE"}},
    {TextId::HelpEmeraldsLine,
     {"Collect them; spend them on upgrades", "Recógelas y gástalas en mejoras", "Einsammeln und für Upgrades ausgeben"}},
    {TextId::HelpEnemies, {"ENEMY SHIPS", "NAVES ENEMIGAS", "FEINDSCHIFFE"}},
    {TextId::HelpEnemiesLine,
     {"They fire back: shoot them down first", "Te disparan: derríbalas primero", "Sie schießen zurück: zuerst abschießen"}},
    {TextId::HelpLives, {"LIVES", "VIDAS", "LEBEN"}},
    {TextId::HelpLivesLine,
     {"A hit costs one; the last ends the run", "Cada golpe cuesta una; sin vidas, se acaba",
      "Ein Treffer kostet eins; ohne Leben ist Schluss"}},
    {TextId::HelpPause, {"PAUSE", "PAUSA", "PAUSE"}},
    {TextId::HelpPauseLine,
     {"The button or back key freezes the run", "El botón o la tecla atrás detienen la partida",
      "Taste oder Zurück-Taste hält die Runde an"}},

    {TextId::GameOver, {"GAME OVER", "FIN DEL JUEGO", "SPIEL VORBEI"}},
    {TextId::Points, {"POINTS", "PUNTOS", "PUNKTE"}},
    {TextId::Time, {"TIME", "TIEMPO", "ZEIT"}},
    {TextId::NewRecord, {"NEW RECORD", "NUEVO RÉCORD", "NEUER REKORD"}},
    {TextId::LevelUp, {"LEVEL UP!", "¡SUBES DE NIVEL!", "AUFSTIEG!"}},
    {TextId::LevelUpNow, {"LEVEL UP!  NOW LEVEL {0}", "¡SUBES DE NIVEL!  AHORA NIVEL {0}", "AUFSTIEG!  JETZT LEVEL {0}"}},
    {TextId::ExtraLife, {"EXTRA LIFE", "VIDA EXTRA", "EXTRALEBEN"}},
    {TextId::RewardEmeralds, {"+ {0} emeralds", "+ {0} esmeraldas", "+ {0} Smaragde"}},
    {TextId::MainMenu, {"MAIN MENU", "MENÚ PRINCIPAL", "HAUPTMENÜ"}},
    {TextId::PlayAgain, {"PLAY AGAIN", "JUGAR OTRA VEZ", "NOCHMAL SPIELEN"}},
    {TextId::ImmortalRun,
     {"TEST RUN: IMMORTAL, NOT KEPT IN THE RECORDS", "PRUEBA INMORTAL: NO CUENTA PARA LOS RÉCORDS",
      "TESTRUNDE: UNSTERBLICH, KEIN REKORD"}},
    {TextId::BestRunsPlace, {"#{0} IN YOUR BEST RUNS", "#{0} DE TUS MEJORES PARTIDAS", "#{0} DEINER BESTEN RUNDEN"}},

    {TextId::Paused, {"PAUSED", "PAUSA", "PAUSE"}},
    {TextId::Resume, {"RESUME", "SEGUIR", "WEITER"}},
    {TextId::Music, {"MUSIC", "MÚSICA", "MUSIK"}},
    {TextId::Sound, {"SOUND", "SONIDO", "TON"}},
    {TextId::Steering, {"STEERING", "CONTROL", "STEUERUNG"}},
    {TextId::SteeringSpeed, {"STEERING SPEED", "SENSIBILIDAD", "STEUERTEMPO"}},
    {TextId::ShakeOnHit, {"SHAKE ON A HIT", "TEMBLOR AL RECIBIR", "WACKELN BEI TREFFER"}},
    {TextId::ImmortalTest, {"IMMORTAL (TEST)", "INMORTAL (PRUEBA)", "UNSTERBLICH (TEST)"}},

    {TextId::Boost, {"BOOST", "TURBO", "TURBO"}},
    {TextId::Shield, {"SHIELD", "ESCUDO", "SCHILD"}},
    {TextId::SlowMotion, {"SLOW MOTION", "CÁMARA LENTA", "ZEITLUPE"}},
    {TextId::ShieldTime, {"SHIELD TIME", "DURA ESCUDO", "SCHILDDAUER"}},
    {TextId::BoostTime, {"BOOST TIME", "DURA TURBO", "TURBODAUER"}},
    {TextId::GlideSpeed, {"GLIDE SPEED", "VELOCIDAD", "GLEITTEMPO"}},
    {TextId::Laser, {"LASER", "LÁSER", "LASER"}},
    {TextId::ChargesOwned, {"OWNED", "TIENES", "VORRAT"}},
    {TextId::LaserOwnedMark, {"OWNED", "COMPRADO", "GEKAUFT"}},
    {TextId::Buy, {"BUY", "COMPRAR", "KAUFEN"}},
    {TextId::NeedMore, {"NEED {0} MORE", "FALTAN {0}", "NOCH {0} NÖTIG"}},
    {TextId::MaxedOut, {"MAX LEVEL", "NIVEL MÁXIMO", "MAX. STUFE"}},
    {TextId::MaxLevelPrice, {"Max level", "Nivel máx.", "Max. Stufe"}},
    {TextId::ShopPrompt,
     {"Tap an item to see what it gives", "Toca un objeto para ver qué te da", "Tippe auf ein Upgrade, um zu sehen, was es bringt"}},
    {TextId::RefusedEmeralds,
     {"Not enough emeralds: {0} more needed", "No tienes esmeraldas suficientes: faltan {0}",
      "Zu wenig Smaragde: {0} fehlen noch"}},
    {TextId::RefusedCap,
     {"Already at the top level: nothing more to buy", "Ya está al nivel máximo: no queda nada que comprar",
      "Schon auf höchster Stufe: nichts mehr zu kaufen"}},
    {TextId::BoostCharge,
     {"One boost for the boost button: {0} s at triple speed, enemy ships destroyed",
      "Un turbo para su botón: {0} s a triple velocidad, naves enemigas destruidas",
      "Ein Turbo für die Turbotaste: {0} s dreifaches Tempo, Feindschiffe zerstört"}},
    {TextId::ShieldCharge,
     {"One shield for the shield button: {0} s without harm", "Un escudo para su botón: {0} s sin daño",
      "Ein Schild für die Schildtaste: {0} s ohne Schaden"}},
    {TextId::StartingLife,
     {"Every run starts with {0} lives", "Cada partida empieza con {0} vidas", "Jede Runde beginnt mit {0} Leben"}},
    {TextId::SlowMotionInfo,
     {"Aiming slows time to {0}% speed", "Al apuntar, el tiempo va al {0} %", "Beim Zielen läuft die Zeit mit {0} %"}},
    {TextId::ShieldDuration, {"A shield lasts {0} s", "Un escudo dura {0} s", "Ein Schild hält {0} s"}},
    {TextId::BoostDuration, {"A boost lasts {0} s", "Un turbo dura {0} s", "Ein Turbo hält {0} s"}},
    {TextId::GlideInfo,
     {"A glide to the target takes {0} s", "Llegar al objetivo lleva {0} s", "Das Gleiten zum Ziel dauert {0} s"}},
    {TextId::LaserInfo,
     {"Hold the laser button: two beams destroy what they stay on",
      "Mantén el botón del láser: dos rayos destruyen lo que tocan",
      "Lasertaste halten: zwei Strahlen zerstören, worauf sie bleiben"}},
    {TextId::NextLife, {"next level: {0} lives", "siguiente nivel: {0} vidas", "nächste Stufe: {0} Leben"}},
    {TextId::NextSlowMotion, {"next level: {0}%", "siguiente nivel: {0} %", "nächste Stufe: {0} %"}},
    {TextId::NextShield, {"next level: +{0} s of shield", "siguiente nivel: +{0} s de escudo", "nächste Stufe: +{0} s Schild"}},
    {TextId::NextBoost, {"next level: +{0} s of boost", "siguiente nivel: +{0} s de turbo", "nächste Stufe: +{0} s Turbo"}},
    {TextId::NextGlide, {"next level: {0} s", "siguiente nivel: {0} s", "nächste Stufe: {0} s"}},
    {TextId::AtCap, {"max level", "nivel máximo", "höchste Stufe"}},
    {TextId::LaserOwned, {"owned", "comprado", "gekauft"}},
    {TextId::Joined, {"{0}; {1}", "{0}; {1}", "{0}; {1}"}},

    {TextId::BestRuns, {"BEST RUNS", "MEJORES PARTIDAS", "BESTE RUNDEN"}},
    {TextId::Date, {"DATE", "FECHA", "DATUM"}},
    {TextId::NoRuns,
     {"Your ten best runs will stand here.", "Aquí verás tus diez mejores partidas.", "Hier stehen deine zehn besten Runden."}},
    {TextId::Milestones, {"MILESTONES", "LOGROS", "ERFOLGE"}},
    {TextId::MilestoneCaption, {"MILESTONE", "LOGRO", "ERFOLG"}},
    // A day: {0} the day of the month, {1} the month's short name, {2} the year.
    {TextId::DateShort, {"{0} {1} {2}", "{0} {1} {2}", "{0}. {1} {2}"}},
    {TextId::MonthJan, {"Jan", "ene", "Jan"}},
    {TextId::MonthFeb, {"Feb", "feb", "Feb"}},
    {TextId::MonthMar, {"Mar", "mar", "Mär"}},
    {TextId::MonthApr, {"Apr", "abr", "Apr"}},
    {TextId::MonthMay, {"May", "may", "Mai"}},
    {TextId::MonthJun, {"Jun", "jun", "Jun"}},
    {TextId::MonthJul, {"Jul", "jul", "Jul"}},
    {TextId::MonthAug, {"Aug", "ago", "Aug"}},
    {TextId::MonthSep, {"Sep", "sept", "Sep"}},
    {TextId::MonthOct, {"Oct", "oct", "Okt"}},
    {TextId::MonthNov, {"Nov", "nov", "Nov"}},
    {TextId::MonthDec, {"Dec", "dic", "Dez"}},
    {TextId::LiftOff, {"LIFT-OFF", "DESPEGUE", "ABHEBEN"}},
    {TextId::LiftOffGoal, {"Finish your first run", "Termina tu primera partida", "Beende deine erste Runde"}},
    {TextId::FirstKill, {"FIRST KILL", "PRIMER DERRIBO", "ERSTER ABSCHUSS"}},
    {TextId::FirstKillGoal, {"Destroy an enemy ship", "Destruye una nave enemiga", "Zerstöre ein Feindschiff"}},
    {TextId::BurnThrough, {"BURN THROUGH", "RAYO CERTERO", "DURCHGEBRANNT"}},
    {TextId::BurnThroughGoal,
     {"Destroy a ship with the laser", "Destruye una nave con el láser", "Zerstöre ein Schiff mit dem Laser"}},
    {TextId::Ace, {"ACE", "AS", "FLIEGERASS"}},
    {TextId::AceGoal, {"Destroy {0} ships in one run", "Destruye {0} naves en una partida", "Zerstöre {0} Schiffe in einer Runde"}},
    {TextId::RockBreaker, {"ROCK BREAKER", "ROMPEROCAS", "STEINBRECHER"}},
    {TextId::RockBreakerGoal,
     {"Break {0} asteroids in one run", "Rompe {0} asteroides en una partida", "Zerstöre {0} Asteroiden in einer Runde"}},
    {TextId::Untouched, {"UNTOUCHED", "INTACTO", "UNBERÜHRT"}},
    {TextId::UntouchedGoal, {"{0} seconds without a hit", "{0} segundos sin un golpe", "{0} Sekunden ohne Treffer"}},
    {TextId::Survivor, {"SURVIVOR", "SUPERVIVIENTE", "ÜBERLEBENDER"}},
    {TextId::FullThrottle, {"FULL THROTTLE", "A TODO GAS", "VOLLGAS"}},
    {TextId::LastMinutesGoal,
     {"Last {0} minutes in one run", "Aguanta {0} minutos en una partida", "Überlebe {0} Minuten in einer Runde"}},
    {TextId::HighScorer, {"HIGH SCORER", "GRAN PUNTUACIÓN", "PUNKTEJÄGER"}},
    {TextId::HighScorerGoal,
     {"Score {0} points in one run", "Consigue {0} puntos en una partida", "Erziele {0} Punkte in einer Runde"}},
    {TextId::Veteran, {"VETERAN", "VETERANO", "VETERAN"}},
    {TextId::Elite, {"ELITE", "ÉLITE", "ELITE"}},
    {TextId::ReachLevelGoal, {"Reach level {0}", "Llega al nivel {0}", "Erreiche Level {0}"}},
    {TextId::FullyLoaded, {"FULLY LOADED", "A TOPE", "VOLL AUSGERÜSTET"}},
    {TextId::FullyLoadedGoal,
     {"Buy every upgrade to its top", "Mejóralo todo al máximo", "Kaufe jedes Upgrade bis zum Maximum"}},

    {TextId::SteeringHint, {"HOLD TO SLOW TIME AND AIM", "MANTÉN PARA FRENAR Y APUNTAR", "HALTEN: ZEITLUPE UND ZIELEN"}},
    {TextId::SteeringHintLine,
     {"lift your finger to glide there", "levanta el dedo para ir allí", "Finger heben, um hinzugleiten"}},
    {TextId::FireHint, {"TAP TO FIRE \u2192", "TOCA PARA DISPARAR \u2192", "TIPPEN ZUM FEUERN \u2192"}},
    {TextId::FireHintBesideLaser, {"TAP TO FIRE", "TOCA PARA DISPARAR", "TIPPEN ZUM FEUERN"}},
    {TextId::FireHintLeftHanded, {"\u2190 TAP TO FIRE", "\u2190 TOCA PARA DISPARAR", "\u2190 TIPPEN ZUM FEUERN"}},
    {TextId::FireHintLine,
     {"shots fly at full speed only", "solo se dispara a toda velocidad", "Schüsse nur bei vollem Tempo"}},

    {TextId::NoVideo, {"NO VIDEO READY YET", "AÚN NO HAY VÍDEO", "KEIN VIDEO BEREIT"}},
    {TextId::NoVideoLine, {"Try again in a moment.", "Prueba de nuevo en un rato.", "Gleich noch einmal versuchen."}},

    {TextId::Settings, {"SETTINGS", "AJUSTES", "EINSTELLUNGEN"}},
    {TextId::LeftHanded, {"LEFT-HANDED", "ZURDO", "LINKSHÄNDIG"}},
    {TextId::LeftHandedNote,
     {"fire on the left, steer on the right", "disparo a la izquierda, vuelo a la derecha", "links feuern, rechts steuern"}},
    {TextId::TextSize, {"TEXT SIZE", "TAMAÑO DEL TEXTO", "TEXTGRÖSSE"}},
    {TextId::TextSizeNote,
     {"larger words on every screen", "letras más grandes en cada pantalla", "größere Schrift auf jedem Bildschirm"}},
    {TextId::TextSmall, {"A", "A", "A"}},
    {TextId::TextLarge, {"A", "A", "A"}},
    {TextId::ReducedMotion, {"REDUCED MOTION", "MENOS MOVIMIENTO", "WENIGER BEWEGUNG"}},
    {TextId::ReducedMotionNote,
     {"no shaking, no flashes on a hit", "sin temblores ni destellos al recibir", "kein Wackeln, kein Blitzen bei Treffern"}},
    {TextId::LanguageCaption, {"LANGUAGE", "IDIOMA", "SPRACHE"}},
    {TextId::LanguageNote, {"the words on every screen", "los textos de cada pantalla", "die Texte auf jedem Bildschirm"}},
    {TextId::LanguageEnglish, {"ENGLISH", "ENGLISH", "ENGLISH"}},
    {TextId::LanguageSpanish, {"ESPAÑOL", "ESPAÑOL", "ESPAÑOL"}},
    {TextId::LanguageGerman, {"DEUTSCH", "DEUTSCH", "DEUTSCH"}},
    {TextId::TurnToPlay, {"Turn your phone to play", "Gira el teléfono para jugar", "Dreh dein Handy zum Spielen"}},
    {TextId::OpenInAnotherTab,
     {"Glidefire is open in another tab: this one plays without saving.",
      "Glidefire está abierto en otra pestaña: esta juega sin guardar.",
      "Glidefire ist in einem anderen Tab offen: dieser spielt ohne zu speichern."}},
    {TextId::GameClosed,
     {"The game has closed. Tap to play again.", "El juego se ha cerrado. Toca para volver a jugar.",
      "Das Spiel ist beendet. Tippe, um wieder zu spielen."}},
};

// Proves that row i holds the text with number i, which is what lets Get index the table without
// searching. GameTitle is 0 and Level is 1, so swapping their rows would put id 1 at position 0
// and give false. A text entered twice fails as well, since one of the two copies must stand at a
// position that is not its number.
constexpr bool InIdOrder() {
    // The loop alone would miss rows absent from the end: without the row for GameClosed all the
    // others still match their positions, yet Get would read past the table for that id.
    if (std::size(kTable) != kTextCount) return false;
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (std::size_t(kTable[i].id) != i) return false;
    return true;
}
// Makes a wrong order a build error, so a new TextId and its row have to be added together and at
// the same position. The count comes from TextId::Count, which therefore has to stay the last name
// in the enum, and the names before it must keep their automatic numbering from 0.
static_assert(InIdOrder(), "the strings table holds every text once, in the order of TextId");

// Indexed by Language, like the columns of the table. The codes must be in lower case, because
// FromCode lowers the letters it is given and compares them with these as they stand. None may
// contain one of the separators FromCode cuts at, or it could never match.
constexpr const char* kCodes[kLanguageCount] = {"en", "es", "de"};

// The only thing in this file that changes while the game runs. It has a constant initial value,
// so a text can be read even while other global objects are being constructed. There is no lock
// around it: a call to Use must not overlap with a lookup on another thread.
Language current = Language::English;

}  // namespace

Language Strings::Current() { return current; }

// Affects later lookups only. Texts already fetched or copied into labels stay in the former
// language until they are asked for again, which is what TranslatedText::RewriteAll does for its
// labels. The value is stored unchecked and later serves as a column index, so it must be one of
// kLanguages.
void Strings::Use(Language language) { current = language; }

std::string_view Strings::Get(TextId id) { return Get(id, current); }

// The view refers to a string literal, so it stays valid for the whole run, even after the
// language changes. Start, for example, is number 8 and Spanish is column 1, which gives "JUGAR".
// Neither index is checked here: `id` must be a real text, and TextId::Count is not one, as it
// lies one past the last row.
std::string_view Strings::Get(TextId id, Language language) {
    const char* words = kTable[std::size_t(id)].words[std::size_t(language)];
    // A null word, from a row with a column left out, becomes an empty text. Building a
    // string_view straight from a null pointer is not allowed, because it finds the length by
    // reading the characters.
    return words ? words : "";
}

// Lets a caller write the arguments in braces: with "7" for LevelUpNow the English result is
// "LEVEL UP!  NOW LEVEL 7". They are copied into a vector because that is what Fill takes. The
// arguments go in exactly as given, so numbers must already be rounded and written the way the
// player should see them.
std::string Strings::Format(TextId id, std::initializer_list<std::string> args) {
    return Fill(Get(id), std::vector<std::string>(args));
}

// For callers that keep their arguments, as TranslatedText does. The vector is only read, so the
// same arguments can fill the text again after a change of language.
std::string Strings::Format(TextId id, const std::vector<std::string>& args) { return Fill(Get(id), args); }

// Works in one pass from left to right and never looks again at what it has put in, so an argument
// that itself contains "{1}" appears literally. The marks may come in any order and more than
// once, which leaves each translation free to arrange its sentence, and arguments without a mark
// are ignored. The pattern "{0}; {1}" with "A" and "B" gives "A; B".
std::string Strings::Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    // Only a starting size: long arguments can make the result longer than the pattern, and the
    // string then grows by itself.
    out.reserve(pattern.size());
    // Going byte by byte does not harm accented letters in UTF-8, since every byte of such a
    // letter is 128 or more and cannot be taken for a brace or a digit. The length is tested
    // before the two bytes ahead are read, so a pattern that ends in "{0" is copied as it is.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{n}" with a single digit n that has an argument; anything else stays as written.
        if (pattern[i] == '{' && i + 2 < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i + 1])) &&
            pattern[i + 2] == '}') {
            // Subtracting '0' turns the digit into an index, so '1' gives 1. With a single
            // argument, 1 < 1 is false and "{1}" stays visible in the text instead of reading past
            // the vector. One digit allows ten arguments at most: in "{10}" a '0' stands where the
            // closing brace is expected, so it is not a mark.
            if (const std::size_t n = std::size_t(pattern[i + 1] - '0'); n < args.size()) {
                out += args[n];
                // Moves from the opening to the closing brace, and the loop's own step then passes
                // that. For a mark at position 5, i becomes 7 and reading goes on at 8. The
                // `continue` keeps the closing brace from being appended below.
                i += 2;
                continue;
            }
        }
        // Takes ordinary characters and also a '{' that begins no usable mark. In the latter case
        // only the brace is copied now, and the characters after it follow in the next rounds.
        out += pattern[i];
    }
    return out;
}

// The inverse of FromCode: giving the result back to FromCode yields the same language. The
// pointer is to a literal, so the caller has nothing to free. The language is used as an index
// unchecked and must be one of kLanguages.
const char* Strings::Code(Language language) { return kCodes[std::size_t(language)]; }

// Compares the whole first part, not just its beginning, so "english" does not pass for "en". For
// "es-MX" the cut leaves "es": English fails at the second letter, 's' against 'n', and Spanish
// matches. The region is dropped, so every kind of Spanish gets the same texts. An empty code, or
// one that starts with a separator, leaves an empty first part and gives none.
std::optional<Language> Strings::FromCode(std::string_view code) {
    // '-' and '_' come before a region; '.' and '@' come before the encoding and the modifier in
    // system locale names such as "de_DE.UTF-8".
    const std::size_t end = code.find_first_of("-_.@");
    // Without a separator `end` is npos, and substr then takes the whole code. The result is a
    // view into the caller's characters, used only during this call.
    const std::string_view first = code.substr(0, end);
    // The codes all differ, so at most one language can match and the order of the loop has no
    // effect on the answer.
    for (Language language : kLanguages) {
        const std::string_view own = kCodes[std::size_t(language)];
        // The sizes must be compared first: std::equal reads as many characters from `own` as
        // `first` has, and a longer `first` would run past the end of the code. The cast to
        // unsigned char is needed because std::tolower accepts no negative values, which bytes
        // outside ASCII are where char is signed.
        if (first.size() == own.size() &&
            std::equal(first.begin(), first.end(), own.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return language;
    }
    // Gives none rather than English, so that a caller can tell an unknown language from a real
    // "en". FirstSpoken depends on this to go on to the next entry.
    return std::nullopt;
}

// The order of the list decides, not that of the table: for "fr-FR", "de-AT", "en" the first entry
// matches nothing, the second gives German and the third is never looked at. It only reports the
// language; the caller has to pass it to Use for the texts to change.
Language Strings::FirstSpoken(const std::vector<std::string>& preferred) {
    for (const std::string& code : preferred)
        if (const auto language = FromCode(code)) return *language;
    // Also the answer for an empty list, so the caller gets a usable language in every case.
    return Language::English;
}

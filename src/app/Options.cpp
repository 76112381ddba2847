/*
 * Turns argv into an Options in two stages. CLI11 parses first and runs the checks attached to
 * single options; after it, the values it holds as plain text are converted and the rules that
 * span several options are applied. A command line refused at either stage is explained on
 * standard error and gives 2, and options already stored by then stay stored. A caller goes on
 * only with -1.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>

#include "app/ScreenLimits.h"
#include "platform/log/Printable.h"

namespace {

// Left to itself, CLI11 turns "-1" or a number past 2^64 into some other count or seed.
CLI::Validator WholeNumber(uint64_t min) {
    // Built once and captured by value, because the validator is copied into the option and runs
    // after this function has returned.
    const std::string reason = "must be a whole number from " + std::to_string(min) + " to " +
                               std::to_string(std::numeric_limits<uint64_t>::max());
    return CLI::Validator(
        [min, reason](std::string& v) {
            uint64_t n = 0;
            const char* end = v.data() + v.size();
            // Reading into an unsigned type takes no sign, so "-1" fails at once; "12x" stops at
            // the x, short of end; 2^64 gives an out-of-range error. An empty result string is how
            // a CLI11 validator says the value passed.
            const auto [p, ec] = std::from_chars(v.data(), end, n);
            return !v.empty() && ec == std::errc() && p == end && n >= min ? std::string() : reason;
        },
        "N>=" + std::to_string(min));
}

// "WIDTHxHEIGHT" in whole pixels, each from 1 to kMaxScreenSide.
bool ParseScreen(const std::string& text, gf::Vec2& size) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    // Each number must fill its side of the first x: "1300 x720" stops at the space, and in
    // "1300x720x2" the height stops at the second x.
    const auto [pw, ew] = std::from_chars(text.data(), text.data() + x, w);
    const auto [ph, eh] = std::from_chars(text.data() + x + 1, end, h);
    if (ew != std::errc() || pw != text.data() + x || eh != std::errc() || ph != end) return false;
    // The sides are read as signed, so "-5x720" gets past the parsing and is refused here. The
    // size is written only after this test.
    if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) return false;
    size = {float(w), float(h)};
    return true;
}

// "CODE[,CODE...]", each a language as a system names it: two or three letters, then parts of
// letters and digits after "-" or "_" ("de", "es-MX", "en_GB", "zh-Hant-TW").
bool ParseLanguages(const std::string& text, std::vector<std::string>& codes) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t start = 0;
    while (true) {
        // The minimum turns "no more commas" into the end of the text, which the exit test below
        // relies on. For "de," the second round starts at 3, the text's size, and gets an empty
        // code, which the letter count refuses.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string code = text.substr(start, end - start);
        size_t lead = 0;
        while (lead < code.size() && letter(code[lead])) ++lead;
        if (lead < 2 || lead > 3 || code.size() > 35) return false;
        for (size_t i = lead; i < code.size(); ++i) {
            const bool separator = code[i] == '-' || code[i] == '_';
            // A separator may not end the code or stand beside another: "en-" and "en--US" fail.
            // The end is tested first, so the next character is read only where there is one.
            if (separator ? i + 1 == code.size() || code[i + 1] == '-' || code[i + 1] == '_'
                          : !letter(code[i]) && !digit(code[i]))
                return false;
        }
        // Codes ahead of a bad one are already stored when the function returns false, so the list
        // counts only on true.
        codes.push_back(code);
        if (end == text.size()) return true;
        start = end + 1;
    }
}

// An empty path is never what was meant: an empty --data-dir would quietly be the player's own.
const CLI::Validator kPath(
    [](std::string& v) { return v.empty() ? std::string("must not be empty") : std::string(); }, "PATH");

}  // namespace

int ParseCommandLine(int argc, char** argv, Options& o) {
    CLI::App app{"Glidefire: a side-view space shooter steered with one finger."};
    app.set_version_flag("--version", "glidefire 0.1");
    app.add_flag("--headless", o.headless, "Run without a window: fixed 1/60 s frames, scripted input only");
    app.add_option("--frames", o.frames, "Stop after N frames (required with --headless)")->check(WholeNumber(1));
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(WholeNumber(0));
    app.add_option("--data-dir", o.dataDir, "Directory of the profile file (default: the app's preferences path)")
        ->check(kPath);
    app.add_option("--input", o.inputFile, "Input script to replay, one event per line")->check(kPath);
    app.add_option("--dump-state", o.dumpState, "After the last frame, write the state as JSON to FILE (- for stdout)")
        ->check(kPath);
    app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG file")->check(kPath);
    app.add_option("--print-profile", o.printProfile, "Print a profile file's members as JSON and exit")->check(kPath);
    app.add_option("--record", o.record, "In the window, write what the player does as an input script to FILE")
        ->check(kPath);
    // CLI11 keeps a reference to this string and fills it during parse, so it has to live until
    // then.
    std::string screen;
    app.add_option("--screen", screen,
                   "Screen size in pixels, as WIDTHxHEIGHT: headless, the frames' and screenshots' size (default "
                   "1950x1080); in a window, the window's size at start (default 1300x720)");
    std::string languages;
    CLI::Option* language = app.add_option("--language", languages,
                   "The device's preferred languages, most wanted first, in place of its own (headless: en), as "
                   "CODE[,CODE...] such as de or es-MX,en; the first the game speaks (en, es, de) is taken unless the "
                   "settings hold the player's choice");
    std::string ads = "reward";
    app.add_option("--ads", ads,
                   "What the stand-in ad network does: reward (an ad watched to the end, the default), close "
                   "(closed before the reward), fail (the load fails) or never (the load never ends)")
        ->check(CLI::IsMember({"reward", "close", "fail", "never"}));
    // The library's messages quote what was typed (an unknown flag, a bad value), which may hold
    // anything, a terminal's escapes included.
    app.failure_message([](const CLI::App* a, const CLI::Error& e) {
        // The library's text begins with the raw message; cutting that many characters off leaves
        // just its own closing hint to follow the printable copy.
        const std::string what = e.what();
        return gf::Printable(what) + CLI::FailureMessage::simple(a, e).substr(what.size());
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests derive from ParseError, so they must be caught ahead of it to
        // end with 0.
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for its printing; the library's own code, which differs by kind of error, is
        // dropped for a uniform 2.
        app.exit(e);
        return 2;
    }
    using Outcome = gf::StandInAdNetwork::Outcome;
    o.ads = ads == "close"   ? Outcome::Close
            : ads == "fail"  ? Outcome::Fail
            : ads == "never" ? Outcome::Never
                             : Outcome::Reward;
    // A count of 0 can only mean none was given, as the option's check refuses a typed 0. Printing
    // a profile runs no frames and is exempt.
    if (o.headless && o.frames == 0 && o.printProfile.empty()) {
        std::fputs("--headless needs --frames N\n", stderr);
        return 2;
    }
    if (o.headless && !o.record.empty()) {
        std::fputs("--record records a window session; a headless run is replayed from its --input already\n", stderr);
        return 2;
    }
    if (!screen.empty() && !ParseScreen(screen, o.screen)) {
        std::fprintf(stderr, "--screen needs WIDTHxHEIGHT in whole pixels, each from 1 to %d, such as 2400x1080\n",
                     kMaxScreenSide);
        return 2;
    }
    // The count tells an absent option from an empty value, which is parsed and refused.
    if (language->count() > 0 && !ParseLanguages(languages, o.languages)) {
        std::fprintf(stderr, "--language needs language codes separated by commas, such as de or es-MX,en; not %s\n",
                     gf::Printable(languages).c_str());
        return 2;
    }
    // The ending is compared by case: "shot.PNG" is refused.
    if (!o.screenshot.empty() && !o.screenshot.ends_with(".png")) {
        std::fputs("--screenshot needs a file name ending in .png\n", stderr);
        return 2;
    }
    return -1;
}

#include "app/Options.h"

#include <CLI/CLI.hpp>

int ParseCommandLine(int argc, char** argv, Options& o) {
    CLI::App app{"Glidefire: a side-view space shooter steered with one finger."};
    app.set_version_flag("--version", "glidefire 0.1");
    app.add_flag("--headless", o.headless, "Run without a window: fixed 1/60 s frames, scripted input only");
    const CLI::Validator atLeastOne(
        [](std::string& v) { return v.find_first_not_of("0123456789") == std::string::npos && v.find_first_not_of('0') != std::string::npos ? std::string() : "must be a whole number of 1 or more"; },
        "N>=1");
    app.add_option("--frames", o.frames, "Stop after N frames (required with --headless)")->check(atLeastOne);
    app.add_option("--seed", o.seed, "Seed of the game's random numbers");
    app.add_option("--data-dir", o.dataDir, "Directory of the profile file (default: the app's preferences path)");
    app.add_option("--input", o.inputFile, "Input script to replay, one event per line")->check(CLI::ExistingFile);
    app.add_option("--dump-state", o.dumpState, "After the last frame, write the state as JSON to FILE (- for stdout)");
    app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG file");
    app.add_option("--print-profile", o.printProfile, "Print a profile file's members as JSON and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    if (o.headless && o.frames == 0 && o.printProfile.empty()) {
        std::fputs("--headless needs --frames N\n", stderr);
        return 2;
    }
    if (!o.screenshot.empty() && !o.screenshot.ends_with(".png")) {
        std::fputs("--screenshot needs a file name ending in .png\n", stderr);
        return 2;
    }
    return -1;
}

#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/FileText.h"
#include "support/ProgramForNobody.h"
#include "support/ShellWords.h"
#include "support/TempDir.h"

// These run the real program, as a player's shell or a test script would.

struct Result {
    int code = -1;
    std::string out, err;
};

/// How a run is started besides its flags.
struct Shell {
    std::string dataDir{};  ///< the profile's directory; empty: a fresh one for this run
    std::string before{};   ///< shell commands before the program, e.g. "ulimit -f 0;"
    std::string after{};    ///< shell words after the program's own redirections, e.g. "1>&-"
    bool noDataDir = false;  ///< give no --data-dir at all (the test passes its own)
    bool asNobody = false;   ///< as root, run as the user "nobody", from where nobody reaches the program
};

class AppTest : public testing::Test {
protected:
    /// Runs glidefire with `args` and, unless told otherwise, a fresh data directory of its own.
    Result Run(const std::string& args, const Shell& shell = {}) {
        TempDir fresh;
        const std::string data = shell.dataDir.empty() ? fresh.Path().string() : shell.dataDir;
        const std::string dataFlag = shell.noDataDir ? "" : " --data-dir " + Quoted(data);
        const std::string exe = shell.asNobody ? ProgramForNobody(dir.Path(), GLIDEFIRE_EXE) : Quoted(GLIDEFIRE_EXE);
        const std::string cmd = shell.before + " " + exe + dataFlag + " " + args + " >" +
                                Quoted((dir / "out").string()) + " 2>" + Quoted((dir / "err").string()) + " " +
                                shell.after;
        const int status = std::system(("exec 3>&-; " + cmd).c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir / "out");
        r.err = ReadFile(dir / "err");
        return r;
    }
    std::string Script(const std::string& text) {
        const std::string path = (dir / "input.txt").string();
        std::ofstream(path) << text;
        return path;
    }

    TempDir dir;
};

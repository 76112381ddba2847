#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/ShellWords.h"

/// The shell words that start `exe` as the user "nobody" when the tests run as root (who passes
/// every permission check), from where nobody can reach it: the checkout may lie in a directory
/// nobody may not enter (a home directory of mode 0700). The program is linked, or else copied,
/// into `dir`, which is opened to everyone, and so is the leak checker's suppressions file when a
/// sanitizer build names one. As anyone else it is `exe` as it is.
inline std::string ProgramForNobody(const std::filesystem::path& dir, const std::string& exe) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) return Quoted(exe);
    const auto reachable = [&](const fs::path& from) {
        const fs::path to = dir / from.filename();
        std::error_code ec;
        fs::create_hard_link(from, to, ec);
        if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        return to.string();
    };
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    std::string words = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const char* leaks = std::getenv("LSAN_OPTIONS");
    const std::string options = leaks ? leaks : "";
    const std::string key = "suppressions=";
    if (const auto at = options.find(key); at != std::string::npos) {
        const auto end = options.find(':', at);
        const std::string file = options.substr(at + key.size(), end == std::string::npos ? end : end - at - key.size());
        words = "env " + Quoted("LSAN_OPTIONS=" + options.substr(0, at) + key + reachable(file) +
                                (end == std::string::npos ? "" : options.substr(end))) +
                " " + words;
    }
    return words + Quoted(reachable(exe));
}

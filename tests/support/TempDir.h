#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    // Not mkdtemp: its names come from the clock, which the web build reads to the millisecond, so
    // test programs started in the same millisecond drew the same names until one gave up.
    TempDir() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            char name[32];
            std::snprintf(name, sizeof name, "glidefire-%08x", static_cast<unsigned>(entropy()));
            std::filesystem::path candidate = base / name;
            if (::mkdir(candidate.c_str(), 0700) == 0) {
                path_ = std::move(candidate);
                return;
            }
            if (errno != EEXIST) break;
        }
        throw std::runtime_error("cannot create a temporary directory");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

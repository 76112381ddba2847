/*
 * Reads and saves one data file while tracking whether its present content may be replaced. Read
 * clears the mark in keptOff_ and sets it again when the bytes are out of reach or a broken file
 * cannot be moved away; Save consults it together with the directory lock. The trouble flag and
 * the stored callback are shared by all data files.
 */
#include "platform/files/DataFile.h"

#include "platform/files/DataDirectoryLock.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace gf {

namespace {
// Never set back to false, so a later good save does not hide an earlier failure.
bool gTroubled = false;

std::function<void()>& OnStored() {
    static std::function<void()> stored;
    return stored;
}

void Stored() {
    if (OnStored()) OnStored()();
}
}  // namespace

DataFile::DataFile(std::string name, std::string what, std::size_t maxBytes)
    : name_(std::move(name)), what_(std::move(what)), maxBytes_(maxBytes) {}

std::string DataFile::Path() const { return Files::PersistentDataPath() + "/" + name_; }

void DataFile::KeepOff(const std::string& line) {
    keptOff_ = Path();
    gTroubled = true;
    Log::Error(line + ": left as it is; playing without saving it until it can be read");
}

DataFile::Found DataFile::Read(std::vector<std::uint8_t>& bytes) {
    using Kind = Files::ReadError::Kind;
    keptOff_.clear();  // each read looks at the file afresh
    Files::ReadError error;
    auto read = Files::ReadAll(Path(), maxBytes_, &error);
    if (read) {
        bytes = std::move(*read);
        return Found::Bytes;
    }
    if (error.kind == Kind::Missing) return Found::Missing;
    if (error.kind == Kind::CannotRead) KeepOff("Cannot read " + what_ + " " + Path() + " (" + error.reason + ")");
    else Broken(error.reason);
    return Found::Nothing;
}

void DataFile::Broken(const std::string& reason) {
    const std::string path = Path();
    std::string why;
    // Once the file is moved away keptOff_ stays empty, so the next Save may write a new one under
    // the old name.
    if (const auto aside = Files::SetAside(path, &why)) {
        Log::Notice("Broken " + what_ + " " + path + " (" + reason + ") kept as " + aside->string());
        Stored();
    } else
        KeepOff("Broken " + what_ + " " + path + " (" + reason + ") could not be kept aside (" + why + ")");
}

// True before any Read too: keptOff_ is then empty, while Path() has at least its "/".
bool DataFile::Writable() const { return keptOff_ != Path(); }

bool DataFile::Save(std::span<const std::uint8_t> bytes) {
    const std::string path = Path();
    const auto lock = DataDirectoryLock::StateOf(Files::PersistentDataPath());
    if (!Writable() || lock == DataDirectoryLock::State::HeldByAnother) {
        gTroubled = true;  // said once, when it was decided
        return false;
    }
    // Only under Held: with NotTaken or Unavailable the save still goes ahead, but a temporary
    // file found there may belong to another process's save in progress.
    if (lock == DataDirectoryLock::State::Held) Files::ClearLeftovers(path);
    std::string reason;
    if (Files::WriteAtomic(path, bytes, &reason)) {
        Stored();
        return true;
    }
    gTroubled = true;
    Log::Error("Could not save " + path + ": " + reason);
    return false;
}

bool DataFile::Troubled() { return gTroubled; }

void DataFile::SetOnStored(std::function<void()> stored) { OnStored() = std::move(stored); }

}  // namespace gf

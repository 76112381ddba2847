#include "app/StateDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "scene/GameStateDump.h"

namespace {
std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    if (s.starts_with("gf::")) s.erase(0, 4);
    return s;
}
}  // namespace

nlohmann::json DumpState(gf::Engine& engine) {
    nlohmann::json j = DumpGameState();
    j["frame"] = engine.FramesRun();
    j["timeScale"] = engine.time().scale;
    // What a player would feel and hear of the device: the vibrations asked for (a headless run
    // counts them) and whether the sound is held while the player is away.
    if (const auto* counted = dynamic_cast<const gf::CountingHaptics*>(&engine.haptics())) j["vibrations"] = counted->pulses;
    j["soundPaused"] = engine.audio().Paused();
    // Tags and classes apart: the tag "Enemy" and the class Enemy are different counts.
    std::map<std::string, int> tags, components;
    for (const auto& o : engine.scene().Objects()) {
        if (!o->ActiveInHierarchy() || o->IsBeingDestroyed()) continue;
        if (o->Tag() != "Untagged") ++tags[o->Tag()];
        for (const auto& c : o->Components()) {
            const auto& component = *c;
            ++components[ClassName(typeid(component))];
        }
    }
    j["counts"] = {{"tags", tags}, {"components", components}};
    nlohmann::json log = nlohmann::json::array();
    for (const gf::Log::Line& line : gf::Log::Lines())
        log.push_back((line.level == gf::Log::Level::Error ? "ERROR: " : "") + line.text);
    j["log"] = log;
    j["logDropped"] = gf::Log::Dropped();
    return j;
}

#pragma once

#include <string>
#include <vector>

namespace gf {
class Component;
}  // namespace gf
struct SceneRefs;

/// A control that input scripts reach by name: the owning component and its field, as in
/// "GameManager.startGame". The names are the scripts' contract: add, never rename.
struct ScriptControl {
    std::string name;
    gf::Component* control = nullptr;
};

/// Every scriptable control of the built scene, in one table.
std::vector<ScriptControl> ScriptControls(const SceneRefs& refs);

/// Names every control of the table for input scripts; runs once the whole scene is built.
void RegisterScriptControls(const SceneRefs& refs);

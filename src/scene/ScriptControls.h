#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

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

/// Takes the buttons, toggles and sliders from a component's field list (platform/scene/Fields.h)
/// as "Owner.field", and those of a list as "Owner.field[i]"; every other field is passed over.
class ControlCollector {
public:
    ControlCollector(std::vector<ScriptControl>& table, std::string_view owner) : table_(table), owner_(owner) {}

    void operator()(std::string_view field, gf::Button* const& control) { Add(field, control); }
    void operator()(std::string_view field, gf::Toggle* const& control) { Add(field, control); }
    void operator()(std::string_view field, gf::Slider* const& control) { Add(field, control); }
    template <class T>
    void operator()(std::string_view field, const std::vector<T*>& list) {
        for (size_t i = 0; i < list.size(); ++i) (*this)(std::string(field) + "[" + std::to_string(i) + "]", list[i]);
    }
    /// Not a control.
    template <class T>
    void operator()(std::string_view, const T&) {}
    /// However the dump shows it, a control stays a control.
    template <class T, class View>
    void operator()(std::string_view field, const T& value, const View&) {
        (*this)(field, value);
    }

private:
    void Add(std::string_view field, gf::Component* control) {
        table_.push_back({owner_ + "." + std::string(field), control});
    }

    std::vector<ScriptControl>& table_;
    std::string owner_;
};

/// The controls a component lists, named after `owner`, its class.
template <class C>
void AddScriptControls(std::vector<ScriptControl>& table, std::string_view owner, const C& component) {
    ControlCollector collect(table, owner);
    component.Fields(collect);
}

/// Every scriptable control of the built scene, in one table.
std::vector<ScriptControl> ScriptControls(const SceneRefs& refs);

/// Names every control of the table for input scripts; runs once the whole scene is built.
void RegisterScriptControls(const SceneRefs& refs);

#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

/// A component whose steps call whatever the test hands it, so a small scene can show one
/// behaviour of the engine without a class per test.
class Probe : public gf::Component {
public:
    std::function<void()> onCreate, onFirstFrame, onFrame;
    std::function<void(const gf::Contact&)> onContact, onTrigger;

    void OnCreate() override {
        if (onCreate) onCreate();
    }
    void OnFirstFrame() override {
        if (onFirstFrame) onFirstFrame();
    }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnContact(const gf::Contact& c) override {
        if (onContact) onContact(c);
    }
    void OnTriggerEntered(const gf::Contact& c) override {
        if (onTrigger) onTrigger(c);
    }
};

/// What one side of a contact was told.
struct ContactSeen {
    std::string other;
    int layer;
    bool operator==(const ContactSeen&) const = default;
};
inline void PrintTo(const ContactSeen& c, std::ostream* os) { *os << c.other << " on layer " << c.layer; }

/// Records every contact and trigger entry its object is told about.
class ContactRecorder : public gf::Component {
public:
    std::vector<ContactSeen> contacts, triggers;

    void OnContact(const gf::Contact& c) override { contacts.push_back({c.object.Name(), c.layer}); }
    void OnTriggerEntered(const gf::Contact& c) override { triggers.push_back({c.object.Name(), c.layer}); }
};

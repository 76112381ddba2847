#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace {

bool ParseNumber(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseInt(const std::string& s, int64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

std::optional<gf::TouchPhase> ParsePhase(const std::string& s) {
    if (s == "began") return gf::TouchPhase::Began;
    if (s == "moved") return gf::TouchPhase::Moved;
    if (s == "stationary") return gf::TouchPhase::Stationary;
    if (s == "ended") return gf::TouchPhase::Ended;
    if (s == "canceled") return gf::TouchPhase::Canceled;
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, Error& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](std::string message) {
        error = {lineNo, std::move(message)};
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        Event e;
        e.line = lineNo;
        int64_t frame = 0;
        if (!ParseInt(w[0], frame) || frame < 0) return fail("expected a frame number (0 or more), got \"" + w[0] + "\"");
        e.frame = uint64_t(frame);
        if (w.size() < 2) return fail("missing event after the frame number");
        const std::string& verb = w[1];
        if (verb == "touch") {
            if (w.size() != 6) return fail("usage: F touch ID began|moved|stationary|ended|canceled X Y");
            int64_t id = 0;
            if (!ParseInt(w[2], id) || id < 0 || id > 1000000) return fail("bad finger id \"" + w[2] + "\"");
            auto phase = ParsePhase(w[3]);
            if (!phase) return fail("bad touch phase \"" + w[3] + "\" (began, moved, stationary, ended, canceled)");
            float x = 0, y = 0;
            if (!ParseNumber(w[4], x) || !ParseNumber(w[5], y)) return fail("bad touch position \"" + w[4] + " " + w[5] + "\"");
            e.kind = Kind::Touch;
            e.touch = {int(id), *phase, {x, y}};
        } else if (verb == "click") {
            if (w.size() != 3) return fail("usage: F click CONTROL");
            e.kind = Kind::Click;
            e.control = w[2];
        } else if (verb == "toggle") {
            if (w.size() != 4 || (w[3] != "on" && w[3] != "off")) return fail("usage: F toggle CONTROL on|off");
            e.kind = Kind::Toggle;
            e.control = w[2];
            e.on = w[3] == "on";
        } else if (verb == "slider") {
            if (w.size() != 4 || !ParseNumber(w[3], e.value)) return fail("usage: F slider CONTROL VALUE");
            e.kind = Kind::Slider;
            e.control = w[2];
        } else if (verb == "pointer") {
            if (w.size() != 4 || (w[2] != "down" && w[2] != "up")) return fail("usage: F pointer down|up CONTROL");
            e.kind = w[2] == "down" ? Kind::PointerDown : Kind::PointerUp;
            e.control = w[3];
        } else if (verb == "key") {
            if (w.size() != 3 || w[2] != "back") return fail("usage: F key back");
            e.kind = Kind::KeyBack;
        } else if (verb == "app") {
            if (w.size() != 3 || (w[2] != "leave" && w[2] != "return")) return fail("usage: F app leave|return");
            e.kind = w[2] == "leave" ? Kind::AppLeave : Kind::AppReturn;
        } else {
            return fail("unknown event \"" + verb + "\" (touch, click, toggle, slider, pointer, key, app)");
        }
        script.events_.push_back(std::move(e));
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, Error& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = {0, "cannot open input file " + path};
        return std::nullopt;
    }
    std::ostringstream text;
    text << f.rdbuf();
    return Parse(text.str(), error);
}

namespace {
bool Fits(InputScript::Kind kind, gf::Component* c) {
    switch (kind) {
        case InputScript::Kind::Click: return dynamic_cast<gf::Button*>(c);
        case InputScript::Kind::Toggle: return dynamic_cast<gf::Toggle*>(c);
        case InputScript::Kind::Slider: return dynamic_cast<gf::Slider*>(c);
        case InputScript::Kind::PointerDown:
        case InputScript::Kind::PointerUp: return c && c->object().GetComponent<gf::PointerEvents>();
        default: return true;
    }
}
}  // namespace

bool InputScript::CheckControls(Error& error) const {
    for (const Event& e : events_) {
        if (e.control.empty()) continue;
        gf::Component* c = gf::Ui::FindControl(e.control);
        if (!c && gf::Ui::IsLateControl(e.control)) continue;  // made only while it is needed
        if (!c) {
            error = {e.line, "no control named \"" + e.control + "\" in the scene"};
            return false;
        }
        if (!Fits(e.kind, c)) {
            error = {e.line, "control \"" + e.control + "\" cannot take this event"};
            return false;
        }
    }
    return true;
}

void InputScript::Apply(uint64_t frameNumber, gf::InputFrame& frame) {
    const size_t firstScripted = frame.touches.size();
    auto first = std::lower_bound(events_.begin(), events_.end(), frameNumber,
                                  [](const Event& e, uint64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frameNumber; ++it) {
        const Event& e = *it;
        gf::Component* c = e.control.empty() ? nullptr : gf::Ui::FindControl(e.control);
        // A control may be gone after a scene reload replaced it; the new one has the name.
        bool delivered = true;
        switch (e.kind) {
            case Kind::Touch: frame.touches.push_back(e.touch); break;
            case Kind::KeyBack: frame.backKey = true; break;
            case Kind::AppLeave:
                // As on a device: a finger held as the app goes is never lifted, it is cancelled.
                frame.appLeft = true;
                for (const gf::Touch& h : held_) frame.touches.push_back({h.fingerId, gf::TouchPhase::Canceled, h.position});
                break;
            case Kind::AppReturn: frame.appReturned = true; break;
            case Kind::Click:
                if (auto* b = dynamic_cast<gf::Button*>(c)) delivered = b->Click();
                else delivered = false;
                break;
            case Kind::Toggle:
                if (auto* t = dynamic_cast<gf::Toggle*>(c); t && t->interactable && t->IsActiveAndEnabled()) t->SetIsOn(e.on);
                else delivered = false;
                break;
            case Kind::Slider:
                if (auto* s = dynamic_cast<gf::Slider*>(c); s && s->interactable && s->IsActiveAndEnabled()) s->SetValue(e.value);
                else delivered = false;
                break;
            case Kind::PointerDown:
            case Kind::PointerUp:
                if (auto* p = c ? c->object().GetComponent<gf::PointerEvents>() : nullptr; p && c->object().ActiveInHierarchy())
                    e.kind == Kind::PointerDown ? p->FireDown() : p->FireUp();
                else delivered = false;
                break;
        }
        if (!delivered)
            gf::Log::Info("INPUT: line " + std::to_string(e.line) + ": " + e.control + " is not active or not interactable; event ignored");
    }
    // Fingers held down without an event this frame are listed as stationary.
    auto scripted = [&](int finger) {
        return std::any_of(frame.touches.begin() + std::ptrdiff_t(firstScripted), frame.touches.end(),
                           [&](const gf::Touch& t) { return t.fingerId == finger; });
    };
    for (const gf::Touch& h : held_)
        if (!scripted(h.fingerId)) frame.touches.push_back({h.fingerId, gf::TouchPhase::Stationary, h.position});
    for (size_t i = firstScripted; i < frame.touches.size(); ++i) {
        const gf::Touch& t = frame.touches[i];
        auto it = std::find_if(held_.begin(), held_.end(), [&](const gf::Touch& h) { return h.fingerId == t.fingerId; });
        const bool down = t.phase != gf::TouchPhase::Ended && t.phase != gf::TouchPhase::Canceled;
        if (down && it == held_.end()) held_.push_back(t);
        else if (down) it->position = t.position;
        else if (it != held_.end()) held_.erase(it);
    }
}

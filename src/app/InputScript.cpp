/*
 * Turns a text script of timed input events into a list ordered by frame, and plays that list into
 * the game one frame at a time. Parse builds the list and stops at the first bad line; Line writes
 * an event back in the same syntax, which the recorder relies on. CheckControls and CheckFrames
 * hold a parsed script against the scene and the run's length before it is played. Lookups by
 * frame are binary searches, so they depend on the sort at the end of Parse. Apply carries held
 * fingers, the screen size and the day from call to call, so frames must be applied once each, in
 * ascending order.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_set>

#include "app/ScreenLimits.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/log/Printable.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace {

// The whole word has to be the number: from_chars stops at the first character it cannot use, so
// "12px" leaves p short of end and is refused. It also accepts "inf" and "nan", which the isfinite
// test turns away.
template <class Number>
bool ParseNumber(const std::string& s, Number& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// As above for whole numbers: "1.5" stops at the dot and is refused, and a value too large for
// int64_t comes back as an error code instead of wrapping.
bool ParseInt(const std::string& s, int64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

/// The shortest text that reads back as the same number, bit for bit.
template <class Number>
std::string Shortest(Number value) {
    // 64 characters are more than the shortest form of a float or double takes; should to_chars
    // fail all the same, the result is an empty string.
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), ec == std::errc() ? end : text.data());
}

/// A screen's side as `--screen` takes it: whole pixels, from 1 to kMaxScreenSide.
bool ParseScreenSide(const std::string& s, float& out) {
    // ParseNumber comes first because the comparisons read the value it stores. "1280.5" is
    // refused, as its floor is 1280. `out` may have been written even when the answer is false.
    return ParseNumber(s, out) && out >= 1 && out <= float(kMaxScreenSide) && out == std::floor(out);
}

/// A word of the script quoted in a message: it may hold anything a file can.
std::string Quote(const std::string& word) { return "\"" + gf::Printable(word, 80) + "\""; }

// The order must match gf::TouchPhase: ParsePhase casts the index to the enum and Line indexes by
// the enum, so "ended", at index 3, is TouchPhase(3) both ways.
constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};

std::optional<gf::TouchPhase> ParsePhase(const std::string& s) {
    for (std::size_t i = 0; i < std::size(kPhases); ++i)
        if (s == kPhases[i]) return gf::TouchPhase(i);
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, Error& error) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and a frame number there would not
    // parse.
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int lineNo = 0;
    // Reads lineNo by reference, so the error names whichever line is current at the moment of the
    // call.
    auto fail = [&](std::string message) {
        error = {lineNo, std::move(message)};
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Everything from '#' on is dropped, wherever it stands, so the recorder's header and its
        // closing "# frames N" read as blank lines. They still count towards lineNo. Splitting on
        // white space afterwards also swallows the '\r' of a Windows line end.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        Event e;
        e.line = lineNo;
        int64_t frame = 0;
        // Read as signed so that "-1" gets this message; what passes converts to uint64_t
        // unchanged.
        if (!ParseInt(w[0], frame) || frame < 0) return fail("expected a frame number (0 or more), got " + Quote(w[0]));
        e.frame = uint64_t(frame);
        if (w.size() < 2) return fail("missing event after the frame number");
        const std::string& verb = w[1];
        if (verb == "touch") {
            if (w.size() != 6) return fail("usage: F touch ID began|moved|stationary|ended|canceled X Y");
            int64_t id = 0;
            // The upper bound keeps the id small enough for the cast to int below, and the lower
            // one keeps it apart from the -1 with which Apply marks a lifted finger.
            if (!ParseInt(w[2], id) || id < 0 || id > 1000000) return fail("bad finger id " + Quote(w[2]));
            auto phase = ParsePhase(w[3]);
            if (!phase) return fail("bad touch phase " + Quote(w[3]) + " (began, moved, stationary, ended, canceled)");
            float x = 0, y = 0;
            if (!ParseNumber(w[4], x) || !ParseNumber(w[5], y))
                return fail("bad touch position " + Quote(w[4] + " " + w[5]));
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
        } else if (verb == "elapsed") {
            if (w.size() != 3 || !ParseNumber(w[2], e.seconds) || e.seconds < 0)
                return fail("usage: F elapsed SECONDS (0 or more)");
            e.kind = Kind::Elapsed;
        } else if (verb == "screen") {
            if (w.size() != 4 || !ParseScreenSide(w[2], e.size.x) || !ParseScreenSide(w[3], e.size.y))
                return fail("usage: F screen WIDTH HEIGHT (whole pixels, each from 1 to " +
                            std::to_string(kMaxScreenSide) + ")");
            e.kind = Kind::Screen;
        } else if (verb == "date") {
            // A wrong word count and a day that does not exist both end as an empty optional, so
            // one message serves both.
            const auto date = w.size() == 3 ? gf::Date::FromIso(w[2]) : std::nullopt;
            if (!date) return fail("usage: F date YYYY-MM-DD (a day that exists)");
            e.kind = Kind::Date;
            e.date = *date;
        } else {
            return fail("unknown event " + Quote(verb) +
                        " (touch, click, toggle, slider, pointer, key, app, elapsed, screen, date)");
        }
        script.events_.push_back(std::move(e));
    }
    // Lines may come in any frame order, but events of one frame must act in the order written,
    // hence the stable sort: frames 5 (A), 2, 5 (B) become 2, 5 (A), 5 (B).
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // After the sort, elapsed events of one frame follow each other once other kinds are skipped,
    // so comparing with the last one seen finds every repeat. `timed` is then the one written
    // earlier in the file.
    const Event* timed = nullptr;  // the latest frame's elapsed time
    for (const Event& e : script.events_) {
        if (e.kind != Kind::Elapsed) continue;
        if (timed && timed->frame == e.frame) {
            // The reading loop left lineNo at the end of the file; fail needs the offending line.
            lineNo = e.line;
            return fail("a second elapsed time for frame " + std::to_string(e.frame) + " (the first is on line " +
                        std::to_string(timed->line) + ")");
        }
        timed = &e;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, Error& error) {
    gf::Files::ReadError read;
    const auto bytes = gf::Files::ReadAll(path, MaxFileBytes, &read);
    if (!bytes) {
        using ReadKind = gf::Files::ReadError::Kind;
        error = {0, "input file " + read.reason, read.kind == ReadKind::Missing || read.kind == ReadKind::CannotRead};
        return std::nullopt;
    }
    return Parse(std::string(bytes->begin(), bytes->end()), error);
}

// The inverse of Parse for one event, without the line break, which the caller adds. Numbers go
// through Shortest so that reading them back gives the same bits.
std::string InputScript::Line(const Event& e) {
    std::string line = std::to_string(e.frame) + " ";
    switch (e.kind) {
        case Kind::Touch:
            return line + "touch " + std::to_string(e.touch.fingerId) + " " + kPhases[int(e.touch.phase)] + " " +
                   Shortest(e.touch.position.x) + " " + Shortest(e.touch.position.y);
        case Kind::Click: return line + "click " + e.control;
        case Kind::Toggle: return line + "toggle " + e.control + (e.on ? " on" : " off");
        case Kind::Slider: return line + "slider " + e.control + " " + Shortest(e.value);
        case Kind::PointerDown: return line + "pointer down " + e.control;
        case Kind::PointerUp: return line + "pointer up " + e.control;
        case Kind::KeyBack: return line + "key back";
        case Kind::AppLeave: return line + "app leave";
        case Kind::AppReturn: return line + "app return";
        case Kind::Elapsed: return line + "elapsed " + Shortest(e.seconds);
        case Kind::Screen: return line + "screen " + Shortest(e.size.x) + " " + Shortest(e.size.y);
        case Kind::Date: return line + "date " + e.date.IsoText();
    }
    return line;
}

namespace {
// A null component fits no control event: dynamic_cast of null gives null, and the pointer cases
// test it first. Those look for PointerEvents on the component's object, since the control found
// by name may be another component of it.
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

// Judges the scene as it stands at the call, so the controls must exist by then. A late control
// that is not there yet passes without its type being checked; Apply meets it again when its frame
// comes.
bool InputScript::CheckControls(Error& error) const {
    for (const Event& e : events_) {
        if (e.control.empty()) continue;
        gf::Component* c = gf::Ui::FindControl(e.control);
        if (!c && gf::Ui::IsLateControl(e.control)) continue;  // made only while it is needed
        if (!c) {
            error = {e.line, "no control named " + Quote(e.control) + " in the scene"};
            return false;
        }
        if (!Fits(e.kind, c)) {
            error = {e.line, "control " + Quote(e.control) + " cannot take this event"};
            return false;
        }
    }
    return true;
}

bool InputScript::CheckFrames(uint64_t frames, Error& error) const {
    const Event* first = nullptr;
    for (const Event& e : events_)
        if (e.frame >= frames && (!first || e.line < first->line)) first = &e;
    if (!first) return true;
    error = {first->line, "frame " + std::to_string(first->frame) + " is past the run's last frame (--frames " +
                              std::to_string(frames) + " runs frames 0 to " + std::to_string(frames - 1) + ")"};
    return false;
}

namespace {
/// The fingers the frame's events lift or cancel.
std::unordered_set<int> LiftedIn(std::vector<InputScript::Event>::const_iterator first,
                                 std::vector<InputScript::Event>::const_iterator last) {
    std::unordered_set<int> lifted;
    for (auto it = first; it != last; ++it)
        if (it->kind == InputScript::Kind::Touch &&
            (it->touch.phase == gf::TouchPhase::Ended || it->touch.phase == gf::TouchPhase::Canceled))
            lifted.insert(it->touch.fingerId);
    return lifted;
}
}  // namespace

// A half-open range, empty when the frame has no events. With events at frames 2, 5, 5 and 9,
// frame 5 gives positions 1 to 3 (3 excluded), and frame 6 gives 3 and 3.
auto InputScript::At(uint64_t frameNumber) const
    -> std::pair<std::vector<Event>::const_iterator, std::vector<Event>::const_iterator> {
    const auto first = std::lower_bound(events_.begin(), events_.end(), frameNumber,
                                        [](const Event& e, uint64_t f) { return e.frame < f; });
    const auto last = std::upper_bound(first, events_.end(), frameNumber,
                                       [](uint64_t f, const Event& e) { return f < e.frame; });
    return {first, last};
}

// Parse lets through at most one elapsed time per frame, so the first found is the only one. None
// means the script leaves the frame's time to the caller.
std::optional<double> InputScript::ElapsedAt(uint64_t frameNumber) const {
    const auto [first, last] = At(frameNumber);
    for (auto it = first; it != last; ++it)
        if (it->kind == Kind::Elapsed) return it->seconds;
    return std::nullopt;
}

// The pointers lead into events_, so they hold only while the script lives and its list is
// unchanged.
std::vector<const InputScript::Event*> InputScript::ControlEventsAt(uint64_t frameNumber) const {
    std::vector<const Event*> controls;
    const auto [first, last] = At(frameNumber);
    for (auto it = first; it != last; ++it)
        if (!it->control.empty()) controls.push_back(&*it);
    return controls;
}

// Adds to what the frame already holds. Touches present on entry lie before firstScripted and
// never enter held_, so only the script's own fingers are tracked here.
void InputScript::Apply(uint64_t frameNumber, gf::InputFrame& frame) {
    const size_t firstScripted = frame.touches.size();
    const auto [first, last] = At(frameNumber);
    for (auto it = first; it != last; ++it) {
        const Event& e = *it;
        gf::Component* c = e.control.empty() ? nullptr : gf::Ui::FindControl(e.control);
        // A control may be gone after a scene reload replaced it; the new one has the name.
        bool delivered = true;
        switch (e.kind) {
            case Kind::Touch: frame.touches.push_back(e.touch); break;
            case Kind::KeyBack: frame.backKey = true; break;
            case Kind::AppLeave:
                // As on a device: a finger held as the app goes is never lifted, it is cancelled;
                // one the frame lifts or cancels itself (a recording's) is not cancelled twice.
                frame.appLeft = true;
                // LiftedIn looks at the whole frame, so a lift written after the leave counts too.
                // The cancelled touches join the scripted ones, and the loop at the end therefore
                // drops these fingers from held_.
                for (const std::unordered_set<int> lifted = LiftedIn(first, last); const gf::Touch& h : held_)
                    if (!lifted.contains(h.fingerId))
                        frame.touches.push_back({h.fingerId, gf::TouchPhase::Canceled, h.position});
                break;
            case Kind::AppReturn: frame.appReturned = true; break;
            case Kind::Elapsed: break;  // read before the frame begins (ElapsedAt)
            case Kind::Screen: screen_ = e.size; break;
            case Kind::Date: date_ = e.date; break;
            case Kind::Click:
                // Click itself answers whether it took effect, whereas for the toggle and the
                // slider below the interactable and active tests are made here. A control that was
                // not found fails the cast and counts as undelivered.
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
                // Pointer events ask only for an active object; no interactable flag is consulted.
                if (auto* p = c ? c->object().GetComponent<gf::PointerEvents>() : nullptr; p && c->object().ActiveInHierarchy())
                    e.kind == Kind::PointerDown ? p->FireDown() : p->FireUp();
                else delivered = false;
                break;
        }
        if (!delivered)
            gf::Log::Info("INPUT: line " + std::to_string(e.line) + ": " + e.control + " is not active or not interactable; event ignored");
    }
    // One screen or date event stays in force for the frames after it until another replaces it,
    // which is why a recording needs to write them only on a change.
    if (screen_) frame.screen = screen_;
    if (date_) frame.date = *date_;
    // Taken before the stationary touches are appended, so the loops below see only touches that
    // came from this frame's events.
    const size_t endScripted = frame.touches.size();

    // Fingers held down without an event this frame are listed as stationary.
    std::unordered_set<int> scripted;
    for (size_t i = firstScripted; i < endScripted; ++i) scripted.insert(frame.touches[i].fingerId);
    // held_ still describes the end of the previous frame here. A finger that began at frame 10 at
    // (5, 5) and next moves at frame 12 is listed at frame 11 as stationary at (5, 5).
    for (const gf::Touch& h : held_)
        if (!scripted.contains(h.fingerId))
            frame.touches.push_back({h.fingerId, gf::TouchPhase::Stationary, h.position});

    // Lifted fingers are marked and swept out in one pass, keeping the others' order.
    constexpr int kLifted = -1;
    bool lifted = false;
    // held_ keeps the fingers in the order they went down, and heldAt_ maps each id to its index
    // there. Erasing at once would shift the indices that later touches in this loop still use.
    for (size_t i = firstScripted; i < endScripted; ++i) {
        const gf::Touch& t = frame.touches[i];
        const auto it = heldAt_.find(t.fingerId);
        const bool down = t.phase != gf::TouchPhase::Ended && t.phase != gf::TouchPhase::Canceled;
        // Any phase that does not end the touch counts as down, so a "moved" without a "began"
        // starts a hold as well. Lifting a finger that is not held changes nothing.
        if (down && it == heldAt_.end()) {
            heldAt_.emplace(t.fingerId, held_.size());
            held_.push_back(t);
        } else if (down) {
            held_[it->second].position = t.position;
        } else if (it != heldAt_.end()) {
            // With its map entry gone, a finger that is lifted and put down again within one frame
            // gets a fresh entry at the end, and the sweep removes only the old one.
            held_[it->second].fingerId = kLifted;
            heldAt_.erase(it);
            lifted = true;
        }
    }
    if (!lifted) return;
    std::erase_if(held_, [](const gf::Touch& h) { return h.fingerId == kLifted; });
    // The sweep moved later fingers forward, so the indices are rebuilt: with 3, 7 and 9 held and
    // 7 lifted, finger 9 goes from index 2 to 1.
    heldAt_.clear();
    for (size_t i = 0; i < held_.size(); ++i) heldAt_.emplace(held_[i].fingerId, i);
}

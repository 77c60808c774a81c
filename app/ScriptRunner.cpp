/*
 * Reads a script into a list of commands and then plays it, a few commands at a time, between
 * frames. ParseScript checks the whole text first and carries along which fingers and keys are
 * down, so mistakes of that kind show before anything runs. ScriptRunner is then called once
 * before each frame: it settles what the last call left over, then runs commands until one needs a
 * frame to pass. Each command answers with a Step: Next goes on in the same call, Yield lets a
 * frame run, Stop ends the script. Input reaches the game as events queued in the back end.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <optional>
#include <set>
#include <sstream>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Zembrant {
namespace {

// The size scripts are written for; places are scaled from it to the real screen when a command
// runs. ReadPlace spells the same numbers out in its message, so they change together.
constexpr float REFERENCE_WIDTH = 1080.0f;
constexpr float REFERENCE_HEIGHT = 1920.0f;

// Strips the carriage return as well, so a script with Windows line endings reads the same. The
// result points into the text passed in and lives no longer than it.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The number has to fill the whole word: "12" passes, "12px" and an empty word do not. For a
// whole-number T, "1.5" is refused as well, since reading stops at the point.
template <class T>
bool Number(std::string_view text, T& out) {
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Runs of spaces and tabs count as one gap, so no word is ever empty. The words are views into the
// line and must not outlive it.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < s.size()) {
        size_t b = s.find_first_not_of(" \t", at);
        if (b == std::string_view::npos)
            break;
        // No blank after the word means it reaches the end of the line, and the next start is set
        // to the size to end the loop.
        size_t e = s.find_first_of(" \t", b);
        out.push_back(s.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
        at = e == std::string_view::npos ? s.size() : e;
    }
    return out;
}

// What earlier lines left down, so a line that lifts or moves what is not
// down is refused before the run.
struct HeldState {
    std::set<int> fingers;
    std::set<int> keys;
};

// Finger numbers run from 0 to one less than this. The messages in ParseFinger say "0 to 9" in
// words and have to follow a change here.
constexpr int MAX_FINGERS = 10;

// Both edges count as on the screen, so 0 and 1080 are valid for X. The reason leaves out the
// command's name; the callers put it in front.
bool ReadPlace(std::string_view x, std::string_view y, ScriptCommand& c, std::string& reason) {
    if (!Number(x, c.x) || !Number(y, c.y)) {
        reason = "X and Y must be numbers";
        return false;
    }
    if (c.x < 0 || c.x > REFERENCE_WIDTH || c.y < 0 || c.y > REFERENCE_HEIGHT) {
        reason = std::string(x) + " " + std::string(y) + " is outside the 1080 x 1920 screen";
        return false;
    }
    return true;
}

// Expects the kind to be set already, since it decides the word count: two words for a lift, four
// for a press or a move. The held set changes only after every check has passed.
bool ParseFinger(const std::vector<std::string_view>& words, ScriptCommand& c, HeldState& held,
                 std::string& reason) {
    using Kind = ScriptCommand::Kind;
    std::string name(words[0]);
    size_t wanted = c.kind == Kind::FingerUp ? 2 : 4;
    // The count is tested first, so the words read after it are known to exist.
    if (words.size() != wanted || !Number(words[1], c.finger) || c.finger < 0 ||
        c.finger >= MAX_FINGERS) {
        reason = name + (c.kind == Kind::FingerUp ? " needs a finger from 0 to 9"
                                                  : " needs a finger from 0 to 9, X and Y");
        return false;
    }
    if (wanted == 4 && !ReadPlace(words[2], words[3], c, reason)) {
        reason = name + ": " + reason;
        return false;
    }
    bool down = held.fingers.count(c.finger) > 0;
    // A press needs the finger up, a move or a lift needs it down. After "finger-down 0 5 5", a
    // second "finger-down 0 9 9" is refused, while "finger-up 0" passes and frees the finger for a
    // new press.
    if (c.kind == Kind::FingerDown ? down : !down) {
        reason =
            "finger " + std::to_string(c.finger) + (down ? " is down already" : " is not down");
        return false;
    }
    if (c.kind == Kind::FingerDown)
        held.fingers.insert(c.finger);
    if (c.kind == Kind::FingerUp)
        held.fingers.erase(c.finger);
    return true;
}

bool ParseKey(const std::vector<std::string_view>& words, ScriptCommand& c, HeldState& held,
              std::string& reason) {
    using Kind = ScriptCommand::Kind;
    // A wrong number of words and an unknown key name both leave the key empty and share one
    // message.
    std::string name(words[0]);
    std::optional<Engine::KeyCode> key =
        words.size() == 2 ? Engine::KeyCodeFromName(words[1]) : std::nullopt;
    if (!key) {
        reason = name + " needs a key name such as Space, B, Alpha1 or Escape";
        return false;
    }
    c.key = static_cast<int>(*key);
    bool down = held.keys.count(c.key) > 0;
    // Only key-up needs the key held; key-down and key both need it free. A full press of a key
    // that is held would send a second press and then a release that ends the hold.
    if ((c.kind == Kind::KeyUp && !down) || (c.kind != Kind::KeyUp && down)) {
        reason = std::string(words[1]) + (down ? " is held already" : " is not held");
        return false;
    }
    // The plain key command records nothing, because it lets go of the key by itself.
    if (c.kind == Kind::KeyDown)
        held.keys.insert(c.key);
    if (c.kind == Kind::KeyUp)
        held.keys.erase(c.key);
    return true;
}

struct Named {
    const char* name;
    ScriptCommand::Kind kind;
};

// Whole words are compared, so "key" does not catch "key-down" and the order of the rows is free.
// A new row that is not a finger command goes to ParseKey.
constexpr Named INPUT_COMMANDS[] = {
    {"finger-down", ScriptCommand::Kind::FingerDown},
    {"finger-move", ScriptCommand::Kind::FingerMove},
    {"finger-up", ScriptCommand::Kind::FingerUp},
    {"key-down", ScriptCommand::Kind::KeyDown},
    {"key-up", ScriptCommand::Kind::KeyUp},
    {"key", ScriptCommand::Kind::Key},
};

// Fingers, keys and the wheel; nullopt when the line is none of them.
std::optional<bool> ParseInputLine(const std::vector<std::string_view>& words, ScriptCommand& c,
                                   HeldState& held, std::string& reason) {
    using Kind = ScriptCommand::Kind;
    // The wheel takes any number, negative ones included, and holds nothing down, so it is handled
    // apart from the table.
    if (words[0] == "wheel") {
        c.kind = Kind::Wheel;
        if (words.size() != 2 || !Number(words[1], c.amount)) {
            reason = "wheel needs a number of notches";
            return false;
        }
        return true;
    }
    for (const Named& n : INPUT_COMMANDS) {
        if (words[0] != n.name)
            continue;
        c.kind = n.kind;
        bool finger =
            n.kind == Kind::FingerDown || n.kind == Kind::FingerMove || n.kind == Kind::FingerUp;
        return finger ? ParseFinger(words, c, held, reason) : ParseKey(words, c, held, reason);
    }
    return std::nullopt;
}

// The command of one line, or the reason it is not one.
std::optional<ScriptCommand> ParseLine(std::string_view line, bool canScreenshot, HeldState& held,
                                       std::string& reason) {
    using Kind = ScriptCommand::Kind;
    // The line arrives trimmed and not empty, so there is a first word and it starts at the first
    // character. That makes cutting off its length leave exactly the rest.
    auto words = Words(line);
    std::string_view name = words[0];
    std::string_view rest = Trim(line.substr(name.size()));
    ScriptCommand c;
    // The condition asks whether the line was an input command at all; the value inside says
    // whether it was a good one. A bad finger line therefore fails here and does not fall through
    // to "unknown command".
    if (std::optional<bool> input = ParseInputLine(words, c, held, reason)) {
        if (!*input)
            return std::nullopt;
    } else if (name == "wait") {
        c.kind = Kind::Wait;
        if (words.size() != 2 || !Number(words[1], c.frames) || c.frames <= 0) {
            reason = "wait needs a positive whole number of frames";
            return std::nullopt;
        }
    } else if (name == "tap") {
        c.kind = Kind::Tap;
        if (words.size() != 3 || !Number(words[1], c.x) || !Number(words[2], c.y)) {
            reason = "tap needs two numbers, X and Y";
            return std::nullopt;
        }
        // Reads the two numbers again, this time for the range check.
        if (!ReadPlace(words[1], words[2], c, reason)) {
            reason = "tap " + reason;
            return std::nullopt;
        }
    } else if (name == "tap-object" || name == "screenshot") {
        c.kind = name == "tap-object" ? Kind::TapObject : Kind::Screenshot;
        // Takes the rest of the line and not the second word, so a path may contain spaces.
        c.argument = std::string(rest);
        if (c.argument.empty()) {
            reason = std::string(name) + " needs a path";
            return std::nullopt;
        }
        if (c.kind == Kind::Screenshot && !canScreenshot) {
            reason = "screenshot needs the window back end; drop --headless";
            return std::nullopt;
        }
    } else if (name == "wait-object") {
        c.kind = Kind::WaitObject;
        // The count is whatever follows the last blank, which lets the path hold spaces:
        // "Canvas/Big Button 60" gives the path "Canvas/Big Button" and 60 frames. With a lone
        // "60" there is no blank, the path stays empty and the line is refused.
        size_t cut = rest.find_last_of(" \t");
        std::string_view count = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
        c.argument = cut == std::string_view::npos ? "" : std::string(Trim(rest.substr(0, cut)));
        if (c.argument.empty() || !Number(count, c.frames) || c.frames <= 0) {
            reason = "wait-object needs a path and a positive whole number of frames";
            return std::nullopt;
        }
    } else if (name == "quit") {
        c.kind = Kind::Quit;
        if (words.size() != 1) {
            reason = "quit takes nothing after it";
            return std::nullopt;
        }
    } else {
        reason = "unknown command '" + std::string(name) + "'";
        return std::nullopt;
    }
    return c;
}

}  // namespace

// Stops at the first bad line and empties the list, so half a script is never run. Skipped lines
// are counted too, which keeps the reported numbers equal to those in the file.
ScriptParseResult ParseScript(std::string_view text, const std::string& fileName,
                              bool canScreenshot) {
    ScriptParseResult result;
    int number = 0;
    size_t at = 0;
    HeldState held;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        std::string_view raw =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // At the last line the position is set past the size, since the loop still runs when it
        // equals the size. A text that ends in a newline therefore yields one more empty line,
        // which is skipped.
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        std::string reason;
        std::optional<ScriptCommand> command = ParseLine(line, canScreenshot, held, reason);
        if (!command) {
            result.error = fileName + ":" + std::to_string(number) + ": " + reason;
            result.commands.clear();
            return result;
        }
        command->line = number;
        result.commands.push_back(*command);
    }
    return result;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName)
    : _commands(std::move(commands)), _fileName(std::move(fileName)) {}

// At most one thing lets a frame run per call, and the order matters: a pending release goes
// first, then a running wait, then an awaited object, then new commands. Once the state is no
// longer Running, each further call just returns it.
ScriptRunner::State ScriptRunner::BeforeFrame() {
    if (_state != State::Running)
        return _state;
    if (!_nextFrame.empty()) {
        // The press went in last frame; the release ends it this frame.
        for (const Engine::PlatformEvent& e : _nextFrame)
            Engine::Runtime::GetBackend().QueueEvent(e);
        // The release gets a frame of its own: with a tap, one frame sees the press, the next sees
        // the release, and the following command runs only after both.
        _nextFrame.clear();
        return _state;
    }
    if (_waiting > 0) {
        --_waiting;
        return _state;
    }
    // An object that has appeared lets the commands after it run in this same call. Otherwise the
    // wait goes on, or has just failed and the state says so.
    if (_awaited != nullptr && AwaitObject() != Step::Next)
        return _state;
    while (_next < _commands.size()) {
        // The index moves on before the command runs, so a command that yields is not run again on
        // the next call.
        Step step = Run(_commands[_next++]);
        if (step == Step::Stop)
            return _state;
        if (step == Step::Yield)
            return _state;
    }
    // Reached when the list runs out without a yield. A script of just "wait 3" returns Running
    // three times and Finished on the fourth call; an empty one finishes on the first.
    _state = State::Finished;
    return _state;
}

// Returns Stop so that a command can fail and leave in one statement.
ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& command, const std::string& reason) {
    _error = _fileName + ":" + std::to_string(command.line) + ": " + reason;
    _state = State::Failed;
    return Step::Stop;
}

ScriptRunner::Step ScriptRunner::AwaitObject() {
    Engine::GameObject* go = Engine::World::Find(_awaited->argument);
    if (go != nullptr && go->ActiveInHierarchy()) {
        _awaited = nullptr;
        return Step::Next;
    }
    // Looks before it counts. With N = 2 the object is looked for at once and again after each of
    // two frames, and the third miss fails: exactly N frames have run by then.
    if (_awaitLeft-- <= 0) {
        // Kept aside because the member is cleared before the message is built.
        const ScriptCommand* failed = _awaited;
        _awaited = nullptr;
        return Fail(*failed, "'" + failed->argument + "' did not show within " +
                                 std::to_string(failed->frames) + " frames");
    }
    return Step::Yield;
}

// Takes pixels, not reference units. Press and release go into different frames, so the game sees
// the pointer down for one whole frame.
ScriptRunner::Step ScriptRunner::Tap(float pixelX, float pixelY) {
    Engine::PlatformEvent down;
    down.type = Engine::PlatformEvent::Type::PointerDown;
    down.position = {pixelX, pixelY};
    Engine::Runtime::GetBackend().QueueEvent(down);
    Engine::PlatformEvent up = down;
    up.type = Engine::PlatformEvent::Type::PointerUp;
    _nextFrame.push_back(up);
    return Step::Yield;
}

// Fingers, the wheel and keys: into the back end's queue for the next frame.
void ScriptRunner::Queue(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    using T = Engine::PlatformEvent::Type;
    // Asked for on each command, so a change of the screen's size between commands is followed.
    Engine::Vector2 screen = Engine::Runtime::GetBackend().ScreenSize();
    Engine::PlatformEvent e;
    e.pointerId = c.finger;
    e.key = c.key;
    e.wheel = c.amount;
    // On a 540 x 960 screen, X 540 and Y 960 become pixel 270, 480. Keys and the wheel carry a
    // place too, worked out from the command's zeros.
    e.position = {c.x * screen.x / REFERENCE_WIDTH, c.y * screen.y / REFERENCE_HEIGHT};
    switch (c.kind) {
        case Kind::FingerDown:
            e.type = T::FingerDown;
            _fingers[c.finger] = e.position;
            break;
        case Kind::FingerMove:
            e.type = T::FingerMove;
            _fingers[c.finger] = e.position;
            break;
        case Kind::FingerUp:
            e.type = T::FingerUp;
            // The lift line has no X and Y, so the finger goes up where the last press or move
            // left it.
            e.position = _fingers[c.finger];
            break;
        case Kind::Wheel:
            e.type = T::Wheel;
            break;
        case Kind::KeyUp:
            e.type = T::KeyUp;
            break;
        // Covers both key-down and the press half of key.
        default:
            e.type = T::KeyDown;
            break;
    }
    Engine::Runtime::GetBackend().QueueEvent(e);
    if (c.kind == Kind::Key) {
        e.type = T::KeyUp;
        _nextFrame.push_back(e);
    }
}

// The command must be an element of the runner's own list, because a wait for an object keeps a
// pointer to it.
ScriptRunner::Step ScriptRunner::Run(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    Engine::Vector2 screen = Engine::Runtime::GetBackend().ScreenSize();
    switch (c.kind) {
        case Kind::Wait:
            // The frame let run by this very call is the first of them: "wait 3" stores 2, and the
            // next two calls count that down to 0.
            _waiting = c.frames - 1;
            return Step::Yield;
        case Kind::Tap:
            return Tap(c.x * screen.x / REFERENCE_WIDTH, c.y * screen.y / REFERENCE_HEIGHT);
        case Kind::TapObject: {
            Engine::GameObject* go = Engine::World::Find(c.argument);
            if (go == nullptr)
                return Fail(c, "no object at '" + c.argument + "'");
            if (!go->ActiveInHierarchy())
                return Fail(c, "'" + c.argument + "' is not active");
            const Engine::RectTransform* rt = go->GetRectTransform();
            if (rt == nullptr)
                return Fail(c, "'" + c.argument + "' is not a UI object");
            // Brings the canvases up to date first, so the rectangle reflects changes made since
            // the last frame.
            Engine::Canvas::ForceUpdateCanvases();
            std::optional<Engine::Rect> rect = Engine::UiSystem::ScreenRect(*rt);
            Engine::Vector2 centre = rect->Center();
            // Only the centre has to be on the screen, so an object that sticks out over an edge
            // can still be tapped.
            if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
                return Fail(c, "'" + c.argument + "' is off the screen");
            return Tap(centre.x, centre.y);
        }
        case Kind::WaitObject:
            // Stays valid because the command list is not changed after construction.
            _awaited = &c;
            _awaitLeft = c.frames;
            return AwaitObject();
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::Wheel:
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Goes straight on to the next command, which is how several fingers and keys come to
            // act in one frame.
            Queue(c);
            return Step::Next;
        case Kind::Key:
            // The release is waiting for the next call, so a frame has to pass first, as with a
            // tap.
            Queue(c);
            return Step::Yield;
        case Kind::Screenshot: {
            std::string error;
            if (!Engine::Runtime::GetBackend().SaveScreenshot(c.argument, error))
                return Fail(c, "screenshot failed: " + error);
            return Step::Next;
        }
        case Kind::Quit:
            _state = State::Quit;
            return Step::Stop;
    }
    return Step::Next;
}

}  // namespace Zembrant

#pragma once
// `zembrant --script FILE`: a list of commands run between frames, for
// end-to-end runs. One command a line; blank lines and lines starting with
// '#' are skipped. Places are X, Y in 1080 x 1920 reference units from the
// bottom-left corner.
//   wait N                 let N frames run
//   tap X Y                press and release there (two frames)
//   tap-object PATH        the same at the centre of the named UI object
//                          ("Canvas/Panel/Button", as World::Find reads it)
//   wait-object PATH N     let frames run until the named object is active,
//                          at most N of them (a stage's HUD, a result view)
//   finger-down ID X Y     put finger ID (0 to 9) down there
//   finger-move ID X Y     move a finger that is down
//   finger-up ID           lift it where it is
//   wheel N                turn the mouse wheel N notches (negative: toward you)
//   key-down NAME          hold a key down ("Space", "B", "Alpha1", "Escape")
//   key-up NAME            let it go
//   key NAME               press and release it (two frames)
//   screenshot PATH        write the last drawn frame as a PNG
//   quit                   end the run
// Fingers, the wheel and held keys act together in the frame that the next
// wait, tap or key lets run, so two fingers move in the same frame. A bad
// line, or a finger or key used while not down, stops the run before it
// starts with its line number and the reason.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Backend.h"

namespace Zembrant {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        TapObject,
        WaitObject,
        FingerDown,
        FingerMove,
        FingerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Key,
        Screenshot,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    int64_t frames = 0;
    float x = 0.0f;
    float y = 0.0f;
    int finger = 0;
    int key = 0;           // an Engine::KeyCode
    float amount = 0.0f;   // wheel notches
    std::string argument;  // path of tap-object, wait-object and screenshot
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "FILE:LINE: reason"; empty when the script is sound
};

// `canScreenshot` is false without a window (--headless).
ScriptParseResult ParseScript(std::string_view text, const std::string& fileName,
                              bool canScreenshot);

class ScriptRunner {
public:
    enum class State { Running, Finished, Quit, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName);

    // Runs what is due before the next frame. Running: step a frame and call
    // again; Finished: the script is over and the game goes on; Quit: end the
    // run; Failed: Error() says why.
    State BeforeFrame();
    const std::string& Error() const { return _error; }

private:
    enum class Step { Next, Yield, Stop };
    Step Run(const ScriptCommand& command);
    // Whether the awaited object is here; a wait that runs out fails.
    Step AwaitObject();
    Step Tap(float pixelX, float pixelY);
    Step Fail(const ScriptCommand& command, const std::string& reason);
    void Queue(const ScriptCommand& command);

    std::vector<ScriptCommand> _commands;
    std::string _fileName;
    size_t _next = 0;
    int64_t _waiting = 0;
    const ScriptCommand* _awaited = nullptr;  // the wait-object under way
    int64_t _awaitLeft = 0;
    // Events for the frame after the one now let run (a tap's release).
    std::vector<Engine::PlatformEvent> _nextFrame;
    std::map<int, Engine::Vector2> _fingers;  // where each finger is, in pixels
    State _state = State::Running;
    std::string _error;
};

}  // namespace Zembrant

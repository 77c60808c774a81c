#pragma once
// `zembrant --script FILE`: a list of commands run between frames, for
// end-to-end runs. One command a line; blank lines and lines starting with
// '#' are skipped.
//   wait N            let N frames run
//   tap X Y           press and release at X, Y in 1080 x 1920 reference
//                     units, from the bottom-left corner (two frames)
//   tap-object PATH   the same at the centre of the named UI object
//                     ("Canvas/Panel/Button", as World::Find reads it)
//   screenshot PATH   write the last drawn frame as a PNG
//   quit              end the run
// A bad line stops the run with its line number and the reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zembrant {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapObject, Screenshot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    int64_t frames = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string argument;  // path of tap-object and screenshot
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
    Step Tap(float pixelX, float pixelY);
    Step Fail(const ScriptCommand& command, const std::string& reason);

    std::vector<ScriptCommand> _commands;
    std::string _fileName;
    size_t _next = 0;
    int64_t _waiting = 0;
    bool _releasePending = false;
    float _tapX = 0.0f;
    float _tapY = 0.0f;
    State _state = State::Running;
    std::string _error;
};

}  // namespace Zembrant

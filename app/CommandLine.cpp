/*
 * Turns the program's arguments into Options, or into one error message at the first argument that
 * does not fit. ParseCommandLine walks the list once from left to right, and its local helper
 * takes the word after an option as that option's value. Numbers go through ParseNumber, which
 * accepts a word only as a whole, and scene names are checked against the list kept beside the
 * arena. On an error the options read so far are still in the result, so a caller has to look at
 * the error first.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/UnitArena.h"

namespace Zembrant {
namespace {

// Accepts the text only when the number uses all of it: "10" passes, while "10x" stops at the x
// and is refused. An empty word, a leading space or plus sign and a value too large for T are
// refused too. The type decides about a minus sign, so "-1" reads as a signed number but not as an
// unsigned one.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Kept by hand beside the parser: a new option needs a line here and a branch in ParseCommandLine,
// and nothing ties the two together.
std::string Usage() {
    return "Usage: zembrant [options]\n"
           "  --headless          run without a window (no drawing, no sound)\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot PATH   write the last frame as a PNG (needs the window back end)\n"
           "  --data-dir DIR      keep the save, timers and preferences in DIR\n"
           "  --seed N            seed the random source with N\n"
           "  --language CODE     play in this language (for example en, zh-TW)\n"
           "  --script FILE       run the commands of FILE (wait, tap, tap-object, wait-object,\n"
           "                      finger-down, finger-move, finger-up, wheel, key-down, key-up,\n"
           "                      key, screenshot, quit)\n"
           "  --scene NAME        after start-up, show the scene NAME (UnitArena: two groups of "
           "units fight)\n"
           "  --stage N           go straight into stage N once the game has started (it must\n"
           "                      be open in the save; no stamina is paid)\n"
           "  --help              show this text\n";
}

// An option given twice keeps its last value. The help flag does not end the loop, so a bad
// argument after it is still reported.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word and moves the index past it, so the loop does not read it as an
        // option. A word that starts with two dashes is not taken: "--frames --headless" reports
        // that --frames needs a number. One dash is let through, so "--frames -5" reaches the
        // range check and gets the message about a positive number.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v)
                return result;
            if (!ParseNumber(*v, o.frames) || o.frames <= 0) {
                result.error = "--frames needs a positive whole number, not '" + *v + "'";
                return result;
            }
        } else if (arg == "--seed") {
            const std::string* v = value("a number");
            if (!v)
                return result;
            // Read into a local first because the option is optional: it stays unset unless a
            // number was given, which keeps a seed of 0 apart from no seed at all.
            uint64_t seed = 0;
            if (!ParseNumber(*v, seed)) {
                result.error = "--seed needs a whole number, not '" + *v + "'";
                return result;
            }
            o.seed = seed;
        } else if (arg == "--screenshot") {
            const std::string* v = value("a file path");
            if (!v)
                return result;
            o.screenshot = *v;
        } else if (arg == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v)
                return result;
            o.dataDir = *v;
        } else if (arg == "--language") {
            const std::string* v = value("a language code");
            if (!v)
                return result;
            o.language = *v;
        } else if (arg == "--scene") {
            const std::string* v = value("a scene name");
            if (!v)
                return result;
            // Checked here so that a misspelt name ends the run at the command line and not after
            // start-up.
            if (!IsKnownScene(*v)) {
                result.error = "unknown scene '" + *v + "' (known: UnitArena)";
                return result;
            }
            o.scene = *v;
        } else if (arg == "--stage") {
            const std::string* v = value("a stage number");
            if (!v)
                return result;
            if (!ParseNumber(*v, o.stage) || o.stage <= 0) {
                result.error = "--stage needs a positive whole number, not '" + *v + "'";
                return result;
            }
        } else if (arg == "--script") {
            const std::string* v = value("a file path");
            if (!v)
                return result;
            o.script = *v;
        } else {
            result.error = "unknown argument '" + arg + "'";
            return result;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (!o.scene.empty() && o.stage > 0)
        result.error = "--scene and --stage each choose what to show: give one of them";
    return result;
}

}  // namespace Zembrant

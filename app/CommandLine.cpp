/*
 * Turns the argument list into a CommandLine, or into one error line for the first thing found
 * wrong. ParseCommandLine walks the list once, splits off a value written after '=', sets the
 * flags itself and, for names TakesValue knows, hands the value to Apply, which checks and stores
 * it. No file is opened or created here: file names are only kept as text. An error ends the parse
 * with the options half filled, so a caller must look at ok() before using them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace sandbox {

namespace {

// Succeeds only when the number takes up the whole of `s`: "12" passes, while "12x", " 12", "+12"
// and an empty string fail, as does a number too big for T. A failed call may still have changed
// `out`: "12x" leaves 12 in it.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

/// Checks one option's value; returns an error text or empty.
std::string Apply(const std::string& opt, const std::string& value, CommandLine& cl) {
    auto bad = [&](const char* what) {
        return "option " + opt + " expects " + what + ", got '" + value + "'";
    };
    if (opt == "--scene") {
        if (value.empty()) return bad("a scene name or build index");
        cl.scene = value;
    } else if (opt == "--frames") {
        int64_t n = 0;
        if (!ParseWhole(value, n) || n < 0) return bad("a non-negative whole number");
        cl.frames = n;
    } else if (opt == "--fixed-dt") {
        double s = 0;
        // from_chars also reads "inf" and "nan", and nan would slip past `s <= 0` because that
        // comparison is false for it, hence the isfinite test.
        if (!ParseWhole(value, s) || !std::isfinite(s) || s <= 0) return bad("a positive number of seconds");
        cl.config.fixedDt = s;
    } else if (opt == "--size") {
        size_t x = value.find('x');
        int w = 0, h = 0;
        // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
        // "720x2" is no whole number. The npos test has to come first, since npos + 1 wraps to 0
        // and the height would be read from the start of the text.
        if (x == std::string::npos || !ParseWhole(value.substr(0, x), w) ||
            !ParseWhole(value.substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384)
            return bad("WIDTHxHEIGHT in pixels, such as 1280x720");
        cl.config.width = w, cl.config.height = h;
    } else if (opt == "--data-dir") {
        if (value.empty()) return bad("a directory");
        cl.config.dataDir = value;
        cl.dataDirGiven = true;
    } else if (opt == "--seed") {
        uint64_t n = 0;
        // T is unsigned here, so from_chars takes no minus sign and "-1" is refused without a
        // range test.
        if (!ParseWhole(value, n)) return bad("a non-negative whole number");
        cl.config.seed = n;
    } else if (opt == "--script") {
        if (value.empty()) return bad("a file");
        cl.scriptPath = value;
    } else if (opt == "--report") {
        if (value.empty()) return bad("a file or -");
        cl.reportPath = value;
    } else if (opt == "--screenshot") {
        if (value.empty()) return bad("a file");
        cl.screenshotPath = value;
    } else if (opt == "--record") {
        if (value.empty()) return bad("a file");
        cl.recordPath = value;
    } else if (opt == "--replay") {
        if (value.empty()) return bad("a file");
        cl.replayPath = value;
    } else if (opt == "--hash-every") {
        if (!ParseWhole(value, cl.hashEvery) || cl.hashEvery <= 0) return bad("a positive whole number");
    }
    // Reached only by accepted values. A replay takes these five from its recording, and
    // RunWithScenes refuses to start one if the list is not empty, naming its first entry.
    // --frames and --data-dir are left out, so they can be combined with --replay.
    if (opt == "--scene" || opt == "--fixed-dt" || opt == "--size" || opt == "--seed" || opt == "--script")
        cl.setUpOptions.push_back(opt);
    return {};
}

// Has to list the same names as Apply. A name missing here is reported as unknown before Apply
// sees it; one listed here but not handled there would be accepted and do nothing.
bool TakesValue(const std::string& opt) {
    for (const char* o : {"--scene", "--frames", "--fixed-dt", "--size", "--data-dir", "--seed", "--script",
                          "--report", "--screenshot", "--record", "--replay", "--hash-every"})
        if (opt == o) return true;
    return false;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir) {
    CommandLineResult r;
    CommandLine& cl = r.options;
    // Set first so that --data-dir can replace it. dataDirGiven stays false for the default, which
    // is how a replay knows to use a temporary directory.
    cl.config.dataDir = defaultDataDir;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string opt = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits, so "--scene=a=b" gives the value "a=b". "--scene=" yields a
        // value that is present but empty, which Apply refuses, rather than a missing one that
        // would swallow the next argument.
        if (size_t eq = opt.find('='); opt.starts_with("--") && eq != std::string::npos) {
            value = opt.substr(eq + 1);
            opt = opt.substr(0, eq);
        }
        if (opt == "--help" || opt == "-h") {
            // Parsing goes on, so a later bad option still ends in an error instead of the help
            // text.
            cl.help = true;
        } else if (opt == "--headless" || opt == "--report-objects" || opt == "--frame-times") {
            // "--headless=0" is an error; ignoring the value would switch the flag on.
            if (value) {
                r.error = "option " + opt + " takes no value";
                return r;
            }
            (opt == "--headless"         ? cl.config.headless
             : opt == "--report-objects" ? cl.config.reportObjects
                                         : cl.config.frameTimes) = true;
        } else if (TakesValue(opt)) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    r.error = "option " + opt + " needs a value";
                    return r;
                }
                // The next argument is taken whatever it looks like, which lets "--report -"
                // through but also makes "--scene --headless" ask for a scene called "--headless".
                // Moving `i` on keeps the loop from reading it again as an option.
                value = args[++i];
            }
            if (std::string e = Apply(opt, *value, cl); !e.empty()) {
                r.error = e;
                return r;
            }
        } else if (opt.starts_with("-")) {
            r.error = "unknown option '" + opt + "'";
            return r;
        } else {
            r.error = "unexpected argument '" + opt + "'";
            return r;
        }
    }
    return r;
}

// Written by hand, so a new option or a changed default, such as the 60 of hashEvery, needs an
// edit here too. In the raw string quotes and backslashes print as they stand, but a closing
// parenthesis directly followed by a double quote would end it.
std::string HelpText() {
    return R"(Usage: sandbox [OPTION]...
A physics destruction sandbox. Without options it opens a window on the title scene.

  --headless          no window, no GL, no sound device; the interface is still laid out and
                      hit-tested, and input comes only from --script
  --scene NAME|INDEX  start scene by name or build index (title = 0, game = 1; default title);
                      the sample-* scenes show one capability each; --scene list prints every
                      scene with its index and quits
  --frames N          run N frames, then quit with status 0
  --fixed-dt S        advance the clock by exactly S seconds every frame (default 1/60 headless,
                      measured real time in a window); with --seed runs are repeatable
  --size WxH          screen size in pixels (default 1280x720, also headless)
  --data-dir DIR      where settings, saves and screenshots go
                      (default $XDG_DATA_HOME/sandbox or ~/.local/share/sandbox)
  --seed N            seed of the random number generator (default 0)
  --script FILE       scripted input, one event per line: FRAME VERB ARGS...  (# at the start of a
                      line or after a blank, outside quotes, starts a comment)
                        down X Y | move X Y | up          primary pointer, pixels from top-left
                        wheel DY                          mouse wheel notches (DY > 0 scrolls up)
                        touch ID down|move|up X Y         a finger
                        key NAME                          press, release on the next frame
                        keydown NAME | keyup NAME         hold or release a key
                          (A-Z, 0-9, F1-F12, Escape, Space, Up, Down, Left, Right,
                          Return, Tab, Backspace, Delete, LeftCtrl, RightCtrl, LeftShift,
                          RightShift, in any letter case; Esc, Ctrl, Shift, Enter too; a chord
                          such as Ctrl+Z presses its keys together)
                        stick NAME X Y                    on-screen joystick, held until changed
                        click NAME                        press the interface element NAME
                                                          (NAME may hold spaces)
                        set NAME VALUE                    set a slider, toggle (0/1) or text field
                                                          (VALUE "in quotes" may hold spaces and #,
                                                          with \" and \\ for a quote and a backslash)
                        text "TYPED"                      characters typed (into the focused field)
                        pad NAME X Y                      a gamepad's or mouse look's push on the
                                                          joystick NAME, held until changed
                        screenshot FILE | report FILE     at the end of that frame
                      FRAME counts from 1 (the first frame)
  --report FILE|-     at exit, write a JSON report of the game state (- for standard output)
  --report-objects    add every active root object to reports
  --frame-times       add frameTimes to reports: frames, meanMs, p99Ms, worstMs of each frame's
                      wall-clock work (differs run to run, unlike the rest of the report)
  --screenshot FILE   at exit, write a PNG of the last frame (needs a window or SDL's offscreen
                      video driver: SDL_VIDEODRIVER=offscreen)
  --record FILE       record the session into FILE: every input, frame-stamped in the --script
                      format, with the seed, frame time, physics step, start scene, screen size,
                      stored settings and saved games it started from, and a state checkpoint
                      every --hash-every frames (F9 in the game switches recording on and off;
                      without --record each stop writes recording-N.txt into the data directory)
  --replay FILE       play a recording back and check it: stops with status 3 at the first
                      checkpoint whose state differs, naming the first object that differs; takes
                      the seed, frame time, size, scene and inputs from the file (--scene, --seed,
                      --fixed-dt, --size and --script are refused); runs in a fresh temporary data
                      directory unless --data-dir is given, whose stored settings it then replaces
                      with the recorded ones (its files are never written over)
  --hash-every N      frames between state checkpoints of a recording (default 60)
  --help              show this text and exit

Keys: mouse = pointer, WASD/arrows move, right button drag looks, Space/Ctrl climb and descend,
Escape goes back, F9 starts and stops recording (a "REC" badge shows), F11 toggles full screen,
F12 saves a screenshot into the data directory.
Exit status: 0 on success, 2 for a bad option, script or recording (damaged, of another recorder
version, or naming a scene this build lacks), 3 when a replay differs from its recording, 1 when the
report, a script's report, the recording or a screenshot cannot be written.
)";
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME: "/data" gives
    // "/data/sandbox", while "data" is ignored, since it would depend on the directory the game is
    // started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "sandbox").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "sandbox").string();
    return "sandbox-data";
}

}  // namespace sandbox

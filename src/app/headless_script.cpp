// The headless script runner. One command a line; '#' starts a comment.
//
// Input commands (key, type, click, ...) are released one event at a time when the program
// next waits for the user (its idle call) and the previous event has been taken; `now`
// before a command releases or runs it at the next poll, so animations can be cut short.
// Checks and shots run when the program waits for the user, or at once after `now`.
#include "app/headless_script.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "app/screen_text.h"
#include "board/board_view.h"
#include "platform/headless.h"
#include "platform/key_names.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/safe_file.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace {
struct Command {
    int line = 0;
    bool now = false;
    std::string verb;
    std::vector<std::string> args;
    std::string source;
};

std::vector<Command> commands;
size_t nextCommand = 0;
size_t typed = 0;          // characters of a `type` already released
bool waiting = false;      // a wait or until-text has its deadline
uint64_t deadline = 0;
std::string shots = ".";
bool mouseHeader = false;
uint32_t seedHeader = 1;
bool seedGiven = false;
int tick0 = -1;
std::string progressFile;
std::string gamesFile;
bool ended = false;
size_t soundsChecked = 0;  // the sounds heard before the last sound check
// A run that goes on this long in virtual time is stuck: it fails instead of hanging.
uint64_t limitMicros = 30ull * 60 * 1000000;

// Splits a line into words; "quoted text" is one word.
std::vector<std::string> SplitWords(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string w;
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                w += s[i++];
            }
            ++i;
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') w += s[i++];
        }
        out.push_back(w);
    }
    return out;
}

// A day of virtual time: more than any script waits, and no sum of it overflows.
constexpr long kMaxScriptMs = 86400000;
constexpr size_t kMaxScriptBytes = 16u << 20;

bool SquareFromName(const std::string& name, int16_t& sq) {
    if (name.size() != 2) return false;
    const char f = char(name[0] | 0x20), r = name[1];
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return false;
    sq = int16_t((r - '1') * 8 + (f - 'a'));
    return true;
}

std::string SquareText(int16_t sq) { return {char('a' + sq % 8), char('1' + sq / 8)}; }

bool ToInt(const std::string& s, long& v) {
    char* end = nullptr;
    v = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end && *end == 0;
}

[[noreturn]] void Fail(const Command& c, const std::string& why) {
    std::fprintf(stderr, "script line %d: %s\n  %s\n  texts on screen:\n", c.line, c.source.c_str(), why.c_str());
    std::fputs(ScreenTexts().c_str(), stderr);
    const std::string png = shots + "/failure-line" + std::to_string(c.line) + ".png";
    if (VidWritePng(png, 2)) std::fprintf(stderr, "  screenshot: %s\n", png.c_str());
    ended = true;
    PlatExit(3);
}

bool IsInputCommand(const std::string& v) {
    return v == "key" || v == "type" || v == "click" || v == "clicksq" || v == "mousedown" || v == "mouseup" ||
           v == "move";
}

void ClickAt(const Command& c, int16_t x, int16_t y, bool down, bool up) {
    (void)c;
    MouMoveTo(x, y);
    if (down) MouButton(0, true);
    if (up) MouButton(0, false);
}

// Releases the next event of an input command; true when the command is used up.
bool ReleaseEvent(const Command& c) {
    if (c.verb == "key") {
        KeyBytes k{};
        KeyByName(c.args[0], k);
        KbdPush(k.ch, k.scan);
        return true;
    }
    if (c.verb == "type") {
        const std::string& t = c.args[0];
        if (typed < t.size()) KbdPush(uint8_t(t[typed++]));
        if (typed >= t.size()) {
            typed = 0;
            return true;
        }
        return false;
    }
    long x = 0, y = 0;
    if (c.verb == "click" || c.verb == "mousedown" || c.verb == "move") {
        ToInt(c.args[0], x);
        ToInt(c.args[1], y);
        ClickAt(c, int16_t(x), int16_t(y), c.verb != "move", c.verb == "click");
        return true;
    }
    if (c.verb == "mouseup") {
        MouButton(0, false);
        return true;
    }
    if (c.verb == "clicksq") {
        int16_t sq = 0, sx = 0, sy = 0;
        SquareFromName(c.args[0], sq);
        BoardSquareCentre(sq, sx, sy);
        ClickAt(c, sx, sy, true, true);
        return true;
    }
    return true;
}

// The sounds heard since the last sound check, by name.
std::string SoundsSince(size_t from) {
    std::string out;
    const auto& heard = SndHeard();
    for (size_t i = from; i < heard.size(); ++i)
        out += (out.empty() ? "" : ", ") + std::string(SoundName(heard[i].sound)) + " at " +
               std::to_string(heard[i].micros / 1000) + " ms";
    return out;
}

// How many sounds have been heard up to and with the first of that name after `from`; 0 when
// it has not been heard.
size_t SoundHeardAfter(size_t from, const std::string& name) {
    const auto& heard = SndHeard();
    for (size_t i = from; i < heard.size(); ++i)
        if (SoundName(heard[i].sound) == name) return i + 1;
    return 0;
}

void RunCheck(const Command& c) {
    const std::string& v = c.verb;
    if (v == "expect-sound" || v == "expect-no-sound") {
        const auto& heard = SndHeard();
        const size_t from = soundsChecked;
        soundsChecked = heard.size();
        if (v == "expect-no-sound" && from < heard.size()) Fail(c, "sounds were heard: " + SoundsSince(from));
        if (v == "expect-sound") {
            if (from == heard.size()) Fail(c, "no sound since the last sound check");
            if (SoundName(heard.back().sound) != c.args[0])
                Fail(c, "the last sound was another; heard since the last check: " + SoundsSince(from));
        }
    } else if (v == "expect-text") {
        if (!TextOnScreen(c.args[0])) Fail(c, "the text is not on screen");
    } else if (v == "expect-no-text") {
        if (TextOnScreen(c.args[0])) Fail(c, "the text is on screen");
    } else if (v == "expect-line") {
        long n = 0;
        ToInt(c.args[0], n);
        const std::string got = PanelLine(int(n));
        if (got != c.args[1]) Fail(c, "panel line " + std::to_string(n) + " reads \"" + got + "\"");
    } else if (v == "expect-piece") {
        int16_t sq = 0;
        long code = 0;
        SquareFromName(c.args[0], sq);
        ToInt(c.args[1], code);
        const int16_t got = BoardPieceAt(sq);
        if (got != code) Fail(c, "the square shows piece " + std::to_string(got));
    } else if (v == "expect-frame") {
        // The hot frames shown now, by square name ("none" without one).
        std::string shown;
        for (int16_t sq = 0; sq < 64; ++sq)
            if (underHotFrames[size_t(sq)]) shown += std::string(shown.empty() ? "" : " ") + SquareText(sq);
        if (shown.empty()) shown = "none";
        if (shown != c.args[0]) Fail(c, "the hot frame stands on " + shown);
    } else if (v == "shot") {
        const std::string png = shots + "/" + c.args[0];
        if (!VidWritePng(png, 1)) Fail(c, "cannot write " + png);
    } else if (v == "shot2") {
        const std::string png = shots + "/" + c.args[0];
        if (!VidWritePng(png, 2)) Fail(c, "cannot write " + png);
    } else if (v == "expect-exit") {
        Fail(c, "the program is still running");
    }
}

void Pump(bool idle) {
    if (ended) return;
    if (TimMicros() > limitMicros) {
        Command c = nextCommand < commands.size() ? commands[nextCommand] : Command{};
        if (nextCommand >= commands.size()) c.source = "(end of script)";
        Fail(c, "the run went past its time limit of " + std::to_string(limitMicros / 1000) +
                    " ms of virtual time (header: limit MS)");
    }
    for (;;) {
        if (nextCommand >= commands.size()) {
            if (idle) {
                // The script is done and the program waits for the user: the run ends well.
                std::fprintf(stderr, "script: all checks held\n");
                ended = true;
                PlatExit(0);
            }
            return;
        }
        const Command& c = commands[nextCommand];
        const bool ready = idle || c.now;
        if (c.verb == "wait") {
            long ms = 0;
            ToInt(c.args[0], ms);
            if (!waiting) {
                waiting = true;
                deadline = TimMicros() + uint64_t(ms) * 1000;
            }
            if (TimMicros() < deadline) return;
            waiting = false;
            ++nextCommand;
            continue;
        }
        if (c.verb == "until-text" || c.verb == "until-sound") {
            // Runs until the text is on screen or the sound has been heard (an until-sound
            // counts as a sound check: the sounds up to the one it waits for are checked).
            long ms = 60000;
            if (c.args.size() > 1) ToInt(c.args[1], ms);
            if (!waiting) {
                waiting = true;
                deadline = TimMicros() + uint64_t(ms) * 1000;
            }
            const bool text = c.verb == "until-text";
            const size_t heard = text ? 0 : SoundHeardAfter(soundsChecked, c.args[0]);
            if (text ? !TextOnScreen(c.args[0]) : heard == 0) {
                if (TimMicros() > deadline)
                    Fail(c, text ? "the text did not come"
                                 : "the sound did not come; heard: " + SoundsSince(soundsChecked));
                return;
            }
            if (!text) soundsChecked = heard;
            waiting = false;
            ++nextCommand;
            continue;
        }
        if (IsInputCommand(c.verb)) {
            if (!ready) return;
            // One event at a time: the last one must have been taken first (a click once its
            // press was read: a message box never reads the release).
            if (!c.now && (!KbdQueueEmpty() || MouPressPending())) return;
            if (ReleaseEvent(c)) ++nextCommand;
            if (!c.now) return;
            continue;
        }
        if (!ready) return;
        RunCheck(c);
        ++nextCommand;
    }
}

int AtExit(int status) {
    if (ended) return status;
    ended = true;
    if (nextCommand < commands.size()) {
        const Command& c = commands[nextCommand];
        if (c.verb == "expect-exit") {
            long want = 0;
            ToInt(c.args[0], want);
            if (want != status) {
                std::fprintf(stderr, "script line %d: %s\n  the program ended with status %d\n", c.line,
                             c.source.c_str(), status);
                return 3;
            }
            std::fprintf(stderr, "script: the program ended with status %d as expected\n", status);
            return 0;
        }
        std::fprintf(stderr, "script line %d: %s\n  the program ended with status %d before this line\n", c.line,
                     c.source.c_str(), status);
        return 3;
    }
    return status;
}

// How many words each command takes, for the check at load time.
int ArgumentCount(const std::string& v) {
    if (v == "key" || v == "type" || v == "clicksq" || v == "wait" || v == "expect-text" ||
        v == "expect-no-text" || v == "shot" || v == "shot2" || v == "expect-exit" || v == "expect-frame" ||
        v == "expect-sound")
        return 1;
    if (v == "click" || v == "mousedown" || v == "move" || v == "expect-line" || v == "expect-piece") return 2;
    if (v == "until-text" || v == "until-sound") return -1;  // one or two
    if (v == "mouseup" || v == "expect-no-sound") return 0;
    return -2;
}
}  // namespace

bool ScriptLoad(const std::string& path, const std::string& shotsDir) {
    shots = shotsDir;
    commands.clear();
    nextCommand = 0;
    soundsChecked = 0;
    mouseHeader = seedGiven = false;
    tick0 = -1;
    progressFile.clear();
    gamesFile.clear();
    limitMicros = 30ull * 60 * 1000000;
    std::vector<uint8_t> bytes;
    if (ReadRegularFile(path, kMaxScriptBytes, bytes) != FileRead::Ok) {
        std::fprintf(stderr, "pawnschool: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::istringstream f(std::string(bytes.begin(), bytes.end()));
    std::string s;
    int n = 0;
    while (std::getline(f, s)) {
        ++n;
        if (!s.empty() && s.back() == '\r') s.pop_back();
        std::vector<std::string> w = SplitWords(s);
        if (w.empty() || w[0][0] == '#') continue;
        Command c;
        c.line = n;
        c.source = s;
        if (w[0] == "now") {
            c.now = true;
            w.erase(w.begin());
            if (w.empty()) continue;
        }
        c.verb = w[0];
        c.args.assign(w.begin() + 1, w.end());
        auto bad = [&](const std::string& why) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", path.c_str(), n, why.c_str(), s.c_str());
            return false;
        };
        if (c.verb == "mouse") {
            if (c.args.size() != 1 || (c.args[0] != "absent" && c.args[0] != "present"))
                return bad("mouse absent|present");
            mouseHeader = c.args[0] == "present";
            continue;
        }
        if (c.verb == "progress") {
            if (c.args.size() != 1 || c.args[0].empty()) return bad("progress FILE");
            progressFile = c.args[0];
            continue;
        }
        if (c.verb == "games") {
            // Where the games played go (a headless run writes none otherwise).
            if (c.args.size() != 1 || c.args[0].empty()) return bad("games FILE");
            gamesFile = c.args[0];
            continue;
        }
        if (c.verb == "seed" || c.verb == "tick0" || c.verb == "limit") {
            long v = 0;
            if (c.args.size() != 1 || !ToInt(c.args[0], v)) return bad("a number is needed");
            if (v < 0 || v > (c.verb == "limit" ? kMaxScriptMs : 0xFFFFFFFFL)) return bad("the number is out of range");
            if (c.verb == "seed") {
                seedHeader = uint32_t(v);
                seedGiven = true;
            } else if (c.verb == "limit") {
                limitMicros = uint64_t(v) * 1000;
            } else {
                tick0 = int(v & 0xFFFF);
            }
            continue;
        }
        const int want = ArgumentCount(c.verb);
        if (want == -2) return bad("unknown command");
        if (want == -1 ? (c.args.size() < 1 || c.args.size() > 2) : int(c.args.size()) != want)
            return bad("wrong number of words");
        if (c.verb == "key") {
            KeyBytes k{};
            if (!KeyByName(c.args[0], k)) return bad("unknown key");
        }
        if (c.verb == "expect-sound" || c.verb == "until-sound") {
            Sound sound{};
            if (!SoundByName(c.args[0], sound)) return bad("unknown sound");
        }
        if (c.verb == "expect-line") {
            long line = 0;
            if (!ToInt(c.args[0], line) || line < 1 || line > 13) return bad("a panel line is 1 to 13");
        }
        if (c.verb == "wait" || c.verb == "until-text" || c.verb == "until-sound") {
            long ms = 0;
            const std::string& num = c.verb == "wait" ? c.args[0] : (c.args.size() == 2 ? c.args[1] : "0");
            if (!ToInt(num, ms) || ms < 0 || ms > kMaxScriptMs) return bad("a time in ms is 0 to 86400000");
        }
        if (c.verb == "clicksq" || c.verb == "expect-piece" || (c.verb == "expect-frame" && c.args[0] != "none")) {
            int16_t sq;
            if (!SquareFromName(c.args[0], sq)) return bad("not a square");
        }
        commands.push_back(c);
    }
    return true;
}

const std::string& ScriptProgressFile() { return progressFile; }
const std::string& ScriptGamesFile() { return gamesFile; }

void ScriptStart() {
    MouSetPresent(mouseHeader);
    if (seedGiven) RndSeed(seedHeader);
    if (tick0 >= 0) TimSetTicks(uint16_t(tick0));
    HlSetScript(Pump, AtExit);
}

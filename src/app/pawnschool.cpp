// Pawn School: the program's command line, then the shell.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/headless_script.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "play/games_pgn.h"
#include "shell/profiles.h"
#include "shell/progress_file.h"
#include "shell/report_card.h"
#include "shell/shell.h"

namespace {
// The whole text is one printf format with PAWN_VERSION as its only argument, so a literal percent
// sign must be doubled. Nothing ties the list to the option chain in main: a new option needs an
// entry in both.
void PrintUsage() {
    std::printf(
        "Pawn School %s, a chess tutor.\n\n"
        "Usage: pawnschool [options]\n"
        "  --data DIR       folder with spr/, font8.chv and OPENING.LIB\n"
        "  --scale N        window scale (default: the largest that fits)\n"
        "  --fullscreen     start in full screen (Alt+Enter switches)\n"
        "  --aspect         show the picture in 4:3, as old monitors did\n"
        "  --no-mouse       play as if no mouse were there\n"
        "  --seed N         random seed\n"
        "  --mute           start without sound (F9 turns it on and off)\n"
        "  --fresh          start from nothing: the progress kept is not read, and not\n"
        "                   written over before the first lesson ends\n"
        "  --player NAME    the child learning: their own progress, language and games\n"
        "                   (1 to 12 letters, digits and blanks)\n"
        "  --report         print the report card (of --player, else of every child) and end\n"
        "  --headless       no window: virtual clock, input from --script\n"
        "  --script FILE    headless: the script to run\n"
        "  --shots DIR      headless: where screenshots go\n"
        "  --help, --version\n",
        PAWN_VERSION);
}

// The data folder: next to the program (the build), then share/pawnschool beside the folder
// it was installed in (wherever the prefix now is), then where it was installed, then ./data.
std::string FindDataDir(const char* argv0) {
    namespace fs = std::filesystem;
    // With an error code passed in, the filesystem calls report failure through it instead of
    // throwing.
    std::error_code ec;
    // On Linux this link names the running binary even when the shell found it through PATH and
    // argv[0] is a bare name. Only if it cannot be read is argv[0] resolved against the working
    // directory.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    // The first folder that holds font8.chv wins, so one that exists without the font is passed
    // over. lexically_normal folds any ".." by text alone: /usr/bin joined with ../share/x becomes
    // /usr/share/x.
    for (const fs::path& p : {dir / "data", (dir / PAWN_RELATIVE_DATA).lexically_normal(), fs::path(PAWN_INSTALL_DATA),
                              fs::path("data")})
        if (fs::exists(p / "font8.chv", ec)) return p.string();
    // No candidate had the font. The first one is returned all the same, so the caller gets a
    // definite path and not an empty one.
    return (exe.parent_path() / "data").string();
}

// --report: each child's report card on stdout, read from their progress file alone.
int PrintReports(const std::string& player) {
    std::vector<Profile> children = ListProfiles();
    // A name given narrows the list to that child. With no name and no profiles, ProfileOf gets
    // the empty name, so at least one card is printed.
    if (!player.empty() || children.empty()) children = {ProfileOf(player)};
    bool first = true;
    for (const Profile& child : children) {
        std::string why;
        // The peek must come before ReportText, which is handed only the name and keptLanguage. A
        // file that does not load is reported on stderr, keeping stdout for the cards; its card
        // still follows and the status stays 0.
        if (!child.progress.empty() && ProgressPeek(child.progress, why) != ProgressStatus::Loaded)
            std::fprintf(stderr, "pawnschool: %s: %s\n", child.progress.c_str(), why.c_str());
        std::printf("%s%s", first ? "" : "\n", ReportText(child.name, keptLanguage).c_str());
        first = false;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    PlatOptions opt;
    std::string data;
    bool fresh = false, report = false;
    std::string player;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference and moves it onto the value, so the loop's own ++i then steps
        // past it: in "--seed 5" the 5 is never read as an option. A missing value ends the
        // program with status 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pawnschool: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // Help and version act as soon as they are reached: "--help --bogus" prints the usage and
        // returns 0, while "--bogus --help" stops at the unknown option with 2.
        if (a == "--help" || a == "-h") {
            PrintUsage();
            return 0;
        } else if (a == "--version") {
            std::printf("pawnschool %s\n", PAWN_VERSION);
            return 0;
        } else if (a == "--data") {
            data = next();
        } else if (a == "--scale") {
            opt.scale = std::atoi(next().c_str());
        } else if (a == "--fullscreen") {
            opt.fullscreen = true;
        } else if (a == "--aspect") {
            opt.aspect = true;
        } else if (a == "--no-mouse") {
            opt.mousePresent = false;
        } else if (a == "--seed") {
            opt.seed = uint32_t(std::strtoul(next().c_str(), nullptr, 10));
        } else if (a == "--mute") {
            opt.muted = true;
        } else if (a == "--fresh") {
            fresh = true;
        } else if (a == "--player") {
            player = next();
            if (!IsProfileName(player)) {
                std::fprintf(stderr, "pawnschool: a player's name is 1 to 12 letters and digits, with single blanks "
                                     "between words\n");
                return 2;
            }
        } else if (a == "--report") {
            report = true;
        } else if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--script") {
            opt.script = next();
        } else if (a == "--shots") {
            opt.shots = next();
        } else {
            std::fprintf(stderr, "pawnschool: unknown option %s (try --help)\n", a.c_str());
            return 2;
        }
    }
    // Set ahead of the report branch, so the report and the shell both run with the data folder
    // known.
    FilSetDataDir(data.empty() ? FindDataDir(argv[0]) : data);
    if (report) {
        // A headless run's report reads the files its script's header names, as its run would.
        if (opt.headless && !opt.script.empty() && !ScriptLoad(opt.script, opt.shots)) return 2;
        // Without a script both names are empty, so a headless report is never pointed at the
        // user's own files.
        if (opt.headless)
            ProfilesSetUp(ScriptProgressFile(), ScriptGamesFile());
        else
            ProfilesSetUp(ProgressDefaultPath(), GameLogUserFile());
        // Returns before PlatInit, so a report needs no window.
        return PrintReports(player);
    }
    if (!opt.script.empty() && !opt.headless) {
        std::fprintf(stderr, "pawnschool: --script needs --headless\n");
        return 2;
    }
    if (opt.headless && !opt.script.empty()) {
        std::error_code ec;
        // A failure here is not fatal: a shot that cannot be written later fails its own script
        // line.
        std::filesystem::create_directories(opt.shots, ec);
        // Loaded before the platform starts, so a bad script line ends the run with status 2 and
        // no platform to shut down.
        if (!ScriptLoad(opt.script, opt.shots)) return 2;
    }
    if (!PlatInit(opt)) return 1;
    // Must follow PlatInit, as it applies the script's headers to the running platform. They
    // therefore win over the command line: a seed header replaces --seed, and the mouse is absent
    // unless the script says present. With no script the command list is empty, and the run ends
    // with status 0 at the first idle wait.
    if (opt.headless) ScriptStart();
    // Tests stay repeatable: a headless run keeps progress only in the file its script names,
    // and games only where its games header says. The child's own files are opened once the
    // shell knows who learns.
    const std::string progress = opt.headless ? ScriptProgressFile() : ProgressDefaultPath();
    if (progress.empty() && !opt.headless)
        std::fprintf(stderr, "pawnschool: neither XDG_DATA_HOME nor HOME is set, progress is not kept\n");
    // The shell gets its files and player before ShellExit is hooked in and PawnMain takes over.
    ShellSetUp(progress, opt.headless ? ScriptGamesFile() : GameLogUserFile(), player, fresh, opt.muted);
    // Every layer leaves through ExitProgram; the shell's way out asks, keeps and says goodbye.
    SetExitHandler(ShellExit);
    PawnMain();
}

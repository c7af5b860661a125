// The progress file: what the lessons keep within a run (their records, gathered
// by the lesson registry: lessons/registry.h), the menu's line
// and mark and the language chosen, carried over to the next run. A small versioned text,
// written to a new file beside the old one and renamed over it, so that a run stopped while
// writing leaves the old file whole. A file that is missing, damaged or not ours is read as no
// progress at all, with one line on stderr, and one that could not be read is moved aside to
// PATH.bad (PATH.bad.2, .3 … beside earlier ones) before anything is written over it; where it
// cannot be moved, nothing is written in that run.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class ProgressStatus { Loaded, Missing, Unreadable, Foreign, Damaged };

// The language the file keeps (or the one chosen this run), -1 for none: the language screen
// offers it first.
extern int16_t keptLanguage;
// The sound choice the file keeps (true: off).
extern bool keptSoundOff;
// Whether this run's file was read whole (a run that starts with kept progress).
extern bool progressLoaded;

// Reads a progress text. Only a text sound from its first line to its last changes anything:
// then the lessons' state, chosenMenuLine, menuLineMarked, keptLanguage and keptSoundOff are
// set from it and the result is Loaded; otherwise Foreign or Damaged with the reason in `why`,
// and nothing has changed.
ProgressStatus ProgressRead(std::string_view text, std::string& why);
// The state now, as the text of a progress file.
std::string ProgressWrite();

// The file of this run ("" keeps nothing) and, unless fresh, its reading; a file that does
// not load gives its one-line notice. A fresh run reads nothing and leaves the file alone
// until its first lesson ends.
void ProgressOpen(const std::string& path, bool fresh);
// The sound as the run begins: off with --mute or when the file keeps it off. The file goes on
// keeping its choice until the mute key changes the sound.
void ProgressStartSound(bool mutedByOption);
// Reads a file for a look only (the report): the state as at the start, then the file's when
// it loads; nothing is written or moved aside. Missing or Unreadable with the reason, or
// ProgressRead's result.
ProgressStatus ProgressPeek(const std::string& path, std::string& why);
// Writes the file: when a lesson has returned to the menu, and at exit.
void ProgressLessonEnded();
void ProgressAtExit();
// Whether the lesson of that word keeps more than it starts with (its exercises were begun).
bool ProgressLessonBegun(std::string_view key);
// A number as the file's writer writes it (no plus, no leading zero, no "-0", at most eight
// digits) within lo..hi.
bool ParseFileNumber(std::string_view word, int32_t lo, int32_t hi, int32_t& v);
// A child's progress cleared: every lesson, its card and the games' tally as at the start, the
// menu on its first line; the language and the sound choice stay. Written at once.
void ProgressClear();

// $XDG_DATA_HOME/pawnschool/progress, else ~/.local/share/pawnschool/progress; "" when the
// environment names no home.
std::string ProgressDefaultPath();

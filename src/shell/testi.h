// The five-language text tables, by the area that shows them. Each table is a LangText:
// Italian, English, French, German, Spanish; the comment gives the English wording.
// Definitions live in testi_<area>.cpp, one file an area.
#pragma once
#include <array>

#include "shell/lang.h"

// ---- Framework: the panel, scores, pop-ups (testi_frame.cpp) ----
extern const LangText t0000;     // "press any key"
extern const LangText t0001;     // "Exer. points"
extern const LangText t0002;     // "Tot."
extern const LangText t0003;     // "Perc."
extern const LangText t0004;     // "Exer."
extern const LangText t00041;    // "of"
extern const LangText t0005;     // "RIGHT !"
extern const LangText t0006;     // "WRONG !"
extern const LangText t0007;     // "Try again"
extern const LangText t0161;     // advice to redo the second set of exercises
extern const LangText t0170;     // advice to repeat the lesson
extern const LangText t0181;     // "to continue"
extern const LangText t0182;     // "Right Arrow"
extern const LangText t0183;     // "to repeat"
extern const LangText t0184;     // "Left Arrow"
extern const LangText t0190;     // "press OK to do the second set of exercises; ..."
extern const LangText t0000end;  // "Quit"
extern const LangText t0001end;  // "Are you sure?"
extern const LangText t000ch;    // "choose a piece" (the promotion chooser)
extern const LangText YL;        // "Yes"; its first letter answers yes
extern const LangText NL;        // "No"

// ---- Lesson menu (testi_menu.cpp) ----
// Titles of the 24 menu lines; line 22 is empty in every language.
extern const LangText tm1000, tm200a, tm200b, tm200c, tm200d, tm200e, tm200f, tm200g, tm200h, tm300a, tm300b,
    tm400a, tm400b, tm400c, tm500, tm600, tm700, tm800, tm900, tm10_00, tm11_00, tm12_00, tm13_00, tm13_00a;
// The numbers in front of the titles, the same in every language.
extern const char* const tm1000n;
extern const char* const tm200an;
extern const char* const tm200bn;
extern const char* const tm200cn;
extern const char* const tm200dn;
extern const char* const tm200en;
extern const char* const tm200fn;
extern const char* const tm200gn;
extern const char* const tm200hn;
extern const char* const tm300an;
extern const char* const tm300bn;
extern const char* const tm400an;
extern const char* const tm400bn;
extern const char* const tm400cn;
extern const char* const tm500n;
extern const char* const tm600n;
extern const char* const tm700n;
extern const char* const tm800n;
extern const char* const tm900n;
extern const char* const tm10_00n;
extern const char* const tm11_00n;
extern const char* const tm12_00n;
extern const char* const tm13_00n;
extern const char* const tm13_00an;
// Every table of the two areas above, for the checks that each text fits its place.
extern const std::array<const LangText*, 21> FrameTexts;

// ---- Lessons: each lesson's tables follow here in its own section (testi_<lesson>.cpp) ----

// The lesson registry: the table of the menu's lines and what is derived from it.
#include "lessons/registry.h"

#include <array>
#include <string>

#include "lessons/l01_chessboard.h"
#include "lessons/l02_piece_moves.h"
#include "lessons/l02a_placing.h"
#include "lessons/l02h_review.h"
#include "lessons/l03_capturing_en_passant.h"
#include "lessons/l04_check_castling_mate.h"
#include "lessons/l05_exchanges.h"
#include "lessons/l06_defence.h"
#include "lessons/l07_check_to_the_king.h"
#include "lessons/l08_checkmates.h"
#include "lessons/l09_attacks.h"
#include "lessons/l10_draws.h"
#include "lessons/l11_review.h"
#include "lessons/l12_basic_mates.h"
#include "play/lesson13.h"
#include "texts/texts.h"

namespace {
// One line a menu line: the left column from the top, then the right. The menu's picture
// has room for two columns of twelve; the line before lesson 13 is left empty.
const LessonEntry kLessons[] = {
    // key, menu number, title, entry point,
    //     progress records, their reset, the texts
    {"l1", "1.", &kMenuLesson1Chessboard, RunLesson1Chessboard,
     Lesson1Progress, ResetLesson1, kLesson1Texts},
    {"l2a", "2.a", &kMenuLesson2aPlacementOfThePieces, RunLesson2aPlacement,
     Lesson2aProgress, ResetLesson2a, kLesson2aTexts},
    {"l2king", "2.b", &kMenuLesson2bKing, RunLesson2bKing,
     KingLessonProgress, ResetKingLesson, kLessons2bTo2gTexts},
    {"l2rook", "2.c", &kMenuLesson2cRook, RunLesson2cRook,
     RookLessonProgress, ResetRookLesson, kLessons2bTo2gTexts},
    {"l2bishop", "2.d", &kMenuLesson2dBishop, RunLesson2dBishop,
     BishopLessonProgress, ResetBishopLesson, kLessons2bTo2gTexts},
    {"l2queen", "2.e", &kMenuLesson2eQueen, RunLesson2eQueen,
     QueenLessonProgress, ResetQueenLesson, kLessons2bTo2gTexts},
    {"l2knight", "2.f", &kMenuLesson2fKnight, RunLesson2fKnight,
     KnightLessonProgress, ResetKnightLesson, kLessons2bTo2gTexts},
    {"l2pawn", "2.g", &kMenuLesson2gPawn, RunLesson2gPawn,
     PawnLessonProgress, ResetPawnLesson, kLessons2bTo2gTexts},
    {"l2h", "2.h", &kMenuLesson2hReviewExercises, RunLesson2hReview,
     Lesson2hProgress, ResetLesson2h, kLesson2hTexts},
    {"l3a", "3.a", &kMenuLesson3aCapturing, RunLesson3aCapturing,
     Lesson3aProgress, ResetLesson3a, kLesson3Texts},
    {"l3b", "3.b", &kMenuLesson3bEnPassantCapture, RunLesson3bEnPassant,
     nullptr, nullptr, kLesson3Texts},
    {"l4a", "4.a", &kMenuLesson4aChecking, RunLesson4aCheck,
     Lesson4aProgress, ResetLesson4a, kLesson4Texts},
    {"l4b", "4.b", &kMenuLesson4bCastling, RunLesson4bCastling,
     nullptr, nullptr, kLesson4Texts},
    {"l4c", "4.c", &kMenuLesson4cCheckmating, RunLesson4cCheckmate,
     Lesson4cProgress, ResetLesson4c, kLesson4Texts},
    {"l5", "5.", &kMenuLesson5AdvantageousExchanges, RunLesson5Exchanges,
     Lesson5Progress, ResetLesson5, kLessons5And6Texts},
    {"l6", "6.", &kMenuLesson6Defense, RunLesson6Defence,
     Lesson6Progress, ResetLesson6, kLessons5And6Texts},
    {"l7", "7.", &kMenuLesson7CheckToTheKing, RunLesson7CheckToTheKing,
     Lesson7Progress, ResetLesson7, kLessons7And8Texts},
    {"l8", "8.", &kMenuLesson8Checkmates, RunLesson8Checkmates,
     Lesson8Progress, ResetLesson8, kLessons7And8Texts},
    {"l9", "9.", &kMenuLesson9Attacks, RunLesson9Attacks,
     Lesson9Progress, ResetLesson9, kLessons9And10Texts},
    {"l10", "10.", &kMenuLesson10CallingADraw, RunLesson10Draws,
     nullptr, nullptr, kLessons9And10Texts},
    {"l11", "11.", &kMenuLesson11ReviewExercises, RunLesson11Review,
     Lesson11Progress, ResetLesson11, kLesson11Texts},
    {"l12", "12.", &kMenuLesson12SimpleCheckmates, RunLesson12BasicMates,
     nullptr, nullptr, kLesson12Texts},
    {"", "", &kMenuEmptyLine, nullptr,
     nullptr, nullptr, {}},
    {"l13", "13.", &kMenuLesson13AgainstTheComputer, RunLesson13AgainstTheComputer,
     nullptr, nullptr, kPlayScreenTexts},
};
}  // namespace

std::span<const LessonEntry> Lessons() { return kLessons; }

// Gives a pointer into the table, not a copy. The empty line before lesson 13 is an entry like the
// others, so a result that is not null doesn't yet mean there is something to run.
const LessonEntry* LessonAt(int16_t line) {
    // Both ends are tested before the array is indexed: 23 gives lesson 13, while -1 and 24 give
    // nullptr.
    return line >= 0 && size_t(line) < std::size(kLessons) ? &kLessons[size_t(line)] : nullptr;
}

bool MenuLineChoosable(int16_t line) {
    const LessonEntry* e = LessonAt(line);
    return e && e->run;
}

const std::vector<ProgressLesson>& ProgressTable() {
    // The lambda runs once, on the first call, so each progress function is called a single time
    // here and later calls get the same vector. Building it at that point, not in a global's
    // initialiser, avoids depending on the order in which other source files' globals are
    // initialised.
    static const std::vector<ProgressLesson> table = [] {
        std::vector<ProgressLesson> t;
        // The pointer must be tested before the call, since lines such as 3.b and 12 hold nullptr
        // there. Of the 24 lines, 18 give an entry.
        for (const LessonEntry& e : kLessons)
            if (e.progress) t.push_back({e.key, e.progress()});
        return t;
    }();
    return table;
}

std::string LessonListForReadme() {
    std::string list;
    // The filter is the entry point, not the progress function, so 3.b is listed although it keeps
    // nothing; only the empty line drops out. The number becomes a std::string because two
    // character pointers can't be joined with +.
    for (const LessonEntry& e : kLessons)
        if (e.run) list += "| " + std::string(e.number) + " | " + (*e.title)[1] + " |\n";
    // Each row ends in a newline, the last one included, and no heading row is added, so a
    // comparison with the README must allow for both.
    return list;
}

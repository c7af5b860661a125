// Lesson entry points, one per menu line.
#pragma once

void Less1();
void Less2_a();
void L2King();
void L2Rook();
void L2Bishop();
void L2Queen();
void L2Knight();
void L2Pawn();
void L2fin();
void L3a();
void L3b();
void L4a();
void L4b();
void L4c();
void L5();
void L6();
void L7();
void L8();
void L9();
void L10();
void L11();
void L12();
void L13a();

// The screens that frame the program: the intro at start-up and the credits shown on the way
// out. (The presentation screens of the lessons are the lesson framework's.)
#pragma once

// The start-up animation: the title, then the 38 intro frames six times over; a key or a
// click cuts it short.
void PlayIntro();
// The credits; waits for one key.
void ShowCredits();

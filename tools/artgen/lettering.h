// Gilded display lettering for the title screen.
#pragma once
#include "stage.h"

namespace stage {
// Writes `text` (the letters of "Pawn School") centred on centreX with its baseline at
// `baseline`, `size` times the design size (capitals 36 high), onto the image.
void Lettering(Image& img, const char* text, double centreX, double baseline, double size);
}  // namespace stage

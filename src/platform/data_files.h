// Where the program's data files are: the sprite sets, the font and the opening library
// live in the data folder; the saved game in the working directory.
#pragma once
#include <string>

void FilSetDataDir(const std::string& dir);
const std::string& FilDataDir();
// A data file's path from the name the program uses (".\spr\_board.spr" or "font8.chv"):
// backslashes become slashes, a leading ".\" goes, and the data folder goes in front.
std::string FilDataPath(const std::string& name);

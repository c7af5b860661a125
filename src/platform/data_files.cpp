/*
 * Turns the program's file names into paths under one shared data folder; a name that starts with
 * a slash once normalized bypasses that folder.
 */
#include "platform/data_files.h"

namespace {
std::string dataDir = ".";
}

void FilSetDataDir(const std::string& dir) { dataDir = dir.empty() ? "." : dir; }
const std::string& FilDataDir() { return dataDir; }

std::string FilDataPath(const std::string& name) {
    std::string n = name;
    for (char& c : n)
        if (c == '\\') c = '/';
    while (n.size() >= 2 && n[0] == '.' && n[1] == '/') n.erase(0, 2);
    if (!n.empty() && n[0] == '/') return n;
    return dataDir + "/" + n;
}

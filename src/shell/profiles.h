// The children who learn on one computer, each with their own progress file (and in it their
// language and report card) and their own games.pgn. The first child needs no name: theirs are
// the program's usual files. Each named child has a folder players/NAME/ beside those files,
// holding the same two. With a single child nothing asks who is learning.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct Profile {
    std::string name;            // "" for the first child
    std::string progress, games;  // their files ("" keeps nothing)
};

// The first child's files, from which every other child's folder is found.
void ProfilesSetUp(const std::string& progressPath, const std::string& gamesPath);
// A name the font can show and a folder can bear: 1 to 12 letters and digits, single blanks
// between words.
bool IsProfileName(std::string_view name);
// The child of that name ("" the first child) and their files.
Profile ProfileOf(const std::string& name);
// The children known: the first one when their progress file exists, then every named folder
// holding a progress file or none yet, by name.
std::vector<Profile> ListProfiles();
// The language of the child who learned last (whose progress file is newest), -1 for none.
int16_t LanguageOfLastProfile(const std::vector<Profile>& profiles);
// Makes the named child's folder (private to the user, as data folders are).
void MakeProfileFolder(const Profile& p);

// Whole files read safely: only a regular file of at most the size the caller allows is read.
// A FIFO, a device, a directory or a link loop is refused at once, without blocking in the
// open and without a byte read, so a stray file can neither hang the program nor make it
// allocate or read without bound.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileRead { Ok, Missing, NotRegular, TooLarge, Error };

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

// A new file of the program's own beside `target` (a unique name, created exclusively, never
// through a link), open for writing and locked until closed. Returns its descriptor (-1 on
// failure) and its path. The temporary files of earlier writes that were stopped go first.
int CreateTemporaryBeside(const std::string& target, std::string& path);
// Removes what stopped writes left beside `target`: only names of the form TARGET.XXXXXX (six
// letters or digits), only regular files the user owns, only those older than a minute that no
// write holds locked. Links, folders and every other name are left alone.
void RemoveStaleTemporaries(const std::string& target);

// Renames `from` to `to` unless `to` exists (then false with errno EEXIST): a file kept aside
// never takes the place of one kept before.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

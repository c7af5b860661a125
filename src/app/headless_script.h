// Headless scripts: what the user types and clicks, and what the screen must show.
#pragma once
#include <string>

// Reads the script; false and a message when it cannot be read or has a bad line.
bool ScriptLoad(const std::string& path, const std::string& shotsDir);
// The progress file the script's header names ("progress FILE", relative to the working
// directory), or "": a headless run keeps no progress unless its script asks.
const std::string& ScriptProgressFile();
// The games file its header names ("games FILE"), or "": a headless run then writes none.
const std::string& ScriptGamesFile();
// Applies the headers (mouse, seed, tick0) once the platform is up, and hooks the runner in.
void ScriptStart();

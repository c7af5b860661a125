// artgen: draws every sprite set of the program and packs its font, into a data folder.
//   artgen --out DATA_DIR --assets ASSETS_DIR [--sheets DIR] [--icons DIR]
// The same sources always give the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "font.h"
#include "sets.h"
#include "contact_sheet.h"

namespace {
// Paths of the sets written so far, in order; main draws the contact sheets from it. It has no
// lock, so WriteSet must not run on several threads at once: the intro renders its frames in
// parallel but writes them in a plain loop afterwards.
std::vector<std::string> written;
}

bool WriteSet(const std::string& dir, const std::string& name, const SpriteSet& set) {
    std::string err;
    const std::string path = dir + "/" + name + ".spr";
    if (!set.Write(path, err)) {
        std::fprintf(stderr, "artgen: %s\n", err.c_str());
        return false;
    }
    written.push_back(path);
    return true;
}

int main(int argc, char** argv) {
    std::string out, assets, sheets, icons;
    // Options come in pairs; a last word without a value is dropped, so a lone "--out" leads to
    // the usage message.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--out") out = argv[i + 1];
        else if (a == "--assets") assets = argv[i + 1];
        else if (a == "--sheets") sheets = argv[i + 1];
        else if (a == "--icons") icons = argv[i + 1];
    }
    if (out.empty() || assets.empty()) {
        std::fprintf(stderr, "usage: artgen --out DATA_DIR --assets ASSETS_DIR [--sheets DIR] [--icons DIR]\n");
        return 2;
    }
    const std::string spr = out + "/spr";
    std::error_code ec;
    // This makes the parent folder too, which the font file needs.
    std::filesystem::create_directories(spr, ec);
    std::string err;
    // The font must be packed before the sets: MakeMenuSet loads it from spr/../font8.chv to
    // centre the flags over their labels.
    if (!PackFont(assets + "/font8.txt", out + "/font8.chv", err)) {
        std::fprintf(stderr, "artgen: font: %s\n", err.c_str());
        return 1;
    }
    if (!MakeBoardFamily(spr) || !MakeMenuSet(spr) || !MakeIntroFamily(spr)) return 1;
    if (!icons.empty() && !MakeAppIcons(icons)) return 1;
    if (!sheets.empty()) {
        std::filesystem::create_directories(sheets, ec);
        for (const std::string& p : written) {
            const std::string png = sheets + "/" + std::filesystem::path(p).stem().string() + ".png";
            // A sheet that fails is reported, but the exit code stays 0.
            if (!ContactSheet(p, png)) std::fprintf(stderr, "artgen: cannot draw the sheet of %s\n", p.c_str());
        }
    }
    return 0;
}

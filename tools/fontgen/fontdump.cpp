// fontdump: prints, as JSON, what our own BMFont reader sees in each .fnt of a
// folder (glyph count, line height, page files), sorted by file name, for
// comparison with an independent reader. Usage: fontdump FOLDER
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/bmfont.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fontdump FOLDER\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == ".fnt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::cout << "{";
    bool ok = true;
    for (size_t i = 0; i < files.size(); ++i) {
        auto font = platform::readBitmapFontFile(files[i].string());
        if (!font) {
            ok = false;
            continue;
        }
        std::cout << (i ? "," : "") << "\"" << files[i].filename().string() << "\":{\"glyphs\":"
                  << font->chars.size() << ",\"lineHeight\":" << font->lineHeight << ",\"pages\":[";
        for (size_t p = 0; p < font->pages.size(); ++p)
            std::cout << (p ? "," : "") << "\"" << font->pages[p] << "\"";
        std::cout << "]}";
    }
    std::cout << "}\n";
    return ok ? 0 : 1;
}

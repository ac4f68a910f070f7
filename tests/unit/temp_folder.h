// A fresh folder for one test, removed with everything in it afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// A new, empty folder of our own under the temporary folder. Test processes
// run side by side, so names must never be derived from anything they share.
inline std::string makeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data());
}

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "vantro-test") : path(makeTempFolder(prefix)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

    // The game's fonts under gfx/fonts, for a screen set up in this folder:
    // every font is part of the installation, so one missing ends the game.
    void linkGameFonts() const {
        std::filesystem::create_directories(file("gfx"));
        std::filesystem::create_directory_symlink(std::string(VANTRO_GAME_DIR) + "/gfx/fonts", file("gfx/fonts"));
    }

    std::string path;
};

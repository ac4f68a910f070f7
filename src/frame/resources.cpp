// Loading a resource list: one block per image, font or sound. Paths are
// relative to the program folder.
#include "frame/resources.h"

#include "frame/program.h"
#include "frame/tsc_types.h"
#include "platform/named_in.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Bitmap fonts load from their folder and file name; a path without a folder
// stays in the program folder rather than the file-system root.
std::string bitmapFontPath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    return path.substr(0, slash) + "/" + path.substr(slash + 1);
}

// A font that cannot be used is named with the list that asks for it.
BitmapFontPtr listedBitmapFont(const std::string& path, const std::string& list) {
    try {
        return loadBitmapFontFile(path);
    } catch (const DataError& error) {
        throw DataError(std::string(error.what()) + ", named in " + platform::shortenedPath(list));
    }
}

template <typename T>
const T* objectWithId(const std::vector<TResourcesObject>& list, const std::string& id) {
    for (const auto& entry : list)
        if (entry.id == id)
            if (const T* object = std::get_if<T>(&entry.obj); object && *object) return object;
    return nullptr;
}

}  // namespace

std::shared_ptr<TResources> TResources::Create(const std::string& path) {
    auto res = std::make_shared<TResources>();
    res->config = path;
    res->Load();
    return res;
}

void TResources::Load() {
    list.clear();
    for (const TBlock& block : readBlockFile(config)) AddObject(block);
}

void TResources::AddObject(const TBlock& block) {
    platform::NamedIn named(config);
    std::string id = block.text("id", "-1");
    std::string path = BDIR + block.text("file", "");
    int size = block.whole("size", 10);
    if (block.tag == "<image>") {
        Add(id, platform::loadImage(path));
    } else if (block.tag == "<font>") {
        if (endsWith(path, "ttf")) Add(id, loadImageFont(path, size));
        else if (endsWith(path, "fnt")) Add(id, listedBitmapFont(bitmapFontPath(path), config));
    } else if (block.tag == "<sound>") {
        Add(id, platform::loadSound(path, false));
    }
}

void TResources::Add(const std::string& id, TResourcesObject::Object object) {
    list.push_back({id, std::move(object)});
}

platform::Image TResources::Image(const std::string& id) const {
    if (auto image = objectWithId<platform::Image>(list, id)) return *image;
    if (id == "0") return nullptr;
    return platform::emptyImage();
}

platform::Sound TResources::Sound(const std::string& id) const {
    if (auto sound = objectWithId<platform::Sound>(list, id)) return *sound;
    return nullptr;
}

FontRef TResources::Font(const std::string& id) const {
    for (const auto& entry : list) {
        if (entry.id != id) continue;
        if (auto f = std::get_if<ImageFont>(&entry.obj); f && *f) return *f;
        if (auto f = std::get_if<BitmapFontPtr>(&entry.obj); f && *f) return *f;
    }
    return currentImageFont();
}

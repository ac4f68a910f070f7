// Resource lists (block files under data/gui/ named *-res.txt): images, fonts
// and sounds by id for the widgets of forms. Lookups that miss give stand-ins.
#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "frame/block_file.h"
#include "frame/fonts.h"
#include "platform/draw.h"
#include "platform/sound.h"

struct TResourcesObject {
    using Object = std::variant<std::monostate, platform::Image, ImageFont, BitmapFontPtr,
                                platform::Sound>;
    std::string id;
    Object obj;  // empty when the file could not be loaded
};

class TResources {
public:
    static std::shared_ptr<TResources> Create(const std::string& path);
    void Load();
    void AddObject(const TBlock& block);
    void Add(const std::string& id, TResourcesObject::Object object);
    // Missing: "0" gives no image, any other id an empty 0 by 0 image.
    platform::Image Image(const std::string& id) const;
    // Missing: an empty sound that plays nothing.
    platform::Sound Sound(const std::string& id) const;
    // Missing: the current image font.
    FontRef Font(const std::string& id) const;

    std::vector<TResourcesObject> list;
    std::string config;
};

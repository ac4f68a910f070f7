// A still image of a form.
#pragma once
#include <memory>
#include <string>

#include "frame/block_file.h"
#include "frame/widget.h"
#include "platform/draw.h"

class TResources;

class TImager : public TObjectAbstract {
public:
    void Draw() const override { draw(); }
    virtual void draw() const;
    static std::shared_ptr<TImager> Create(float x, float y, const std::string& file, int centered,
                                           int r, int g, int b, float alpha);
    static std::shared_ptr<TImager> CreateFromList(const TBlock& block,
                                                   const TResources& resources);

    float x = 0, y = 0;
    int r = 255, g = 255, b = 255;
    platform::Image img;
    std::string file;   // used when imgID is empty
    std::string imgID;  // id in the form's resource list
    float alpha = 1.0f;
    int centered = 0;

private:
    void takeImage(const TResources* resources);
};

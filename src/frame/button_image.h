// An image button of a form: normal, over and hold images, over and click
// sounds, a caption, and an optional cross-fade between normal and over.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/block_file.h"
#include "frame/fonts.h"
#include "frame/widget.h"
#include "platform/draw.h"
#include "platform/sound.h"

class TResources;

class TButtonImage : public TButtonAbstract {
public:
    TButtonImage() { enable = visible = 1; }
    void Update() override;
    void Draw() const override;
    // Fading off, fade alpha 0 and every flag 0.
    void reset() override;
    static std::shared_ptr<TButtonImage> Create(int x, int y, const std::string& id,
                                                const std::string& text,
                                                const std::array<platform::Image, 3>& images,
                                                FontRef font,
                                                const std::array<platform::Sound, 2>& sounds,
                                                const std::array<int, 3>& color,
                                                FontRef fontOnOver);
    static std::shared_ptr<TButtonImage> CreateFromList(const TBlock& block,
                                                        const TResources& resources,
                                                        const TTxtFile* texts);
    // The box shifted by the offsets, edges included; tints the cursor outline.
    virtual bool IsOnOver();
    virtual void OnOver();
    virtual void OnOut() {}  // leaving makes no sound; the fade-out is Update's
    virtual void OnClick();

    platform::Image normalImage, overImage, holdImage;
    platform::Sound overSound, clickSound;
    int fadeInOut = 0;
    FontRef font;
    FontRef fontOnOver;  // none: font
    std::array<int, 3> textColor{0, 0, 0};
    float alpha = 0;  // fade level of the over image

private:
    void TakeSize();
    void DrawImages() const;
    void DrawCaption() const;
};

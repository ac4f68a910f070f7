// A text label of a form.
#pragma once
#include <memory>

#include "frame/block_file.h"
#include "frame/fonts.h"
#include "frame/widget.h"

class TResources;
class TTxtFile;

class TLabel : public TObjectAbstract {
public:
    void Draw() const override { draw(); }
    virtual void draw() const;
    // With a bitmap font: a burst of light sparks over the text, in about its colour.
    virtual void emitParticles();
    static std::shared_ptr<TLabel> Create(int x, int y, int number, int centered, int r, int g,
                                          int b, FontRef font);
    static std::shared_ptr<TLabel> CreateFromList(const TBlock& block, const TResources& resources,
                                                  const TTxtFile* texts);
    // Lifts a centred label by half its height; without a bitmap font (which
    // centres itself when drawing) also moves it left by half its width.
    virtual void center();

    int x = 0, y = 0;
    std::string text;
    int r = 0, g = 0, b = 0;
    FontRef font;
    int centered = 0;
};

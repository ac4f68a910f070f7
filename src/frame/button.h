// A plain drawn button of a form: a grey box with a centred caption.
#pragma once
#include <memory>
#include <string>

#include "frame/block_file.h"
#include "frame/widget.h"

class TButton : public TButtonAbstract {
public:
    TButton() { enable = visible = 1; }
    void Update() override;
    void Draw() const override;
    static std::shared_ptr<TButton> Create(int x, int y, int width, int height,
                                           const std::string& id, const std::string& text);
    static std::shared_ptr<TButton> CreateFromList(const TBlock& block, const TTxtFile* texts);
    // The box from x, y to x + width, y + height, edges included; offsets unused.
    virtual bool IsOnOver() const;
};

// The base of every form widget, and of the two button kinds.
#pragma once
#include <memory>
#include <string>

struct TBlock;
class TTxtFile;

class TObjectAbstract {
public:
    virtual ~TObjectAbstract() = default;
    // Nothing here: each widget kind draws, and the buttons react, in their own.
    virtual void Update() {}
    virtual void Draw() const {}

    std::string id;
    int enable = 0;
    int visible = 0;
    float xo = 0, yo = 0;  // offsets added when tested and drawn
    float a = 1.0f;        // alpha as labels use it
};

class TButtonAbstract : public TObjectAbstract {
public:
    virtual void reset() {}  // a plain button has nothing to put back
    // What a hidden button's update leaves: the player cannot point at what
    // is not shown, so it is neither over, held nor clicked.
    void clearPointer() { over = hold = click = 0; }
    // A disabled, invisible plain button with every flag 0, for lookups that miss.
    static std::shared_ptr<TButtonAbstract> CreateNull();

    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
    int click = 0;  // the left button went down over it in this frame's update
    int hold = 0;   // the left button is held over it
    int over = 0;   // the pointer is over it
};

// The text of a widget's "text" key: the texts-table line it names, or the
// value itself when there is no table.
std::string widgetText(const TBlock& block, const TTxtFile* texts);
// Widget ids pass through a whole-number conversion: "07" is "7".
std::string widgetId(const TBlock& block);
// The keys every widget kind reads alike: "enable" and "visible", both on
// unless the block says otherwise, and the id.
void readWidgetKeys(const TBlock& block, TObjectAbstract& widget);

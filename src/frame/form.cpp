// Forms: widgets in file order, updated and drawn once per frame. The last
// clicked button in list order wins when buttons overlap.
#include "frame/form.h"

#include "frame/button.h"
#include "frame/button_image.h"
#include "frame/imager.h"
#include "frame/label.h"
#include "frame/resources.h"
#include "frame/texts.h"
#include "frame/tsc_types.h"
#include "platform/draw.h"
#include "platform/named_in.h"

namespace {

// Calls action on each control whose dynamic type is T or derives from it, in list order, and
// skips the rest, so forEach<TButtonImage> never touches labels, images or plain buttons.
template <typename T, typename F>
void forEach(const std::vector<std::shared_ptr<TObjectAbstract>>& controls, F action) {
    for (const auto& c : controls)
        if (auto w = std::dynamic_pointer_cast<T>(c)) action(*w);
}

}  // namespace

std::shared_ptr<TForm> TForm::Create(const std::string& path,
                                     std::shared_ptr<TResources> resources) {
    // The text file is read again on each Create, and Load receives only a raw pointer to it, so
    // widgets take their strings while they are being created.
    auto texts = loadTextFile("data/texts.txt");
    auto form = std::make_shared<TForm>();
    // config and resources must be set before Load, because Load reads the block file named by
    // config and AddObject hands the resources to each widget.
    form->config = path;
    form->resources = std::move(resources);
    form->Load(texts.get());
    return form;
}

void TForm::Load(const TTxtFile* texts) {
    // Cleared first so that loading again replaces the widgets instead of adding a second set.
    controls.clear();
    // Lives until the loop ends, so it is in effect while every widget of the file is created.
    platform::NamedIn named(config);  // an image widget may load its own file
    for (const TBlock& block : readBlockFile(config)) AddObject(block, texts);
}

void TForm::AddObject(const TBlock& block, const TTxtFile* texts) {
    // An empty resource list stands in when the form has none, so widgets always receive a
    // reference.
    static const TResources none;
    const TResources& res = resources ? *resources : none;
    // Blocks with any other tag are skipped without notice; plain buttons get no resources and
    // images get no texts.
    if (block.tag == "<label>") controls.push_back(TLabel::CreateFromList(block, res, texts));
    else if (block.tag == "<image>") controls.push_back(TImager::CreateFromList(block, res));
    else if (block.tag == "<button>") controls.push_back(TButton::CreateFromList(block, texts));
    else if (block.tag == "<buttonImage>")
        controls.push_back(TButtonImage::CreateFromList(block, res, texts));
}

void TForm::Update() {
    // Cleared each frame, so a click counts only in the frame it happens; each clicked button
    // overwrites the last one, which makes the last one in list order win.
    wybrany = nullptr;
    for (const auto& c : controls) {
        c->Update();
        // The offset is copied after the widget's Update, so Update sees the offset assigned in
        // the previous frame.
        c->xo = xo;
        if (auto b = std::dynamic_pointer_cast<TButtonAbstract>(c); b && b->click) wybrany = c;
    }
}

void TForm::Draw() const {
    // The alpha in force before drawing is put back after each widget, so one widget's alpha never
    // carries into the next.
    float alpha = platform::getAlpha();
    for (const auto& c : controls) {
        c->Draw();
        platform::setAlpha(alpha);
    }
    // Afterwards fixed defaults are set, not the caller's alpha: full alpha, white, no rotation,
    // unit scale.
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
}

std::shared_ptr<TButtonAbstract> TForm::findButton(const std::string& id) const {
    for (const auto& c : controls)
        if (auto b = std::dynamic_pointer_cast<TButtonAbstract>(c); b && b->id == id) return b;
    return nullptr;
}

std::shared_ptr<TButtonAbstract> TForm::Button(const std::string& id) const {
    if (auto b = findButton(id)) return b;
    return TButtonAbstract::CreateNull();
}

void TForm::requireButtons(std::initializer_list<std::string> ids) const {
    for (const std::string& id : ids) {
        const auto b = findButton(id);
        if (!b) throw DataError("ERROR: Button " + id + " is missing in " + config);
        // A picture button whose resource list lacks its picture has no area to click.
        const bool unseen = std::dynamic_pointer_cast<TButtonImage>(b) && (b->width <= 0 || b->height <= 0);
        // With no resource list a picture button of zero size passes; ids are checked in order and
        // the first failure throws.
        if (unseen && resources)
            throw DataError("ERROR: Button " + id + " of " + config + " has no picture in " +
                            resources->config);
    }
}

std::shared_ptr<TLabel> TForm::getLabelObject(const std::string& id) const {
    for (const auto& c : controls)
        if (auto l = std::dynamic_pointer_cast<TLabel>(c); l && l->id == id) return l;
    return nullptr;
}

// Returns 1 when the label was found and changed, 0 when no label has that id.
int TForm::setLabel(const std::string& id, const std::string& text) {
    auto l = getLabelObject(id);
    if (!l) return 0;
    l->text = text;
    return 1;
}

int TForm::setLabelColor(const std::string& id, int r, int g, int b) {
    auto l = getLabelObject(id);
    if (!l) return 0;
    l->r = r, l->g = g, l->b = b;
    return 1;
}

std::string TForm::getLabel(const std::string& id) const {
    auto l = getLabelObject(id);
    // A missing label and an empty one both give "".
    return l ? l->text : "";
}

void TForm::reset() {
    // Picture buttons reset first, then every control, buttons included, gets alpha 0.
    forEach<TButtonImage>(controls, [](TButtonImage& b) { b.reset(); });
    for (const auto& c : controls) c->a = 0;
}

void TForm::setGlobalAlpha(float value) {
    for (const auto& c : controls) c->a = value;
}

void TForm::setGlobalButtonAlpha(float value) {
    // Only the alpha of picture buttons changes; their a, set by setGlobalAlpha, stays as it is.
    forEach<TButtonImage>(controls, [value](TButtonImage& b) { b.alpha = value; });
}

void TForm::holdFromOver() {
    forEach<TButtonImage>(controls, [](TButtonImage& b) {
        b.alpha = 0;
        b.fadeInOut = 0;
    });
}

void TForm::move(float dx, float dy) {
    forEach<TButtonImage>(controls, [dx, dy](TButtonImage& b) {
        // x and y take the truncated step while xo and yo add the exact one: two moves of 0.5
        // leave x unchanged (int(0.5) is 0) but raise xo by 1.
        b.x += int(dx), b.xo += dx;
        b.y += int(dy), b.yo += dy;
    });
    // Only picture buttons and labels move; images and plain buttons keep their places.
    forEach<TLabel>(controls, [dx, dy](TLabel& l) {
        l.x += int(dx), l.xo += dx;
        l.y += int(dy), l.yo += dy;
    });
}

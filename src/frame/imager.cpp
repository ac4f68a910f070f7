// Images of a form. A centred image moves the handle of the shared image
// object, so every other user of that resource sees the centred handle too.
#include "frame/imager.h"

#include "frame/program.h"
#include "frame/resources.h"

// An id is looked up only when resources are also given; otherwise the file path under BDIR is
// loaded. When neither applies, img keeps whatever it held, and draw then skips the image.
void TImager::takeImage(const TResources* resources) {
    if (!imgID.empty() && resources) img = resources->Image(imgID);
    else if (!file.empty()) img = platform::loadImage(BDIR + file);
    // Centring runs only on an image that was actually obtained, whether it came from the resource
    // list or from a file.
    if (centered && img) platform::midHandleImage(img);
}

std::shared_ptr<TImager> TImager::Create(float x, float y, const std::string& file, int centered,
                                         int r, int g, int b, float alpha) {
    auto im = std::make_shared<TImager>();
    im->enable = im->visible = 1;
    im->x = x;
    im->y = y;
    im->file = file;
    im->centered = centered;
    im->r = r;
    im->g = g;
    im->b = b;
    im->alpha = alpha;
    // No resources are passed, so only file can supply the image here and imgID is not consulted.
    im->takeImage(nullptr);
    return im;
}

std::shared_ptr<TImager> TImager::CreateFromList(const TBlock& block,
                                                 const TResources& resources) {
    auto im = std::make_shared<TImager>();
    readWidgetKeys(block, *im);
    im->x = float(block.position("x"));
    im->y = float(block.position("y"));
    im->file = block.text("file", "");
    im->imgID = block.text("imgID", "");
    // The colour key is optional; without it the white defaults from the class stay.
    if (const std::string* c = block.find("color")) {
        auto rgb = readColor(*c);
        im->r = rgb[0], im->g = rgb[1], im->b = rgb[2];
    }
    im->centered = block.whole("centered", 0);
    im->alpha = block.fraction("alpha", 1.0f);
    im->takeImage(&resources);
    return im;
}

void TImager::draw() const {
    if (!visible) return;
    platform::setColor(r, g, b);
    platform::setAlpha(alpha);
    // Colour and alpha are set even with no image, so they still change the global drawing state.
    if (img) platform::drawImage(img, x, y, 0);
}

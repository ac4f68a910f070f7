// Little-endian block writer for the BMFont binary layout.
#include "bmfont_write.h"

namespace fontgen {
namespace {

struct Bytes {
    std::string data;
    void u8(int v) { data.push_back(char(uint8_t(v))); }
    void u16(int v) { u8(v & 0xff); u8((v >> 8) & 0xff); }
    void u32(uint32_t v) { u16(int(v & 0xffff)); u16(int(v >> 16)); }
    void text(const std::string& s) { data += s; u8(0); }
};

void block(Bytes& out, int type, const Bytes& body) {
    out.u8(type);
    out.u32(uint32_t(body.data.size()));
    out.data += body.data;
}

}  // namespace

std::string encodeBMFont(const FontFileInfo& info, const std::vector<std::string>& pageFiles,
                         const std::vector<CharRecord>& chars, const std::vector<KerningRecord>& kernings) {
    Bytes out;
    out.data = "BMF";
    out.u8(3);

    Bytes infoBlock;
    infoBlock.u16(info.fontSize);
    // Flags from the top bit down: smooth, unicode, italic, bold.
    infoBlock.u8(0x80 | 0x40 | (info.italic ? 0x20 : 0) | (info.bold ? 0x10 : 0));
    infoBlock.u8(0);    // character set: none, the ids are Unicode
    infoBlock.u16(100); // no vertical stretch
    infoBlock.u8(1);    // no supersampling
    for (int i = 0; i < 4; ++i) infoBlock.u8(0);  // padding
    infoBlock.u8(info.spacing);
    infoBlock.u8(info.spacing);
    infoBlock.u8(info.outline);
    infoBlock.text(info.faceName);
    block(out, 1, infoBlock);

    Bytes common;
    common.u16(info.lineHeight);
    common.u16(info.base);
    common.u16(info.pageWidth);
    common.u16(info.pageHeight);
    common.u16(int(pageFiles.size()));
    common.u8(0);  // not packed
    // Every channel holds the finished coloured glyph: glyph and outline together.
    for (int i = 0; i < 4; ++i) common.u8(2);
    block(out, 2, common);

    Bytes pages;
    for (const auto& name : pageFiles) pages.text(name);
    block(out, 3, pages);

    Bytes charBlock;
    for (const auto& c : chars) {
        charBlock.u32(c.id);
        charBlock.u16(c.x);
        charBlock.u16(c.y);
        charBlock.u16(c.width);
        charBlock.u16(c.height);
        charBlock.u16(c.xoffset);
        charBlock.u16(c.yoffset);
        charBlock.u16(c.xadvance);
        charBlock.u8(c.page);
        charBlock.u8(15);  // all channels
    }
    block(out, 4, charBlock);

    if (!kernings.empty()) {
        Bytes kern;
        for (const auto& k : kernings) {
            kern.u32(k.first);
            kern.u32(k.second);
            kern.u16(k.amount);
        }
        block(out, 5, kern);
    }
    return out.data;
}

}  // namespace fontgen

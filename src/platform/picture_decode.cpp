// Decoding a picture by the format its first bytes name, never by guessing,
// from the bytes its header was checked in.
#include "platform/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/picture_size.h"

namespace platform {

namespace {

// A file's bytes as the decoders read them. A decoder that still wants bytes
// once all are read has found the file cut short: the JPEG decoder then makes
// up the missing pixels in grey rather than fail, so the source notes it.
struct Source {
    SDL_RWops ops{};
    const std::string* bytes;
    size_t at = 0;
    bool ranDry = false;

    explicit Source(const std::string& b) : bytes(&b) {
        ops.hidden.unknown.data1 = this;
        ops.size = [](SDL_RWops* rw) { return Sint64(of(rw).bytes->size()); };
        ops.seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
            Source& s = of(rw);
            const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s.at) : Sint64(s.bytes->size());
            if (from + offset < 0 || from + offset > Sint64(s.bytes->size())) return SDL_SetError("seek outside the file");
            s.at = size_t(from + offset);
            return Sint64(s.at);
        };
        ops.read = [](SDL_RWops* rw, void* out, size_t size, size_t count) -> size_t {
            Source& s = of(rw);
            const size_t whole = size ? std::min(count, (s.bytes->size() - s.at) / size) : 0;
            if (whole == 0 && size && count) s.ranDry = true;
            SDL_memcpy(out, s.bytes->data() + s.at, whole * size);
            SDL_memset(static_cast<char*>(out) + whole * size, 0, (count - whole) * size);  // never left unset
            s.at += whole * size;
            return whole;
        };
        ops.write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
        ops.close = [](SDL_RWops*) { return 0; };
        ops.type = SDL_RWOPS_UNKNOWN;
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    static Source& of(SDL_RWops* rw) { return *static_cast<Source*>(rw->hidden.unknown.data1); }
};

SDL_Surface* decodeAs(PictureFormat format, SDL_RWops* file) {
    switch (format) {
        case PictureFormat::png: return IMG_LoadPNG_RW(file);
        case PictureFormat::jpeg: return IMG_LoadJPG_RW(file);
        case PictureFormat::bmp: return IMG_LoadBMP_RW(file);
        case PictureFormat::none: break;
    }
    return nullptr;
}

void refuse(const std::string& path, const std::string& why) {
    diagnostic("ERROR: " + shortenedPath(path) + ": " + why + "\n");
}

// False, with an "ERROR: " line naming the file, for a file of another format
// or a picture larger than any the game draws: the content is at fault, and
// it is never decoded.
bool withinPictureLimit(const std::string& path, PictureSize size) {
    if (size.format == PictureFormat::none) {
        refuse(path, "not a PNG, JPEG or BMP picture");
        return false;
    }
    if (size.w <= maxPictureSide && size.h <= maxPictureSide) return true;
    const std::string side = std::to_string(maxPictureSide);
    refuse(path, "the picture is " + std::to_string(size.w) + " by " + std::to_string(size.h) + " pixels, more than the " +
                     side + " by " + side + " the game can draw");
    return false;
}

}  // namespace

SDL_Surface* decodePicture(const std::string& path) {
    std::string why;
    const std::optional<std::string> bytes = readBytes(path, pictureFileLimit, &why);
    if (!bytes) {
        // A missing picture is told by its loader; one that is there but cannot be read is damage.
        if (fileType(path) != FileType::none) refuse(path, why);
        return nullptr;
    }
    const PictureSize declared = pictureSize(*bytes);
    if (!withinPictureLimit(path, declared)) return nullptr;
    Source source(*bytes);
    SDL_Surface* picture = decodeAs(declared.format, &source.ops);
    const std::string size = std::to_string(declared.w) + " by " + std::to_string(declared.h);
    if (source.ranDry) {
        refuse(path, "the file ends before the last of its " + size + " pixels");
    } else if (!picture) {
        refuse(path, "the " + size + " picture cannot be decoded: " + oneLine(IMG_GetError()));
    } else if (picture->w != declared.w || picture->h != declared.h) {
        refuse(path, "the picture decodes to " + std::to_string(picture->w) + " by " + std::to_string(picture->h) +
                         " pixels, not the " + size + " its header says");
    } else {
        return picture;
    }
    SDL_FreeSurface(picture);
    return nullptr;
}

}  // namespace platform

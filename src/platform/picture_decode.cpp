// Decoding a picture by the format its first bytes name, never by guessing,
// from the bytes its header was checked in.
#include "platform/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "platform/diagnostics.h"
#include "platform/named_in.h"
#include "platform/files.h"
#include "platform/picture_size.h"
#include "platform/png_decode.h"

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

// What a decoder made of a file's bytes.
struct Decoded {
    SDL_Surface* picture;
    bool ranDry;
    std::string why;  // the decoder's reason when there is no picture
};

// PNG pictures are decoded by libpng, the others by SDL_image.
Decoded decodeAs(PictureFormat format, const std::string& path, const std::string& bytes) {
    if (format == PictureFormat::png) {
        PngDecoding png = decodePng(bytes, path);
        return {png.picture, png.ranDry, png.error};
    }
    Source source(bytes);
    SDL_Surface* picture = format == PictureFormat::jpeg ? IMG_LoadJPG_RW(&source.ops) : IMG_LoadBMP_RW(&source.ops);
    return {picture, source.ranDry, picture ? "" : IMG_GetError()};
}

void refuse(const std::string& path, const std::string& why) {
    diagnostic("ERROR: " + shortenedPath(path) + ": " + why + namedIn() + "\n");
}

// False, with an "ERROR: " line naming the file, for a file of another format,
// a picture larger than any the game draws or a JPEG in more scans than any
// the game takes: the content is at fault, and it is never decoded.
bool withinPictureLimit(const std::string& path, PictureSize size, std::string_view bytes) {
    if (size.format == PictureFormat::none) {
        refuse(path, "not a PNG, JPEG or BMP picture");
        return false;
    }
    if (size.w > maxPictureSide || size.h > maxPictureSide) {
        const std::string side = std::to_string(maxPictureSide);
        refuse(path, "the picture is " + std::to_string(size.w) + " by " + std::to_string(size.h) +
                         " pixels, more than the " + side + " by " + side + " the game can draw");
        return false;
    }
    const int scans = size.format == PictureFormat::jpeg ? jpegScans(bytes) : 0;
    if (scans <= maxJpegScans) return true;
    refuse(path, "the picture is stored in " + std::to_string(scans) + " scans, more than the " +
                     std::to_string(maxJpegScans) + " the game decodes");
    return false;
}

// The picture of a PNG, JPEG or BMP file within the limits, or nullptr with
// an "ERROR: " line naming the file.
SDL_Surface* decodeChecked(const std::string& path, const std::string& bytes, PictureSize declared) {
    const std::string size = std::to_string(declared.w) + " by " + std::to_string(declared.h);
    const Decoded decoded = decodeAs(declared.format, path, bytes);
    SDL_Surface* picture = decoded.picture;
    if (decoded.ranDry) {
        refuse(path, "the file ends before the last of its " + size + " pixels");
    } else if (!picture) {
        refuse(path, "the " + size + " picture cannot be decoded: " + oneLine(decoded.why));
    } else if (picture->w != declared.w || picture->h != declared.h) {
        refuse(path, "the picture decodes to " + std::to_string(picture->w) + " by " + std::to_string(picture->h) +
                         " pixels, not the " + size + " its header says");
    } else {
        return picture;
    }
    SDL_FreeSurface(picture);
    return nullptr;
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
    if (!withinPictureLimit(path, declared, *bytes)) return nullptr;
    return decodeChecked(path, *bytes, declared);
}

}  // namespace platform

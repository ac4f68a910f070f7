// Ogg Vorbis encoding through libvorbisenc.
#include "vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace sndgen {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kBlock = 1024;

class Encoder {
public:
    // Sets up the libvorbis and libogg state in the order those libraries require. The destructor
    // releases it in reverse.
    Encoder(int channels, uint32_t serial) {
        vorbis_info_init(&info_);
        // Only info_ exists at this point, so only info_ is cleared.
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, kQuality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "ENCODER", "vantro sndgen");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // Masking the top bit keeps the serial non-negative as an int.
        ogg_stream_init(&stream_, int(serial & 0x7fffffff));
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void encode(const Audio& audio, FILE* out) {
        ogg_packet id, comments, codebooks;
        // The three header packets lead the stream and are flushed onto their own pages before any
        // audio.
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) writePage(page, out);

        const size_t frames = audio.frames();
        // Feeds at most 1024 frames at a time, split from interleaved samples into one buffer per
        // channel.
        for (size_t at = 0; at < frames; at += kBlock) {
            size_t n = std::min(kBlock, frames - at);
            float** buf = vorbis_analysis_buffer(&dsp_, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < audio.channels; ++c)
                    buf[c][i] = audio.samples[(at + i) * audio.channels + c];
            vorbis_analysis_wrote(&dsp_, int(n));
            drain(out);
        }
        // Writing zero frames marks the end of the stream, so the encoder emits its last packets.
        vorbis_analysis_wrote(&dsp_, 0);
        drain(out);
    }

private:
    // Moves each ready block through analysis and bitrate handling and writes only full pages. The
    // final flush then forces out the partial page.
    void drain(FILE* out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page)) writePage(page, out);
            }
        }
        while (ogg_stream_flush(&stream_, &page)) writePage(page, out);
    }
    // A short write throws, and writeVorbis then removes the partial file.
    static void writePage(const ogg_page& page, FILE* out) {
        if (fwrite(page.header, 1, size_t(page.header_len), out) != size_t(page.header_len) ||
            fwrite(page.body, 1, size_t(page.body_len), out) != size_t(page.body_len))
            throw std::runtime_error("write failed");
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

// Encodes to path + ".part" and renames only after a successful close, so path never holds a
// half-written file. On an encoding or close error, the temporary file is removed.
void writeVorbis(const Audio& audio, const std::string& path, uint32_t serial) {
    const std::string temp = path + ".part";
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
    if (made) throw std::runtime_error("cannot make the folder of " + path + ": " + made.message());
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + temp);
    try {
        // The temporary Encoder is destroyed before the catch runs, which releases its encoder
        // state.
        Encoder(audio.channels, serial).encode(audio, out);
    } catch (const std::exception& e) {
        std::fclose(out);
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": " + e.what());
    }
    if (std::fclose(out) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(temp, path);
}

}  // namespace sndgen

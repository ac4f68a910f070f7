// Small WAV files for sound tests, written by hand so no test needs a sound asset.
#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A mono 16-bit WAV of the given length at the mixer's own rate, filled with a
// quiet square wave. Missing folders on the way are made; the path comes back.
inline std::string writeWav(const std::filesystem::path& path, int milliseconds) {
    const int rate = 44100, samples = rate * milliseconds / 1000, bytes = samples * 2;
    std::vector<unsigned char> b(44 + size_t(bytes), 0);
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + size_t(i)] = (v >> (8 * i)) & 0xFF;
    };
    std::copy_n("RIFF", 4, b.begin());
    put(4, uint32_t(36 + bytes), 4);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    put(16, 16, 4);
    put(20, 1, 2);  // PCM
    put(22, 1, 2);  // mono
    put(24, rate, 4);
    put(28, rate * 2, 4);
    put(32, 2, 2);
    put(34, 16, 2);
    std::copy_n("data", 4, b.begin() + 36);
    put(40, uint32_t(bytes), 4);
    for (int i = 0; i < samples; ++i) put(44 + size_t(i) * 2, (i / 50) % 2 ? 0x0800 : 0xF800, 2);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(b.data()), long(b.size()));
    return path.string();
}

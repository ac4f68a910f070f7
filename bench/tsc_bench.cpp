// Data-file language: loading a large file and looking keys up, in a
// document of a few hundred keys and in one of about 1 MB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/tsc.h"
#include "platform/files.h"

namespace {

// Groups shaped like the game's definition files: numbered keys behind a
// few prefixes, numbers and short texts as values.
std::string documentText(int groups, int keysPerGroup) {
    // Prefixes cycle with k % 6, so key 1 is "tip1" and key 6 is "snd6"; key 2 of a group reads
    // x2=14.25,-0.5,"text 2",FAST.
    const char* prefixes[] = {"snd", "tip", "x", "y", "speed", "name"};
    std::string text = "#define FAST 9\n";
    for (int g = 1; g <= groups; ++g) {
        // Each group opens as "cN{" and first holds a quantity key equal to keysPerGroup, before
        // its numbered keys.
        text += "c" + std::to_string(g) + "{\n\tquantity=" + std::to_string(keysPerGroup) + "\n";
        for (int k = 1; k <= keysPerGroup; ++k)
            text += "\t" + std::string(prefixes[k % 6]) + std::to_string(k) + "=" + std::to_string(k * 7) +
                    ".25,-0.5,\"text " + std::to_string(k) + "\",FAST\n";
        text += "}\n";
    }
    return text;
}

// The file name carries the text's size, so documents of different sizes are written to different
// files.
std::string writeTemp(const std::string& text) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tsc_bench." + std::to_string(text.size()))).string();
    platform::saveText(path, text);
    return path;
}

void BM_LoadMegabyteFile(benchmark::State& state) {
    // 1,000 groups of 30 entry lines each, which makes the file of about 1 MB the benchmark's name
    // refers to.
    const std::string text = documentText(1000, 30);
    const std::string path = writeTemp(text);
    for (auto _ : state) {
        // A new document is made on each pass, so every load starts from an empty key list.
        const TSCDoc doc = CreateTSCFile();
        LoadTSCFile(doc, path);
        benchmark::DoNotOptimize(doc->KeyList.size());
    }
    // Reported bytes are text bytes times passes, which turns the time into a load throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadMegabyteFile)->Unit(benchmark::kMillisecond);

void BM_LoadFewHundredKeys(benchmark::State& state) {
    const std::string path = writeTemp(documentText(10, 30));
    for (auto _ : state) {
        const TSCDoc doc = CreateTSCFile();
        LoadTSCFile(doc, path);
        benchmark::DoNotOptimize(doc->KeyList.size());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadFewHundredKeys)->Unit(benchmark::kMicrosecond);

// Every key of every group once per iteration, in file order.
void lookups(benchmark::State& state, int groups, int keysPerGroup) {
    // The document is loaded from text once, outside the timed loop; the wanted keys are taken
    // from its own key list, so every lookup finds a key, the quantity keys included.
    const TSCDoc doc = CreateTSCFile();
    doc->LoadFromText(documentText(groups, keysPerGroup));
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const TTSCKey& key : doc->KeyList) wanted.emplace_back(key.Path, key.Name);
    for (auto _ : state)
        for (const auto& [path, name] : wanted) benchmark::DoNotOptimize(GetTSCNumber(doc, path, name, 0));
    // One item is one lookup, so the rate shown is lookups per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(wanted.size()));
}

void BM_LookupFewHundredKeys(benchmark::State& state) { lookups(state, 10, 30); }
BENCHMARK(BM_LookupFewHundredKeys)->Unit(benchmark::kMicrosecond);

void BM_LookupMegabyteDocument(benchmark::State& state) { lookups(state, 800, 30); }
BENCHMARK(BM_LookupMegabyteDocument)->Unit(benchmark::kMillisecond);

}  // namespace

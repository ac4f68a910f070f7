// Start-up loading of the client kinds from "data/clients.tsc" and of the
// clients' bubble pictures.
#include <cstdio>

#include "gameplay/klienci.h"
#include "platform/diagnostics.h"

namespace {

// The row index used everywhere below: 0 happy, 1 neutral, 2 angry.
const char* const moodRows[3] = {"happy", "neutral", "angry"};

// The three values stored at positions 0, 1 and 2 of one key.
std::array<int, 3> readTriple(const TSCDoc& doc, const std::string& g, const std::string& key) {
    return {GetTSCInt(doc, g, key, 0), GetTSCInt(doc, g, key, 1), GetTSCInt(doc, g, key, 2)};
}

// Texts "<prefix>_<mood><j>" for j = 1 .. the count under countKey, by mood row.
std::array<std::vector<std::string>, 3> readTexts(const TSCDoc& doc, const std::string& g,
                                                  const std::string& prefix, const std::string& countKey) {
    std::array<std::vector<std::string>, 3> rows;
    // One count serves all three rows: with prefix "pickUp" and a count of 2, the keys read are
    // pickUp_happy1, pickUp_happy2, pickUp_neutral1, and so on up to pickUp_angry2.
    int m = GetTSCCount(doc, g, countKey, 1000);
    for (int row = 0; row < 3; ++row)
        for (int j = 1; j <= m; ++j)
            rows[row].push_back(GetTSCString(doc, g, prefix + "_" + moodRows[row] + std::to_string(j)));
    return rows;
}

// Count, then names: "<folder><filePrefix><name>.ogg". Waiting voices that do
// not load are left out; the others stay and play as nothing.
std::vector<platform::Sound> readVoices(const TSCDoc& doc, const std::string& g, const std::string& key,
                                        const std::string& folder, const std::string& filePrefix,
                                        bool skipMissing) {
    std::vector<platform::Sound> list;
    // Names are read from position 1 to n.
    int n = GetTSCCount(doc, g, key, maxKeyValues - 1, 0);
    for (int i = 1; i <= n; ++i) {
        platform::Sound s = platform::loadSound(
            folder + filePrefix + GetTSCString(doc, g, key, i) + ".ogg", false);
        // When missing files are skipped, the later voices move up one place. When they are kept,
        // a null sound holds the place, so positions still match the names.
        if (s || !skipMissing) list.push_back(s);
    }
    return list;
}

std::unique_ptr<TDKlient> readKind(const TSCDoc& doc, const std::string& g) {
    auto kind = std::make_unique<TDKlient>();
    // One handle, read once, is set on all three frames.
    float hx = GetTSCPosition(doc, g, "handle", 0), hy = GetTSCPosition(doc, g, "handle", 1);
    for (int f = 0; f < 3; ++f) {
        kind->img[f] = platform::loadImage("gfx/characters/" + GetTSCString(doc, g, "frames", f));
        platform::setImageHandle(kind->img[f], hx, hy);
    }
    kind->txtPickUp = readTexts(doc, g, "pickUp", "pickUpTxtNumber");
    // The last usable index of the happy row, which is -1 when the count is 0.
    kind->pickUpsTxtN = int(kind->txtPickUp[0].size()) - 1;
    kind->txtDropOff = readTexts(doc, g, "dropOff", "dropOffTxtNumber");
    kind->dropOffTxtN = int(kind->txtDropOff[0].size()) - 1;
    kind->patience = readTriple(doc, g, "patience");
    kind->patienceInCar = readTriple(doc, g, "patienceInCar");
    kind->bravity = GetTSCInt(doc, g, "bravity");
    kind->tipsHappy = readTriple(doc, g, "tipsHappy");
    kind->tipsNormal = readTriple(doc, g, "tipsNormal");
    kind->tipsAngry = readTriple(doc, g, "tipsAngry");
    std::string folder = GetTSCString(doc, g, "sfxFolder");
    kind->sfxDropOff = readVoices(doc, g, "sfxDropOff", folder, "DropOff_", false);
    kind->sfxLateDropOff = readVoices(doc, g, "sfxLateDropOff", folder, "DropOff_BAD_", false);
    // The transit voices come from the "sfxLongWaiting" key and from files named LongWaiting_.
    kind->sfxTransit = readVoices(doc, g, "sfxLongWaiting", folder, "LongWaiting_", false);
    // Only the waiting voices drop files that fail to load.
    kind->sfxWaiting = readVoices(doc, g, "sfxWaiting", folder, "Waiting_", true);
    kind->sfxCarTreat = readVoices(doc, g, "sfxCarTreat", folder, "Treat_", false);
    return kind;
}

}  // namespace

void TKlienci::wgrajDefinicje(const std::string& file) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    int q = GetTSCCount(doc, "clients", "quantity", 1000);
    // A larger quantity is cut to maxKinds with a diagnostic. A smaller one leaves the later typ
    // slots as they were.
    if (q > maxKinds) {
        platform::diagnosticf("%s defines %d client kinds; only the first %d are used\n", file.c_str(), q, maxKinds);
        q = maxKinds;
    }
    // Kind i is read from group "clients::c<i>" into slot i - 1, so c1 fills typ[0].
    for (int i = 1; i <= q; ++i) typ[i - 1] = readKind(doc, "clients::c" + std::to_string(i));
}

void TKlienci::wgrajObrazki() {
    circle = platform::loadImage("gfx/characters/circle.png");
    emoState = platform::loadImage("gfx/characters/circlecolor.png");
    // Slots 0 and 1 load gfx/bubble0 and gfx/bubble1 with handle (52, 64). Slots 2 to 5 load
    // gfx/ang_bubble0 to gfx/ang_bubble3 with handle (66, 77).
    for (int i = 0; i < 6; ++i) {
        std::string name = i < 2 ? "gfx/bubble" + std::to_string(i) : "gfx/ang_bubble" + std::to_string(i - 2);
        bubbleImages[i] = platform::loadImage(name + ".png");
        if (i < 2) platform::setImageHandle(bubbleImages[i], 52, 64);
        else platform::setImageHandle(bubbleImages[i], 66, 77);
    }
}

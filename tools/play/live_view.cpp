// Reads the live game for the expect lines.
#include "live_view.h"

#include <cstdio>

#include "frame/screen_name.h"
#include "frame/tsc.h"
#include "gameplay/level_figures.h"
#include "gameplay/taxi_manager.h"
#include "platform/diagnostics.h"
#include "player/profile.h"

namespace play {

// The constructor turns on drawn-text recording and installs a diagnostics sink that captures
// `this`, so the view has to outlive every diagnostic the game writes; main keeps it static for
// that reason.
LiveView::LiveView() {
    platform::recordDrawnTexts(true);
    platform::setDiagnosticSink([this](platform::DiagnosticStream stream, const std::string& text) {
        // Only the first line starting with "ERROR: " is kept, and later ones leave firstError_
        // unchanged; every line, error or not, is still echoed to stderr or stdout according to
        // its stream.
        if (firstError_.empty() && text.rfind("ERROR: ", 0) == 0) firstError_ = text;
        std::fputs(text.c_str(), stream == platform::DiagnosticStream::err ? stderr : stdout);
    });
}

std::string LiveView::screen() const { return screenName(); }

double LiveView::money() const { return levelFigures.values().levelScore; }

int LiveView::stops() const {
    const TTaxi* cab = playerTaxi();
    if (!cab) return 0;
    // The whole queue is counted, so a cab with one stop under way and two waiting gives 3; with
    // no player cab the answer is 0.
    return int(cab->nastepneZadania.size());  // the stop under way is the queue's first
}

std::optional<double> LiveView::profileNumber(const std::string& key, std::string& why) const {
    if (!profiles || !profile) {
        why = "no current player";
        return std::nullopt;
    }
    // The progress file is loaded from disk again on every call, so the number is what was last
    // saved, not what the game holds in memory.
    const std::string path = profiles->profileFile(profile->nazwa);
    TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, path);
    } catch (const DataError& error) {
        why = error.what();
        return std::nullopt;
    }
    // The key is split at the last "::", so "a::b::c" looks up group "a::b" and key "c"; the
    // script parser only accepts keys with text on both sides of it.
    size_t cut = key.rfind("::");
    const TTSCKey* found = doc->ResolveKey(key.substr(0, cut), key.substr(cut + 2));
    // A key that is present but holds no value counts as missing, and it is not read.
    if (!found || found->ValueCount() == 0) {
        why = "no number at " + key + " in " + path;
        return std::nullopt;
    }
    return doc->GetNumberKey(key.substr(0, cut), key.substr(cut + 2), 0);
}

std::span<const platform::DrawnText> LiveView::texts() const { return platform::lastFrameTexts(); }

}  // namespace play

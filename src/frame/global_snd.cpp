// Sound effects. Every channel handle may be null (no device, or a sound that
// failed to load); the platform treats a null or stale handle as a no-op.
#include "frame/global_snd.h"

#include <strings.h>

#include "frame/options.h"
#include "frame/program.h"
#include "frame/tsc.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"

TGlobalSnd* globalSnd = nullptr;

namespace {

// Case-insensitive, so the "klakson" asked for by play_klakson still matches the "KLAKSON" check
// in playDzwiek.
bool sameId(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

const TMySound* findSound(const std::vector<TMySound>& list, const std::string& id) {
    // The first entry with a matching id wins; a later entry with the same id is never found.
    for (const TMySound& s : list)
        if (sameId(s.id, id.c_str())) return &s;
    return nullptr;
}

// Group "sounds": key "i" holds the count, keys "snd1".."sndN" a path and an id.
void loadSoundTable(const TSCDoc& doc, const std::string& path, std::vector<TMySound>& list) {
    // The one doc is loaded again for each table.
    LoadTSCFile(doc, path);
    int count = GetTSCCount(doc, "sounds", "i", 1000);
    for (int n = 1; n <= count; ++n) {
        std::string key = "snd" + std::to_string(n);
        // Column 0 holds the path and column 1 the id; an entry is added even when its sound fails
        // to load, so the id is found and its null handle plays nothing.
        list.push_back({platform::loadSound(GetTSCString(doc, "sounds", key, 0), false),
                        GetTSCString(doc, "sounds", key, 1)});
    }
}

// A null handle counts as not playing, and the platform is not asked about it.
bool playing(platform::Channel ch) { return ch && platform::channelPlaying(ch); }

}  // namespace

// soundVol 7 gives 0.7, for example.
float TGlobalSnd::effectsVolume() const { return options->soundVol / 10.0f; }

// Sets only the loops and the conversation channel; the engine gets 70%, as in play_silnik.
// Effects and music channels already playing keep their volume.
void TGlobalSnd::setSoundVol(float v) {
    platform::setChannelVolume(rozmowaChn, v);
    platform::setChannelVolume(tankowanieChn, v);
    platform::setChannelVolume(magnesChn, v);
    platform::setChannelVolume(silnikChn, v * 0.7f);
}

// The three loop sounds are loaded with the flag set; ignition and the table sounds are loaded
// without it.
void TGlobalSnd::setup(const std::function<void()>& loadingStep) {
    tankowanieSnd = platform::loadSound(BDIR + "sfx/game/fueling.ogg", true);
    silnikSnd = platform::loadSound(BDIR + "sfx/game/engine.ogg", true);
    magnesSnd = platform::loadSound(BDIR + "sfx/game/magnet.ogg", true);
    ignitionSnd = platform::loadSound(BDIR + "sfx/game/ignition.ogg", false);
    auto doc = CreateTSCFile();
    loadSoundTable(doc, "data/sounds.tsc", gameSounds);
    // Runs once per table, so a loading screen can advance between tables.
    if (loadingStep) loadingStep();
    loadSoundTable(doc, "data/gui-sounds.tsc", guiSounds);
    if (loadingStep) loadingStep();
}

const TMySound* TGlobalSnd::getMySound(const std::string& id) const {
    return findSound(gameSounds, id);
}

const TMySound* TGlobalSnd::getMySoundGui(const std::string& id) const {
    return findSound(guiSounds, id);
}

void TGlobalSnd::playDzwiek(const std::string& id, float factor) {
    if (onPlay) onPlay(id);
    if (options->soundVol == 0) return;
    const TMySound* sound = getMySound(id);
    // An unknown game sound opens a message box with its id; an unknown GUI sound is skipped
    // without notice.
    if (!sound) {
        platform::messageBox("Vantro", "NO SOUND: " + id);
        return;
    }
    // The volume is the effects volume times factor: soundVol 5 with factor 0.3 gives 0.15.
    platform::Channel ch = platform::playSound(sound->snd, effectsVolume() * factor);
    if (sameId(id, "KLAKSON")) klaksonChn = ch;
}

void TGlobalSnd::playDzwiekGUI(const std::string& id) {
    if (onPlay) onPlay(id);
    if (options->soundVol == 0) return;
    const TMySound* sound = getMySoundGui(id);
    if (!sound) return;
    bool magic = sameId(id, "MAGIC-MUSIC"), special = sameId(id, "SPECIAL");
    // Magic music and the special sound are not started again while they still play.
    if ((magic && playing(magicMusicChn)) || (special && playing(specialChn))) return;
    // The volume is set before resumeChannel, so the sound is heard at the right level from its
    // start.
    platform::Channel ch = platform::cueSound(sound->snd);
    platform::setChannelVolume(ch, effectsVolume());
    platform::resumeChannel(ch);
    if (magic) magicMusicChn = ch;
    if (special) specialChn = ch;
}

void TGlobalSnd::tankowanie_stop() {
    // The handle is kept; a later play_ call sees that the channel is not playing and starts it
    // again.
    if (tankowanieChn) platform::stopChannel(tankowanieChn);
}

void TGlobalSnd::magnes_stop() {
    if (magnesChn) platform::stopChannel(magnesChn);
}

void TGlobalSnd::stopMagicMusic() {
    if (playing(magicMusicChn)) platform::stopChannel(magicMusicChn);
    if (playing(specialChn)) platform::stopChannel(specialChn);
}

// The stop sound plays only when the loop was still audible. Clearing the handle makes the next
// play_silnik begin with ignition.
void TGlobalSnd::silnik_stop() {
    if (!silnikChn) return;
    if (playing(silnikChn)) playDzwiek("engine_stop", 0.5f);
    platform::stopChannel(silnikChn);
    silnikChn = {};
}

void TGlobalSnd::pause() {
    tankowanie_stop();
    silnik_stop();
    magnes_stop();
    // Loops are stopped, not paused. Music that has finished is forgotten, so resume does not
    // touch a dead channel.
    for (platform::Channel* ch : {&magicMusicChn, &specialChn}) {
        if (playing(*ch)) platform::pauseChannel(*ch);
        else *ch = {};
    }
}

// Only music is resumed; the loops start again through their play_ calls.
void TGlobalSnd::resume() {
    if (specialChn) platform::resumeChannel(specialChn);
    if (magicMusicChn) platform::resumeChannel(magicMusicChn);
}

void TGlobalSnd::play_tankowanie() {
    // Calling it again while the loop plays only refreshes the volume.
    if (!playing(tankowanieChn)) tankowanieChn = platform::playSound(tankowanieSnd);
    platform::setChannelVolume(tankowanieChn, effectsVolume());
}

void TGlobalSnd::play_magnes() {
    if (!playing(magnesChn)) magnesChn = platform::playSound(magnesSnd);
    platform::setChannelVolume(magnesChn, effectsVolume());
}

void TGlobalSnd::play_silnik() {
    // The first call plays ignition, and once that ends the loop takes over; the handle stays set
    // until silnik_stop.
    if (!silnikChn) silnikChn = platform::playSound(ignitionSnd);
    else if (!playing(silnikChn)) silnikChn = platform::playSound(silnikSnd);
    platform::setChannelVolume(silnikChn, effectsVolume() * 0.7f);
}

void TGlobalSnd::play_klakson() {
    if (playing(klaksonChn)) return;
    // A finished horn handle is stopped and cleared before a new horn plays; playDzwiek then
    // records the new channel.
    if (klaksonChn) platform::stopChannel(klaksonChn);
    klaksonChn = {};
    playDzwiek("klakson", 0.3f);
}

void TGlobalSnd::play_dodajZadanie() {
    playDzwiek("next_point" + std::to_string(platform::rndInt(1, 3)), 1.0f);
}

void TGlobalSnd::play_meter() {
    int64_t now = platform::millis();
    // Calls inside the 400 ms gap are dropped: after a sound at 1000, a call at 1300 is silent and
    // one at 1400 plays.
    if (now - lastMeterTime < meterGapMs) return;
    lastMeterTime = now;
    playDzwiek("meter", 100.0f);
}

void TGlobalSnd::gui_powerUp(int kind) {
    static const char* const ids[] = {"advert", "hot-spot", "magic-music", "special", "gas", "turbo"};
    // kind 2, for example, plays "magic-music", which playDzwiekGUI will not restart while it
    // plays; any kind outside 0..5 does nothing.
    if (kind >= 0 && kind < 6) playDzwiekGUI(ids[kind]);
}

void TGlobalSnd::gui_picked_assistant(int id) {
    // 25..28 map to ass1..ass4; tipper ids 33..36 map the same way to tip1..tip4.
    if (id >= 25 && id <= 28) playDzwiekGUI("ass" + std::to_string(id - 24));
}

void TGlobalSnd::gui_picked_tipper(int id) {
    if (id >= 33 && id <= 36) playDzwiekGUI("tip" + std::to_string(id - 32));
}

void TGlobalSnd::playRozmowa(const platform::Sound& sound) {
    // The previous conversation channel is dropped from the field but not stopped.
    rozmowaChn = platform::playSound(sound, effectsVolume());
}

// Returns 1 when the channel is null or has finished.
int TGlobalSnd::moznaOdtworzyc(platform::Channel channel) { return !playing(channel); }

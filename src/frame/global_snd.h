// Sound effects by id from the game and interface sound tables, one operation
// per game or interface event, and the engine, refuelling and magnet loops, so
// that the rest of the game never names a sound file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"

struct TMySound {
    platform::Sound snd;
    std::string id;
};

class TGlobalSnd {
public:
    void setSoundVol(float v);
    void applySoundVolume(float v) { setSoundVol(v); }
    // Loads the loop sounds and both tables; loadingStep runs after each table.
    void setup(const std::function<void()>& loadingStep = {});
    const TMySound* getMySound(const std::string& id) const;
    const TMySound* getMySoundGui(const std::string& id) const;
    void playDzwiek(const std::string& id, float factor);
    void playDzwiekGUI(const std::string& id);
    void tankowanie_stop();
    void stopMagicMusic();
    void silnik_stop();
    void magnes_stop();
    void building_over() { playDzwiek("building_over", 1.0f); }
    void pause();
    void resume();
    void play_powerUp_gas() {}
    void play_tankowanie();
    void play_klakson();
    void play_silnik();
    void play_magnes();
    void play_Wsiadka() { playDzwiek("wsiadka", 1.0f); }
    void play_Wysiadka() { playDzwiek("wysiadka", 1.0f); }
    void play_collectTip() { playDzwiek("monety", 1.0f); }
    void play_giveCoins() { playDzwiek("monety_daj", 1.0f); }
    void play_dodajZadanie();
    void play_goal_reached(int n) { playDzwiek("goal" + std::to_string(n + 1), 1.0f); }
    void play_airplane() { playDzwiek("airplane", 1.0f); }
    void play_stacja_benzynowa() { playDzwiek("stacja", 1.0f); }
    void play_no_fuel() { playDzwiek("no-fuel", 1.0f); }
    void play_fuel_low() { playDzwiek("malo_wachy", 1.0f); }
    void play_time_up() { playDzwiek("time-up", 1.0f); }
    void play_buy() { playDzwiek("buy", 1.0f); }
    void play_sell() { playDzwiek("sell", 1.0f); }
    void play_usunZadanie() { playDzwiek("stop", 1.0f); }
    void play_zaDuzoZadan() { playDzwiek("toMuch", 1.0f); }
    void play_meter();
    void play_award() { playDzwiek("award", 1.0f); }
    void play_unlock() { playDzwiek("unlocked", 1.0f); }
    void play_cabFull() { playDzwiek("cabFull", 1.0f); }
    void gui_Over() { playDzwiekGUI("over"); }
    void gui_Click() { playDzwiekGUI("click"); }
    void gui_card_over() { playDzwiekGUI("card_over"); }
    void gui_card_picked() { playDzwiekGUI("card_picked"); }
    void gui_powerUp(int kind);
    void gui_picked_assistant(int id);
    void gui_picked_tipper(int id);
    void gui_cards_fly() { playDzwiekGUI("card_fly"); }
    void gui_location_over() { playDzwiekGUI("location_over"); }
    void gui_location_click() { playDzwiekGUI("location_click"); }
    void playRozmowa(const platform::Sound& sound);
    static int moznaOdtworzyc(platform::Channel channel);

    std::vector<TMySound> gameSounds;
    std::vector<TMySound> guiSounds;
    platform::Sound tankowanieSnd, silnikSnd, ignitionSnd, magnesSnd;
    platform::Channel tankowanieChn, silnikChn, magnesChn;
    platform::Channel klaksonChn, rozmowaChn, magicMusicChn, specialChn;
    int64_t lastMeterTime = -meterGapMs;  // so that the very first meter sound plays
    // Told the id of every effect asked for by id, before the volume, the
    // table or the device decide whether it is heard; empty in the game.
    std::function<void(const std::string& id)> onPlay;

private:
    static constexpr int64_t meterGapMs = 400;
    float effectsVolume() const;
};

extern TGlobalSnd* globalSnd;

// One assistant vehicle bought in the shop: the sports van, the airport
// shuttle, the tour bus or the limousine. It serves the clients bound for its
// own kind of destination, drives its planned stops along the lanes as the
// cab does, and drops and picks up passengers whose fares count for the player.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/lane_position.h"
#include "gameplay/zadanie.h"
#include "platform/draw.h"

class TKlient;
class TObiekt;
class TOdcinekDrogi;

class TAssistant : public LanePosition {
public:
    // The lift overlay's offset, nudged by the developer keys.
    static int windaX, windaY;
    // The lift overlay's pictures, handled to sit on the smaller vehicles.
    static std::array<platform::Image, 7> windaImages;
    static void loadWinda();
    // The limousine's slot, and the only client kind it carries.
    static constexpr int kLimo = 3, kLimoClient = 7;

    std::vector<std::string> soundsPicking;
    uint32_t lastPickUpSoundTime = 0;
    int typ = 0;
    float xs = 0.85f, ys = 0.85f;
    float m = 0;
    int currentFrame = 0;
    float yoff = 0;
    float fixed_yOffSet = -4.0f;
    std::vector<TKlient*> listaPasazerow;
    int iloscMiejsc = 0;
    std::array<platform::Image, 4> gfx_body{}, gfx_wheels{};  // right, left, up, down
    platform::Image gfx_icon = nullptr;
    int aktywny = 0;
    std::array<std::string, 2> budynekDocelowy;
    ListaZadan listaZadan;
    ZadaniePtr aktualneZadanie;

    virtual ~TAssistant() = default;
    void randomAnim();
    platform::Image podajIkone() const { return gfx_icon; }
    platform::Image podajObrazek() const;
    platform::Image podajObrazek_Kola() const;
    void _updateAnim();
    void update();
    void draw() const;
    int uaktualnijZadania();

    // Movement along the lanes.
    void ustawKierunekPoczatkowy();
    void obliczDT();
    int checkDestReached(float target) const;
    void wykonajRuch();
    void pobierzNastepnyOdcinek();

    void sprawdzCzyMaZadanieWysadzenia();
    // Whether the building is of a kind the assistant drives clients to.
    bool drivesTo(const TObiekt* dest) const;
    // Queues a stop at the building for the client, unplanned.
    void appendStop(TObiekt* at, TKlient* k);
    // Queues the claimed client's drop-off, unplanned: the limousine always
    // drives each client on its own, the others share a stop at a building.
    void appendDropOff(TKlient* k);
    // The stops made for the client, picking her up or dropping her off.
    ListaZadan stopsFor(const TKlient* k) const;
    void dodajZadanie(TKlient* k);
    ZadaniePtr czyZadanieJestNaLiscie(const TObiekt* b) const;
    void rysujWinde1() const;
    void rysujWinde2() const;
    int needALift() const;
    void playPickSound();
    void przeliczZadaniaPoPowerUpie(TObiekt* b);
    // Drops a stop from the list; the current stop goes with it.
    void usunZadanie(const ZadaniePtr& stop);

private:
    // Copies walked while the originals may change, kept so a frame allocates none.
    std::vector<TKlient*> waitingSeen_;
    ListaZadan stopsSeen_;
    void arrive();
    void keepClaimPlanned(TKlient* k);
    int dropOffs(const TObiekt* stop);
    void dropOff(TKlient* p);
    bool boards(const TKlient* c) const;
    void board(TObiekt* at);
};

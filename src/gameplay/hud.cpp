// The heads-up display stand-in: clock, score, goals, summary and the menu key.
#include "gameplay/hud.h"

#include <algorithm>

#include "frame/form.h"
#include "frame/mouse.h"
#include "frame/program.h"

#include "gameplay/in_game_menu.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"

float levelScore = 0.0f;

THUD* hud = nullptr;

bool dialogHoldsLevel() { return miasto->stanGry == 10 || miasto->stanGry == 10000; }

void THUD::update() {
    if (platform::keyHit(platform::key::Escape)) {
        if (platform::fileType("cheats.txt") == platform::FileType::file) quitGame();
        menuStart();
    }
    if (!czyRysowacCele) return;
    // The level under the form takes no clicks; the form reads the held-back ones.
    mouse->clickable = 0;
    mouse->copyBackups();
    goalsForm->Update();
    if (goalsForm->Button("1")->click) goalsOk();
}

void THUD::menuStart() {
    if (czyRysowacCele || czyRysowacLevelSummary || dialogHoldsLevel()) return;
    if (miasto->stanGry == 4) {
        miasto->stanGry = 1;
        inGameMenu->startOutro();
    } else {
        miasto->stanGry = 4;
        inGameMenu->startIntro();
    }
}

bool THUD::powerUpsAllowed() const { return !dialogHoldsLevel(); }

void THUD::goalsOk() {
    czyRysowacCele = 0;
    mouse->clickable = 1;
    mouse->reset();
    miasto->stanGry = 1;
    taxiManager->zatankuj();
    mouse->setMagnes();
    miasto->showCounting();
}

void THUD::summaryContinue() {
    czyRysowacLevelSummary = 0;
    miasto->stanGry = 5;
}

// One level-clock second per second of play; the summary starts once at the limit.
void THUD::sprawdzZakonczenie() {
    unsigned now = platform::millis();
    if (miasto->stanGry != 1 || czyRysowacCele || czyRysowacLevelSummary) {
        clockDue = now + 1000;
        return;
    }
    if (now < clockDue) return;
    clockDue = now + 1000;
    ++czasGry;
    odOstatniegoZrzutu = std::max(0, odOstatniegoZrzutu - 1);
    if (czasGry <= czas) return;
    czasGry = czas;
    if (czyDostarczonoWszystkich()) startSummary();
}

bool THUD::czyDostarczonoWszystkich() const {
    const TTaxi* cab = taxiManager->wybranaTaxowa;
    if (cab && !cab->klienci.empty()) return false;
    for (const auto& b : mapa->listaObiektow)
        if (!b->klienci.empty()) return false;
    return odOstatniegoZrzutu < 1;
}

void THUD::startSummary() { czyRysowacLevelSummary = 1; }

void THUD::dodajPunkty(float amount) {
    levelScore += amount;
    for (int i = 0; i < 5; ++i)
        if (gvalue[i] > 0 && levelScore >= gvalue[i]) gachieved[i] = 1;
}

int THUD::sprawdzIleGwiazdek() const {
    int stars = 0;
    for (int g : gvalue)
        if (g > 0 && levelScore >= g) ++stars;
    return stars;
}

void THUD::wyczyscStatystyki() {
    customersServed = customersTotal = customersLost = 0;
    earlyPickups = ontimePickups = latePickups = 0;
    earlyDropoffs = ontimeDropoffs = lateDropoffs = 0;
    for (int& t : responseTimes) t = 0;
    podmienDane = 1;
}

void THUD::ustawCele() {
    goalsForm = TForm::Create("data/gui/goals-cfg.txt", miasto->resources);
    for (int i = 0; i < 5; ++i) {
        gvalue[i] = goals[i];
        std::string id = std::to_string(10 + i), key = "%goalVal" + std::to_string(i + 1) + "%";
        std::string text = goalsForm->getLabel(id);
        if (size_t at = text.find(key); at != std::string::npos) {
            text.replace(at, key.size(), std::to_string(gvalue[i]));
            goalsForm->setLabel(id, text);
        }
    }
}

void THUD::rysujCele() {
    if (!czyRysowacCele) return;
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.4f);
    platform::drawRect(0, 0, 800, 600);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    goalsForm->Draw();
}

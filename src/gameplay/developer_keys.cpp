// The keys a developer has inside a level: reload, empty tank, summary, money,
// the clock's end, combo, assistants, coins, the helicopter and awards.
#include <cstdio>

#include "gameplay/ass_manager.h"
#include "gameplay/assistant.h"
#include "gameplay/heli.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/stage_loop.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "platform/diagnostics.h"
#include "platform/input.h"

namespace {
namespace key = platform::key;
// Letters by their place in the alphabet, and the keypad's 1.
int letter(char c) { return key::A + (c - 'A'); }
constexpr int kKeypad1 = 89;

// The waiting list goes with the buildings' lists, so no client is left half-removed.
void clearWaitingClients() {
    for (auto& b : mapa->listaObiektow) b->klienci.clear();
    waitingClients.clear();
}
}  // namespace

void developerKeys() {
    if (platform::keyHit(key::F1)) levelSequencer->wgraj();
    if (platform::keyHit(letter('L'))) levelServices.setCabFuel(0);
    if (platform::keyHit(letter('M'))) hud->startSummary();
    if (platform::keyHit(letter('D'))) hud->dodajPunkty(400.0f);
    if (platform::keyHit(letter('Q'))) hud->dodajPunkty(1000.0f);
    if (platform::keyHit(letter('T'))) {
        levelFigures.endDayNow();
        clearWaitingClients();
    }
    if (TTaxi* cab = playerTaxi(); platform::keyHit(letter('C')) && cab) cab->combo++;
    for (int slot = 0; slot < 4; ++slot)
        if (platform::keyHit(kKeypad1 + slot) && assManager) assManager->ustawAsystenta(slot, slot + 1);
    if (platform::keyHit(letter('V'))) tips->dodaj(400, 450, 1.0f, 1, 1.0f, 0);
    if (platform::keyHit(letter('H'))) heliManager->start();
    if (platform::keyHit(key::N1)) levelEffects->giveAward(2);
    if (platform::keyHit(key::N1 + 1)) levelEffects->giveAward(5);
    int dy = int(platform::keyDown(key::Down)) - int(platform::keyDown(key::Up));
    int dx = int(platform::keyDown(key::Right)) - int(platform::keyDown(key::Left));
    if (platform::keyDown(key::Up) || platform::keyDown(key::Down)) {
        TAssistant::windaY += dy;
        platform::diagnosticf("TAssistant.windaY = %d\n", TAssistant::windaY);
    }
    if (platform::keyDown(key::Left) || platform::keyDown(key::Right)) {
        TAssistant::windaX += dx;
        platform::diagnosticf("TAssistant.windaX = %d\n", TAssistant::windaX);
    }
}

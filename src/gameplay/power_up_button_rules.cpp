// A power-up button's lit and pointed-at flags against the owned count.
#include "gameplay/power_up_button_rules.h"

void TPowerUpButtonRules::light(int slot, int owned) {
    n = slot;
    active = slot >= 0 && owned > 0;
}

void TPowerUpButtonRules::point(bool inside, bool formShows) { over = active && !formShows && inside; }

void TPowerUpButtonRules::spend(int& owned) {
    if (--owned <= 0) active = 0;
}

void TPowerUpButtonRules::giveBack(int& owned) {
    ++owned;
    active = 1;
}

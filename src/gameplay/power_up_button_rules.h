// A power-up button's rules, apart from its picture and place: the slot of
// the owned counts it spends from, whether it is lit and whether the pointer
// is over it. The count itself stays in the player's record; the button is
// handed it by reference as it spends or takes back a unit.
#pragma once

struct TPowerUpButtonRules {
    int n = 0;       // the slot in the owned counts; -1 for a kind that has none
    int over = 0;    // the pointer is over the lit button
    int active = 1;  // lit: a unit is owned

    // Lit while a unit of its slot is owned.
    void light(int slot, int owned);
    // The pointer over the button counts only while it is lit and no form
    // stands over the level.
    void point(bool inside, bool formShows);
    // A unit spent: the last one greys the button.
    void spend(int& owned);
    // A unit given back lights the button again.
    void giveBack(int& owned);
};

// The auto-player's dispatcher: what a plain player does with one cab and no
// upgrades or power-ups, looked at once a frame.
#pragma once

class TTaxi;

// Queues the destination of every passenger, the nearest waiting client while
// a seat is free, and the headquarters when the tank runs low.
void dispatchGreedily(TTaxi& cab);

// One picture for the layered draw queue, described by its fields so that a
// caller sets only what differs from the plain look; and queueing it.
#pragma once
#include "platform/draw.h"

struct QueuedImage {
    int layer = 0;
    platform::Image img;
    float x = 0, y = 0;
    int simple = 0;
    float alpha = 1.0f;
    int r = 255, g = 255, b = 255;
    float rot = 0, sx = 1.0f, sy = 1.0f;
    int frame = -1;
    int blend = 0;
    bool setZ = false;  // z replaces the queue's own sort key
    int z = 0;
    int zRaise = 0;     // added to the sort key
};

// Queues the picture on the draw queue and answers its sort key.
int queueImage(const QueuedImage& item);

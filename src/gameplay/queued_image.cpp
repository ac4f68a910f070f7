// Queueing a described picture on the draw queue.
#include "gameplay/queued_image.h"

#include "frame/zbuffer.h"

int queueImage(const QueuedImage& q) {
    TZBufferItem* it = zBuffer->addImage(q.layer, q.img, q.x, q.y, q.simple, q.alpha, q.r, q.g, q.b, q.rot,
                                         q.sx, q.sy, q.frame, q.blend);
    if (q.setZ) it->z = q.z;
    it->z += q.zRaise;
    return it->z;
}

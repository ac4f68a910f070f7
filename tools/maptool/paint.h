// Pictures drawn with cairo from the same sources as the data: a map's
// background, each building kind's pictures, and a stage's decor pieces.
#pragma once
#include <string>

#include "map_build.h"

void paintBackground(const BuiltMap& map, const std::string& path);
// The kind's picture, shadow, icon, encyclopedia picture and badge, under gameDir.
void paintKind(const KindSource& kind, const std::string& gameDir);
void paintDecor(const DecorSource& decor, const std::string& path);
// The route-trail dot and the blue and red corner marks, under gameDir.
void paintMarks(const std::string& gameDir);

// Writing the game's data files in its data language: a city map, the
// building kinds and a stage's decor list.
#pragma once
#include <string>
#include <vector>

#include "map_build.h"

std::string mapText(const BuiltMap& map);
std::string kindsText(const std::vector<KindSource>& kinds);
std::string stageText(const StageSource& stage);

// Paths of a kind's pictures, from the program folder.
std::string kindPicture(const KindSource& k, const std::string& variant);
// Handle of a decor picture: its foot, or the corner for ground pieces.
int decorHandleX(const DecorSource& d);
int decorHandleY(const DecorSource& d);

void writeFile(const std::string& path, const std::string& text);

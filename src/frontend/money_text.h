// Money as the shop and the statistics show it: the digits grouped by
// threes with commas, a minus sign before them and never grouped with them.
#pragma once
#include <string>

// "-123,456" for -123456; the caller adds the "$" and any cents.
std::string groupedAmount(int amount);

// The shop a level opens before a day; set at start-up.
#include "gameplay/shop.h"

TShop* shop = nullptr;

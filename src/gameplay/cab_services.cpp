// The default answers of the cab's outside services.
#include "gameplay/cab_services.h"

namespace {
CabServices defaults;
}

CabServices* cabServices = &defaults;

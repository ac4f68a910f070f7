// The fifteen loading steps behind the loading screen: every interface asset
// is loaded between two steps, so the picture stays still while a step loads.
#pragma once

void runLoadingSteps();

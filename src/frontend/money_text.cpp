// Grouping an amount's digits by threes.
#include "frontend/money_text.h"

#include <cstdlib>

std::string groupedAmount(int amount) {
    // Widened to long long before taking the magnitude, so the smallest int keeps its digits.
    const std::string digits = std::to_string(std::llabs(amount));
    std::string grouped = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits left: "123456"
        // becomes "123,456".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

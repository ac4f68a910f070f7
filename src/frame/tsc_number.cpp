// Number text of the data-file language, through std::from_chars and
// std::to_chars so that no locale setting changes what is read or written.
#include "frame/tsc_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// from_chars reports a value beyond float's range without giving one; pick
// what a C reader would: zero when it underflows, infinity when it overflows.
float outOfRangeValue(std::string_view matched) {
    const bool negative = !matched.empty() && matched[0] == '-';
    // An exponent written with a minus, as in "1e-50", counts as underflow whatever the mantissa
    // holds.
    const auto e = matched.find_first_of("eE");
    bool underflow;
    if (e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-') {
        underflow = true;
    } else {
        const auto mantissa = matched.substr(0, e);
        const auto point = mantissa.find('.');
        // Otherwise the mantissa's integer part decides: in "3e50" it holds "3", which is neither
        // "-" nor "0", so the value becomes infinity, and "-3e50" becomes minus infinity at the
        // return.
        underflow = mantissa.substr(0, point).find_first_not_of("-0") == std::string_view::npos;
    }
    const float magnitude = underflow ? 0.0f : std::numeric_limits<float>::infinity();
    return negative ? -magnitude : magnitude;
}

}  // namespace

bool continuesNumber(std::string_view collected, char32_t c) {
    if (isDecimalDigit(c) || c == '.' || c == '-') return true;
    // "e" and "+" need at least four characters collected: after "12.5" an "e" continues the
    // number, but after "1.5" it does not.
    return (c == 'e' || c == '+') && collected.size() > 3;
}

bool readsAsNumber(std::string_view text) {
    if (text.empty()) return false;
    bool point = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each character is tested against the text before it, as the lexer tests it; the unsigned
        // cast keeps bytes above 0x7F from turning into huge char32_t values.
        if (!continuesNumber(text.substr(0, i), static_cast<unsigned char>(c))) return false;
        if (c == '.' && point) return false;
        // A minus is allowed only first or straight after an "e": "12.5e-3" passes, "1-2" does
        // not.
        if (c == '-' && i > 0 && text[i - 1] != 'e') return false;
        point = point || c == '.';
    }
    return true;
}

float parseTSCNumber(std::string_view text) {
    // std::from_chars takes no leading plus, so one is dropped; "+-" and "++" keep it, so the read
    // fails and gives 0.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // On out of range, result.ptr still marks the end of the matched number, so only that part is
    // judged.
    if (result.ec == std::errc::result_out_of_range)
        return outOfRangeValue(text.substr(0, static_cast<size_t>(result.ptr - text.data())));
    if (result.ec != std::errc()) return 0.0f;
    return value;
}

std::string formatTSCNumber(float value) {
    const double v = value;
    char buffer[128];
    // Scientific form with 8 decimals gives nine significant digits; widening the float to double
    // is exact.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 8);
    std::string text(buffer, result.ptr);
    if (!std::isfinite(v)) return text;
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    // As with %g, scientific form is kept below exponent -4 or from exponent 9, which is the
    // precision.
    if (exponent < -4 || exponent >= 9) return text;
    // 8 minus the exponent decimals keeps nine significant digits: 1.5f (exponent 0) gets 8
    // decimals, and exponent 8 gets none, so no point is written and the next line adds one.
    result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 8 - exponent);
    text.assign(buffer, result.ptr);
    if (text.find('.') == std::string::npos) text += '.';
    return text;
}

std::optional<int> truncatedInt(float value) {
    const double v = value;
    // Both bounds are exclusive, so -2147483648.9 still truncates to INT_MIN.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;  // also refuses NaN
    return static_cast<int>(v);
}

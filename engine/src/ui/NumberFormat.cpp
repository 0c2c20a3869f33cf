/*
 * Formats numbers as fixed-point text, with optional thousands separators. Floating and integer
 * values are both brought to one digit string whose last digits are the decimals, and Compose then
 * adds the point, commas and sign. Rounding is done on decimal digits, not on the binary value.
 */
#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr int kMaxDecimals = 20;

struct FormatSpec {
    bool grouped = false;
    int decimals = 2;
};

// "N" alone keeps the default two decimals and "F0" asks for none. An unknown format is logged and
// treated as "F2".
FormatSpec Parse(std::string_view format) {
    FormatSpec spec;
    bool ok = !format.empty() &&
              (format[0] == 'F' || format[0] == 'f' || format[0] == 'N' || format[0] == 'n');
    if (ok) {
        spec.grouped = format[0] == 'N' || format[0] == 'n';
        if (format.size() > 1) {
            int decimals = 0;
            for (char c : format.substr(1)) {
                // Testing the running value before it is multiplied keeps a long row of digits
                // from overflowing.
                if (c < '0' || c > '9' || decimals > kMaxDecimals) {
                    ok = false;
                    break;
                }
                decimals = decimals * 10 + (c - '0');
            }
            ok = ok && decimals <= kMaxDecimals;
            spec.decimals = decimals;
        }
    }
    if (!ok) {
        Debug::LogError("Unknown number format \"" + std::string(format) + "\"; used \"F2\"");
        return {};
    }
    return spec;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three, so 1234567 becomes
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

/// `scaled` holds the result's digits with `decimals` of them after the point.
std::string Compose(bool negative, std::string scaled, const FormatSpec& spec) {
    const size_t decimals = static_cast<size_t>(spec.decimals);
    // Ensures one digit before the point: "5" with two decimals becomes "005" and prints 0.05.
    if (scaled.size() < decimals + 1) scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string whole = scaled.substr(0, scaled.size() - decimals);
    const std::string fraction = scaled.substr(scaled.size() - decimals);
    const size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);
    // A value that rounds to zero loses its sign, so -0.001 prints as 0.00.
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (negative && !zero) out += '-';
    out += spec.grouped ? Grouped(whole) : whole;
    if (decimals > 0) out += '.' + fraction;
    return out;
}

/// Rounds half away from zero on the value written with `significant` digits, as the UI's
/// labels always did.
std::string FormatFloating(double value, int significant, std::string_view format) {
    const FormatSpec spec = Parse(format);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    char buffer[64];
    // With 7 digits, 1234.5 prints as 1.234500e+03, giving digits 1234500 and exponent 3; two
    // decimals then keep six digits, 123450.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    // Digits from the first one down to the last decimal place asked for.
    const int keep = exponent + spec.decimals + 1;
    std::string scaled;
    if (keep >= static_cast<int>(digits.size())) {
        scaled = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        scaled = digits.substr(0, static_cast<size_t>(keep));
        // A double 2.675 with two decimals keeps 267, sees a 5 next and gives 2.68, although its
        // binary value lies slightly lower.
        if (digits[static_cast<size_t>(keep)] >= '5') {
            int i = static_cast<int>(scaled.size()) - 1;
            // Carries through nines: 9.999 keeps 999, which turns to 000 and gains a leading 1 for
            // 10.00.
            for (; i >= 0 && scaled[static_cast<size_t>(i)] == '9'; --i)
                scaled[static_cast<size_t>(i)] = '0';
            if (i >= 0)
                ++scaled[static_cast<size_t>(i)];
            else
                scaled.insert(0, 1, '1');
        }
    }
    // Values too small to reach the last decimal leave no digits at all.
    if (scaled.empty()) scaled.push_back('0');
    return Compose(std::signbit(value), scaled, spec);
}
}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, 15, format);
}

std::string FormatNumber(float value, std::string_view format) {
    // Seven digits hide the noise of widening, so 0.1f shows as 0.1 followed by zeros.
    return FormatFloating(static_cast<double>(value), 7, format);
}

std::string FormatNumber(long long value, std::string_view format) {
    const FormatSpec spec = Parse(format);
    const bool negative = value < 0;
    // Unsigned subtraction also handles the lowest value, whose magnitude does not fit a long
    // long.
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    std::string scaled = std::to_string(magnitude);
    // Appended zeros become the decimals: 42 turns into 4200 and prints 42.00.
    scaled.append(static_cast<size_t>(spec.decimals), '0');
    return Compose(negative, scaled, spec);
}

}  // namespace engine

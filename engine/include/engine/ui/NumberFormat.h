#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Numbers as the UI shows them, the same on every machine whatever its locale: '.' before
/// the decimals, ',' between thousands.
///
/// Formats: "F<n>" fixed with n decimals, "N<n>" the same with thousands separators (n
/// defaults to 2 when left out, "F0" / "N0" are whole numbers). Rounding is half away from
/// zero on the value's decimal form (7 significant digits for a float, 15 for a double),
/// so 2.5f gives "3" with "F0" and 0.05f gives "0.1" with "F1". A result that rounds to
/// zero carries no minus sign. An unknown format writes an error line and formats as "F2".
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(long long value, std::string_view format);
inline std::string FormatNumber(int value, std::string_view format) {
    return FormatNumber(static_cast<long long>(value), format);
}

}  // namespace engine

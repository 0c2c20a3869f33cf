/*
 * Makes, reads and writes 16-byte identifiers in the 8-4-4-4-12 hexadecimal form. NewGuid fills
 * them with random bits and FromName with hashes of a name, so equal names give equal identifiers;
 * both then stamp version and variant. Parse keeps the bits as spelled and uses ToString's byte
 * order, so text survives a round trip apart from letter case and braces.
 */
#include "engine/input/Guid.h"

#include <random>

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Marks the identifier as version 4 (random) or 5 (from a name), variant 1.
void Stamp(Guid& g, int version) {
    // Only the high bits change: with version 4, byte 6 goes from 0xAB to 0x4B, and byte 8 from
    // 0xFF to 0xBF.
    g.bytes[6] = static_cast<std::uint8_t>((g.bytes[6] & 0x0F) | (version << 4));
    g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3F) | 0x80);
}

// 64-bit FNV-1a; the product wraps on purpose. Empty text returns the seed itself.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

Guid Guid::NewGuid() {
    // Its own generator: identifiers must not move the game's seeded random sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    Guid g;
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t v = generator();
        for (int i = 0; i < 8; ++i) g.bytes[half * 8 + i] = static_cast<std::uint8_t>(v >> (i * 8));
    }
    Stamp(g, 4);
    return g;
}

Guid Guid::FromName(std::string_view name) {
    Guid g;
    // Two seeds make the halves differ for the same name. Shifting out the low byte first keeps
    // the result independent of the machine's byte order.
    const std::uint64_t halves[2] = {Fnv1a(name, 0xcbf29ce484222325ULL),
                                     Fnv1a(name, 0x84222325cbf29ce4ULL)};
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 8; ++i)
            g.bytes[half * 8 + i] = static_cast<std::uint8_t>(halves[half] >> (i * 8));
    Stamp(g, 5);
    return g;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    Guid g;
    int byte = 0;
    for (size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // Reading i + 1 stays in range: with 36 characters and the dashes skipped, the last pair
        // starts at 34. The 32 digits fill exactly 16 bytes.
        const int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.bytes[byte++] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return g;
}

std::string Guid::ToString() const {
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Counted in bytes, not characters: byte 4 follows the first eight digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace engine

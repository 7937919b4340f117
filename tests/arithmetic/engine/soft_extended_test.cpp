// The software extended type beside the x87 unit: every result bit for bit the same.

#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the reference is the hardware's x87 long double");

namespace {

constexpr std::uint64_t kSeed = 0x736f'6674'2d78'3837;
constexpr int kPairs = 1'000'000;
constexpr int kMismatchesShown = 5;

constexpr std::uint16_t kSignBit = 0x8000;
constexpr int kHighestFiniteField = 0x7ffe;
constexpr int kSpecialField = 0x7fff;
constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    bool operator==(const Bits&) const = default;
};

Bits bitsOf(long double x) {
    Bits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent,
                reinterpret_cast<const unsigned char*>(&x) + sizeof bits.significand,
                sizeof bits.signAndExponent);
    return bits;
}

Bits bitsOf(const SoftExtended& x) {
    return {x.signAndExponent(), x.significand()};
}

long double hardware(const Bits& bits) {
    long double x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof bits.significand,
                &bits.signAndExponent, sizeof bits.signAndExponent);
    return x;
}

SoftExtended soft(const Bits& bits) {
    return SoftExtended::fromBits(bits.signAndExponent, bits.significand);
}

std::string hex(const Bits& bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

// Random canonical operands, weighted towards where rounding is hard: significands with many
// trailing zeros (exact results and ties), subnormals, both ends of the exponent range, zeros,
// infinities and NaNs.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    Bits operand() {
        const int category = draw(0, 99);
        const std::uint16_t sign = draw(0, 1) != 0 ? kSignBit : 0;
        if (category < 50) {
            return {static_cast<std::uint16_t>(sign | draw(1, kHighestFiniteField)),
                    normalSignificand()};
        }
        if (category < 65) {
            return {sign, random_() >> draw(1, 63)};
        }
        if (category < 85) {
            const int field =
                draw(0, 1) != 0 ? draw(1, 80) : draw(kHighestFiniteField - 80, kHighestFiniteField);
            return {static_cast<std::uint16_t>(sign | field), normalSignificand()};
        }
        return special(sign);
    }

    // An operand whose exponent field lies near `field`; fields below 1 give a subnormal.
    Bits near(int field) {
        const std::uint16_t sign = draw(0, 1) != 0 ? kSignBit : 0;
        field += draw(-70, 70);
        if (field > kHighestFiniteField) {
            field = kHighestFiniteField;
        }
        if (field < 1) {
            return {sign, normalSignificand() >> std::min(64 - 1, 1 - field)};
        }
        return {static_cast<std::uint16_t>(sign | field), normalSignificand()};
    }

    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::uint64_t normalSignificand() {
        std::uint64_t significand = random_() | kIntegerBit;
        if (draw(0, 1) != 0) {
            significand &= ~std::uint64_t{0} << draw(0, 63);
        }
        return significand;
    }

    Bits special(std::uint16_t sign) {
        const std::uint64_t payload = random_() & (kQuietBit - 1);
        switch (draw(0, 7)) {
        case 0:
            return {sign, 0};
        case 1:
            return {static_cast<std::uint16_t>(sign | kSpecialField), kIntegerBit};
        case 2:
            return {static_cast<std::uint16_t>(sign | kSpecialField),
                    kIntegerBit | kQuietBit | payload};
        case 3:
            return {static_cast<std::uint16_t>(sign | kSpecialField),
                    kIntegerBit | (payload == 0 ? 1 : payload)};
        case 4:
            return {static_cast<std::uint16_t>(sign | kHighestFiniteField), ~std::uint64_t{0}};
        case 5:
            return {static_cast<std::uint16_t>(sign | 1), kIntegerBit};
        case 6:
            return {sign, 1};
        default:
            return {static_cast<std::uint16_t>(sign | kBias), kIntegerBit};
        }
    }

    std::mt19937_64 random_;
};

int fieldOf(const Bits& bits) {
    return bits.signAndExponent & kSpecialField;
}

struct Operation {
    const char* name;
    bool isSum; // a sum or difference: operands that cancel, or ties at half a unit
    std::function<long double(long double, long double)> onHardware;
    std::function<SoftExtended(const SoftExtended&, const SoftExtended&)> inSoftware;
    // The exponent field of b that puts the result of a and b near `resultField`.
    std::function<int(int aField, int resultField)> partnerField;
};

const Operation kOperations[] = {
    {"add", true, [](long double a, long double b) { return a + b; },
     [](const SoftExtended& a, const SoftExtended& b) { return a + b; },
     [](int aField, int) { return aField; }},
    {"subtract", true, [](long double a, long double b) { return a - b; },
     [](const SoftExtended& a, const SoftExtended& b) { return a - b; },
     [](int aField, int) { return aField; }},
    {"multiply", false, [](long double a, long double b) { return a * b; },
     [](const SoftExtended& a, const SoftExtended& b) { return a * b; },
     [](int aField, int resultField) { return resultField - aField + kBias; }},
    {"divide", false, [](long double a, long double b) { return a / b; },
     [](const SoftExtended& a, const SoftExtended& b) { return a / b; },
     [](int aField, int resultField) { return aField - resultField + kBias; }},
};

class SoftExtendedOperation : public testing::TestWithParam<Operation> {};

// Pairs of independent operands, and pairs whose result lands near the bottom of the
// subnormals, near the overflow threshold or, for sums, where the operands cancel or meet at
// half a unit of the larger one.
Bits partner(OperandSource& source, const Operation& operation, const Bits& a) {
    const int kind = source.draw(0, 9);
    const std::uint16_t sign = source.draw(0, 1) != 0 ? kSignBit : 0;
    if (kind == 0) {
        // a itself up to the sign: cancellation, quotients of 1, NaNs that differ in sign only.
        return {static_cast<std::uint16_t>(a.signAndExponent ^ sign), a.significand};
    }
    if (kind < 4 || fieldOf(a) == 0 || fieldOf(a) == kSpecialField) {
        return source.operand();
    }
    if (kind < 6 && operation.isSum) {
        // About half a unit in the last place of a, its lowest bit where only a sticky bit
        // can tell an exact tie from a value just above it.
        const std::uint64_t significand = kIntegerBit | (source.draw(0, 1) != 0 ? kQuietBit : 0) |
                                          static_cast<std::uint64_t>(source.draw(0, 1));
        const int field = fieldOf(a) - 64 + source.draw(-1, 1);
        return field < 1 ? Bits{sign, significand >> std::min(63, 1 - field)}
                         : Bits{static_cast<std::uint16_t>(sign | field), significand};
    }
    const int targets[] = {0, kHighestFiniteField, source.draw(1, kHighestFiniteField)};
    return source.near(operation.partnerField(fieldOf(a), targets[source.draw(0, 2)]));
}

TEST_P(SoftExtendedOperation, MatchesHardwareBitForBit) {
    const Operation& operation = GetParam();
    OperandSource source(kSeed);
    int mismatches = 0;
    int subnormalResults = 0;
    int infiniteResults = 0;
    for (int i = 0; i < kPairs; ++i) {
        const Bits a = source.operand();
        const Bits b = partner(source, operation, a);
        const Bits expected = bitsOf(operation.onHardware(hardware(a), hardware(b)));
        const Bits actual = bitsOf(operation.inSoftware(soft(a), soft(b)));
        subnormalResults += fieldOf(expected) == 0 && expected.significand != 0 ? 1 : 0;
        infiniteResults +=
            fieldOf(expected) == kSpecialField && expected.significand == kIntegerBit ? 1 : 0;
        if (actual != expected && ++mismatches <= kMismatchesShown) {
            ADD_FAILURE() << hex(a) << " " << operation.name << " " << hex(b) << ": hardware "
                          << hex(expected) << ", software " << hex(actual);
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The pairs must reach the ends of the range, or the comparison proves little there.
    EXPECT_GT(subnormalResults, kPairs / 100);
    EXPECT_GT(infiniteResults, kPairs / 100);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, SoftExtendedOperation, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<Operation>& info) {
                             return std::string(info.param.name);
                         });

std::uint64_t doubleBits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Encodings arithmetic never makes, against random partners on either side: unnormals and
// pseudo-infinities and pseudo-NaNs are invalid operands, pseudo-denormals count as their value.
TEST(SoftExtended, TreatsNonCanonicalEncodingsAsHardware) {
    const Bits odd[] = {
        {0x3fff, kQuietBit},                 // unnormal
        {0x0000, kIntegerBit | 1},           // pseudo-denormal
        {kSignBit, kIntegerBit | kQuietBit}, // negative pseudo-denormal
        {kSpecialField, 0},                  // pseudo-infinity
        {kSpecialField, kQuietBit | 1},      // pseudo-NaN
    };
    OperandSource source(kSeed + 4);
    int mismatches = 0;
    for (const Bits& a : odd) {
        if (doubleBits(static_cast<double>(hardware(a))) !=
            doubleBits(static_cast<double>(soft(a)))) {
            ADD_FAILURE() << hex(a) << " to double";
        }
        for (int i = 0; i < 10'000; ++i) {
            const Bits b = source.operand();
            if ((hardware(a) < hardware(b)) != (soft(a) < soft(b)) ||
                (hardware(a) == hardware(b)) != (soft(a) == soft(b))) {
                ADD_FAILURE() << "comparing " << hex(a) << " with " << hex(b);
            }
            for (const Operation& operation : kOperations) {
                for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                    const Bits expected = bitsOf(operation.onHardware(hardware(x), hardware(y)));
                    const Bits actual = bitsOf(operation.inSoftware(soft(x), soft(y)));
                    if (actual != expected && ++mismatches <= kMismatchesShown) {
                        ADD_FAILURE()
                            << hex(x) << " " << operation.name << " " << hex(y) << ": hardware "
                            << hex(expected) << ", software " << hex(actual);
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SoftExtended, ComparesAsHardware) {
    OperandSource source(kSeed + 1);
    int mismatches = 0;
    for (int i = 0; i < kPairs; ++i) {
        const Bits a = source.operand();
        // Often the same value, or the same up to the sign, so that equality is met.
        Bits b = source.operand();
        if (source.draw(0, 3) == 0) {
            b = a;
            b.signAndExponent ^= source.draw(0, 1) != 0 ? kSignBit : 0;
        }
        const long double ha = hardware(a);
        const long double hb = hardware(b);
        const SoftExtended sa = soft(a);
        const SoftExtended sb = soft(b);
        const bool same = (ha == hb) == (sa == sb) && (ha != hb) == (sa != sb) &&
                          (ha < hb) == (sa < sb) && (ha <= hb) == (sa <= sb) &&
                          (ha > hb) == (sa > sb) && (ha >= hb) == (sa >= sb);
        if (!same && ++mismatches <= kMismatchesShown) {
            ADD_FAILURE() << "comparing " << hex(a) << " with " << hex(b);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SoftExtended, RoundsToDoubleAsHardware) {
    // Extended values over the whole range and around the double range's ends, where the
    // rounding meets subnormals and the overflow threshold.
    OperandSource source(kSeed + 2);
    constexpr int kDoubleBottomField = kBias - 1074;
    constexpr int kDoubleTopField = kBias + 1023;
    int mismatches = 0;
    for (int i = 0; i < kPairs; ++i) {
        const int kind = source.draw(0, 2);
        const Bits x = kind == 0   ? source.operand()
                       : kind == 1 ? source.near(kDoubleBottomField)
                                   : source.near(kDoubleTopField);
        const std::uint64_t expected = doubleBits(static_cast<double>(hardware(x)));
        const std::uint64_t actual = doubleBits(static_cast<double>(soft(x)));
        if (actual != expected && ++mismatches <= kMismatchesShown) {
            ADD_FAILURE() << hex(x) << " to double: hardware " << std::hex << expected
                          << ", software " << actual;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SoftExtended, WidensDoublesAndIntegersAsHardware) {
    std::mt19937_64 random(kSeed + 3);
    int mismatches = 0;
    for (int i = 0; i < kPairs; ++i) {
        const std::uint64_t raw = random();
        double x;
        std::memcpy(&x, &raw, sizeof x);
        // Every double bit pattern is fair; small exponents make subnormal doubles likely too.
        if (i % 4 == 0) {
            const std::uint64_t subnormal = raw & ~(std::uint64_t{0x7ff} << 52);
            std::memcpy(&x, &subnormal, sizeof x);
        }
        const auto integer = static_cast<std::int64_t>(raw >> (raw % 64));
        const std::uint64_t unsignedInteger = random() >> (raw % 64);
        const bool same =
            bitsOf(SoftExtended(x)) == bitsOf(static_cast<long double>(x)) &&
            bitsOf(SoftExtended(integer)) == bitsOf(static_cast<long double>(integer)) &&
            bitsOf(SoftExtended(-integer)) == bitsOf(static_cast<long double>(-integer)) &&
            bitsOf(SoftExtended(unsignedInteger)) ==
                bitsOf(static_cast<long double>(unsignedInteger));
        if (!same && ++mismatches <= kMismatchesShown) {
            ADD_FAILURE() << "widening " << std::hex << raw << " or " << integer << " or "
                          << unsignedInteger;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

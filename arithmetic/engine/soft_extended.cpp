/*
 * Carries out x87 extended arithmetic, comparison and conversion on the stored bits, with the four
 * basic operations done in 64- and 128-bit integers. The binary operators unpack both operands
 * into a kind, a sign, a normalized significand and an exponent, and settle NaNs and invalid
 * encodings first, then infinities and zeros, so that the numeric steps see finite nonzero values.
 * Those steps build a significand that is exact or keeps what it lost as a sticky low bit, and
 * roundToExtended then rounds it a single time. The six comparisons are read off one four-way
 * result from order(). No state is kept between calls.
 */
#include "soft_extended.h"

#include "binary_rounding.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using Wide = unsigned __int128;

constexpr int kWideBits = 128;
constexpr int kLimbBits = 64;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr int kSpecialField = kSpecialBiasedExponent; // infinities and NaNs
// The top fraction bit, just below the integer bit: set in a quiet NaN, clear in a signalling one.
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The x87's "real indefinite", the result of every invalid operation.
constexpr std::uint16_t kDefaultNaNSignAndExponent = kSignBit | kSpecialField;
constexpr std::uint64_t kDefaultNaNSignificand = kIntegerBit | kQuietBit;

// A normal value m * 2^e has the biased exponent e + this offset.
constexpr int kExtendedOffset = kExponentBias + kSignificandBits - 1;
// 53 significant bits, and no bit below 2^-1074, the smallest subnormal double.
constexpr RoundingFormat kDouble{53, -1074};
// Biased exponent of a normal double m * 2^e with a 53-bit integer m: 1.0 is 2^52 * 2^-52, and -52
// + 1075 gives 1023.
constexpr int kDoubleOffset = 1023 + 52;
constexpr int kDoubleSpecialField = 0x7ff;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << (kDoubleFractionBits - 1);
// 63 - 52 = 11: moves the top fraction bit of a double, bit 51, to bit 62, so the quiet bits of
// the two formats line up.
constexpr int kDoubleToExtendedShift = kSignificandBits - 1 - kDoubleFractionBits;

// Invalid is kept apart from NaN because such an encoding has no payload to pass on: it yields the
// default NaN even when the other operand is a genuine NaN.
enum class Kind { Zero, Finite, Infinity, NaN, Invalid };

// A value taken apart; a finite one is significand * 2^exponent with the significand's top bit
// set, subnormals normalized.
struct Unpacked {
    bool negative;
    Kind kind;
    // For NaN and Invalid the stored bits unchanged; 0 for a zero.
    std::uint64_t significand;
    // Meaningful for finite values; the other kinds carry 0 here.
    int exponent;
};

// Classifies by exponent field first and then by integer bit, since the same significand means
// different things under field 0, 0x7fff and the fields between.
Unpacked unpack(const SoftExtended& x) {
    const bool negative = (x.signAndExponent() & kSignBit) != 0;
    const int field = x.signAndExponent() & kSpecialField;
    const std::uint64_t significand = x.significand();
    const bool integerBit = (significand & kIntegerBit) != 0;
    if (field == kSpecialField) {
        if (!integerBit) {
            return {negative, Kind::Invalid, significand, 0};
        }
        // The integer bit is known to be set here, so a significand equal to it has an empty
        // fraction and means infinity; any other fraction bit makes a NaN.
        return {negative, significand == kIntegerBit ? Kind::Infinity : Kind::NaN, significand, 0};
    }
    if (field == 0) {
        if (significand == 0) {
            return {negative, Kind::Zero, 0, 0};
        }
        // Subnormals and pseudo-denormals scale like the smallest normal exponent.
        const int shift = std::countl_zero(significand);
        // Moving the top set bit up to bit 63 lowers the exponent by the same count, so the value
        // is unchanged: significand 1 becomes 2^63 with an exponent 63 lower. A pseudo-denormal
        // already has bit 63 set and shifts by 0.
        return {negative, Kind::Finite, significand << shift,
                kExtendedRounding.lowestExponent - shift};
    }
    // An unnormal: a nonzero exponent field demands the integer bit.
    if (!integerBit) {
        return {negative, Kind::Invalid, significand, 0};
    }
    // For 1.0 the field 16383 less 16446 gives -63, matching its significand 2^63.
    return {negative, Kind::Finite, significand, field - kExtendedOffset};
}

SoftExtended zero(bool negative) {
    return SoftExtended::fromBits(negative ? kSignBit : 0, 0);
}

SoftExtended infinity(bool negative) {
    return SoftExtended::fromBits((negative ? kSignBit : 0) | kSpecialField, kIntegerBit);
}

SoftExtended defaultNaN() {
    return SoftExtended::fromBits(kDefaultNaNSignAndExponent, kDefaultNaNSignificand);
}

// The shared way from a computed result to a stored value. The significand need not be normalized:
// integers and doubles arrive here with their top bit well below bit 127.
SoftExtended roundToExtended(bool negative, Wide significand, int exponent) {
    const ExtendedBits bits = roundToExtendedBits(negative, significand, exponent);
    return SoftExtended::fromBits((negative ? kSignBit : 0) | bits.biasedExponent,
                                  bits.significand);
}

bool isNaNOrInvalid(const Unpacked& x) {
    return x.kind == Kind::NaN || x.kind == Kind::Invalid;
}

SoftExtended quieted(const SoftExtended& nan) {
    return SoftExtended::fromBits(nan.signAndExponent(), nan.significand() | kQuietBit);
}

// The x87's choice among NaN operands: a quiet one before a signalling one, else the larger
// significand, the positive one of two equal ones, quieted. An invalid encoding is an invalid
// operation.
SoftExtended propagateNaN(const SoftExtended& a, const Unpacked& ua, const SoftExtended& b,
                          const Unpacked& ub) {
    // Must precede the NaN tests, which assume that an operand that is not a NaN is an ordinary
    // value.
    if (ua.kind == Kind::Invalid || ub.kind == Kind::Invalid) {
        return defaultNaN();
    }
    // Callers come here only when at least one operand is NaN or Invalid, and Invalid is dealt
    // with above, so if a is not a NaN, b is.
    if (ua.kind != Kind::NaN) {
        return quieted(b);
    }
    if (ub.kind != Kind::NaN) {
        return quieted(a);
    }
    const bool aQuiet = (a.significand() & kQuietBit) != 0;
    const bool bQuiet = (b.significand() & kQuietBit) != 0;
    if (aQuiet != bQuiet) {
        // The operand chosen is the quiet one, so it can be returned as it stands.
        return aQuiet ? a : b;
    }
    if (a.significand() != b.significand()) {
        return quieted(a.significand() > b.significand() ? a : b);
    }
    return quieted((a.signAndExponent() & kSignBit) == 0 ? a : b);
}

// Whether |a| < |b| for two finite values.
bool smallerMagnitude(const Unpacked& a, const Unpacked& b) {
    // Comparing exponents first is right only because both significands have bit 63 set: the
    // larger exponent then means the larger value. Neither argument may be a zero, whose exponent
    // of 0 says nothing about its size.
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// Serves both + and -. Subtraction is addition with b's sign flipped once unpacked, which leaves
// the stored b untouched for NaN propagation.
SoftExtended add(const SoftExtended& a, const SoftExtended& b, bool negateB) {
    Unpacked ua = unpack(a);
    Unpacked ub = unpack(b);
    if (isNaNOrInvalid(ua) || isNaNOrInvalid(ub)) {
        return propagateNaN(a, ua, b, ub);
    }
    // Comes after the NaN test, so a NaN in b keeps its own sign under subtraction.
    ub.negative = ub.negative != negateB;
    if (ua.kind == Kind::Infinity || ub.kind == Kind::Infinity) {
        if (ua.kind == Kind::Infinity && ub.kind == Kind::Infinity && ua.negative != ub.negative) {
            return defaultNaN();
        }
        return infinity(ua.kind == Kind::Infinity ? ua.negative : ub.negative);
    }
    if (ua.kind == Kind::Zero && ub.kind == Kind::Zero) {
        // Of two zeros only -0 + -0 keeps the minus sign.
        return zero(ua.negative && ub.negative);
    }
    // x + 0 is x, encoded afresh: a pseudo-denormal comes out as the normal value it stands for.
    if (ub.kind == Kind::Zero || ua.kind == Kind::Zero) {
        const Unpacked& x = ua.kind == Kind::Zero ? ub : ua;
        return roundToExtended(x.negative, x.significand, x.exponent);
    }
    // With the larger magnitude in ua, the difference below cannot go negative and the result
    // takes ua's sign. The swap is harmless to a - b because the negation is already in
    // ub.negative.
    if (smallerMagnitude(ua, ub)) {
        std::swap(ua, ub);
    }
    // Two bits of headroom for the carry; the smaller operand is shifted into place with every
    // bit shifted out kept as one sticky bit.
    constexpr int kHeadroom = 2;
    // 62: the larger operand's top bit lands on bit 125, so the sum stays below 2^127 and cannot
    // overflow.
    constexpr int kAlignment = kWideBits - kLimbBits - kHeadroom;
    const Wide larger = Wide{ua.significand} << kAlignment;
    Wide smaller = Wide{ub.significand} << kAlignment;
    const int distance = ua.exponent - ub.exponent;
    // From a distance of 126 on, even the top bit at 125 would be shifted out, so only the sticky
    // bit remains. This also keeps the shift below the 128-bit width, beyond which it would be
    // undefined.
    if (distance >= kWideBits - kHeadroom) {
        smaller = 1;
    } else if (distance > 0) {
        // The low 62 bits are zero at first, so nothing is lost up to a distance of 62. Beyond
        // that the operands are so far apart that the result keeps its top bit near bit 125, and
        // the sticky bit lies far below the rounding position, for differences as well as sums.
        const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1 : 0);
    }
    const int exponent = ua.exponent - kAlignment;
    if (ua.negative == ub.negative) {
        return roundToExtended(ua.negative, larger + smaller, exponent);
    }
    // Exact cancellation gives +0 when rounding to nearest, whatever the operands' signs: -1 + 1
    // is +0.
    if (larger == smaller) {
        return zero(false);
    }
    return roundToExtended(ua.negative, larger - smaller, exponent);
}

} // namespace

SoftExtended::SoftExtended(double x) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> kDoubleFractionBits) & kDoubleSpecialField);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (field == kDoubleSpecialField) {
        // A signalling NaN arrives quieted, as the x87 loads it.
        const std::uint64_t payload =
            fraction == 0 ? 0 : (fraction << kDoubleToExtendedShift) | kQuietBit;
        *this = fromBits(sign | kSpecialField, kIntegerBit | payload);
        return;
    }
    if (field == 0 && fraction == 0) {
        *this = zero(negative);
        return;
    }
    // The shift binds before the |, so this adds 2^52, the leading bit a normal double leaves
    // unstored. A subnormal has no such bit.
    const std::uint64_t significand = field == 0 ? fraction : fraction | kIntegerBit >> 11;
    // A subnormal double scales like field 1: fraction 1 becomes 1 * 2^-1074. The 53 bits at most
    // fit the 64-bit significand, so the rounding that follows changes nothing.
    const int exponent = (field == 0 ? 1 : field) - kDoubleOffset;
    *this = roundToExtended(negative, significand, exponent);
}

SoftExtended::SoftExtended(long double x) noexcept {
    if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
        // Takes the 8 significand bytes and the 2 bytes after them; the padding that fills up a
        // long double is not read.
        std::memcpy(&significand_, &x, sizeof significand_);
        std::memcpy(&signAndExponent_,
                    reinterpret_cast<const unsigned char*>(&x) + sizeof significand_,
                    sizeof signAndExponent_);
    } else if constexpr (LDBL_MANT_DIG <= 53) {
        *this = SoftExtended(static_cast<double>(x));
    } else {
        const bool negative = std::signbit(x);
        // Keeps the NaN's sign but not its payload, which is replaced by the default one.
        if (std::isnan(x)) {
            *this = fromBits((negative ? kSignBit : 0) | kSpecialField, kDefaultNaNSignificand);
        } else if (std::isinf(x)) {
            *this = infinity(negative);
        } else if (x == 0) {
            *this = zero(negative);
        } else {
            // Two 64-bit pieces of the significand, each taken off exactly; whatever a still
            // wider format holds beyond them is one sticky bit.
            int exponent;
            // The fraction lies in [0.5, 1), so scaled by 2^64 it lies in [2^63, 2^64): its
            // integer part fits 64 bits with the top bit set. For 1.0, frexp gives 0.5 and
            // exponent 1, hence 2^127 * 2^-127.
            const long double fraction = std::frexp(std::fabs(x), &exponent);
            const long double high = std::ldexp(fraction, kLimbBits);
            const long double highPart = std::floor(high);
            const long double low = std::ldexp(high - highPart, kLimbBits);
            const long double lowPart = std::floor(low);
            const Wide significand = Wide{static_cast<std::uint64_t>(highPart)} << kLimbBits |
                                     static_cast<std::uint64_t>(lowPart) | (low != lowPart ? 1 : 0);
            *this = roundToExtended(negative, significand, exponent - kWideBits);
        }
    }
}

SoftExtended SoftExtended::fromInteger(bool negative, std::uint64_t magnitude) noexcept {
    if (magnitude == 0) {
        // Integers have no negative zero, so 0 becomes +0.
        return zero(false);
    }
    return roundToExtended(negative, magnitude, 0);
}

// Starts from the sign bit and ORs in exponent and fraction according to the kind.
SoftExtended::operator double() const noexcept {
    const Unpacked u = unpack(*this);
    const std::uint64_t sign = u.negative ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t specialExponent = std::uint64_t{kDoubleSpecialField} << kDoubleFractionBits;
    std::uint64_t bits = sign;
    switch (u.kind) {
    case Kind::Zero:
        break;
    case Kind::Infinity:
        bits |= specialExponent;
        break;
    case Kind::NaN:
        // The payload's top bits, quieted, as the x87 stores a NaN.
        bits |= specialExponent | kDoubleQuietBit |
                ((u.significand & ~kIntegerBit) >> kDoubleToExtendedShift);
        break;
    case Kind::Invalid:
        // Assigns instead of ORing, so the operand's own sign is dropped: the default NaN is
        // negative.
        bits = static_cast<std::uint64_t>(kDefaultNaNSignAndExponent >> 15) << 63 |
               specialExponent | kDoubleQuietBit;
        break;
    case Kind::Finite: {
        // Rounds the 64-bit significand straight to the bits a double has at this magnitude.
        // Rounding to 53 bits first and then again for a subnormal could round twice.
        const RoundedSignificand r = roundSignificand(u.significand, u.exponent, kDouble);
        // Without bit 52 the value has no leading bit to leave out, so its exponent field stays 0.
        // A subnormal that rounds up to 2^52 passes on to the normal case and gets field -1074 +
        // 1075 = 1.
        if ((r.significand >> kDoubleFractionBits) == 0) {
            bits |= r.significand; // subnormal or 0
            break;
        }
        const int field = r.exponent + kDoubleOffset;
        // Tested after rounding, so values that only round up to 2^1024 overflow too: 2^52 * 2^972
        // gives 972 + 1075 = 2047.
        if (field >= kDoubleSpecialField) {
            bits |= specialExponent;
            break;
        }
        bits |= static_cast<std::uint64_t>(field) << kDoubleFractionBits |
                (r.significand & kDoubleFractionMask);
        break;
    }
    }
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

SoftExtended::operator long double() const noexcept {
    if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
        long double x = 0;
        std::memcpy(&x, &significand_, sizeof significand_);
        std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof significand_, &signAndExponent_,
                    sizeof signAndExponent_);
        return x;
    } else if constexpr (LDBL_MANT_DIG <= 53) {
        return static_cast<double>(*this);
    } else {
        const Unpacked u = unpack(*this);
        // The starting value stands for NaN and Invalid alike; no payload is carried over.
        long double magnitude = std::numeric_limits<long double>::quiet_NaN();
        if (u.kind == Kind::Zero) {
            magnitude = 0;
        } else if (u.kind == Kind::Infinity) {
            magnitude = std::numeric_limits<long double>::infinity();
        } else if (u.kind == Kind::Finite) {
            magnitude = std::ldexp(static_cast<long double>(u.significand), u.exponent);
        }
        // Negating at the end gives zeros and infinities their sign too.
        return u.negative ? -magnitude : magnitude;
    }
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) noexcept {
    return add(a, b, false);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) noexcept {
    return add(a, b, true);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) noexcept {
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    if (isNaNOrInvalid(ua) || isNaNOrInvalid(ub)) {
        return propagateNaN(a, ua, b, ub);
    }
    const bool negative = ua.negative != ub.negative;
    if (ua.kind == Kind::Infinity || ub.kind == Kind::Infinity) {
        if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) {
            return defaultNaN();
        }
        // Reached once infinity times zero has been ruled out, so an infinity times a nonzero
        // value takes the product of the signs.
        return infinity(negative);
    }
    if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) {
        return zero(negative);
    }
    // Two significands with bit 63 set have a product in [2^126, 2^128), which fits exactly, so no
    // sticky bit is needed.
    return roundToExtended(negative, Wide{ua.significand} * ub.significand,
                           ua.exponent + ub.exponent);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) noexcept {
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    if (isNaNOrInvalid(ua) || isNaNOrInvalid(ub)) {
        return propagateNaN(a, ua, b, ub);
    }
    const bool negative = ua.negative != ub.negative;
    // Infinity by infinity and zero by zero are invalid. Testing them first lets the two cases
    // below look at one operand each.
    if (ua.kind == ub.kind && (ua.kind == Kind::Infinity || ua.kind == Kind::Zero)) {
        return defaultNaN();
    }
    if (ua.kind == Kind::Infinity || ub.kind == Kind::Zero) {
        return infinity(negative);
    }
    if (ua.kind == Kind::Zero || ub.kind == Kind::Infinity) {
        return zero(negative);
    }
    // A 64-bit quotient from a numerator shifted so that it has its top bit set, then the
    // remainder against half the divisor: below, at or above the half, with a sticky bit.
    const int shift = ua.significand >= ub.significand ? kLimbBits - 1 : kLimbBits;
    const Wide numerator = Wide{ua.significand} << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / ub.significand);
    const auto remainder = static_cast<std::uint64_t>(numerator % ub.significand);
    // Needs more than 64 bits, because the remainder can be close to the divisor. For 1 / 3 it is
    // 2^63, and twice that exceeds 3 * 2^62, so the quotient rounds up to end in AB.
    const Wide twiceRemainder = Wide{remainder} << 1;
    std::uint64_t fraction = 0;
    if (twiceRemainder > ub.significand) {
        fraction = kIntegerBit | 1;
    } else if (twiceRemainder == ub.significand) {
        fraction = kIntegerBit;
    } else if (remainder != 0) {
        fraction = 1;
    }
    return roundToExtended(negative, Wide{quotient} << kLimbBits | fraction,
                           ua.exponent - ub.exponent - shift - kLimbBits);
}

// Works on the stored bits without unpacking, so an invalid encoding keeps its significand and
// does not turn into the default NaN.
SoftExtended operator-(const SoftExtended& a) noexcept {
    return SoftExtended::fromBits(a.signAndExponent() ^ kSignBit, a.significand());
}

namespace {

// Unordered is a result of its own, so that a NaN makes every comparison false except !=.
enum class Order { Less, Equal, Greater, Unordered };

Order order(const SoftExtended& a, const SoftExtended& b) {
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    if (isNaNOrInvalid(ua) || isNaNOrInvalid(ub)) {
        return Order::Unordered;
    }
    // Has to come before the sign test, which would otherwise place -0 below +0.
    if (ua.kind == Kind::Zero && ub.kind == Kind::Zero) {
        return Order::Equal;
    }
    if (ua.negative != ub.negative) {
        return ua.negative ? Order::Less : Order::Greater;
    }
    // Same sign: order the magnitudes, zero lowest and infinity highest, then mirror below 0.
    const auto rank = [](const Unpacked& u) {
        return u.kind == Kind::Zero ? 0 : u.kind == Kind::Finite ? 1 : 2;
    };
    Order magnitude = Order::Equal;
    if (rank(ua) != rank(ub)) {
        magnitude = rank(ua) < rank(ub) ? Order::Less : Order::Greater;
    } else if (ua.kind == Kind::Finite) {
        // Only finite pairs of equal rank need a closer look; two infinities of the same sign stay
        // Equal.
        if (smallerMagnitude(ua, ub)) {
            magnitude = Order::Less;
        } else if (smallerMagnitude(ub, ua)) {
            magnitude = Order::Greater;
        }
    }
    // Below zero the larger magnitude is the smaller value: for -2 and -1 the magnitudes give
    // Greater, which becomes Less.
    if (ua.negative && magnitude != Order::Equal) {
        return magnitude == Order::Less ? Order::Greater : Order::Less;
    }
    return magnitude;
}

} // namespace

bool operator==(const SoftExtended& a, const SoftExtended& b) noexcept {
    return order(a, b) == Order::Equal;
}

bool operator!=(const SoftExtended& a, const SoftExtended& b) noexcept {
    // True for Unordered as well, so x != x holds for a NaN.
    return order(a, b) != Order::Equal;
}

bool operator<(const SoftExtended& a, const SoftExtended& b) noexcept {
    return order(a, b) == Order::Less;
}

bool operator<=(const SoftExtended& a, const SoftExtended& b) noexcept {
    const Order o = order(a, b);
    // Names both accepted results; negating a > b instead would make <= true for a NaN.
    return o == Order::Less || o == Order::Equal;
}

bool operator>(const SoftExtended& a, const SoftExtended& b) noexcept {
    return order(a, b) == Order::Greater;
}

bool operator>=(const SoftExtended& a, const SoftExtended& b) noexcept {
    const Order o = order(a, b);
    return o == Order::Greater || o == Order::Equal;
}

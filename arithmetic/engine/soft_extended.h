#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

// The x87 80-bit extended format in software, bit for bit as the x87 unit computes it with
// precision control at 64 bits and rounding to nearest: 64-bit significand with an explicit
// integer bit, 15-bit exponent, gradual underflow to subnormals, overflow to infinity, the x87's
// own NaN results. Non-canonical encodings (unnormals, pseudo-infinities, pseudo-NaNs) are
// invalid operands and give the x87's default NaN; pseudo-denormals read as their value.
//
// Written here rather than taken from a library: GNU MPFR emulates the format once its exponent
// range is set and its results subnormalized, but Debian packages it for native builds only,
// not for cross or WebAssembly builds; Boost's cpp_bin_float_double_extended has no subnormals
// (denorm_absent) and so differs from the hardware below 2^-16382. This needs only 64- and
// 128-bit integer arithmetic.
#if !defined(__SIZEOF_INT128__)
#error "SoftExtended needs unsigned __int128 (GCC and Clang on 64-bit targets and wasm32)"
#endif

class SoftExtended {
public:
    // Uninitialized as a long double would be; SoftExtended{} is +0.
    SoftExtended() = default;

    // Exact: every double is an extended value.
    SoftExtended(double x) noexcept;

    // Exact for every integer of up to 64 bits.
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    SoftExtended(T value) noexcept
        : SoftExtended(fromInteger(isNegative(value), magnitude(value))) {}

    // The platform's long double: copied where it is the x87 format, rounded to nearest, ties to
    // even, where it is wider (binary128), exact where it is a double.
    SoftExtended(long double x) noexcept;

    // Gives the value with these 80 bits: sign and 15-bit exponent field, 64-bit significand.
    static constexpr SoftExtended fromBits(std::uint16_t signAndExponent,
                                           std::uint64_t significand) noexcept {
        return SoftExtended(signAndExponent, significand);
    }
    std::uint16_t signAndExponent() const noexcept { return signAndExponent_; }
    std::uint64_t significand() const noexcept { return significand_; }

    // Rounded to nearest, ties to even, subnormals included; beyond the double range infinity.
    explicit operator double() const noexcept;
    // Exact where long double is the x87 format or wider; rounded as to double where it is one.
    explicit operator long double() const noexcept;

    // Each rounded once to nearest, ties to even; never traps (x / 0 is infinity, 0 / 0 NaN).
    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend SoftExtended operator-(const SoftExtended& a) noexcept; // flips the sign, NaN too

    SoftExtended& operator+=(const SoftExtended& b) noexcept { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) noexcept { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) noexcept { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) noexcept { return *this = *this / b; }

    // IEEE comparisons: -0 equals +0, a NaN is unordered with everything, itself included.
    // Spelt out rather than as <=>: Qt's moc, which reads headers that include this one, cannot
    // parse <compare> and <concepts>.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend bool operator!=(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) noexcept;
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) noexcept;

private:
    constexpr SoftExtended(std::uint16_t signAndExponent, std::uint64_t significand) noexcept
        : significand_(significand), signAndExponent_(signAndExponent) {}
    static SoftExtended fromInteger(bool negative, std::uint64_t magnitude) noexcept;
    template <class T> static constexpr bool isNegative(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0;
        } else {
            return false;
        }
    }
    template <class T> static constexpr std::uint64_t magnitude(T value) noexcept {
        const auto bits = static_cast<std::uint64_t>(value);
        return isNegative(value) ? 0 - bits : bits;
    }

    std::uint64_t significand_;
    std::uint16_t signAndExponent_;
};

// Trivial like long double, and in the x87 layout in memory, significand first, so that code
// copying the bytes of a value sees the same fields in either type.
static_assert(std::is_trivial_v<SoftExtended> && std::is_standard_layout_v<SoftExtended>);

template <> class std::numeric_limits<SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool is_iec559 = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;

    static constexpr SoftExtended min() noexcept { return SoftExtended::fromBits(1, kTop); }
    static constexpr SoftExtended max() noexcept { return SoftExtended::fromBits(0x7ffe, ~0ULL); }
    static constexpr SoftExtended lowest() noexcept {
        return SoftExtended::fromBits(0xfffe, ~0ULL);
    }
    static constexpr SoftExtended denorm_min() noexcept { return SoftExtended::fromBits(0, 1); }
    static constexpr SoftExtended epsilon() noexcept {
        return SoftExtended::fromBits(16383 - 63, kTop);
    }
    static constexpr SoftExtended infinity() noexcept {
        return SoftExtended::fromBits(0x7fff, kTop);
    }
    static constexpr SoftExtended quiet_NaN() noexcept {
        return SoftExtended::fromBits(0x7fff, kTop | kTop >> 1);
    }
    static constexpr SoftExtended signaling_NaN() noexcept {
        return SoftExtended::fromBits(0x7fff, kTop | kTop >> 2);
    }

private:
    static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
};

#pragma once

#include <array>
#include <cstdint>

// The largest power of five that fits 64 bits: 5^27 < 2^64 <= 5^28.
inline constexpr int kLargestLimbPowerOf5 = 27;

// Gives 5^exponent for 0 <= exponent <= kLargestLimbPowerOf5.
constexpr std::uint64_t limbPowerOf5(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 5;
    }
    return power;
}

// An exact unsigned integer of fixed capacity, for the few scalings between extended values and
// decimals that do not fit 128 bits. Capacity covers m * 5^k and m * 2^s for every finite
// extended value with its 18-digit scaling (about 11,600 bits), and the reading of a decimal of
// up to 4933 digits: the digits against 5^k up to 5^9883 (about 23,000 bits), each with room
// for the products of one division step. Copies take only the limbs in use.
// Every precondition below is checked in every build; a breach names the function and the
// value on standard error and aborts (precondition.h), before anything is written past the
// limbs.
class BigUnsigned {
public:
    static constexpr int kLimbs = 384;
    static constexpr int kCapacityBits = kLimbs * 64;

    explicit BigUnsigned(std::uint64_t value = 0) noexcept;
    BigUnsigned(const BigUnsigned& other) noexcept;
    BigUnsigned& operator=(const BigUnsigned& other) noexcept;

    // Multiplies by `factor`. Fails when the product exceeds kCapacityBits.
    void multiply(std::uint64_t factor) noexcept;

    // Adds `addend`. Fails when the sum exceeds kCapacityBits.
    void add(std::uint64_t addend) noexcept;

    // Gives 5^exponent, from a table built at first use. Fails unless
    // 0 <= exponent <= kLargestPowerOf5.
    static BigUnsigned powerOf5(int exponent) noexcept;
    static constexpr int kLargestPowerOf5 = 9935; // beyond the 9883 that reading decimals needs

    // Multiplies by 2^bits. Fails unless 0 <= bits <= kCapacityBits - bitLength().
    void shiftLeft(int bits) noexcept;

    // Subtracts `smaller`. Fails when it exceeds this value.
    void subtract(const BigUnsigned& smaller) noexcept;

    // Gives the number of significant bits (0 for zero).
    int bitLength() const noexcept;

    // Gives the 128 bits of this value from bit `position` upwards.
    unsigned __int128 bitsFrom(int position) const noexcept;

    // Gives -1, 0 or 1 as a is less than, equal to or greater than b.
    friend int compare(const BigUnsigned& a, const BigUnsigned& b) noexcept;

    friend std::uint64_t divideWithSmallQuotient(BigUnsigned& dividend,
                                                 const BigUnsigned& divisor) noexcept;

private:
    std::uint64_t limb(int index) const noexcept { return index < size_ ? limbs_[index] : 0; }
    void trim() noexcept;

    // Compares a with b * 2^(64 * limbShift), as compare does.
    static int compareShifted(const BigUnsigned& a, const BigUnsigned& b, int limbShift) noexcept;

    std::array<std::uint64_t, kLimbs> limbs_; // least significant first; unused ones unset
    int size_ = 0;                            // limbs in use; the top one is not 0
};

// Divides `dividend` by `divisor`; gives the quotient and leaves the remainder in `dividend`.
// Fails when the divisor is 0 or the quotient would reach 2^64, that is unless
// dividend < divisor * 2^64.
std::uint64_t divideWithSmallQuotient(BigUnsigned& dividend, const BigUnsigned& divisor) noexcept;

// Prints ZahlZuText, TextZuZahl and LiesZahl for a fixed-seed case set drawn as the oracle
// suites draw theirs, one result a line. Built natively and for WebAssembly, the two outputs
// must be the same byte for byte: the software extended type under emscripten gives the x87's
// figures. Usage: number_text_cases; exit code 0.

#include "decimal_separator.h"
#include "entry_reader.h"
#include "extended_format.h"
#include "number_text.h"
#include "oracle/oracle_cases.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr int kBitPatterns = 60000;
constexpr int kDecimalTexts = 20000;
constexpr int kNeighbours = 2;
constexpr int kReadTexts = 60000;
constexpr int kEntryTexts = 20000;
constexpr int kMostFractionDigits = 330;

char someSeparator(std::mt19937_64& random) {
    return draw(random, 0, 3) == 0 ? '.' : ',';
}

std::string digits(std::mt19937_64& random, std::int64_t count) {
    std::string out;
    for (std::int64_t i = 0; i < count; ++i)
        out += static_cast<char>('0' + draw(random, 0, 9));
    return out;
}

// A number text as a user or the program writes one, sometimes with the other mark or an
// exponent far beyond the range.
std::string someNumberText(std::mt19937_64& random, char separator) {
    std::string text = draw(random, 0, 3) == 0 ? "-" : "";
    text += digits(random, draw(random, 1, 20));
    if (draw(random, 0, 1) == 1) {
        text += draw(random, 0, 9) == 0 ? (separator == ',' ? '.' : ',') : separator;
        text += digits(random, draw(random, 1, 25));
    }
    if (draw(random, 0, 2) == 0)
        text += "E" + std::to_string(draw(random, -5000, 5000));
    return text;
}

// The bits, not %a: C libraries write subnormals in different forms.
unsigned long long bitsOf(double x) {
    unsigned long long bits = 0;
    static_assert(sizeof bits == sizeof x);
    std::memcpy(&bits, &x, sizeof x);
    return bits;
}

void printText(Extended x, char separator) {
    SetzeDezimaltrenner(separator);
    std::printf("ZahlZuText %s %c %s\n", hexBits(x).c_str(), separator, ZahlZuText(x).c_str());
}

void printValue(const std::string& text, char separator) {
    SetzeDezimaltrenner(separator);
    try {
        std::printf("TextZuZahl %c %s %s\n", separator, text.c_str(),
                    hexBits(TextZuZahl(text)).c_str());
    } catch (const EConvertError& error) {
        std::printf("TextZuZahl %c %s %s\n", separator, text.c_str(), error.what());
    }
}

void printEntry(const std::string& text, char separator) {
    SetzeDezimaltrenner(separator);
    double wert = 0;
    double autoFehler = -1;
    const int valid = LiesZahl(text, wert, autoFehler);
    std::printf("LiesZahl %c %s %d %016llx %016llx\n", separator, text.c_str(), valid, bitsOf(wert),
                bitsOf(autoFehler));
}

} // namespace

int main() {
    std::mt19937_64 random(kOracleSeed);
    for (int i = 0; i < kBitPatterns; ++i) {
        const bool zeroExponent = draw(random, 0, 99) == 0;
        ExtendedBits bits;
        bits.negative = draw(random, 0, 1) == 1;
        bits.biasedExponent = static_cast<std::uint16_t>(
            zeroExponent ? 0 : draw(random, 1, kLargestFiniteBiasedExponent));
        bits.significand = random();
        if (!zeroExponent)
            bits.significand |= kIntegerBit;
        else
            bits.significand &= ~kIntegerBit;
        printText(fromBits(bits), someSeparator(random));
    }
    // Values near short decimals, where rounding to 15 digits decides ties.
    SetzeDezimaltrenner(',');
    for (int i = 0; i < kDecimalTexts; ++i) {
        // One draw after the other: the order of operands differs between compilers.
        std::string text = digits(random, draw(random, 1, 8));
        text += ",";
        text += digits(random, draw(random, 1, 8));
        Extended below = TextZuZahl(text);
        Extended above = below;
        printText(below, ',');
        for (int step = 0; step < kNeighbours; ++step) {
            below = nextTowardZero(below);
            above = nextAwayFromZero(above);
            printText(below, '.');
            printText(above, ',');
        }
    }
    for (int i = 0; i < kReadTexts; ++i) {
        const char separator = someSeparator(random);
        printValue(someNumberText(random, separator), separator);
    }
    for (int count = 0; count <= kMostFractionDigits; ++count)
        printEntry("0," + digits(random, count), ',');
    for (int i = 0; i < kEntryTexts; ++i) {
        const char separator = someSeparator(random);
        printEntry(someNumberText(random, separator), separator);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

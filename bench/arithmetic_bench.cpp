// Times the number-text conversions beside the C library's and one whole refresh of the figures.
// The realistic set holds figures this program shows; the extreme set spreads over the whole
// extended exponent range and is timed apart.

#include "core/result_grids.h"
#include "decimal_separator.h"
#include "entry_reader.h"
#include "extended_format.h"
#include "number_text.h"
#include "quantity.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20261230;
constexpr int kSetSize = 4096;

// A decimal of 1 to 15 significant digits between 1e-6 and 1e12, as an entry would give it.
double randomDecimal(std::mt19937_64& random) {
    std::uniform_int_distribution<int> digitCounts(1, 15);
    std::uniform_int_distribution<int> exponents(-6, 11);
    const int digitCount = digitCounts(random);
    std::string text;
    for (int i = 0; i < digitCount; ++i) {
        text += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    }
    text += "e" + std::to_string(exponents(random) - (digitCount - 1));
    return std::strtod(text.c_str(), nullptr);
}

// Values of the worked examples, random decimals and extended quotients of them.
const std::vector<Extended>& realisticValues() {
    static const std::vector<Extended> values = [] {
        std::vector<Extended> v = {0.005,
                                   0.0001,
                                   0.00012345,
                                   1.5e-7,
                                   123456789012345.0,
                                   1234567890123456.0,
                                   1200,
                                   123.456,
                                   Extended{2} / 3,
                                   Extended{1} / 7,
                                   Extended{100} / 3,
                                   static_cast<Extended>(3.145) + static_cast<Extended>(2.75),
                                   -0.125,
                                   -2.5};
        std::mt19937_64 random(kSeed);
        while (v.size() < kSetSize) {
            const double a = randomDecimal(random);
            v.push_back(a);
            v.push_back(static_cast<Extended>(a) / static_cast<Extended>(randomDecimal(random)));
        }
        return v;
    }();
    return values;
}

// Normal extended values with random significands over the whole exponent range.
const std::vector<Extended>& extremeValues() {
    static const std::vector<Extended> values = [] {
        std::vector<Extended> v;
        std::mt19937_64 random(kSeed);
        std::uniform_int_distribution<int> exponentFields(1, kLargestFiniteBiasedExponent);
        for (int i = 0; i < kSetSize; ++i) {
            const auto field = static_cast<std::uint16_t>(exponentFields(random));
            v.push_back(fromBits({false, field, random() | kIntegerBit}));
        }
        return v;
    }();
    return values;
}

// The number texts of a set under the separator ".", which strtold reads in the C locale.
std::vector<std::string> textsOf(const std::vector<Extended>& values) {
    SetzeDezimaltrenner('.');
    std::vector<std::string> texts;
    for (Extended x : values) {
        texts.push_back(ZahlZuText(x));
    }
    return texts;
}

const std::vector<std::string>& realisticTexts() {
    static const std::vector<std::string> texts = textsOf(realisticValues());
    return texts;
}

const std::vector<std::string>& extremeTexts() {
    static const std::vector<std::string> texts = textsOf(extremeValues());
    return texts;
}

// Entry texts as typed: digits with at most one comma.
const std::vector<std::string>& entryTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        SetzeDezimaltrenner(',');
        for (Extended x : realisticValues()) {
            if (x > 0) {
                t.push_back(ZahlZuText(static_cast<double>(x)));
            }
        }
        std::erase_if(t, [](const std::string& s) { return s.find('E') != std::string::npos; });
        return t;
    }();
    return texts;
}

template <class Item, class Work>
void runOver(benchmark::State& state, const std::vector<Item>& items, Work work) {
    std::size_t i = 0;
    for (auto _ : state) {
        work(items[i]);
        i = i + 1 == items.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void timeZahlZuText(benchmark::State& state, const std::vector<Extended>& values) {
    SetzeDezimaltrenner('.');
    runOver(state, values, [](Extended x) { benchmark::DoNotOptimize(ZahlZuText(x)); });
}

void timeSnprintf(benchmark::State& state, const std::vector<Extended>& values) {
    runOver(state, values, [](Extended x) {
        char text[48];
        benchmark::DoNotOptimize(
            std::snprintf(text, sizeof text, "%.17Le", static_cast<long double>(x)));
        benchmark::DoNotOptimize(text);
    });
}

void timeTextZuZahl(benchmark::State& state, const std::vector<std::string>& texts) {
    SetzeDezimaltrenner('.');
    runOver(state, texts, [](const std::string& t) { benchmark::DoNotOptimize(TextZuZahl(t)); });
}

void timeStrtold(benchmark::State& state, const std::vector<std::string>& texts) {
    runOver(state, texts, [](const std::string& t) {
        benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
    });
}

void timeLiesZahl(benchmark::State& state) {
    const std::vector<std::string>& texts = entryTexts();
    SetzeDezimaltrenner(',');
    runOver(state, texts, [](const std::string& t) {
        double wert = 0;
        double autoFehler = 0;
        benchmark::DoNotOptimize(LiesZahl(t, wert, autoFehler));
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(autoFehler);
    });
}

// One refresh as after an accepted entry (Aktualisiere), for quantity 1 and 2 in turn: both
// records set, the entered quantity's column written into the grids that show it, then the four
// combinations computed.
void timeRefresh(benchmark::State& state) {
    const std::vector<std::string>& texts = entryTexts();
    SetzeDezimaltrenner(',');
    struct Entry {
        double wert;
        double autoFehler;
    };
    std::vector<Entry> entries;
    for (const std::string& t : texts) {
        Entry e{};
        if (LiesZahl(t, e.wert, e.autoFehler) == 0 && e.wert != 0) {
            entries.push_back(e);
        }
    }
    Ergebnisse ergebnisse;
    std::size_t i = 0;
    for (auto _ : state) {
        const Entry& a = entries[i];
        const Entry& b = entries[(i + 1) % entries.size()];
        TGroesse g1, g2;
        SetzeGroesse(g1, a.wert, a.autoFehler, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
        SetzeGroesse(g2, b.wert, b.autoFehler, 0, Fehlerquelle::Automatisch, Fehlerart::Absolut);
        // Equal values fault in the difference, as in the window; the refresh goes on.
        benchmark::DoNotOptimize(
            Aktualisiere(ergebnisse, i % 2 == 0 ? Groesse::Eins : Groesse::Zwei, g1, g2));
        benchmark::ClobberMemory();
        i = i + 1 == entries.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(timeZahlZuText, realistic, realisticValues());
BENCHMARK_CAPTURE(timeSnprintf, realistic, realisticValues());
BENCHMARK_CAPTURE(timeTextZuZahl, realistic, realisticTexts());
BENCHMARK_CAPTURE(timeStrtold, realistic, realisticTexts());
BENCHMARK(timeLiesZahl);
BENCHMARK(timeRefresh);
BENCHMARK_CAPTURE(timeZahlZuText, extreme, extremeValues());
BENCHMARK_CAPTURE(timeSnprintf, extreme, extremeValues());
BENCHMARK_CAPTURE(timeTextZuZahl, extreme, extremeTexts());
BENCHMARK_CAPTURE(timeStrtold, extreme, extremeTexts());

} // namespace

BENCHMARK_MAIN();

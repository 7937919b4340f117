/*
 * Works out where the bars, labels, axis, ticks and dotted lines of a number line go, without
 * drawing or measuring anything. A caller fetches the texts from Strahltexte, measures them in its
 * own font and hands the widths to PlaneStrahl in the same order: four for each bar, then one for
 * each mark. Both functions scale the same bars, so index and text agree only if the bars are
 * unchanged between the calls. Vertical positions grow downwards.
 */
#include "core/number_line_layout.h"

#include <algorithm>
#include <utility>

namespace {

// Within its 2.5 lines a bar has the value label from 0 to 1 and the bar itself from 1.25 to 1.75;
// the texts beside it reach from 1 to 2.
constexpr double kZeilenProBalken = 2.5; // value label, bar and a gap, in lines of text
constexpr double kZeilenAchse = 2;       // axis, marks and their labels
constexpr double kBalkenOben = 1.25;     // from a bar's top line of text to the bar
constexpr double kBalkenhoehe = 0.5;
constexpr double kWertstrichUeberstand = 0.2; // above and below the bar
constexpr double kWertstrichstaerke = 1.0 / 8;
constexpr double kTeilstrichlaenge = 0.25;
constexpr double kPunkteJeZeile = 16; // dots of the dotted lines in a line's height

// The labels of one bar in the order of Strahltexte.
enum Beschriftung { kName, kUntere, kObere, kWert, kJeBalken };

} // namespace

// Three bars need 2.5 · 3 + 2 = 9.5 lines.
double StrahlhoeheInZeilen(std::size_t balken) {
    return kZeilenProBalken * double(balken) + kZeilenAchse;
}

std::vector<std::string> Strahltexte(const std::vector<Strahlbalken>& balken) {
    std::vector<std::string> texte;
    for (const Strahlbalken& b : balken) {
        // This order is the one the enum Beschriftung counts by; changing one without the other
        // gives labels the wrong widths.
        texte.insert(texte.end(), {b.name, b.untereText, b.obereText, b.wertText});
    }
    for (const Skalenstrich& strich : SkaliereStrahl(balken).striche) {
        texte.push_back(strich.text);
    }
    return texte;
}

std::vector<Strecke> Hilfslinie(double x, double oben, double unten,
                                const std::vector<Rechteck>& frei, double luft) {
    // The stretches of the line that a label's surroundings cover, from the top down.
    std::vector<std::pair<double, double>> gesperrt;
    for (const Rechteck& r : frei) {
        if (x >= r.links - luft && x <= r.rechts() + luft) {
            gesperrt.emplace_back(r.oben - luft, r.unten() + luft);
        }
    }
    // Sorted by upper edge, the stretches can be handled in a single pass even where they overlap.
    std::sort(gesperrt.begin(), gesperrt.end());
    std::vector<Strecke> stuecke;
    double y = oben;
    for (const auto& [von, bis] : gesperrt) {
        // On a line from 0 to 10 with 2 to 5, 3 to 4 and 8 to 12 blocked, the pieces are 0 to 2
        // and 5 to 8.
        if (von > y) {
            stuecke.push_back({x, y, x, std::min(von, unten)});
        }
        // A stretch may end inside an earlier one, so y must not move back up.
        y = std::max(y, bis);
        if (y >= unten) {
            break;
        }
    }
    if (y < unten) {
        stuecke.push_back({x, y, x, unten});
    }
    return stuecke;
}

Strahlplan PlaneStrahl(const std::vector<Strahlbalken>& balken, const Rechteck& rahmen,
                       double zeile, const std::vector<double>& breiten) {
    Strahlplan plan;
    if (balken.empty()) {
        return plan;
    }
    const auto breite = [&](std::size_t text) {
        return text < breiten.size() ? breiten[text] : 0.0;
    };
    // The widest label of one kind over all bars, since the bars share one scale and its ends must
    // leave room for the longest.
    const auto breitester = [&](int beschriftung) {
        double groesste = 0;
        for (std::size_t i = 0; i < balken.size(); ++i) {
            groesste = std::max(groesste, breite(kJeBalken * i + std::size_t(beschriftung)));
        }
        return groesste;
    };
    const double abstand = zeile / 2;
    const double namen = breitester(kName) + abstand;
    plan.zeile = zeile;
    plan.hoehe = zeile * StrahlhoeheInZeilen(balken.size());
    plan.links = rahmen.links + namen + breitester(kUntere) + abstand;
    plan.rechts = std::max(plan.links + 1, rahmen.rechts() - breitester(kObere) - abstand);
    plan.achse = rahmen.oben + zeile * kZeilenProBalken * double(balken.size()) + abstand;
    plan.skala = SkaliereStrahl(balken);
    plan.wertstrichstaerke = zeile * kWertstrichstaerke;
    plan.punktstaerke = zeile / kPunkteJeZeile;
    // Turns a fraction of the scale, 0 at its left end and 1 at its right, into a position in the
    // frame.
    const auto x = [&](double anteil) { return plan.links + anteil * (plan.rechts - plan.links); };

    for (std::size_t i = 0; i < balken.size(); ++i) {
        const Strahlbalken& b = balken[i];
        const Balkenlage& anteile = plan.skala.balken[i];
        const double untere = x(anteile.untere);
        const double wert = x(anteile.wert);
        const double obere = x(anteile.obere);
        const double oben = rahmen.oben + zeile * kZeilenProBalken * double(i);
        const Rechteck rechteck{untere, oben + zeile * kBalkenOben, obere - untere,
                                zeile * kBalkenhoehe};
        const double ueberstand = zeile * kWertstrichUeberstand;
        plan.balken.push_back(
            {rechteck,
             {wert, rechteck.oben - ueberstand, wert, rechteck.unten() + ueberstand},
             kBalkenfarben[std::min(i, kBalkenfarben.size() - 1)]});

        // Centres a text one line high on the bar, which is only half a line high.
        const double textOben = rechteck.oben + rechteck.hoehe / 2 - zeile / 2;
        const std::size_t erster = kJeBalken * i;
        const double untereBreite = breite(erster + kUntere);
        plan.texte.push_back(
            {{rahmen.links, textOben, namen, zeile}, b.name, Textausrichtung::Links});
        plan.texte.push_back({{untere - abstand / 2 - untereBreite, textOben, untereBreite, zeile},
                              b.untereText,
                              Textausrichtung::Rechts});
        plan.texte.push_back({{obere + abstand / 2, textOben, breite(erster + kObere), zeile},
                              b.obereText,
                              Textausrichtung::Links});
        // The value above its mark, kept within the frame.
        const double wertBreite = breite(erster + kWert);
        // The inner max keeps the upper limit from falling below the lower one, for which
        // std::clamp is undefined. A label too wide for the space then starts right after the
        // names.
        const double wertLinks =
            std::clamp(wert - wertBreite / 2, rahmen.links + namen,
                       std::max(rahmen.links + namen, rahmen.rechts() - wertBreite));
        plan.texte.push_back(
            {{wertLinks, oben, wertBreite, zeile}, b.wertText, Textausrichtung::Mitte});
    }

    // Collected before the marks add their own numbers to plan.texte, so only the labels of the
    // bars interrupt the dotted lines.
    std::vector<Rechteck> beschriftungen;
    for (const Strahlbeschriftung& text : plan.texte) {
        beschriftungen.push_back(text.rahmen);
    }
    plan.achsenlinie = {plan.links, plan.achse, plan.rechts, plan.achse};
    for (std::size_t j = 0; j < plan.skala.striche.size(); ++j) {
        const Skalenstrich& strich = plan.skala.striche[j];
        const double lage = x(strich.anteil);
        const std::vector<Strecke> stuecke =
            Hilfslinie(lage, rahmen.oben, plan.achse, beschriftungen, abstand / 2);
        plan.hilfslinien.insert(plan.hilfslinien.end(), stuecke.begin(), stuecke.end());
        plan.teilstriche.push_back(
            {lage, plan.achse, lage, plan.achse + zeile * kTeilstrichlaenge});
        // The widths of the marks follow those of all bars: with three bars the first mark has
        // index 12.
        const double textBreite = breite(kJeBalken * balken.size() + j);
        plan.texte.push_back({{lage - textBreite / 2, plan.achse + abstand / 2, textBreite, zeile},
                              strich.text,
                              Textausrichtung::Mitte});
    }
    return plan;
}

std::string BeschreibeStrahl(const std::vector<Strahlbalken>& balken) {
    std::string beschreibung;
    for (const Strahlbalken& b : balken) {
        beschreibung += (beschreibung.empty() ? "" : "; ") + b.beschreibung;
    }
    return beschreibung;
}

#include "core/window_texts.h"

#include "core/separator_change.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each view finds a control by its name: two controls of one name would take each other's texts.
TEST(WindowTexts, EveryControlHasANameOfItsOwn) {
    const Fenstertexte& f = Fenster();
    std::set<std::string> namen;
    for (const Steuertext& texte : f.steuertexte)
        EXPECT_TRUE(namen.insert(texte.name).second) << texte.name;
    const std::set<std::string> tabfolge(f.tabfolge.begin(), f.tabfolge.end());
    EXPECT_EQ(tabfolge.size(), f.tabfolge.size());
    // Every tab stop is a control with a name for assistive technology.
    for (const std::string& name : f.tabfolge) {
        const Steuertext* texte = TexteVon(name);
        ASSERT_NE(texte, nullptr) << name;
        EXPECT_FALSE(texte->zugangsname.empty()) << name;
    }
    EXPECT_EQ(TexteVon("Panel2"), nullptr);
}

// The page's own controls stand beside the window's without taking a name of them, so that the
// desktop form, which has none of them, takes none of their texts; the page's tab order is the
// window's with the switch's buttons after it, each a named control.
TEST(WindowTexts, ThePageAddsItsSwitchAndNotesUnderNamesOfTheirOwn) {
    const Seitentexte& s = Seite();
    std::set<std::string> namen;
    for (const Steuertext& texte : Fenster().steuertexte)
        namen.insert(texte.name);
    for (const Steuertext& texte : s.steuertexte) {
        EXPECT_TRUE(namen.insert(texte.name).second) << texte.name;
        EXPECT_FALSE(texte.text.empty()) << texte.name;
        EXPECT_EQ(TexteVon(texte.name), nullptr) << texte.name;
    }
    for (const char* name : {kTrennerwahl, kLadehinweis, kKernhinweis, kNeuLaden, kFehlerOK,
                             kZellweg, kZellwegStart, kZellwegLeer})
        EXPECT_EQ(namen.count(name), 1u) << name;

    std::vector<std::string> erwartet = Fenster().tabfolge;
    for (const Trennerknopf& knopf : kTrennerknoepfe) {
        EXPECT_EQ(TrennerOderPunkt(knopf.trenner), knopf.trenner) << knopf.name;
        EXPECT_EQ(namen.count(knopf.name), 1u) << knopf.name;
        erwartet.push_back(knopf.name);
    }
    EXPECT_EQ(s.tabfolge, erwartet);
    EXPECT_NE(kTrennerknoepfe[0].trenner, kTrennerknoepfe[1].trenner);
}

// A view that needs a heading or label alone gets the one that Fenster() holds.
TEST(WindowTexts, HeadingsLabelsAndTabCaptionsOneByOne) {
    const Fenstertexte& f = Fenster();
    for (const Ergebnisgitter gitter : kErgebnisgitter) {
        const Ergebnisblatt& blatt = f.blaetter[std::size_t(gitter)];
        EXPECT_EQ(Blatttitel(gitter), TexteVon(blatt.namen.blatt)->text);
        ASSERT_EQ(blatt.ueberschriften.size(), std::size_t(Spaltenzahl(gitter) - 1));
        for (int spalte = 1; spalte < Spaltenzahl(gitter); ++spalte)
            EXPECT_EQ(Spaltenueberschrift(gitter, spalte),
                      blatt.ueberschriften[std::size_t(spalte - 1)]);
        EXPECT_EQ(Spaltenueberschrift(gitter, 0), "");
        EXPECT_EQ(Spaltenueberschrift(gitter, Spaltenzahl(gitter)), "");
    }
    EXPECT_EQ(Spaltenueberschrift(Ergebnisgitter::Quotient, 3), "Quotient:");
    for (int zeile = 1; zeile <= 7; ++zeile)
        EXPECT_EQ(Zeilenbeschriftung(zeile), f.zeilenbeschriftungen[std::size_t(zeile - 1)]);
    EXPECT_EQ(Zeilenbeschriftung(4), "Obere Grenze:");
    EXPECT_EQ(Zeilenbeschriftung(0), "");
    EXPECT_EQ(Zeilenbeschriftung(8), "");
}

// The working's actions and the Rechenweg's parts are found by name beside the controls, each
// name once; an action has a caption, and its accessible name is the caption without "…".
TEST(WindowTexts, TheWorkingsActionsAndPartsHaveNamesAndTexts) {
    std::set<std::string> namen;
    for (const Steuertext& texte : Fenster().steuertexte)
        namen.insert(texte.name);
    for (const Steuertext& texte : Fenster().arbeitstexte) {
        EXPECT_TRUE(namen.insert(texte.name).second) << texte.name;
        EXPECT_EQ(TexteVon(texte.name), &texte);
        EXPECT_FALSE(texte.zugangsname.empty()) << texte.name;
    }
    for (const char* aktion : {kKopieren, kTabelleKopieren, kRechenwegZeigen, kArbeitsblattDrucken,
                               kArbeitsblattOhneLoesungen}) {
        const Steuertext* texte = TexteVon(aktion);
        ASSERT_NE(texte, nullptr) << aktion;
        std::string ohne = texte->text;
        if (ohne.ends_with(" …"))
            ohne.erase(ohne.size() - std::string(" …").size());
        EXPECT_EQ(texte->zugangsname, ohne) << aktion;
    }
    EXPECT_EQ(TexteVon(kRechenwegZeigen)->text, "Rechenweg anzeigen");
    EXPECT_EQ(TexteVon(kArbeitsblattDrucken)->text, "Arbeitsblatt drucken …");
    EXPECT_EQ(TastenVon(kRechenwegZeigen), "F1");
    EXPECT_EQ(TastenVon(kTabelleKopieren), "Ctrl+Shift+C");
    EXPECT_EQ(TastenVon(kArbeitsblattDrucken), "Ctrl+P");
    EXPECT_EQ(TastenVon(kZahlenstrahl), "");
    for (const char* teil : {kRechenwegtitel, kRechenweghinweise, kZahlenstrahl, kRechenwegschritte,
                             kZuverlaessig, kRechenwegSchliessen})
        EXPECT_NE(TexteVon(teil), nullptr) << teil;
}

TEST(WindowTexts, ButtonsAreFoundByTheirNamesAndTheErrorControlsByTheFlagsThatShowThem) {
    for (Groesse g : {Groesse::Eins, Groesse::Zwei}) {
        const Groessenbedienung& b = kGroessenbedienung[std::size_t(g)];
        for (Optionsknopf knopf : {Optionsknopf::Automatisch, Optionsknopf::Manuell,
                                   Optionsknopf::Absolut, Optionsknopf::Relativ}) {
            const char* name = b.knoepfe[std::size_t(knopf)];
            EXPECT_EQ(KnopfNamens(name), std::pair(g, knopf)) << name;
        }
        EXPECT_EQ(Fehlersteuerelemente(g, {true, false, false}),
                  (Fehlersichtbarkeit{{{b.fehler, true},
                                       {b.prozent, false},
                                       {b.knoepfe[std::size_t(Optionsknopf::Absolut)], false},
                                       {b.knoepfe[std::size_t(Optionsknopf::Relativ)], false}}}));
        EXPECT_EQ(Fehlersteuerelemente(g, {false, true, true})[1].second, true);
        EXPECT_EQ(Fehlersteuerelemente(g, {false, false, true})[3].second, true);
    }
    for (const char* name : {"rbAuto3", "rbMan", "", "eGroesse1", "rbauto1"})
        EXPECT_EQ(KnopfNamens(name), std::nullopt) << name;
}

} // namespace

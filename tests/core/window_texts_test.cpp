#include "core/window_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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

/*
 * Builds one JSON object that describes the window at its start: names, texts, headings, sizes,
 * and which controls are selected or shown. The values come from the core's tables and from a
 * freshly made core, and go through the append functions of json_text.h. Those decide on commas by
 * the last character written, so each value must be complete before the next key, and brackets
 * must be closed in the order they were opened.
 */
#include "window_layout.h"

#include "core/exercise_texts.h"
#include "core/window_core.h"
#include "core/window_texts.h"
#include "json_text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Listed by hand, as a loop cannot walk an enumeration: a quantity left out here would be missing
// from "selected" and "shown".
constexpr std::initializer_list<Groesse> kQuantities = {Groesse::Eins, Groesse::Zwei};
// A button left out here would be missing from "selected", though appendQuantity might still name
// it.
constexpr std::initializer_list<Optionsknopf> kButtons = {
    Optionsknopf::Automatisch, Optionsknopf::Manuell, Optionsknopf::Absolut, Optionsknopf::Relativ};

void appendQuantity(std::string& out, const Groessenbedienung& b) {
    out += '{';
    // `knoepfe` is indexed by the enumerator's value, so the order of that table must follow
    // Optionsknopf.
    const std::pair<const char*, const char*> names[] = {
        {"box", b.gruppe},
        {"value", b.wert},
        {"error", b.fehler},
        {"percent", b.prozent},
        {"errorLabel", b.fehlerwort},
        {"sourcePanel", b.quelle},
        {"automatic", b.knoepfe[std::size_t(Optionsknopf::Automatisch)]},
        {"manual", b.knoepfe[std::size_t(Optionsknopf::Manuell)]},
        {"absolute", b.knoepfe[std::size_t(Optionsknopf::Absolut)]},
        {"relative", b.knoepfe[std::size_t(Optionsknopf::Relativ)]}};
    for (const auto& [key, name] : names)
        appendMember(out, key, name);
    out += '}';
}

void appendPage(std::string& out, const Ergebnisblatt& blatt) {
    out += '{';
    appendMember(out, "sheet", blatt.namen.blatt);
    appendMember(out, "grid", blatt.namen.gitter);
    appendMember(out, "picture", blatt.namen.bild);
    appendKey(out, "headings");
    appendStringArray(out, blatt.ueberschriften);
    appendKey(out, "rowHeights");
    out += '[';
    // Heights are numbers and go out without quotation marks, so the array is written by hand;
    // appendStringArray would quote them.
    for (const int height : blatt.zeilenhoehen) {
        if (out.back() != '[')
            out += ',';
        out += std::to_string(height);
    }
    out += "]}";
}

} // namespace

std::string windowLayoutJson() {
    const Fenstertexte& f = Fenster();
    std::string out = "{";
    appendMember(out, "window", kFenstername);
    appendMember(out, "pageControl", kSeitenname);
    appendMember(out, "statusBar", kStatusleistenname);

    appendKey(out, "texts");
    out += '{';
    // Three lists are merged into one object keyed by control name. A name must therefore stand in
    // only one of them, as JSON.parse keeps just the last of equal keys.
    for (const auto* liste : {&f.steuertexte, &f.arbeitstexte, &Seite().steuertexte}) {
        for (const Steuertext& texte : *liste) {
            appendKey(out, texte.name);
            out += '{';
            appendMember(out, "text", texte.text);
            appendMember(out, "name", texte.zugangsname);
            appendMember(out, "description", texte.beschreibung);
            out += '}';
        }
    }
    out += '}';

    appendKey(out, "working");
    out += '{';
    const std::pair<const char*, const char*> working[] = {
        {"show", kRechenwegZeigen},      {"copyTable", kTabelleKopieren},
        {"print", kArbeitsblattDrucken}, {"title", kRechenwegtitel},
        {"hints", kRechenweghinweise},   {"numberLine", kZahlenstrahl},
        {"steps", kRechenwegschritte},   {"reliable", kZuverlaessig},
        {"close", kRechenwegSchliessen}};
    for (const auto& [key, name] : working)
        appendMember(out, key, name);
    // "keys" is nested in "working" and uses the same member names, so a command's label and its
    // keys are found under one name. Commands for which TastenVon gives nothing are left out, and
    // a reader must take a missing member as no keys.
    appendKey(out, "keys");
    out += '{';
    for (const auto& [key, name] : working) {
        if (!TastenVon(name).empty())
            appendMember(out, key, TastenVon(name));
    }
    out += "}}";

    appendKey(out, "quantities");
    out += '[';
    for (const Groessenbedienung& b : kGroessenbedienung) {
        if (out.back() != '[')
            out += ',';
        appendQuantity(out, b);
    }
    out += ']';

    appendKey(out, "selected");
    out += '{';
    for (const Groesse g : kQuantities) {
        for (const Optionsknopf knopf : kButtons) {
            // The key is the button's own name, from the same table that fills "quantities", so
            // the two parts fit together.
            appendKey(out, kGroessenbedienung[std::size_t(g)].knoepfe[std::size_t(knopf)]);
            out += AmStartGewaehlt(g, knopf) ? "true" : "false";
        }
    }
    out += '}';

    appendKey(out, "shown");
    out += '{';
    // A new core supplies the visibility at start through Fehlersteuerelemente, which the answers
    // to events use too. The first markup thus follows the same rule as later changes.
    const Fensterkern start;
    for (const Groesse g : kQuantities) {
        for (const auto& [name, shown] : Fehlersteuerelemente(g, start.Anzeige(g))) {
            appendKey(out, name);
            out += shown ? "true" : "false";
        }
    }
    out += '}';

    appendKey(out, "pages");
    out += '[';
    for (const Ergebnisblatt& blatt : f.blaetter) {
        if (out.back() != '[')
            out += ',';
        appendPage(out, blatt);
    }
    out += ']';

    appendKey(out, "rowLabels");
    appendStringArray(out, f.zeilenbeschriftungen);
    appendKey(out, "columnWidth");
    out += std::to_string(kSpaltenbreite);
    appendKey(out, "separatorSwitch");
    out += '{';
    appendMember(out, "box", kTrennerwahl);
    appendKey(out, "buttons");
    out += '[';
    for (const Trennerknopf& knopf : kTrennerknoepfe) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        appendMember(out, "name", knopf.name);
        // The mark is a single char, while appendMember takes a text; the temporary string lives
        // until the call is over.
        appendMember(out, "separator", std::string(1, knopf.trenner));
        out += '}';
    }
    out += "]}";

    appendStringObject(
        out, "notes", {{"loading", kLadehinweis}, {"failed", kKernhinweis}, {"reload", kNeuLaden}});
    appendStringObject(out, "faultBox", {{"button", kFehlerOK}});
    appendStringObject(out, "workingPanel",
                       {{"panel", kZellweg}, {"start", kZellwegStart}, {"none", kZellwegLeer}});

    // The position in this array carries the meaning, so the order of `tabfolge` is kept as it is.
    appendKey(out, "tabOrder");
    appendStringArray(out, Seite().tabfolge);
    appendMember(out, "exerciseOpen", kUebenOeffnen);
    appendMember(out, "description", Seite().beschreibung);
    return out + '}';
}

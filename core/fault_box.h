#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The fault box of every view, without a toolkit: the text it shows, and in which order boxes
// open and the steps that wait for them run.

// Takes a fault's message (UTF-8); gives the text its box shows: the message, with a period added
// when it is not empty and its last character's code lies above that of ".". Cannot fail.
std::string Meldungstext(std::string_view meldung);

// The fault boxes of one window and what waits for them. A box opens only once the event that
// raised its fault has ended, so that it does not cut a focus move short, and boxes open one
// after the other, never one inside another. A step that waits for the boxes (the enter handler
// of a focus move whose exit faulted, so that it runs only once the box is closed) runs once
// every box queued or open before it has closed, in the order the steps came; a box queued by a
// step opens before the next step. The view shows each box and runs each step as Weiter() says.
// `Meldung` is what a view needs to show a box, `Schritt` what it needs to run a step.
template <class Meldung, class Schritt> class Meldungsfolge {
public:
    // What the view does next: show `meldung` or run `schritt`; neither when all is done.
    struct Zug {
        std::optional<Meldung> meldung;
        std::optional<Schritt> schritt;
    };

    // Queues a box for `meldung`. Gives true when the view is to call Weiter() once the event
    // that runs now has ended: nothing was queued, open or running before; else the turn under
    // way reaches it.
    bool Melde(Meldung meldung) {
        meldungen_.push_back(std::move(meldung));
        return !amZug_ && meldungen_.size() == 1;
    }

    // Takes a step that waits for the boxes. Gives it back when it is to run at once, as no box
    // is queued, open or running; else keeps it for Weiter() and gives nothing.
    std::optional<Schritt> Danach(Schritt schritt) {
        if (!amZug_ && meldungen_.empty()) {
            return schritt;
        }
        schritte_.push_back(std::move(schritt));
        return std::nullopt;
    }

    // True while a box is queued or open.
    bool Aussteht() const { return zeigt_ || !meldungen_.empty(); }

    // The next turn, called as Melde() says and then after each box has closed and each step has
    // run, until it gives neither: the next box to show, else the next step to run.
    Zug Weiter() {
        zeigt_ = false;
        amZug_ = true;
        Zug zug;
        if (!meldungen_.empty()) {
            zug.meldung = std::move(meldungen_.front());
            meldungen_.pop_front();
            zeigt_ = true;
        } else if (!schritte_.empty()) {
            zug.schritt = std::move(schritte_.front());
            schritte_.pop_front();
        } else {
            amZug_ = false;
        }
        return zug;
    }

private:
    std::deque<Meldung> meldungen_;
    std::deque<Schritt> schritte_;
    bool amZug_ = false; // from the first Weiter() until the one that gives neither
    bool zeigt_ = false; // the last Weiter() gave a box, which is open until the next
};

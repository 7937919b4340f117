// The desktop's side of the page's benchmark: from a Tab out of quantity 1's value field to the
// grid in view painted again, in the real window, offscreen. Alternates two values so that every
// Tab changes the figures. Prints "tab <median nanoseconds>" and ends.
// Usage: desktop_tab [runs] (default 51).

#include "controls/string_grid.h"
#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    int ergebnis = 1;
    const int rc = StarteProgramm(1, argv, [&](TForm1& form) {
        form.activateWindow();
        QLineEdit* feld = form.findChild<QLineEdit*>("eGroesse1");
        TStringGrid* gitter = form.findChild<TStringGrid*>("sgEinzeln");
        if (QTest::qWaitForWindowActive(&form) && feld && gitter) {
            std::vector<long long> dauer;
            for (int i = 0; i < runs; ++i) {
                feld->setFocus();
                feld->setText(i % 2 == 0 ? "12,5" : "3,75");
                const auto start = std::chrono::steady_clock::now();
                QTest::keyClick(feld, Qt::Key_Tab);
                gitter->repaint();
                dauer.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
            }
            std::nth_element(dauer.begin(), dauer.begin() + runs / 2, dauer.end());
            std::printf("tab %lld\n", dauer[runs / 2]);
            ergebnis = 0;
        }
        QCoreApplication::quit();
    });
    return rc != 0 ? rc : ergebnis;
}

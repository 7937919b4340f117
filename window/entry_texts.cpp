// The entry texts of a quantity as its fields hold them, which the handlers and the working
// both read.

#include "form1.h"

Eintragstexte TForm1::Texte(Groesse g) const {
    const bool eins = g == Groesse::Eins;
    return {(eins ? eGroesse1 : eGroesse2)->text().toStdString(),
            (eins ? eFehler1 : eFehler2)->text().toStdString()};
}

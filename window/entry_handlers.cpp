#include "form1.h"

// Scaffold until entry handling lands.
void TForm1::eGroesse1Enter(QObject*) {}
void TForm1::eGroesse1Exit(QObject*) {}
void TForm1::eGroesse2Exit(QObject*) {}
void TForm1::rbAbs1Click(QObject*) {}
void TForm1::rbRel1Click(QObject*) {}
void TForm1::rbAbs2Click(QObject*) {}
void TForm1::rbRel2Click(QObject*) {}
void TForm1::rbAuto1Click(QObject*) {}
void TForm1::rbMan1Click(QObject*) {}
void TForm1::rbAuto2Click(QObject*) {}
void TForm1::rbMan2Click(QObject*) {}
void TForm1::ZeigeGroesse1() {}
void TForm1::ZeigeGroesse2() {}
void TForm1::VerbindeEreignisse() {}

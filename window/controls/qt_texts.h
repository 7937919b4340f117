#pragma once

class QCoreApplication;

// Makes Qt's own texts (the entry fields' context menu, the buttons of message boxes) German,
// like every other text of the window. Uses Qt's German translation where it is installed and
// keeps Qt's English texts where it is not; never fails.
void UebersetzeQtTexte(QCoreApplication& app);

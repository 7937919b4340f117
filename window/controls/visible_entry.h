#pragma once

class QLineEdit;

// Makes every text that reaches `feld` (typed, pasted, dropped, composed or set by the program)
// lose its line breaks (U+000A, U+000D), tabs (U+0009) and invisible formatting characters
// (Unicode general category Cf, such as U+200E, U+200F, U+202E, U+FEFF), so that the text the
// field shows is the text that is read. Every other character stays, and the cursor keeps its
// place among them. Lives as long as `feld`.
void ZeigeNurSichtbares(QLineEdit& feld);

#pragma once

class QLineEdit;

// Makes every text that reaches `feld` (typed, pasted, dropped, composed or set by the program)
// lose its line breaks, tabs and invisible formatting characters by the core's rule
// (NurSichtbares), so that the text the field shows is the text that is read. Every other
// character stays, and the cursor keeps its place among them. Lives as long as `feld`.
void ZeigeNurSichtbares(QLineEdit& feld);

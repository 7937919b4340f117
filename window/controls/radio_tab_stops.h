#pragma once

class QWidget;

// Tab and Shift+Tab stop only at the checked button of each radio group: every radio button
// below `fenster` takes the keyboard focus by Tab only while it is checked, and still by the
// mouse. Follows every later change of the selection.
void HalteTabNurAmGewaehltenKnopf(QWidget& fenster);

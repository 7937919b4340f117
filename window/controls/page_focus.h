#pragma once

class QTabWidget;

// A page change of `seiten` passes the keyboard focus through no control outside the pages,
// whatever changes the page (Ctrl+Tab, Ctrl+Shift+Tab, the mouse, the wheel over the tabs): when
// the page that holds the focus is hidden for another, the focus goes to the tab bar first, and
// the page control hands it on to the new page's grid. Left alone, Qt would move it on along the
// tab order into the first entry field and out again, running that field's handlers.
// The behaviour lives as long as `seiten`; it covers the pages present when it is called.
void HalteFokusInDenSeiten(QTabWidget& seiten);

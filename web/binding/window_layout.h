#pragma once

#include <string>

// The window's texts and names (core/window_texts.h) as the page builds its markup from them:
// one JSON object (UTF-8) with
//   "window", "pageControl", "statusBar": the names of the window, the page control and the
//                   status bar ("Form1", "PageControl1", "StatusBar1");
//   "texts":        {name: {"text", "name", "description"}} for every control that shows a text
//                   or has an accessible name, the window's and the page's own (Seite()), and for
//                   the working's actions and the parts of the Rechenweg: its caption or start
//                   text, its accessible name and description, each "" for none;
//   "working":      the names of the working's controls as the page shows them: the buttons
//                   "show" (the Rechenweg), "copyTable" and "print" (the worksheet), the
//                   Rechenweg's "title", "hints", "numberLine", "steps", "reliable" and its
//                   "close" button; and "keys": {"show", "copyTable", "print"}, the keys of
//                   those actions as Qt's portable text writes them ("Ctrl+Shift+C");
//   "quantities":   for quantity 1 and 2 the names of its "box", "value", "error", "percent",
//                   "errorLabel" and "sourcePanel" and of its buttons "automatic", "manual",
//                   "absolute" and "relative";
//   "selected":     {button: selected at start} for the eight radio buttons;
//   "shown":        {control: shown at start} for the error controls whose visibility the
//                   answers decide (engine_session.h);
//   "pages":        for each page in order its "sheet", "grid" and "picture" names, its grid's
//                   "headings" (row 0 from column 1) and "rowHeights" (rows 0 to 8);
//   "rowLabels":    column 0, rows 1 to 7, of every grid;
//   "columnWidth":  the width of every grid column in pixels;
//   "separatorSwitch": the page's switch of the decimal mark: its "box" and its "buttons", each
//                   its "name" and the "separator" it chooses (one character);
//   "notes":        the names of the page's note while the core loads ("loading"), of its note
//                   that the core could not be loaded ("failed") and of that note's button
//                   ("reload"), whose texts are in "texts";
//   "faultBox":     the name of the fault box's button ("button"), whose caption is in "texts";
//   "workingPanel": the names of the panel with the working of a grid's current cell ("panel"),
//                   of its text before a cell is current ("start") and of its text for a cell
//                   without working ("none"), whose texts are in "texts";
//   "tabOrder":     the page's tab stops in order (Seite().tabfolge), the page control's and
//                   the grids' by those names;
//   "exerciseOpen": the caption of the button that opens the exercise ("Üben …"), shown before
//                   the core has loaded;
//   "description":  what the page says of itself where it is listed or linked
//                   (Seite().beschreibung), which the page's build writes into its head.
std::string windowLayoutJson();

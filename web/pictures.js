// The pictures beneath the grids, painted on a canvas from the same rectangle lists as the
// desktop's, so that every pixel is the desktop's.

const kBreite = 657;
const kHoehe = 121;

// Takes {imEinzeln: [[x0, y0, x1, y1, rgb], ...], ...} (inclusive pixel ranges, painting order)
// and paints each list into a canvas inside the element of that id in `dokument`.
export function zeichneBilder(dokument, bilder) {
  for (const [name, flaechen] of Object.entries(bilder)) {
    const platz = dokument.getElementById(name);
    const leinwand = dokument.createElement("canvas");
    leinwand.width = kBreite;
    leinwand.height = kHoehe;
    leinwand.setAttribute("aria-hidden", "true");
    const maler = leinwand.getContext("2d");
    for (const [x0, y0, x1, y1, farbe] of flaechen) {
      maler.fillStyle = `#${farbe.toString(16).padStart(6, "0")}`;
      maler.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
    platz.replaceChildren(leinwand);
  }
}

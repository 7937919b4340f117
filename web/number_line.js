// The number line of a page as an SVG picture, drawn from the core's plan (core/number_line_
// layout.h, web/binding/working_json.h): the page measures the plan's texts in its own font, the
// core lays out bars, labels, marks and dotted lines for those widths, and the picture draws
// exactly that. Vector lines and text stay sharp at any zoom.

const kSvg = "http://www.w3.org/2000/svg";

let leinwand = null;

// Takes the texts of a number line and the element whose font they are set in; gives {line,
// widths}: the height of a line of that font and each text's advance, in CSS pixels.
export function messeTexte(texts, element) {
  leinwand ??= document.createElement("canvas");
  const maler = leinwand.getContext("2d");
  const stil = getComputedStyle(element);
  maler.font = `${stil.fontWeight} ${stil.fontSize} ${stil.fontFamily}`;
  const masse = maler.measureText("");
  return {
    line: masse.fontBoundingBoxAscent + masse.fontBoundingBoxDescent,
    widths: texts.map((text) => maler.measureText(text).width),
  };
}

function svg(art, eigenschaften = {}) {
  const neu = document.createElementNS(kSvg, art);
  for (const [name, wert] of Object.entries(eigenschaften)) neu.setAttribute(name, String(wert));
  return neu;
}

function linie([x1, y1, x2, y2], eigenschaften = {}) {
  return svg("line", { x1, y1, x2, y2, ...eigenschaften });
}

const kAnker = { left: "start", right: "end", middle: "middle" };

// Takes the core's plan of a number line; gives its picture, `plan.width` CSS pixels wide and as
// high as the plan, named `name` and described by `description` for assistive technology. Lines
// and outlines take the text's colour.
export function zeichneZahlenstrahl(plan, name, description) {
  const bild = svg("svg", { class: "zahlenstrahl", viewBox: `0 0 ${plan.width} ${plan.height}`,
    width: plan.width, height: plan.height, role: "img", "aria-label": name });
  if (description) bild.setAttribute("aria-description", description);
  const punkte = { stroke: "currentColor", "stroke-width": plan.dotWidth,
    "stroke-dasharray": `${plan.dotWidth} ${2 * plan.dotWidth}` };
  for (const hilfslinie of plan.guides) bild.append(linie(hilfslinie, { ...punkte, class: "hilfslinie" }));
  for (const strich of plan.ticks) bild.append(linie(strich, { stroke: "currentColor", class: "teilstrich" }));
  bild.append(linie(plan.axisLine, { stroke: "currentColor", class: "achse" }));
  for (const balken of plan.bars) {
    bild.append(svg("rect", { x: balken.x, y: balken.y, width: balken.width, height: balken.height,
      fill: `#${balken.colour.toString(16).padStart(6, "0")}`, stroke: "currentColor", class: "balken" }));
    bild.append(linie(balken.mark, { stroke: "currentColor", "stroke-width": plan.markWidth,
      class: "wertstrich" }));
  }
  for (const { x, y, width, height, text, align } of plan.texts) {
    const stelle = align === "left" ? x : align === "right" ? x + width : x + width / 2;
    const schrift = svg("text", { x: stelle, y: y + height / 2, "text-anchor": kAnker[align],
      "dominant-baseline": "central", fill: "currentColor" });
    schrift.textContent = text;
    bild.append(schrift);
  }
  return bild;
}

// The decimal separator of the browser's language, the one setting the page follows.

// Gives the decimal mark that `language` (a BCP 47 tag such as "de-DE") writes in numbers, as
// one ASCII character; "." when the tag is empty or unknown or the mark is anything else.
export function trennerDerSprache(language) {
  let teile;
  try {
    teile = new Intl.NumberFormat(language || undefined).formatToParts(1.5);
  } catch {
    return ".";
  }
  const zeichen = teile.find((teil) => teil.type === "decimal")?.value ?? "";
  return zeichen.length === 1 && zeichen.charCodeAt(0) < 0x80 ? zeichen : ".";
}

// Gives the decimal separator of the browser's preferred language.
export function trennerDesBrowsers() {
  return trennerDerSprache(navigator.language);
}

// The core's answers in text. Each C function of the core that answers in text leaves its answer
// in the core's memory, and tovalinAnswerLength gives its length in bytes: the page reads it at
// once, where the loader's own way (cwrap's "string") looks for its end byte by byte, which cost
// an event a tenth of its time.

const kDecoder = new TextDecoder();

// Takes the core's module as createTovalinCore gives it, the name of one of its C functions that
// answers in text and its argument types as cwrap takes them; gives that function, which takes
// the arguments and gives the answer as a string.
export function textFunction(kern, name, argumente) {
  const roh = kern.cwrap(name, "number", argumente);
  const laenge = kern.cwrap("tovalinAnswerLength", "number", []);
  return (...werte) => {
    const zeiger = roh(...werte);
    return kDecoder.decode(kern.HEAPU8.subarray(zeiger, zeiger + laenge()));
  };
}

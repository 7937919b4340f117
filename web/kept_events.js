// The events that arrive while the core is loading: kept in the order they came and played
// through the core once it is ready, so that nothing typed meanwhile is lost; dropped when the
// core cannot be loaded, as the page then shows no results.

let zustand = "behalten";
const behalten = [];

// Takes `schritt`, one event's call to the core with the showing of its answer, its texts
// taken as they stood when the event came: runs it at once when the core is ready, keeps it
// while the core loads, drops it once the core could not be loaded.
export function runOrKeep(schritt) {
  if (zustand === "ausfuehren") schritt();
  else if (zustand === "behalten") behalten.push(schritt);
}

// The core is ready: runs the kept steps in order, then every later one at once.
export function playKept() {
  zustand = "ausfuehren";
  for (const schritt of behalten.splice(0)) schritt();
}

// The core could not be loaded: drops the kept steps, and every later one.
export function dropKept() {
  zustand = "verwerfen";
  behalten.length = 0;
}

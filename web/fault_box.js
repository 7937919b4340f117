// The fault box: the modal message box that shows a floating-point fault's message with one
// "OK" button, as the desktop's application object does for a fault that ends an event.

const kPunkt = ".".charCodeAt(0);

// Takes a fault's message; gives the text its box shows: the message, with a period added when
// it is not empty and its last character's code lies above that of ".".
export function faultText(message) {
  return message.length > 0 && message.charCodeAt(message.length - 1) > kPunkt
    ? `${message}.`
    : message;
}

const warteschlange = [];
const nachDenMeldungen = [];
let geplant = false;
let offen = false;

function dialog() {
  return document.getElementById("Fehlerfenster");
}

function oeffneNaechste() {
  geplant = false;
  if (offen || warteschlange.length === 0) return;
  const fenster = dialog();
  const vorher = document.activeElement;
  document.getElementById("Fehlertext").textContent = faultText(warteschlange.shift());
  offen = true;
  fenster.addEventListener("close", () => {
    offen = false;
    // Back to the control that had the focus, as after the desktop's box.
    if (vorher instanceof HTMLElement && vorher.isConnected) vorher.focus();
    oeffneNaechste();
    if (!faultPending()) {
      for (const schritt of nachDenMeldungen.splice(0)) schritt();
    }
  }, { once: true });
  fenster.showModal();
  document.getElementById("FehlerOK").focus();
}

// Queues the box for `message`: it opens once the event that raised the fault, a focus move
// included, has been handled to its end, and after the boxes queued before it have closed.
export function reportFault(message) {
  warteschlange.push(message);
  if (!geplant && !offen) {
    geplant = true;
    setTimeout(oeffneNaechste, 0);
  }
}

// True while a queued box has not opened yet or a box is open.
export function faultPending() {
  return geplant || offen;
}

// Runs `schritt` at once when no box is queued or open; else once every such box has closed, in
// the order of the calls.
export function afterFaults(schritt) {
  if (faultPending()) nachDenMeldungen.push(schritt);
  else schritt();
}

// Wires the box's button; call once when the page is built.
export function setUpFaultBox() {
  document.getElementById("FehlerOK").addEventListener("click", () => dialog().close());
}

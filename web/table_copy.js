// "Tabelle kopieren": a grid as the core copies it (core/table_copy.h), tab-separated text for a
// spreadsheet and a small HTML document with its caption for a word processor, both on the
// clipboard at once, as the desktop's copy puts them there.

// Takes {text, html}; puts both on the clipboard through the Clipboard API, or, where the page
// has none (served without HTTPS) or may not use it, through a copy event as the browser's own
// copy does. Gives a promise of whether the clipboard took them.
export async function kopiereTabelle({ text, html }) {
  if (navigator.clipboard?.write && typeof ClipboardItem === "function") {
    try {
      await navigator.clipboard.write([new ClipboardItem({
        "text/plain": new Blob([text], { type: "text/plain" }),
        "text/html": new Blob([html], { type: "text/html" }),
      })]);
      return true;
    } catch {
      // Refused, as without the user's permission: the copy event may still do.
    }
  }
  return kopiereMitEreignis(text, html);
}

function kopiereMitEreignis(text, html) {
  let kopiert = false;
  const beiKopie = (ereignis) => {
    ereignis.clipboardData.setData("text/plain", text);
    ereignis.clipboardData.setData("text/html", html);
    ereignis.preventDefault();
    kopiert = true;
  };
  document.addEventListener("copy", beiKopie);
  try {
    document.execCommand("copy");
  } finally {
    document.removeEventListener("copy", beiKopie);
  }
  return kopiert;
}

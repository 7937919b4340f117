// Turns the page's modules into one classic script, for a page opened from a folder, where
// browsers run no module scripts. Each module becomes a function whose top-level names stay its
// own; its imports are taken from the modules it names, which run before it, in dependency
// order. Only the forms the page's modules use are understood; any other is refused, so that a
// module that uses one is not bundled into a script that behaves differently.

import { readFile } from "node:fs/promises";
import { basename, dirname, join, resolve } from "node:path";

// Keywords after which a "/" begins a regular expression, not a division.
const kVorAusdruck = /(?:^|[^\w$])(?:return|typeof|case|do|else|in|of|new|delete|void|throw|instanceof|yield|await)\s*$/;

// Whether a "/" after the code `davor`, whose last character other than white space is
// `vorher`, begins a regular expression.
function regexMayStart(vorher, davor) {
  return /^$|[(,=:[!&|?{};+\-*%<>~^]$/.test(vorher) || (/[\w$]/.test(vorher) && kVorAusdruck.test(davor));
}

// Gives `quelle` with the text of its comments, strings and regular expressions replaced by
// spaces (line breaks kept), so that what is left is code at the same offsets; the code in a
// template's substitutions stays. Throws a SyntaxError on a literal or comment left open.
export function codeOnly(quelle) {
  const zeichen = quelle.split("");
  const leer = (i) => { if (zeichen[i] !== "\n") zeichen[i] = " "; };
  // For each template whose substitution is being read: the brace depth within it.
  const vorlagen = [];
  let tiefe = 0;
  let vorher = "";
  // Reads a template's text from `i` on; gives the offset after its end or after "${".
  const vorlage = (i) => {
    while (i < zeichen.length && zeichen[i] !== "`") {
      if (zeichen[i] === "$" && zeichen[i + 1] === "{") {
        vorlagen.push(tiefe);
        tiefe = 0;
        return i + 2;
      }
      if (zeichen[i] === "\\") leer(i++);
      leer(i++);
    }
    if (i >= zeichen.length) throw new SyntaxError("unterminated template literal");
    return i + 1;
  };
  for (let i = 0; i < zeichen.length;) {
    const c = zeichen[i];
    const danach = zeichen[i + 1];
    if (c === "/" && danach === "/") {
      while (i < zeichen.length && zeichen[i] !== "\n") leer(i++);
    } else if (c === "/" && danach === "*") {
      const ende = quelle.indexOf("*/", i + 2);
      if (ende < 0) throw new SyntaxError("unterminated comment");
      while (i < ende + 2) leer(i++);
    } else if (c === "`") {
      i = vorlage(i + 1);
      vorher = "`";
    } else if (c === "}" && tiefe === 0 && vorlagen.length > 0) {
      tiefe = vorlagen.pop();
      i = vorlage(i + 1);
      vorher = "`";
    } else if (c === "\"" || c === "'" || (c === "/" && regexMayStart(vorher, quelle.slice(0, i)))) {
      let klasse = false;
      ++i;
      while (i < zeichen.length && (zeichen[i] !== c || klasse)) {
        if (zeichen[i] === "\n") throw new SyntaxError("unterminated literal");
        if (c === "/" && zeichen[i] === "[") klasse = true;
        else if (c === "/" && zeichen[i] === "]") klasse = false;
        if (zeichen[i] === "\\") leer(i++);
        leer(i++);
      }
      if (i >= zeichen.length) throw new SyntaxError("unterminated literal");
      ++i;
      vorher = c;
    } else {
      if (c === "{") ++tiefe;
      else if (c === "}") --tiefe;
      if (!/\s/.test(c)) vorher = c;
      ++i;
    }
  }
  if (vorlagen.length > 0) throw new SyntaxError("unterminated template literal");
  return zeichen.join("");
}

const kNamedImport = /^import\s*\{([^}]*)\}\s*from\s*(["'])\s*\2\s*;?/gm;
const kNamespaceImport = /^import\s*\*\s*as\s+([A-Za-z_$][\w$]*)\s+from\s*(["'])\s*\2\s*;?/gm;
const kExportDeclaration = /^export\s+(?:async\s+)?(?:function\s*\*?|class|const)\s*([A-Za-z_$][\w$]*)/gm;
const kDynamicImport = /\bimport\s*\(\s*(["'])\s*\1\s*\)/g;
const kName = /^[A-Za-z_$][\w$]*$/;

// The specifier of the quoted string in the statement `text` of the original source.
function specifierIn(text) {
  return /(["'])([^"']*)\1/.exec(text)[2];
}

// Reads one module: gives {imports, exports, dynamic, body}, the body with its import
// statements taken out and its export keywords dropped. Throws on any other import or export.
function parseModule(quelle, datei) {
  const code = codeOnly(quelle);
  const imports = [];
  const ersetzungen = [];
  for (const treffer of code.matchAll(kNamedImport)) {
    const text = quelle.slice(treffer.index, treffer.index + treffer[0].length);
    const namen = treffer[1].split(",").map((teil) => teil.trim()).filter((teil) => teil !== "").map((teil) => {
      const [exportiert, als = exportiert, ...rest] = teil.split(/\s+as\s+/);
      if (rest.length > 0 || !kName.test(exportiert) || !kName.test(als)) {
        throw new SyntaxError(`${datei}: import name "${teil}" is not understood`);
      }
      return { exportiert, als };
    });
    imports.push({ stelle: treffer.index, specifier: specifierIn(text), namen });
    ersetzungen.push([treffer.index, treffer[0].length, ""]);
  }
  for (const treffer of code.matchAll(kNamespaceImport)) {
    const text = quelle.slice(treffer.index, treffer.index + treffer[0].length);
    imports.push({ stelle: treffer.index, specifier: specifierIn(text), namensraum: treffer[1] });
    ersetzungen.push([treffer.index, treffer[0].length, ""]);
  }
  const exports = [];
  for (const treffer of code.matchAll(kExportDeclaration)) {
    exports.push(treffer[1]);
    ersetzungen.push([treffer.index, "export".length, ""]);
  }
  const dynamic = [];
  for (const treffer of code.matchAll(kDynamicImport)) {
    const text = quelle.slice(treffer.index, treffer.index + treffer[0].length);
    dynamic.push(specifierIn(text));
    ersetzungen.push([treffer.index, treffer[0].length, `tovalinLoad(${JSON.stringify(specifierIn(text))})`]);
  }
  // Modules run in the order of their first import, as module scripts do.
  imports.sort((a, b) => a.stelle - b.stelle);
  ersetzungen.sort((a, b) => a[0] - b[0]);
  let body = "";
  let rest = code;
  let stelle = 0;
  for (const [von, laenge, neu] of ersetzungen) {
    body += quelle.slice(stelle, von) + neu;
    rest = rest.slice(0, von) + " ".repeat(laenge) + rest.slice(von + laenge);
    stelle = von + laenge;
  }
  body += quelle.slice(stelle);
  // Whatever import or export is left is a form not understood here.
  const uebrig = /\b(?:import|export)\b/.exec(rest);
  if (uebrig) {
    const zeile = rest.slice(0, uebrig.index).split("\n").length;
    throw new SyntaxError(`${datei}:${zeile}: this form of ${uebrig[0]} is not understood`);
  }
  return { imports, exports, dynamic, body };
}

// Reads the module `eingang` (a file path) and every module it imports, relative specifiers
// only; gives one classic script that runs them in dependency order, in strict mode, each in a
// function scope. `external` maps a dynamically imported specifier to {script, global}: the
// classic script that is loaded instead, when the import runs, and the global it defines, which
// the import gives as its default export. Throws a SyntaxError naming the file on an import or
// export form it does not understand, on a cycle, on a name a module imports that the other
// does not export, and on a dynamic import that `external` does not name; rejects as readFile
// does when a module cannot be read.
export async function bundleModules(eingang, { external = {} } = {}) {
  const module = new Map();
  const reihenfolge = [];
  const inArbeit = new Set();
  async function besuche(datei) {
    if (module.has(datei)) return;
    if (inArbeit.has(datei)) throw new SyntaxError(`${datei}: the modules import each other in a cycle`);
    inArbeit.add(datei);
    const modul = parseModule(await readFile(datei, "utf8"), datei);
    for (const eintrag of modul.imports) {
      if (!/^\.\.?\//.test(eintrag.specifier)) {
        throw new SyntaxError(`${datei}: only relative imports are understood, not "${eintrag.specifier}"`);
      }
      eintrag.datei = resolve(dirname(datei), eintrag.specifier);
      await besuche(eintrag.datei);
    }
    for (const specifier of modul.dynamic) {
      if (!Object.hasOwn(external, specifier)) {
        throw new SyntaxError(`${datei}: the dynamic import of "${specifier}" has no classic script`);
      }
    }
    inArbeit.delete(datei);
    modul.name = `tovalinModule${module.size}`;
    module.set(datei, modul);
    reihenfolge.push(datei);
  }
  await besuche(resolve(eingang));

  // A strict function, called without a receiver: `this` is undefined in the modules, as in
  // module scripts.
  const teile = ["(function () {", "\"use strict\";", loaderSource(external)];
  for (const datei of reihenfolge) {
    const modul = module.get(datei);
    const kopf = modul.imports.map((eintrag) => {
      const quelle = module.get(eintrag.datei);
      if (eintrag.namensraum) return `const ${eintrag.namensraum} = ${quelle.name};`;
      for (const { exportiert } of eintrag.namen) {
        if (!quelle.exports.includes(exportiert)) {
          throw new SyntaxError(`${datei}: ${basename(eintrag.datei)} exports no ${exportiert}`);
        }
      }
      const namen = eintrag.namen.map(({ exportiert, als }) => exportiert === als ? als : `${exportiert}: ${als}`);
      return `const { ${namen.join(", ")} } = ${quelle.name};`;
    });
    teile.push(`// ${basename(datei)}`, `const ${modul.name} = (() => {`, ...kopf, modul.body.trim(),
      `return Object.freeze({ ${modul.exports.join(", ")} });`, "})();");
  }
  teile.push("}).call(undefined);", "");
  return teile.join("\n");
}

// The function that stands for import() in the bundle: it loads the classic script of the
// specifier and gives its global, or rejects when the script cannot be loaded or defines none.
function loaderSource(external) {
  return `const tovalinExternal = ${JSON.stringify(external)};
function tovalinLoad(specifier) {
  const { script, global } = tovalinExternal[specifier];
  return new Promise((resolve, reject) => {
    const element = document.createElement("script");
    element.src = script;
    element.onload = () => {
      if (typeof globalThis[global] === "undefined") reject(new Error(\`\${script} defines no \${global}\`));
      else resolve({ default: globalThis[global] });
    };
    element.onerror = () => reject(new Error(\`\${script} could not be loaded\`));
    document.head.append(element);
  });
}`;
}

// The folder edition's stand-in for the core's ES module loader tovalin_core.mjs: a page opened
// from a folder loads no module, so this is bundled in its place and loads the core's classic
// script tovalin_core_single.js beside the page, which defines the global createTovalinCore.

const kSkript = "tovalin_core_single.js";

// Takes and gives what the module loader's createTovalinCore does: the loader's options, the
// compiled core. Rejects when the script cannot be loaded or defines no createTovalinCore, and
// as the core's own loader does.
export default async function createTovalinCore(options) {
  const laden = await new Promise((resolve, reject) => {
    const element = document.createElement("script");
    element.src = kSkript;
    element.onload = () => {
      if (typeof globalThis.createTovalinCore === "function") resolve(globalThis.createTovalinCore);
      else reject(new Error(`${kSkript} defines no createTovalinCore`));
    };
    element.onerror = () => reject(new Error(`${kSkript} could not be loaded`));
    document.head.append(element);
  });
  return laden(options);
}

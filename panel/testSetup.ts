import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { cleanup } from "@testing-library/preact";
import { afterEach, vi } from "vitest";
import { loadLogos } from "./src/ui/logoData.ts";

// The panel fetches its language tables from its own files, which the tests read from the source folder.
const fetchElsewhere = globalThis.fetch;
globalThis.fetch = async (input, init) => {
  const address = input instanceof Request ? input.url : String(input);
  const path = new URL(address, "http://panel.test").pathname;
  if (!path.endsWith(".json")) return fetchElsewhere(input, init);
  try {
    return new Response(await readFile(join(import.meta.dirname, "..", path)), { status: 200 });
  } catch {
    return new Response(null, { status: 404 });
  }
};

// As the panel's root waits for them before it starts.
await loadLogos();

// A browser has this property and Preact relies on it; the tests' document model does not.
Object.defineProperty(HTMLElement.prototype, "translate", {
  set(this: HTMLElement, allowed: boolean) {
    this.setAttribute("translate", allowed ? "yes" : "no");
  },
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  localStorage.clear();
});

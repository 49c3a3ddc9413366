import { cleanup } from "@testing-library/preact";
import { afterEach, vi } from "vitest";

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

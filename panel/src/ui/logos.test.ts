import { afterEach, describe, expect, it, vi } from "vitest";
import { largeLogos, runtimeLogos, serviceLogos, toolMarks } from "./logos.ts";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("the logos", () => {
  it.each([
    ["runtime", runtimeLogos],
    ["large", largeLogos],
    ["service", serviceLogos],
  ])("draws each %s tile from the logo file", (_, logos) => {
    const undrawn = Object.entries(logos).filter(([, tile]) => !tile?.startsWith("data:image/svg+xml,"));
    expect(undrawn.map(([key]) => key)).toEqual([]);
  });

  it("reads each tool's bare mark as path data", () => {
    for (const [key, mark] of Object.entries(toolMarks)) expect(mark, key).toMatch(/^M[\d.\s,a-zA-Z-]+$/);
  });

  it("has no tile until the file has come, and each tile once it has", async () => {
    vi.resetModules();
    const { loadLogos } = await import("./logoData.ts");
    const fresh = await import("./logos.ts");
    expect(fresh.logoFor("claude-code")).toBeUndefined();
    await loadLogos();
    expect(fresh.logoFor("claude-code")).toBe(runtimeLogos["claude-code"]);
  });

  it("leaves every logo to its letter when the file cannot be read, and says so", async () => {
    vi.resetModules();
    vi.stubGlobal("fetch", async () => new Response(null, { status: 404 }));
    const said = vi.spyOn(console, "error").mockImplementation(() => {});
    const { loadLogos, logosLoaded } = await import("./logoData.ts");
    const fresh = await import("./logos.ts");
    await loadLogos();
    expect(logosLoaded()).toBe(true);
    expect(fresh.logoFor("claude-code")).toBeUndefined();
    expect(said).toHaveBeenCalledWith("[korvi] the logos did not load", 404);
  });
});

// How the web processes draw and run scripts: where Mesa would draw in software, with Skia's own rasterizer on two
// threads, and always without the script compilers (regular expressions aside), with one marker for the script heap,
// with few heaps that give freed memory back, and with Mesa's shaders kept where the sandbox lets it write, unless the
// person chose.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop, until } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

const hasRenderNode = existsSync("/dev/dri") && readdirSync("/dev/dri").some((name) => name.startsWith("renderD"));

/** The environment of the web process that draws the panel of the program with this home. */
function webProcessEnvironment(korviHome: string): Map<string, string> {
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, "latin1").includes("WebKitWebProcess")) continue;
      const entries = readFileSync(`/proc/${pid}/environ`, "latin1").split("\0");
      if (!entries.includes(`KORVI_HOME=${korviHome}`)) continue;
      return new Map(entries.map((entry) => [entry.slice(0, entry.indexOf("=")), entry.slice(entry.indexOf("=") + 1)]));
    } catch {
      // It ended while the list was read.
    }
  }
  throw new Error("no web process of the program");
}

const drawing = (environment: Map<string, string>) => ({
  rasterizer: environment.get("WEBKIT_SKIA_ENABLE_CPU_RENDERING"),
  threads: environment.get("WEBKIT_SKIA_CPU_PAINTING_THREADS"),
  compiler: environment.get("JSC_useDFGJIT"),
  baseline: environment.get("JSC_useBaselineJIT"),
  markers: environment.get("JSC_numberOfGCMarkers"),
  heaps: environment.get("MALLOC_ARENA_MAX"),
  mapped: environment.get("MALLOC_MMAP_THRESHOLD_"),
  trimmed: environment.get("MALLOC_TRIM_THRESHOLD_"),
});

test.each([
  [
    {},
    {
      ...(hasRenderNode ? {} : { rasterizer: "1", threads: "2" }),
      compiler: "0",
      baseline: "0",
      markers: "1",
      heaps: "2",
      mapped: "131072",
      trimmed: "131072",
      shaders: "the home's cache folder",
    },
  ],
  [
    {
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: "0",
      WEBKIT_SKIA_CPU_PAINTING_THREADS: "4",
      JSC_useDFGJIT: "1",
      JSC_useBaselineJIT: "1",
      JSC_numberOfGCMarkers: "4",
      MALLOC_ARENA_MAX: "8",
      MALLOC_MMAP_THRESHOLD_: "1048576",
      MALLOC_TRIM_THRESHOLD_: "2097152",
      MESA_SHADER_CACHE_DIR: "/nonexistent/shaders",
    },
    {
      rasterizer: "0",
      threads: "4",
      compiler: "1",
      baseline: "1",
      markers: "4",
      heaps: "8",
      mapped: "1048576",
      trimmed: "2097152",
      shaders: "/nonexistent/shaders",
    },
  ],
])("the web process is told how to draw and run scripts: %o", async (env, expected) => {
  const korvi = await Korvi.start(await Desktop.start(), { env });
  const environment = await until(() => webProcessEnvironment(korvi.desktop.korviHome));
  const unset = {
    rasterizer: undefined,
    threads: undefined,
    compiler: undefined,
    baseline: undefined,
    markers: undefined,
    heaps: undefined,
    mapped: undefined,
    trimmed: undefined,
  };
  const shaders = environment
    .get("MESA_SHADER_CACHE_DIR")
    ?.replace(join(korvi.desktop.home, ".cache"), "the home's cache folder");
  expect({ ...drawing(environment), shaders }).toEqual({ ...unset, ...expected });
});

// The account's entry names another home than the desktop's, as it may for a person; the sandbox has only HOME's.
test("the compositor's shaders are kept for the next start", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  const kept = join(korvi.desktop.home, ".cache/mesa_shader_cache");
  await expect
    .poll(() => (existsSync(kept) ? readdirSync(kept).filter((name) => name !== "index").length : 0))
    .toBeGreaterThan(0);
});

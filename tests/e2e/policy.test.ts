// Changing the rules from the page, with the bundled worker.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import type { Change } from "../../panel/src/lib/policy.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

test("a change reaches the rules file, the published status and the worker", async () => {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop);
  const path = join(desktop.korviHome, "policy.json");
  await expect.poll(() => korvi.invoke("status")).toMatchObject({ policy: { path } });
  const published = await korvi.listen("korvi://status");
  const set = (change: Change) => korvi.invoke("set_policy", { change });

  expect(await set({ kind: "tools", tools: ["Bash"], to: "deny" })).toBeNull();
  const root = join(desktop.korviHome, "work");
  await set({ kind: "folderTools", root, tools: ["Read"], to: "ask" });
  const policy = {
    allowTools: ["Read", "Glob", "Grep"],
    denyTools: ["WebSearch", "WebFetch", "Bash"],
    folders: { [root]: { askTools: ["Read"] } },
  };
  expect(JSON.parse(readFileSync(path, "utf8"))).toMatchObject(policy);
  await expect.poll(async () => (await published()).at(-1)).toMatchObject({ policy });
  expect(await korvi.invoke("refresh")).toMatchObject({ policy });

  await expect(korvi.invoke("set_policy", { change: { kind: "addRoot", path: "/etc" } })).rejects.toBe(
    "A folder can only be added by choosing it.",
  );
  await expect(korvi.invoke("set_policy", { change: { kind: "browser" } })).rejects.toBe(
    "invalid args `change` for command `set_policy`: missing field `on`",
  );
});

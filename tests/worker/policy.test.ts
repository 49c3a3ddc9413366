import { readdirSync, readFileSync } from "node:fs";
import { expect, test } from "vitest";
import { Machine } from "./machine.ts";

const balanced = {
  allowTools: ["Read", "Glob", "Grep"],
  askTools: ["Write", "Edit", "NotebookEdit", "Bash"],
  denyTools: ["WebSearch", "WebFetch"],
};

test("a new home gets a work folder, and the balanced preset in a file that the program can edit", async () => {
  const machine = new Machine();
  delete machine.env.KORVI_HOME;
  const path = machine.path("home/.korvi/policy.json");

  for (const { policy } of await Promise.all([machine.probe(), machine.probe()]))
    expect(policy).toMatchObject({
      ...balanced,
      path,
      roots: [machine.path("home/.korvi/work")],
      maxConcurrency: 1,
      keepChats: "ask",
    });
  expect(JSON.parse(readFileSync(path, "utf8"))).toMatchObject(balanced);
  // Beside them, the socket of the limits watcher that a probe starts, once it listens.
  const made = readdirSync(machine.path("home/.korvi")).filter((name) => name !== "limits.sock");
  expect(made).toEqual(["policy.json", "work"]);
});

test("the file's rules lie over the preset, but it cannot move itself", async () => {
  const machine = new Machine();
  const rules = { roots: ["/srv"], allowTools: [], keepChats: false, passport: { app: {} }, folders: { "/srv": 1 } };
  const path = machine.write("korvi/policy.json", JSON.stringify({ ...rules, path: "/elsewhere", appTools: 1 }));
  expect((await machine.probe()).policy).toMatchObject({ ...balanced, ...rules, path });
});

test.each(['{\n"roots": oops\n', "[]", '{"roots": [1]}', '{"maxConcurrency": -1}', '{"defaultModels": null}'])(
  "the file %j is reported and kept, and allows nothing",
  async (text) => {
    const machine = new Machine();
    const path = machine.write("korvi/policy.json", text);
    const { code, stdout, stderr } = await machine.run("--status", "--json");

    expect(code).toBe(1);
    expect(stderr).toMatch(new RegExp(`^\\[korvi\\] The rules file at ${path} can't be read.*\n$`));
    expect(JSON.parse(stdout).policy).toMatchObject({ path, roots: [], allowTools: [], askTools: [] });
    expect(readFileSync(path, "utf8")).toBe(text);
  },
);

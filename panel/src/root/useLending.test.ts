import { expect, test } from "vitest";
import { refusing } from "../../fakeBridge.ts";
import { focusWindow, renderFeature } from "../../renderFeature.ts";
import { useLending } from "./useLending.ts";

test("both lists are dropped when either is refused", async () => {
  const panel = await renderFeature(useLending, { skills_list: { skills: [{ name: "notes" }], claude: "none" } });
  expect(panel.now().props.lending).toEqual({
    skills: [{ name: "notes" }],
    claude: [],
    connections: [],
    catalogue: [],
  });
  panel.answers.connections_list = refusing("Offline.");
  await focusWindow();
  expect(panel.now()).toMatchObject({ props: { lending: null, lendingError: null }, calls: { error: null } });
});

test("an action's refusal stays until the next action, and each reads the lists again", async () => {
  const panel = await renderFeature(useLending, { skills_remove: refusing("No such skill.") });
  await panel.run(({ props }) => props.onRemoveSkill("notes"));
  expect(panel.now()).toMatchObject({ props: { lendingError: "No such skill." }, calls: { error: null, busy: false } });
  await panel.run(({ props }) => props.onImportSkill());
  expect(panel.now().props.lendingError).toBeNull();
  expect(panel.sent("skills_import")).toStrictEqual([{}]);
  expect(panel.sent("skills_list")).toHaveLength(3);
});

test("a sign-in leaves the panel usable, and its end does not unmark a later one", async () => {
  const finish: Record<string, (answer: null) => void> = {};
  const panel = await renderFeature(useLending, {
    connections_connect: ({ service }: { service: string }) => new Promise((resolve) => (finish[service] = resolve)),
  });
  for (const service of ["mail", "drive"]) await panel.run(({ props }) => void props.onConnect(service));
  await panel.run(() => finish.mail?.(null));
  expect(panel.now()).toMatchObject({ props: { connecting: "drive" }, calls: { busy: false } });
  await panel.run(() => finish.drive?.(null));
  expect(panel.now().props.connecting).toBeNull();
});

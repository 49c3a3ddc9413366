// What a person goes through in the window: onboarding, pairing an app, and answering its requests.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { askApproval } from "../support/approvals.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi, launchToEnd } from "../support/korvi.ts";
import { type Broker, type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const broker = "https://notes.example/broker";
const nonce = "n".repeat(43);
const link = (query: Record<string, string> = { nonce }) =>
  `korvi://connect?${new URLSearchParams({ url: broker, ...query })}`;
const account = { email: "ada@mail.example", code: "314159" };
const runtime = (id: string, displayName: string) => ({
  id,
  displayName,
  costClass: "user-subscription",
  authenticated: true,
});
const runtimes = [runtime("shell", "Shell"), runtime("claude-code", "Claude Code"), runtime("codex", "Codex")];

async function start(scenario: Scenario, args: string[] = []) {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, { runtimes, ...scenario });
  const korvi = await Korvi.start(desktop, { program: worker.program, args });
  const rules = () => JSON.parse(readFileSync(join(desktop.korviHome, "policy.json"), "utf8"));
  const follow = (address: string) => launchToEnd(desktop, { program: worker.program, args: [address] });
  return { desktop, worker, korvi, rules, follow };
}

const signedIn = (notes: Partial<Broker> = {}): Scenario => ({
  account: { ...account, signedInAt: "2026-01-01T00:00:00Z" },
  brokers: {
    [broker]: { app: { id: "notes", name: "Notes" }, look: { background: "#14213d", accent: "#fca311" }, ...notes },
  },
});

test("a new machine signs in by e-mail code and goes through the onboarding", async () => {
  const { korvi, rules } = await start({ account });
  await korvi.screenshot("welcome");
  await korvi.sees("Create your account");
  await korvi.press("Other ways");
  await korvi.screenshot("account");
  await korvi.type(`${account.email}\n`);

  await korvi.sees("Check your email");
  await korvi.screenshot("code");
  await korvi.type(account.code);
  await korvi.sees("Claude Code · Codex");
  await korvi.screenshot("hive");
  await korvi.press("Continue");
  await korvi.sees("Claude Code and Codex are ready for your apps");
  await korvi.screenshot("all-set");
  await korvi.press("Start using Korvi");
  await korvi.sees("Find an app");
  expect(rules()).toMatchObject({ preferRuntime: "claude-code" });
});

test("with the bundled worker and no AI, a newcomer still gets through, and a pairing says that it failed", async () => {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop);
  await korvi.sees("No AI on this computer yet");
  await korvi.screenshot("no-ai");
  await korvi.press("Skip");
  await korvi.press("Start using Korvi");
  await korvi.sees("Add your first AI");
  expect(await korvi.invoke("passport_review")).toMatchObject({ enabled: true, pending: [] });
  expect(await korvi.page.evaluate("return document.querySelector('[role=alert]')?.textContent")).toBeNull();

  await launchToEnd(desktop, { args: [link({})] });
  await korvi.press("Continue anyway");
  await korvi.sees("The app didn’t finish pairing");
});

test("the link that starts the program shows its request, and ends connected", async () => {
  const { korvi, worker, rules } = await start(signedIn({ pairing: "wait" }), [link({ nonce, want: "claude" })]);
  await korvi.sees("Let Notes use your AI?");
  await korvi.sees("Your 2 AIs on this computer");
  await korvi.screenshot("request");
  await korvi.press("Allow");
  await korvi.sees("Connecting Notes");
  await korvi.screenshot("connecting");
  worker.cue("pairing", "approve");
  await korvi.sees("Notes is connected");
  await korvi.screenshot("connected");
  expect(rules().appTools).toEqual({ notes: [] });
  await korvi.sees("Connected");
});

test("a link is turned down, a pairing is declined, and its retry's code expires", async () => {
  const { korvi, worker, follow } = await start(signedIn({ pairing: "wait" }));
  await follow(link({ nonce: "m".repeat(43) }));
  await korvi.press("Not now");
  await expect
    .poll(() => worker.commandLines())
    .toContainEqual(["decline", "--broker", broker, "--pair-nonce", "m".repeat(43)]);

  await follow(link());
  await korvi.press("Allow");
  worker.cue("pairing", "decline");
  await korvi.sees("Notes didn’t finish pairing");
  await korvi.screenshot("pairing-failed");
  await korvi.press("Try again");
  await korvi.sees("Approve this code");
  await korvi.screenshot("pairing-code");
  worker.cue("pairing", "expire");
  await korvi.sees("This code expired");
  await korvi.press("Cancel");
  await korvi.sees("Find an app");
  await expect.poll(() => korvi.window()).toMatchObject({ size: "400 by 740" });
});

test("each kind of approval is answered on the socket, in order, and closing the window denies", async () => {
  const { desktop, korvi } = await start(signedIn({ pairedAt: "2026-01-01T00:00:00Z" }));
  await korvi.sees("Connected");
  await korvi.screenshot("machine");
  const command = "rm -r build && echo '<b>done</b>'";
  const sheets = [
    ["tool", "Bash", { command }, command, "Allow all in this folder", { decision: "allow", folder: true }],
    [
      "consent",
      "use",
      { skills: [{ name: "writer" }], tools: [{ kind: "web", text: "Use the web" }] },
      "Use the web",
      "Allow",
      { decision: "allow" },
    ],
    ["connection", "gmail_send_mail", { to: "bo@mail.example" }, "Gmail", "Deny", { decision: "deny" }],
    ["threads", "chats", {}, "chats", "All chats", { decision: "allow" }],
    ["terminal", "run", { run: "npm test" }, "npm test", null, { decision: "deny" }],
  ] as const;

  const replies = [];
  for (const [kind, tool, input] of sheets) {
    replies.push(
      (await askApproval(desktop, { approvalId: kind, kind, tool, input, cwd: "/home/ada/work", app: "Notes" })).reply,
    );
    await korvi.sees(replies.length > 1 ? `1 of ${replies.length}` : command);
  }
  for (const [index, [kind, , , shown, button, reply]] of sheets.entries()) {
    await korvi.sees(`${index + 1} of 5`);
    await korvi.sees(shown);
    await korvi.screenshot(`approval-${kind}`);
    await (button ? korvi.press(button) : korvi.closeWindow());
    expect(await replies[index]).toMatchObject({ approvalId: kind, ...reply });
  }
});

import { fireEvent, render, screen } from "@testing-library/preact";
import { beforeEach, expect, test, vi } from "vitest";
import { type Answers, fakeBridge, refusing, settle } from "../../fakeBridge.ts";
import { sampleStatus } from "../../gallery/samples.ts";
import type { LinkRequest, PairingProgress } from "../lib/pairing.ts";
import { isolated } from "../lib/words.ts";
import { ErrorBoundary } from "./ErrorBoundary.tsx";
import { PanelRoot } from "./PanelRoot.tsx";
import { noProgress } from "./pairingState.ts";

beforeEach(() => void vi.useFakeTimers());

async function start(answers: Answers = {}) {
  const program = fakeBridge({ status: sampleStatus(), refresh: sampleStatus(), ...answers });
  render(
    <ErrorBoundary>
      <PanelRoot bridge={program.bridge} />
    </ErrorBoundary>,
  );
  await settle(3000);
  const link = (name: string, more: Partial<LinkRequest> = {}) =>
    program.emit("korvi-link", {
      url: `https://${name}.example`,
      nonce: `nonce-${name}`,
      want: null,
      theme: null,
      identity: { app: { id: name, name } },
      ...more,
    });
  const progress = (changes: Partial<PairingProgress>) =>
    program.emit("korvi://pairing", { ...noProgress, ...changes });
  const ask = (approvalId: string) =>
    program.emit("korvi://approval", {
      approvalId,
      runId: "",
      tool: "Bash",
      input: null,
      cwd: "",
      kind: "tool",
      app: approvalId,
    });
  return { ...program, link, progress, ask };
}

const text = () => document.body.textContent;

async function press(name: string) {
  fireEvent.click(screen.getByRole("button", { name }));
  await settle();
}

test("the splash goes after 8 s even when the probe never ends", async () => {
  await start({ status: sampleStatus({ detected: null }) });
  expect(text()).not.toContain("Your AIs");
  await settle(5000);
  await settle(2000);
  expect(text()).toContain("Your apps");
});

test("an approved pairing starts with no tools, connects, and sends the person back", async () => {
  const { link, progress, sent } = await start();
  await link("notes");
  await press("Allow");
  expect(sent("set_policy")).toEqual([{ change: { kind: "appTools", app: "notes", tools: [] } }]);
  expect(sent("pair")).toEqual([{ broker: "https://notes.example", nonce: "nonce-notes" }]);

  await progress({ paired: true, stage: "checking" });
  await settle(60_000);
  expect(text()).toContain(`${isolated("notes")} is connected`);
  await settle(2200);
  expect(text()).not.toContain("is connected");
  expect(sent("go_back")).toHaveLength(1);
});

test("the window stays when the newly paired app asks for something at once", async () => {
  const { link, progress, ask, sent } = await start();
  await link("notes");
  await press("Allow");
  await progress({ paired: true, stage: "ready" });
  await ask("notes");
  await settle(2200);
  expect(sent("go_back")).toEqual([]);
});

test("a request comes back when its rule cannot be saved, and is declined when left alone", async () => {
  const { link, progress, sent } = await start({ set_policy: refusing("The disk is full.") });
  await link("notes");
  await press("Allow");
  expect(screen.getByRole("dialog").textContent).toContain("The disk is full.");
  // Each pairing report is the error slot's new value.
  await progress({});
  expect(text()).not.toContain("The disk is full.");
  await settle(120_000);
  expect(sent("pair")).toEqual([]);
  expect(sent("decline_pairing")).toEqual([{ broker: "https://notes.example", nonce: "nonce-notes" }]);
});

test("a link that comes while signing out waits for the window that follows", async () => {
  let signedOut = (_: unknown) => {};
  const { link } = await start({ sign_out_korvi: () => new Promise((done) => (signedOut = done)) });
  await press("Activity");
  await press("More for this machine");
  fireEvent.click(screen.getByRole("menuitem", { name: "Sign out" }));
  await settle();
  await link("notes");
  expect(text()).toContain("Signing out…");
  expect(screen.queryByRole("dialog")).toBeNull();
  signedOut(sampleStatus({ owner: null }));
  await settle();
  expect(screen.queryByRole("button", { name: "Allow" })).toBeNull();
});

test("a retry pairs with the approved app and without its nonce, whatever link came since", async () => {
  const { link, progress, sent } = await start();
  await link("notes");
  await press("Allow");
  await progress({ error: "Pairing was declined." });
  await link("stranger");
  await press("Not now");
  expect(text()).toContain(`${isolated("notes")} didn’t finish pairing`);
  await press("Try again");
  expect(sent("pair").at(-1)).toEqual({ broker: "https://notes.example" });
});

test("only the pairing's own error expires a code, and a declined code has a way out", async () => {
  const { link, progress } = await start({ open_url: refusing("Your session expired.") });
  await link("notes", { nonce: null });
  await press("Allow");
  await progress({ code: "AB-CD", url: "https://notes.example/pair" });
  fireEvent.click(screen.getByText("notes.example/pair"));
  await settle(30_000);
  expect(text()).toContain("Approve this code");
  await progress({ code: "AB-CD", error: "Pairing was declined." });
  await press("Cancel");
  expect(text()).toContain("Your apps");
  expect(text()).not.toMatch(/declined|expired/);
});

test("approvals come in order, and closing the window denies the first and declines a request", async () => {
  const { ask, link, emit, sent } = await start();
  for (const id of ["a", "b", "a", "c"]) await ask(id);
  await link("notes");
  expect(text()).toContain("1 of 3 · \u2068b\u2069 is next");
  await emit("korvi-dismissed", null);
  expect(sent("answer_approval")).toEqual([{ approvalId: "a", decision: "deny", remember: false, folder: false }]);
  expect(sent("decline_pairing")).toHaveLength(1);
  expect(text()).toContain("2 of 3 · \u2068c\u2069 is next");

  for (const id of ["b", "c"]) await emit("korvi://approval-gone", id);
  for (const id of ["d", "e"]) await ask(id);
  expect(text()).toContain("1 of 2");
});

test("a page that fails to draw offers the way back", async () => {
  const logged = vi.spyOn(console, "error").mockImplementation(() => {});
  const { emit } = await start();
  await emit("korvi://status", { ...sampleStatus(), apps: [null] as never });
  expect(logged).toHaveBeenCalledWith("[korvi] the window hit an error", expect.anything());
  await press("Back to Home");
  await settle(3000);
  expect(text()).toContain("Your apps");
  logged.mockRestore();
});

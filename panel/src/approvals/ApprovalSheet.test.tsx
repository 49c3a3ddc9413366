import { act, fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import type { ApprovalRequest } from "../lib/approvals.ts";
import { setDarkMode } from "../lib/stores.ts";
import { ApprovalSheet } from "./ApprovalSheet.tsx";

type Kind = ApprovalRequest["kind"];
const usual = { approvalId: "a1", runId: "r1", tool: "Bash", cwd: "/home/ana/app", app: " Notes " };

function show(kind: Kind, input: unknown, rest?: Partial<ApprovalRequest>) {
  const onAnswer = vi.fn();
  return { onAnswer, ...render(<ApprovalSheet request={{ ...usual, kind, input, ...rest }} onAnswer={onAnswer} />) };
}

const text = (selector: string) => document.querySelector(selector)?.textContent;
const press = (name: string) => fireEvent.click(screen.getByRole("button", { name }));

test.each<[Kind, string, unknown, string, string[]]>([
  ["tool", "Bash", {}, "\u2068Notes\u2069 wants to run a command", ["Allow once", "Allow all in this folder", "Deny"]],
  ["tool", "WebFetch", {}, "\u2068Notes\u2069 wants to open a page on the web", ["Allow once", "Deny"]],
  [
    "grant",
    "",
    { auto: true },
    "\u2068Notes\u2069 wants to run everything in a folder",
    ["Run everything here", "Deny"],
  ],
  ["grant", "", { auto: "yes" }, "\u2068Notes\u2069 wants to work in a folder", ["Allow this folder", "Deny"]],
  [
    "consent",
    "",
    { tools: [{ text: "Open your browser" }] },
    "Let \u2068Notes\u2069 do more on this computer?",
    ["Allow", "Don’t allow"],
  ],
  [
    "consent",
    "",
    { skills: [{ name: "Tax" }] },
    "\u2068Notes\u2069 wants to use the \u2068Tax\u2069 skill",
    ["Allow", "Don’t allow"],
  ],
  [
    "threads",
    "",
    { folder: "/a/b/" },
    "Let \u2068Notes\u2069 read and continue your chats?",
    ["All chats", "Only \u2068b\u2069", "Don’t allow"],
  ],
  [
    "connection",
    "slack_send",
    {},
    "\u2068Notes\u2069 wants to change something in \u2068Slack\u2069",
    ["Allow once", "Deny"],
  ],
  ["terminal", "", { run: "ls" }, "\u2068Notes\u2069 wants to run a command in your terminal", ["Run", "Not now"]],
  // An empty command is still a command to run, not a wish to stop asking.
  ["terminal", "", { run: "" }, "\u2068Notes\u2069 wants to run a command in your terminal", ["Run", "Not now"]],
  [
    "terminal",
    "",
    {},
    "\u2068Notes\u2069 wants to stop asking before terminal commands",
    ["Stop asking", "Keep asking"],
  ],
])("%s %s %j asks its question and sends each answer", (kind, tool, input, title, labels) => {
  const { onAnswer } = show(kind, input, { tool });
  // One text, so that the translator reads the sentence whole.
  expect(document.querySelector("h1")?.childNodes).toHaveLength(1);
  expect(text("h1")).toBe(title);
  expect(document.activeElement?.className).toBe("apv-body");
  expect([...document.querySelectorAll("footer button")].map((button) => button.textContent)).toEqual(labels);
  labels.forEach(press);
  const inFolder = labels.length === 3 ? [["allow", { folder: true }]] : [];
  expect(onAnswer.mock.calls).toEqual([["allow"], ...inFolder, ["deny"]]);
});

test("a tick is sent with its own request and does not reach the next", () => {
  const { onAnswer, rerender } = show("grant", {});
  fireEvent.click(screen.getByRole("checkbox"));
  press("Allow this folder");
  const next = { ...usual, approvalId: "a2", kind: "grant", input: {} } as const;
  rerender(<ApprovalSheet request={next} queue={{ position: 2, total: 3, next: "Ledger" }} onAnswer={onAnswer} />);
  press("Allow this folder");
  expect(onAnswer.mock.calls).toEqual([["allow", { remember: true }], ["allow"]]);
  expect(text(".apv-queue")).toBe("2 of 3 · \u2068Ledger\u2069 is next");
});

test.each([
  [`  echo ${"a".repeat(500)}\n\trm -rf ~ `, null],
  ["/home/eve/run.sh", null],
  ["<img src=x>", null],
  ["ls \u202Ea\u2066\u200B\r\u001B\u00A0\u{E0041}", "ls U+202EaU+2066U+200BU+000DU+001BU+00A0U+E0041"],
])("the command is shown whole and undisguised (%#)", (command, marked) => {
  for (const kind of ["tool", "terminal"] as const) {
    const { unmount } = show(kind, { command, run: command, description: "Says hello" });
    expect(text('.apv-subject > code[translate="no"]')).toBe(marked ?? command);
    unmount();
  }
});

test("a long address opens on request", () => {
  const url = `https://example.test/${"a".repeat(200)}`;
  show("tool", { url }, { tool: "WebFetch" });
  expect(text(".apv-subject > code")).toBe(`${url.slice(0, 140)}…`);
  press("Show more");
  expect(text(".apv-subject > code")).toBe(url);
});

test.each([
  ["/home/ana/site", "~/site"],
  ["/home/../etc", "/home/../etc"],
  ["/home/ana/s\u200Bite\u202E", "~/sU+200BiteU+202E"],
])("the folder %s reads %s, in the sentences too", (path, shown) => {
  show("grant", { path });
  expect(text(".apv-subject > code")).toBe(shown);
  expect(text(".apv-scope span")).toBe(`Read anything inside \u2068${shown}\u2069`);
});

test("a consent lists tools beside skills, and then makes no promise about changes", () => {
  show("consent", { skills: [{ name: "Tax" }], tools: [{ text: "Run commands" }, { kind: "browser" }] });
  expect([...document.querySelectorAll(".fr-row b")].map((row) => row.textContent)).toEqual([
    "The \u2068Tax\u2069 skill",
    "Run commands",
    "browser",
  ]);
  expect(screen.queryByText("No changes to anything")).toBeNull();
});

test("details are written in words", () => {
  show("tool", { command: "ls", timeout: 2600, constructor: false, empty: "", more: [1] });
  press("Details");
  expect(text("dl")).toBe("Asked forBashCommandlsGives up after3sconstructornomore[1]In~/appSent by Notes ");
});

test("a service change leads with whom it reaches", () => {
  show("connection", { text: "Hi", channel: "general" }, { tool: "slack_send_message" });
  expect(text(".apv-subject > code")).toBe("Send message: general");
  press("Show details");
  expect(text("dl")).toBe("textHichannelgeneral");
});

test.each<Kind>(["tool", "grant", "consent", "threads", "terminal", "connection"])("%s bears any input", (kind) => {
  const keys = ["command", "description", "path", "skills", "connections", "tools", "folder", "developer", "run", "to"];
  const values = [null, 7, "text", true, { toString: 1 }, [null, 7, { name: {}, text: [], account: {} }]];
  for (const input of [...values, ...values.map((value) => Object.fromEntries(keys.map((key) => [key, value])))]) {
    const { unmount } = show(kind, input, { app: "\u202E" });
    for (const link of document.querySelectorAll(".apv-link")) fireEvent.click(link);
    expect(text("h1")).toMatch(/An app|an app|this app/);
    expect(text(".apv")).not.toMatch(/undefined|\[object|\u202E/);
    unmount();
  }
});

test("a sheet takes the window's dark look, since it lies outside the window", () => {
  show("terminal", { run: "make" });
  expect(document.querySelector(".apv")?.getAttribute("data-theme")).toBeNull();
  act(() => setDarkMode(true));
  expect(document.querySelector(".apv")?.getAttribute("data-theme")).toBe("dark");
  act(() => setDarkMode(false));
});

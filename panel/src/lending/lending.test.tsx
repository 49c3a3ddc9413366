import { fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { samplePolicy } from "../../gallery/samples.ts";
import type { Lending } from "../lib/lending.ts";
import { ConnectionsSettings } from "./ConnectionsSettings.tsx";
import { SkillsSettings } from "./SkillsSettings.tsx";
import { serviceEntries, toolName, validAddress } from "./services.ts";

const apps = [
  { id: "fieldnotes", name: "Fieldnotes" },
  { id: "ledger", name: "Ledger" },
];

const lending: Lending = {
  skills: [
    { name: "house-style", description: "", files: 3, bytes: 2_560 },
    { name: "figures", description: "", files: 12, bytes: 1_572_864 },
  ],
  claude: [{ name: "pdf-forms", description: "", files: 2 }],
  connections: [
    { id: "slack", name: "Slack", account: "ada@work", tools: [{ name: "post", description: "Posts.", write: true }] },
    { id: "mcp-notes", name: "Notes", url: "https://notes.example.org/mcp", tools: [] },
  ],
  catalogue: [
    { id: "gmail", name: "Gmail", about: "Mail.", category: "Google", popular: true, available: true },
    { id: "slack", name: "Slack", about: "Chat.", popular: false, available: false },
  ],
};

const grant = samplePolicy({
  skills: { fieldnotes: ["house-style"], ledger: ["house-style"] },
  connections: { fieldnotes: { slack: ["read"] } },
});

test("an added skill tells its files and size, and how many apps it is lent to", () => {
  const onSet = vi.fn();
  const onImport = vi.fn();
  render(<SkillsSettings lending={lending} apps={apps} grant={grant} busy={false} onImport={onImport} onSet={onSet} />);
  const added = screen.getByRole("region", { name: "Added to Korvi" });
  expect(within(added).getByText("3 files · 3 KB")).toBeTruthy();
  expect(within(added).getByText("12 files · 1.5 MB")).toBeTruthy();
  expect(within(added).getByText("2 apps")).toBeTruthy();
  expect(within(added).getByText("Off")).toBeTruthy();
  fireEvent.click(screen.getAllByRole("switch", { name: "figures" })[1] as HTMLElement);
  fireEvent.click(screen.getByRole("button", { name: "Add pdf-forms" }));
  fireEvent.click(screen.getByRole("button", { name: "Add a folder…" }));
  expect(onSet.mock.calls).toEqual([["ledger", "figures", true]]);
  expect(onImport.mock.calls).toEqual([["pdf-forms"], []]);
});

test("the service entries: the catalogue's, then the connections added by address", () => {
  expect(
    serviceEntries(lending).map(({ id, category, available, about, connected }) => [
      id,
      category,
      available,
      about,
      !!connected,
    ]),
  ).toEqual([
    ["gmail", "Google", true, "Mail.", false],
    ["slack", "Services", true, "Chat.", true],
    ["mcp-notes", "Added by address", true, "https://notes.example.org/mcp", true],
  ]);
});

test.each([
  ["https://notes.example.org/mcp", true],
  ["  https://a.b  ", true],
  ["https://localhost/mcp", false],
  ["https://notes.example .org", false],
  ["http://notes.example.org", false],
])("the address %j is taken: %s", (address, taken) => {
  expect(validAddress(address)).toBe(taken);
});

test("a tool's name is made readable", () => {
  expect(["list_openIssues", "draft--reply", "Search"].map(toolName)).toEqual([
    "List open issues",
    "Draft reply",
    "Search",
  ]);
});

const connections = (more: Partial<Parameters<typeof ConnectionsSettings>[0]> = {}) => (
  <ConnectionsSettings
    lending={lending}
    apps={apps}
    grant={grant}
    busy={false}
    connecting={null}
    error={null}
    open={null}
    onOpen={vi.fn()}
    onConnect={vi.fn()}
    {...more}
  />
);

test("the list: connected first, popular tiles, each category, and a search across names, categories and about", () => {
  const onOpen = vi.fn();
  render(connections({ onOpen }));
  const titles = screen.getAllByRole("heading").map((heading) => heading.textContent);
  expect(titles).toEqual(["Connected", "Popular", "Google", "Services", "Added by address", "Something else"]);
  const notes = screen.getAllByRole("button", { name: /^Notes/ });
  expect(notes).toHaveLength(2);
  fireEvent.click(notes[1] as HTMLElement);
  expect(onOpen).toHaveBeenCalledWith("mcp-notes");
  fireEvent.input(screen.getByRole("searchbox", { name: "Search services" }), { target: { value: " GOOGLE " } });
  expect(screen.getAllByRole("heading").map((heading) => heading.textContent)).toEqual(["1 found", "Something else"]);
});

test("an address is connected from the list, and waits while its sign-in runs", () => {
  const onConnect = vi.fn();
  const { rerender } = render(connections({ onConnect }));
  const box = screen.getByRole("textbox", { name: "An MCP server's address" }) as HTMLInputElement;
  fireEvent.input(box, { target: { value: "http://x.y" } });
  expect((screen.getByRole("button", { name: "Connect" }) as HTMLButtonElement).disabled).toBe(true);
  fireEvent.input(box, { target: { value: " https://tools.example.com/mcp " } });
  fireEvent.keyDown(box, { key: "Enter" });
  expect([onConnect.mock.calls, box.value]).toEqual([[["https://tools.example.com/mcp"]], ""]);
  rerender(connections({ onConnect, connecting: "https://tools.example.com/mcp", error: "No answer." }));
  expect(screen.getByRole("button", { name: "Waiting…" })).toBeTruthy();
  expect(screen.getByRole("alert").textContent).toBe("No answer.");
});

test("a connected service's detail sets what each app may do, and signs out", () => {
  const onSet = vi.fn();
  const onDisconnect = vi.fn();
  render(connections({ open: "slack", onSet, onDisconnect }));
  expect(screen.getByText("1 tool, 1 that changes things")).toBeTruthy();
  const fieldnotes = screen.getByRole("radiogroup", { name: "What Fieldnotes may do in Slack" });
  expect(within(fieldnotes).getByRole("radio", { checked: true }).textContent).toContain("Read");
  fireEvent.click(within(fieldnotes).getByRole("radio", { name: "Changes" }));
  fireEvent.click(within(fieldnotes).getByRole("radio", { name: "Off" }));
  fireEvent.click(screen.getByRole("button", { name: "Sign out" }));
  expect(onSet.mock.calls).toEqual([
    ["fieldnotes", "slack", ["read", "write"]],
    ["fieldnotes", "slack", []],
  ]);
  expect(onDisconnect).toHaveBeenCalledWith("slack");
  fireEvent.click(screen.getByRole("button", { name: /Post/ }));
  expect(screen.getByText("Posts.")).toBeTruthy();
  expect(screen.getByText("Asks first")).toBeTruthy();
});

test("a service to connect: its button, and the browser's turn while it signs in", () => {
  const onConnect = vi.fn();
  const { rerender } = render(connections({ open: "gmail", onConnect }));
  fireEvent.click(screen.getByRole("button", { name: "Connect account" }));
  expect(onConnect).toHaveBeenCalledWith("gmail");
  expect(screen.getByText("Gmail lists its tools once you are signed in.")).toBeTruthy();
  rerender(connections({ open: "gmail", onConnect, connecting: "gmail" }));
  const waiting = screen.getByRole("button", { name: "Finish in your browser" }) as HTMLButtonElement;
  expect(waiting.disabled).toBe(true);
});

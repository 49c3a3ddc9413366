import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { PauseIcon } from "../ui/icons.tsx";
import { CleanHome, type CleanHomeProps, type HomeAi, type HomeMenuItem } from "./CleanHome.tsx";

const ai = (id: string, more: Partial<HomeAi> = {}): HomeAi => ({ id, kind: id, name: id, tasks: 0, ...more });
const claude = ai("claude-code", { name: "Claude Code", week: 30, resets: "Friday", plan: "Max plan", tasks: 4 });
const codex = ai("codex", { name: "Codex", week: 80, tasks: 2 });

function home(more: Partial<CleanHomeProps> = {}) {
  const props: CleanHomeProps = {
    ais: [claude],
    addable: [{ id: "gemini", kind: "gemini", name: "Gemini" }],
    stack: () => <p>The stack</p>,
    spread: false,
    onSpread: vi.fn(),
    onViewAll: vi.fn(),
    used: false,
    state: { text: "Ready", tone: "ok" },
    face: "A",
    menu: [],
    alerts: [],
    offers: [],
    apps: [],
    appsOpen: false,
    onAppsOpen: vi.fn(),
    onAsk: () => null,
    onAddAi: vi.fn(),
    onAllAis: vi.fn(),
    onGetAi: vi.fn(),
    onOpenAi: vi.fn(),
    onOpenApp: vi.fn(),
    onSettings: vi.fn(),
    ...more,
  };
  const view = render(<CleanHome {...props} />);
  return {
    ...view,
    props,
    again: (next: Partial<CleanHomeProps>) => view.rerender(<CleanHome {...props} {...next} />),
  };
}

const figure = () => document.querySelector(".ch-fig") as HTMLElement;
const button = (name: string | RegExp) => screen.getByRole("button", { name });

test("one AI with 30% left and a reset on Friday reads so, with no chip while all is ready", () => {
  const { props } = home();
  expect(figure().textContent).toBe("Left this week30%Resets Friday");
  fireEvent.click(figure());
  expect(props.onOpenAi).toHaveBeenCalledWith("claude-code");
});

test("several AIs show the one nearest its limit, and the figure opens their wallet", () => {
  const { props } = home({ ais: [ai("a", { name: "A", week: 80 }), ai("b", { name: "B", week: 20 }), ai("c")] });
  expect(figure().textContent).toBe("Left this week20%B");
  fireEvent.click(figure());
  expect(props.onSpread).toHaveBeenCalledWith(true);
  expect(button(/3 AIs/).getAttribute("aria-expanded")).toBe("false");
});

test("a stored AI that is gone gives way to the default, then to the first", () => {
  localStorage.setItem("korvi.clean.ai", "gone");
  const asked: string[] = [];
  const onAsk = (id: string) => {
    asked.push(id);
    return null;
  };
  const { again } = home({ ais: [claude, codex], defaultAi: "codex", onAsk });
  again({ ais: [claude, codex], defaultAi: "gone too", onAsk });
  expect(asked).toEqual(["codex", "claude-code"]);
});

test("picking the one AI in its menu remembers it; with several, a row opens the AI's page", () => {
  const { props, again } = home();
  fireEvent.click(button("Claude Code"));
  const menu = screen.getByRole("menu", { name: "Your AIs" });
  expect(within(menu).getByRole("menuitem", { name: /Gemini.*Connect/ })).toBeTruthy();
  fireEvent.click(within(menu).getByRole("menuitem", { name: /Claude Code/ }));
  expect(localStorage.getItem("korvi.clean.ai")).toBe("claude-code");
  expect(screen.queryByRole("menu")).toBeNull();

  again({ ais: [claude, codex], folded: true });
  fireEvent.click(document.querySelector(".ch-pill") as HTMLElement);
  fireEvent.click(screen.getByRole("menuitem", { name: /Codex/ }));
  expect(props.onOpenAi).toHaveBeenCalledWith("codex");
});

test("with alerts the bell takes the settings button's place, and its actions close it", () => {
  const run = vi.fn();
  const { again } = home();
  expect(button("Settings")).toBeTruthy();
  again({
    alerts: [
      { key: "fix", title: "Codex", sub: "Signed out", act: { label: "Sign in", run } },
      { key: "update", title: "Korvi 0.4.2" },
    ],
  });
  expect(screen.queryByRole("button", { name: "Settings" })).toBeNull();
  fireEvent.click(button("2 things need you"));
  fireEvent.click(screen.getByRole("menuitem", { name: "Sign in" }));
  expect(run).toHaveBeenCalled();
  expect(screen.queryByRole("menu")).toBeNull();
  again({ alerts: [{ key: "one", title: "One" }] });
  expect(button("1 thing needs you").title).toBe("Needs you");
});

test.each([
  ["an update to refresh", { onUpdate: vi.fn() }, ["Add AI", "Refresh"]],
  ["a ready update", { onUpdate: vi.fn(), updateReady: true }, ["Add AI", "Update"]],
  ["no update", {}, ["Add AI", "Pause"]],
  ["asking and apps", { onAsk: () => vi.fn(), onAddApp: vi.fn() }, ["Ask", "Add app", "Add AI", "Pause"]],
])("the actions row with %s", (_, more, labels) => {
  home({ pause: { id: "pause", label: "Pause", onPick: vi.fn() }, ...more });
  const row = document.querySelector(".ch-acts") as HTMLElement;
  expect(
    within(row)
      .getAllByRole("button")
      .map(({ textContent }) => textContent),
  ).toEqual(labels);
});

function menuItem(id: string, more: Partial<HomeMenuItem> = {}): HomeMenuItem {
  return { id, label: id, onPick: vi.fn(), ...more };
}

test("the account menu holds pause or resume in its order, with its icon, though the row offers an update", () => {
  const pause = menuItem("resume", { label: "Resume" });
  const menu = [menuItem("settings"), menuItem("appearance"), pause, menuItem("sign-in"), menuItem("sign-out")];
  home({ menu, onUpdate: vi.fn() });
  const face = button("Account");
  fireEvent.click(face);
  const items = within(screen.getByRole("menu", { name: "Account" })).getAllByRole("menuitem");
  expect(items.map(({ textContent }) => textContent)).toEqual(["settings", "Theme", "Resume", "sign-in", "sign-out"]);
  expect(items[2]?.querySelector("svg")).not.toBeNull();
  expect(items[4]?.classList).toContain("is-danger");
  fireEvent.click(items[2] as HTMLElement);
  expect(pause.onPick).toHaveBeenCalledWith(face);
  expect(screen.queryByRole("menu")).toBeNull();
});

test("the profile gathers switching, the tour and onboarding; without them it is a plain item", () => {
  const menu = [
    menuItem("profile"),
    menuItem("settings"),
    menuItem("tour"),
    menuItem("switch"),
    menuItem("pause", { icon: <PauseIcon /> }),
  ];
  const { again } = home({ menu });
  fireEvent.click(button("Account"));
  const main = screen.getByRole("menu", { name: "Account" });
  expect(
    within(main)
      .getAllByRole("menuitem")
      .map(({ textContent }) => textContent),
  ).toEqual(["Profile", "settings", "pause"]);
  fireEvent.click(within(main).getByRole("menuitem", { name: "Profile" }));
  const side = screen.getByRole("menu", { name: "Profile" });
  expect(
    within(side)
      .getAllByRole("menuitem")
      .map(({ textContent }) => textContent),
  ).toEqual(["Your profile", "switch", "tour"]);
  fireEvent.click(within(side).getByRole("menuitem", { name: "Your profile" }));
  expect(menu[0]?.onPick).toHaveBeenCalled();

  again({ menu: [menuItem("profile"), menuItem("settings")] });
  fireEvent.click(button("Account"));
  expect(screen.getAllByRole("menuitem").map(({ textContent }) => textContent)).toEqual(["profile", "settings"]);
});

test("the theme sets the dark mode and the header colour, whose band the home then wears", () => {
  home({ menu: [menuItem("appearance")] });
  fireEvent.click(button("Account"));
  fireEvent.click(screen.getByRole("menuitem", { name: "Theme" }));
  fireEvent.click(screen.getByRole("menuitemradio", { name: "Dark" }));
  expect(localStorage.getItem("korvi.clean.dark")).toBe("on");
  fireEvent.click(screen.getByRole("menuitemradio", { name: "Night" }));
  expect(screen.getByRole("menuitemradio", { name: "Night" }).getAttribute("aria-checked")).toBe("true");
  expect(document.querySelector(".ch")?.getAttribute("data-head")).toBe("night");
  fireEvent.click(screen.getByRole("menuitemradio", { name: "White" }));
  expect(document.querySelector(".ch")?.hasAttribute("data-head")).toBe(false);
});

test("a menu goes by keyboard, Escape gives the focus back, and a press outside closes it", () => {
  home({ menu: [menuItem("settings"), menuItem("appearance"), menuItem("sign-out")] });
  const face = button("Account");
  fireEvent.click(face);
  const items = screen.getAllByRole("menuitem");
  expect(document.activeElement).toBe(items[0]);
  fireEvent.keyDown(document.activeElement as Element, { key: "ArrowUp" });
  expect(document.activeElement).toBe(items[2]);
  fireEvent.keyDown(items[1] as Element, { key: "ArrowRight" });
  const swatch = screen.getByRole("menuitemradio", { name: "White" });
  expect(document.activeElement?.textContent).toBe("Light");
  fireEvent.keyDown(document.activeElement as Element, { key: "ArrowLeft" });
  expect(screen.queryByRole("menu", { name: "Theme" })).toBeNull();
  expect(document.activeElement).toBe(items[1]);
  expect(swatch.isConnected).toBe(false);
  fireEvent.keyDown(items[1] as Element, { key: "Escape" });
  expect(screen.queryByRole("menu")).toBeNull();
  expect(document.activeElement).toBe(face);

  fireEvent.click(face);
  fireEvent.mouseDown(figure());
  expect(screen.queryByRole("menu")).toBeNull();
});

test("Add AI opens the sheet of entries when there are some, else runs onAddAi", () => {
  const go = vi.fn();
  const adds = [{ id: "gemini", kind: "gemini", name: "Gemini", go }];
  const { props, again } = home({ folded: true, onFold: vi.fn() });
  fireEvent.click(button("Add AI"));
  expect(props.onAddAi).toHaveBeenCalled();
  again({ folded: true, onFold: vi.fn(), adds });
  fireEvent.click(button("Add AI"));
  expect(screen.getByRole("dialog", { name: "Add an AI" })).toBeTruthy();
  // Folded, the sheet is a page of its own, and the dock gives way to it.
  expect(document.querySelector(".ch-dock")).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: /Gemini/ }));
  expect(go).toHaveBeenCalled();
  expect(screen.queryByRole("dialog")).toBeNull();
  fireEvent.click(button("Add AI"));
  fireEvent.click(button(/All AIs/));
  expect(props.onAllAis).toHaveBeenCalled();
  expect(screen.queryByRole("dialog")).toBeNull();
});

test("the opened wallet closes on Escape and on a press outside it, and its content goes after a moment", () => {
  vi.useFakeTimers();
  const { props, again } = home({ ais: [claude, codex], spread: true, onUsage: vi.fn() });
  expect(screen.getByText("The stack")).toBeTruthy();
  expect(document.querySelector(".ch-fig")).toBeNull();
  fireEvent.mouseDown(button("View all"));
  fireEvent.mouseDown(button(/2 AIs/));
  expect(props.onSpread).not.toHaveBeenCalled();
  fireEvent.keyDown(window, { key: "Escape" });
  expect(props.onSpread).toHaveBeenLastCalledWith(false);
  fireEvent.mouseDown(document.body);
  expect(props.onSpread).toHaveBeenCalledTimes(2);

  again({ spread: false });
  expect(document.querySelector(".ch-wallet.is-leaving")).not.toBeNull();
  expect(figure()).not.toBeNull();
  act(() => void vi.advanceTimersByTime(459));
  expect(document.querySelector(".ch-wallet")).not.toBeNull();
  act(() => void vi.advanceTimersByTime(1));
  expect(document.querySelector(".ch-wallet")).toBeNull();
});

test("a wallet row says Ready only of an AI that is ready", () => {
  const out = ai("gemini", { name: "Gemini", trouble: "Signed out" });
  const local = ai("ollama", { name: "Ollama", free: true });
  home({ ais: [claude, codex, out, local], spread: true });
  const rows = within(screen.getByRole("region", { name: "Your AIs" })).getAllByRole("button", {
    name: /^(Claude|Codex|Gemini|Ollama)/,
  });
  expect(rows.map((row) => row.textContent)).toEqual([
    "Claude CodeMax plan30%",
    "CodexReady80%",
    "GeminiSigned out",
    "OllamaOn this computerFree",
  ]);
});

test("folded with two tasks running, the newer one shows with the count of the rest", () => {
  const open = vi.fn();
  home({ folded: true, working: { title: "Tidy the inbox", app: "Mail", more: 1, open } });
  const row = button(/Tidy the inbox/);
  expect(row.textContent).toBe("MTidy the inboxWorking in Mail · 1 more");
  fireEvent.click(row);
  expect(open).toHaveBeenCalled();
});

test("folded without a task, the AIs and the first apps stand as circles, with More past four", () => {
  const apps = ["a", "b", "c", "d", "e"].map((id) => ({ id, name: id.toUpperCase() }));
  const { props, again } = home({ folded: true, ais: [claude, codex], apps });
  const circles = document.querySelector(".ch-circles") as HTMLElement;
  expect(
    within(circles)
      .getAllByRole("button")
      .map(({ textContent }) => textContent?.slice(-6)),
  ).toEqual(["Claude", "Codex", "AA", "BB", "CC", "More"]);
  fireEvent.click(within(circles).getByRole("button", { name: "More" }));
  expect(props.onAppsOpen).toHaveBeenCalledWith(true);
  again({ folded: true, ais: [claude], apps: [] });
  expect(screen.getByText("Nothing running")).toBeTruthy();
});

test("with no AI the home asks for a first one", () => {
  const { props } = home({ ais: [], onAddApp: vi.fn() });
  expect(screen.getByRole("heading", { name: "Add your first AI" })).toBeTruthy();
  fireEvent.click(button("Add AI"));
  expect(props.onAddAi).toHaveBeenCalled();
  fireEvent.click(button("Explore apps"));
  expect(props.onAddApp).toHaveBeenCalled();
});

test("the apps: four on the home, and all of them on their page", () => {
  const apps = ["a", "b", "c", "d", "e"].map((id) => ({ id, name: `App ${id}`, value: "2h ago" }));
  const { props, again } = home({ apps });
  expect(document.querySelectorAll(".ch-rows li")).toHaveLength(4);
  fireEvent.click(button("See all"));
  expect(props.onAppsOpen).toHaveBeenCalledWith(true);
  again({ apps, appsOpen: true, onAddApp: vi.fn(), findApp: { icons: [] } });
  expect(screen.getByText("5 connected")).toBeTruthy();
  expect(document.querySelectorAll(".ch-rows li")).toHaveLength(5);
  fireEvent.click(button(/App e/));
  expect(props.onOpenApp).toHaveBeenCalledWith("e");
  fireEvent.click(button("Back"));
  expect(props.onAppsOpen).toHaveBeenLastCalledWith(false);
  expect(button("Explore more apps")).toBeTruthy();
});

test("the card of the moment stands in for the offers", () => {
  const dismiss = vi.fn();
  const offer = { key: "ai", title: "Add another AI", onDismiss: dismiss };
  const { again } = home({ offers: [offer] });
  fireEvent.click(button("Dismiss Add another AI"));
  expect(dismiss).toHaveBeenCalled();
  again({
    offers: [offer],
    card: { key: "fix", title: "Codex", act: { label: "Sign in", run: vi.fn(), disabled: true } },
  });
  expect(screen.queryByText("Add another AI")).toBeNull();
  expect((button("Sign in") as HTMLButtonElement).disabled).toBe(true);
});

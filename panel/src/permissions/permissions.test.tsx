import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { samplePolicy } from "../../gallery/samples.ts";
import type { AiView } from "../lib/ais.ts";
import type { ModelInfo } from "../lib/status.ts";
import { BrowserCard, OnlyYouNote } from "./BrowserCard.tsx";
import { FolderList, FoldersSummaryRow, RuleFolderList, ruleFolders } from "./FolderLists.tsx";
import { FolderRulesPage } from "./FolderRulesPage.tsx";
import { GrantCard } from "./GrantCard.tsx";
import { CountStepper, LoadCard } from "./LoadCard.tsx";
import { groupModelNames, modelRows } from "./modelRows.ts";

const radio = (group: string, level: string) =>
  within(screen.getByRole("radiogroup", { name: group })).getByRole("radio", { name: level });
const chosen = (group: string) =>
  within(screen.getByRole("radiogroup", { name: group })).getByRole("radio", { checked: true }).textContent;
const rows = () => screen.getAllByRole("listitem").map((row) => row.textContent);

describe("the grant card", () => {
  test("without rules it says so, and nothing else", () => {
    render(<GrantCard grant={null} busy={false} onSetTools={vi.fn()} onPickRoot={vi.fn()} />);
    expect(rows()).toEqual(["Nothing at all."]);
  });

  test("a level moves the whole group, and a tool outside the groups is a group of its own", () => {
    const onSetTools = vi.fn();
    const grant = samplePolicy({ allowTools: ["Read", "Zap"], askTools: ["Glob"] });
    const { container } = render(<GrantCard grant={grant} busy={false} onSetTools={onSetTools} roots={false} />);
    expect(screen.getAllByRole("radiogroup").map((group) => group.getAttribute("aria-label"))).toEqual([
      "Read and search files",
      "Change files",
      "Run commands",
      "Use the web",
      "Zap",
    ]);
    expect([chosen("Read and search files"), chosen("Zap")]).toEqual(["AlwaysAlways", "AlwaysAlways"]);
    expect(container.querySelectorAll(".pp-tile-mac")).toHaveLength(1);
    expect(screen.getByText("Zap").getAttribute("translate")).toBe("no");
    fireEvent.click(radio("Read and search files", "Never"));
    fireEvent.click(radio("Zap", "Ask"));
    expect(onSetTools.mock.calls).toEqual([
      [["Read", "Glob", "Grep"], "deny"],
      [["Zap"], "ask"],
    ]);
  });

  test.each([
    [[], ["Write"], "nowhere", "The only folder anything can reach", true],
    [["/home/ada/work"], ["Bash"], "~/work", "Where runs start. Commands can reach past it.", true],
    [["/home/ada/a", "/home/ada/b", "/srv/c"], ["WebSearch"], "~/a +2", "The only folder anything can reach", false],
  ])("roots %j with %j asked: %s", (roots, askTools, where, line, changes) => {
    const onPickRoot = vi.fn();
    const grant = samplePolicy({ roots, allowTools: [], askTools, denyTools: [] });
    render(<GrantCard grant={grant} busy={false} onPickRoot={onPickRoot} />);
    expect(rows().at(-1)).toBe(where + line + (changes ? "Change…" : ""));
    if (changes) fireEvent.click(screen.getByRole("button", { name: "Change…" }));
    expect(onPickRoot).toHaveBeenCalledTimes(changes ? 1 : 0);
  });

  test("quiet drops the folder's second line; busy or no setter turns every control off", () => {
    const view = render(<GrantCard grant={samplePolicy()} busy onPickRoot={vi.fn()} onSetTools={vi.fn()} quiet />);
    expect(rows().at(-1)).toBe("~/workChange…");
    expect(screen.getByRole("button", { name: "Change…" })).toHaveProperty("disabled", true);
    view.rerender(<GrantCard grant={samplePolicy()} busy={false} />);
    expect(screen.getAllByRole("radio").every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
  });

  test("as pickers, one list opens at a time and a choice goes through", () => {
    const onSetTools = vi.fn();
    render(<GrantCard grant={samplePolicy()} busy={false} onSetTools={onSetTools} pick />);
    fireEvent.click(screen.getByRole("button", { name: "Run commands" }));
    fireEvent.click(screen.getByRole("button", { name: "Use the web" }));
    expect(screen.getAllByRole("listbox").map((list) => list.getAttribute("aria-label"))).toEqual(["Use the web"]);
    fireEvent.click(screen.getByRole("option", { name: "Ask" }));
    expect(onSetTools.mock.calls).toEqual([[["WebSearch", "WebFetch"], "ask"]]);
    expect(screen.queryByRole("listbox")).toBeNull();
    // The level it has already is no change.
    fireEvent.click(screen.getByRole("button", { name: "Run commands" }));
    fireEvent.click(screen.getByRole("option", { name: "Ask" }));
    expect(onSetTools).toHaveBeenCalledOnce();
  });
});

const ruled = samplePolicy({
  roots: ["/home/ada/work", "/home/ada/notes", "/home/ada/same"],
  folders: {
    "/home/ada/work": { allowTools: ["Bash"], denyTools: ["Write", "Edit", "NotebookEdit"] },
    "/home/ada/same": { askTools: ["Bash"], allowTools: ["Task"] },
    "/srv/b/drafts": { denyTools: ["Bash"] },
    "/srv/a": { allowTools: ["WebFetch"] },
    "/srv/effort": { allowTools: ["Task"] },
    "/srv/odd": "not a rule" as never,
  },
});

describe("the folder lists", () => {
  test("each root tells its own rules, or that it follows every folder", () => {
    const onOpen = vi.fn();
    const onAdd = vi.fn();
    const view = render(<FolderList grant={ruled} busy={false} onOpen={onOpen} onAdd={onAdd} />);
    expect(rows()).toEqual([
      "~/workChange files: Never · Run commands: Always",
      "~/notesSame as everywhere",
      "~/sameSame as everywhere",
      "Add a folder",
    ]);
    fireEvent.click(screen.getByRole("button", { name: /~\/notes/ }));
    fireEvent.click(screen.getByRole("button", { name: "Add a folder" }));
    expect([onOpen.mock.calls, onAdd.mock.calls]).toEqual([[["/home/ada/notes"]], [[]]]);
    view.rerender(<FolderList grant={ruled} busy onOpen={onOpen} onAdd={onAdd} />);
    expect(screen.getByRole("button", { name: "Add a folder" })).toHaveProperty("disabled", true);
  });

  test("rule folders are the other folders with a reach of their own, sorted, by their last name", () => {
    expect(ruleFolders(ruled)).toEqual(["/srv/a", "/srv/b/drafts"]);
    expect(ruleFolders(null)).toEqual([]);
    const onOpen = vi.fn();
    render(<RuleFolderList grant={ruled} onOpen={onOpen} />);
    expect(rows()).toEqual(["aUse the web: Always", "draftsRun commands: Never"]);
    fireEvent.click(screen.getByRole("button", { name: /drafts/ }));
    expect(onOpen).toHaveBeenCalledWith("/srv/b/drafts");
  });

  test.each([
    // A whole sentence, which the translator can take as one, with the name set apart.
    [ruled, "Folders\u2068work\u2069 has its own rules3 folders"],
    [samplePolicy(), "Folders1 folder"],
    [
      samplePolicy({ roots: ["/home/ada"], folders: { "/home/ada": { allowTools: ["Bash"] } } }),
      "Folders\u2068~\u2069 has its own rules1 folder",
    ],
    [{ ...ruled, roots: ["/home/ada/work", "/srv/a"] }, "Folders2 have their own rules2 folders"],
    [null, "Folders0 folders"],
  ])("the summary row %#", (grant, text) => {
    const onOpen = vi.fn();
    render(<FoldersSummaryRow grant={grant} onOpen={onOpen} />);
    expect(rows()).toEqual([text]);
    fireEvent.click(screen.getByRole("button"));
    expect(onOpen).toHaveBeenCalledOnce();
  });
});

describe("a folder's page", () => {
  const page = (more: Partial<Parameters<typeof FolderRulesPage>[0]> = {}) => (
    <FolderRulesPage grant={ruled} root="/home/ada/work" busy={false} onSet={vi.fn()} {...more} />
  );

  test("the level of every folder lets the folder follow them again; another level is the folder's own", () => {
    const onSet = vi.fn();
    render(page({ onSet }));
    expect(rows()).toContain("Change filesAll folders: AskAlwaysAlwaysAskAskNeverNever");
    expect(rows()).toContain("Use the webSame as all foldersAlwaysAlwaysAskAskNeverNever");
    fireEvent.click(radio("Change files", "Ask"));
    fireEvent.click(radio("Use the web", "Ask"));
    expect(onSet.mock.calls).toEqual([
      [["Write", "Edit", "NotebookEdit"], null],
      [["WebSearch", "WebFetch"], "ask"],
    ]);
    expect(screen.getByText(/a command can reach past it/)).toBeTruthy();
  });

  test("quiet keeps only the lines of the folder's own levels, and a shut shell keeps runs inside", () => {
    const grant = { ...ruled, folders: { "/home/ada/work": { denyTools: ["Bash"] } } };
    render(page({ grant, quiet: true }));
    expect(rows()).toContain("Run commandsAll folders: AskAlwaysAlwaysAskAskNeverNever");
    expect(rows()).toContain("Use the webAlwaysAlwaysAskAskNeverNever");
    expect(screen.queryByText(/These apply/)).toBeNull();
  });

  test("removing asks once more, hands the focus on, and forgets the question on another folder", () => {
    const onRemove = vi.fn();
    const view = render(page({ onRemove, onChange: vi.fn() }));
    fireEvent.click(screen.getByRole("button", { name: "Remove folder" }));
    expect(document.activeElement?.textContent).toBe("Cancel");
    expect(screen.getByText("Nothing in it is deleted")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(document.activeElement?.textContent).toBe("Remove folder");
    fireEvent.click(screen.getByRole("button", { name: "Remove folder" }));
    view.rerender(page({ onRemove, busy: true }));
    expect(screen.getByRole("button", { name: "Remove" })).toHaveProperty("disabled", true);
    view.rerender(page({ onRemove }));
    fireEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(onRemove).toHaveBeenCalledOnce();
    view.rerender(page({ onRemove, root: "/home/ada/notes" }));
    expect(screen.getByRole("button", { name: "Remove folder" })).toBeTruthy();
  });

  test("a rule is removed in its own words", () => {
    render(page({ root: "/srv/a", rule: true, onRemove: vi.fn() }));
    fireEvent.click(screen.getByRole("button", { name: "Remove rule" }));
    expect(screen.getByText("Remove this rule?").textContent).toBe("Remove this rule?");
    expect(screen.getByText("Apps ask again here")).toBeTruthy();
  });

  test("the only folder cannot be removed, and without a change of folder it can be swapped", () => {
    const onPickRoot = vi.fn();
    render(page({ grant: samplePolicy(), onRemove: vi.fn(), onPickRoot }));
    const remove = screen.getByRole("button", { name: /Remove folder/ });
    expect([remove.textContent, (remove as HTMLButtonElement).disabled]).toEqual([
      "Remove folderApps need at least one folder to work in",
      true,
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Use a different folder…" }));
    expect(onPickRoot).toHaveBeenCalledOnce();
  });
});

describe("the load card", () => {
  test.each([
    [40, true, false],
    [16, true, false],
    [3, false, false],
    [1, false, true],
    [0, false, true],
  ])("at %i, more is off: %s, fewer is off: %s", (count, moreOff, fewerOff) => {
    render(<LoadCard grant={samplePolicy({ maxConcurrency: count })} busy={false} onSetConcurrency={vi.fn()} />);
    const stepper = within(screen.getByRole("group", { name: "How many runs at a time" }));
    expect(stepper.getByRole("button", { name: "More" })).toHaveProperty("disabled", moreOff);
    expect(stepper.getByRole("button", { name: "Fewer" })).toHaveProperty("disabled", fewerOff);
  });

  test("the stepper steps by one, and splitting a request moves the tool of work on its own", () => {
    const onSetConcurrency = vi.fn();
    const onSetTools = vi.fn();
    const grant = samplePolicy({ maxConcurrency: 3 });
    render(<LoadCard grant={grant} busy={false} onSetConcurrency={onSetConcurrency} onSetTools={onSetTools} quiet />);
    expect(rows()).toEqual(["Tasks at once−3+", "Split big requestsAlwaysAlwaysAskAskNeverNever"]);
    fireEvent.click(screen.getByRole("button", { name: "More" }));
    fireEvent.click(screen.getByRole("button", { name: "Fewer" }));
    fireEvent.click(radio("Split big requests", "Always"));
    expect([onSetConcurrency.mock.calls, onSetTools.mock.calls]).toEqual([[[4], [2]], [[["Task"], "allow"]]]);
    expect(screen.getByText("3").getAttribute("aria-live")).toBe("polite");
  });

  test("busy or without a setter the stepper is off, and without rules there is no card", () => {
    const view = render(<CountStepper value={5} min={1} max={16} label="Runs" disabled onSet={vi.fn()} />);
    const off = () => screen.getAllByRole("button").map((button) => (button as HTMLButtonElement).disabled);
    expect(off()).toEqual([true, true]);
    view.rerender(<CountStepper value={5} min={1} max={16} label="Runs" disabled={false} />);
    expect(off()).toEqual([true, true]);
    view.rerender(<LoadCard grant={null} busy={false} />);
    expect(view.container.innerHTML).toBe("");
  });
});

describe("the browser card", () => {
  test.each([
    [false, true, ["Let agents use ChromeAsks you first, every time"]],
    [
      true,
      true,
      [
        "Let agents use ChromeAsks you first, every time",
        "Using your ChromeThe one you're signed in to, with your tabs",
      ],
    ],
    [
      true,
      false,
      [
        "Let agents use ChromeAsks you first, every time",
        "Use your own ChromeUntil then, agents get a blank Chrome signed in to nothingTurn on…",
      ],
    ],
  ])("browser %s, debugging %s", (browser, chromeDebugging, shown) => {
    const onSetBrowser = vi.fn();
    render(
      <BrowserCard
        grant={samplePolicy({ browser, chromeDebugging })}
        busy={false}
        onSetBrowser={onSetBrowser}
        onOpenChromeDebugging={vi.fn()}
      />,
    );
    expect(rows()).toEqual(shown);
    const toggle = screen.getByRole("switch", { name: "Let agents use Chrome" });
    expect(toggle.getAttribute("aria-checked")).toBe(String(browser));
    fireEvent.click(toggle);
    expect(onSetBrowser).toHaveBeenCalledWith(!browser);
  });

  test("busy, the switch and the button are off; without rules neither card nor note shows", () => {
    const grant = samplePolicy({ browser: true });
    const view = render(<BrowserCard grant={grant} busy onSetBrowser={vi.fn()} onOpenChromeDebugging={vi.fn()} />);
    expect(screen.getByRole("switch")).toHaveProperty("disabled", true);
    expect(screen.getByRole("button", { name: "Turn on…" })).toHaveProperty("disabled", true);
    view.rerender(<BrowserCard grant={grant} busy={false} onSetBrowser={vi.fn()} />);
    expect(screen.queryByText("Use your own Chrome")).toBeNull();
    view.rerender(
      <>
        <BrowserCard grant={null} busy={false} />
        <OnlyYouNote grant={null} />
      </>,
    );
    expect(view.container.textContent).toBe("");
    view.rerender(<OnlyYouNote grant={grant} />);
    expect(view.container.textContent).toBe("Only you can change these. Apps can only ask for less.");
  });
});

describe("an AI's models", () => {
  const info = (name: string, facts: Partial<ModelInfo>): ModelInfo => ({
    name,
    size: null,
    parameters: null,
    quantization: null,
    context: null,
    family: null,
    label: null,
    description: null,
    cliDefault: null,
    ...facts,
  });
  const ai = (name: string, models: Partial<ModelInfo>[]): Pick<AiView, "name" | "models" | "detail"> => {
    const named = models.map((facts, at) => info(facts.name ?? `m${at}`, facts));
    return {
      name,
      models: named.map((model) => model.name),
      detail: Object.fromEntries(named.map((model) => [model.name, model])),
    };
  };

  test("a model and its long-context twin make one name, in the order first seen", () => {
    const claude = ai("Claude Code", [
      { name: "opus", label: "Opus" },
      { name: "sonnet-1m", label: "Sonnet · 1M context" },
      { name: "sonnet", label: "Sonnet", description: "Everyday" },
      { name: "haiku-1m", label: "Haiku · 1M context", description: "Long" },
      { name: "raw-id" },
    ]);
    expect(groupModelNames(claude)).toEqual([
      { name: "Opus", short: "opus", long: null },
      { name: "Sonnet", short: "sonnet", long: "sonnet-1m" },
      { name: "Haiku", short: null, long: "haiku-1m" },
      { name: "raw-id", short: "raw-id", long: null },
    ]);
  });

  test.each([
    [
      "the long one by default",
      [{ label: "Sonnet" }, { label: "Sonnet · 1M context", cliDefault: true }],
      "1M context, by default",
      true,
    ],
    ["both", [{ label: "Sonnet", cliDefault: true }, { label: "Sonnet · 1M context" }], "Also with 1M context", true],
    ["only the long one", [{ label: "Sonnet · 1M context", description: "Long" }], "1M context", false],
    ["only the plain one", [{ label: "Sonnet", description: "Everyday" }], "Everyday", false],
    ["a plain one without words", [{ label: "Sonnet" }], null, false],
  ])("a labelled row with %s", (_, models, line, isDefault) => {
    expect(modelRows(ai("Claude Code", models))).toEqual([{ key: "Sonnet", name: "Sonnet", isDefault, line }]);
  });

  test("a model without a label is a row of its own, with its size or as the AI's default", () => {
    const local = ai("Ollama", [
      { name: "qwen3:8b", size: 5_200_000_000, quantization: "Q4_K_M" },
      { name: "llama3:70b", cliDefault: true, size: 40_000_000_000 },
      { name: "bare" },
    ]);
    expect(modelRows(local)).toEqual([
      { key: "qwen3:8b", name: "qwen3:8b", isDefault: false, line: "5.2 GB · Q4_K_M" },
      { key: "llama3:70b", name: "llama3:70b", isDefault: true, line: "Ollama's default" },
      { key: "bare", name: "bare", isDefault: false, line: null },
    ]);
  });
});

import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { samplePolicy, sampleStatus } from "../../../gallery/samples.ts";
import type { Policy } from "../../lib/policy.ts";
import type { Nav } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";
import { AiHeader, AiPage } from "./AiPage.tsx";
import { AiPane } from "./AiPane.tsx";
import { aiOverlay } from "./aiPage.ts";
import { aisStatus, aisView, claude, ollama } from "./sampleAis.ts";

const done = () => Promise.resolve(true);
const spies = () => ({
  onSetDefaultModel: vi.fn(done),
  onSetAllowedModels: vi.fn(done),
  onSetDefaultEffort: vi.fn(done),
  onSetPreferredAi: vi.fn(done),
  onSignIn: vi.fn(done),
  onSignOutAi: vi.fn(done),
  onStartRuntime: vi.fn(done),
  onInstall: vi.fn(done),
  onRefresh: vi.fn(),
  onOpenListing: vi.fn(),
});
const withPolicy = (policy: Partial<Policy>, more: Partial<MainWindowProps> = {}) => ({
  status: aisStatus({}, policy),
  ...more,
});

describe("the AI limits pane", () => {
  it("gives the pane its plan, facts, default switch, settings and account", () => {
    const props = spies();
    const view = aisView(props, { openAi: "claude-code" });
    render(<AiPane view={view} />);
    expect(screen.getByRole("heading", { name: "Claude Code" })).toBeTruthy();
    expect(screen.getByText("Max plan")).toBeTruthy();
    expect(screen.getByText("Tasks")).toBeTruthy();
    expect(screen.getByRole("switch", { name: "Default AI" }).getAttribute("aria-checked")).toBe("true");
    expect(screen.getByText("All models")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /^Permissions/ }));
    expect(view.nav.aiTab).toBe("Permissions");
    fireEvent.click(screen.getByRole("button", { name: "Sign out" }));
    expect(props.onSignOutAi).toHaveBeenCalledWith("claude-code");
  });

  it("sets the default model, and choosing Auto clears the list of allowed models", () => {
    const props = spies();
    const view = aisView(
      withPolicy({ defaultModels: { "claude-code": "opus" }, allowModels: { "claude-code": ["opus"] } }, props),
      { openAi: "claude-code" },
    );
    render(<AiPane view={view} />);
    fireEvent.click(screen.getByRole("button", { name: /Default model/ }));
    fireEvent.click(screen.getByRole("menuitemradio", { name: "Auto" }));
    expect(props.onSetDefaultModel).toHaveBeenCalledWith("claude-code", "");
    expect(props.onSetAllowedModels).toHaveBeenCalledWith("claude-code", []);
  });

  it("reads an AI that is out of date as such, and updates it through signing in", () => {
    const props = spies();
    render(<AiPane view={aisView(props, { openAi: "codex" })} />);
    expect(screen.getByText("Out of date")).toBeTruthy();
    expect(screen.queryByText("Signed out")).toBeNull();
    expect(screen.queryByRole("switch", { name: "Default AI" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Update" }));
    expect(props.onSignIn).toHaveBeenCalledWith("codex");
  });

  it("lists a local runtime's models, makes one the default, and opens its model search", () => {
    const props = spies();
    const view = aisView(props, { openAi: "ollama" });
    render(<AiPane view={view} />);
    expect(screen.getByText("Open models, on this computer")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /gpt-oss/ }));
    expect(props.onSetDefaultModel).toHaveBeenCalledWith("ollama", "gpt-oss:20b");
    fireEvent.click(screen.getByRole("button", { name: /Get models/ }));
    expect(view.nav).toMatchObject({ openAi: "ollama", gettingRuntime: "ollama", openModel: null });
  });

  it("draws nothing where another view shows", () => {
    const { container } = render(<AiPane view={aisView({}, { openAi: "claude-code", aiTab: "Models" })} />);
    expect(container.childElementCount).toBe(0);
  });
});

describe("the AI screen", () => {
  const header = (nav: Partial<Nav>, props: Partial<MainWindowProps> = {}) => {
    const view = aisView(props, nav);
    render(<AiHeader view={view} />);
    return view;
  };

  it("goes back to Home, or to More AI, closing the page; a later tab goes back to the first", () => {
    const band = () => [...document.querySelectorAll(".head-band")].at(-1)?.textContent;
    const home = header({ openAi: "gemini" });
    expect(band()).toBe("AI");
    fireEvent.click(screen.getByRole("button", { name: "Home" }));
    expect(home.nav.openAi).toBeNull();
    const more = header({ openAi: "claude-code", addingAi: true });
    fireEvent.click(screen.getByRole("button", { name: "AI subscriptions" }));
    expect(more.nav).toMatchObject({ openAi: null, addingAi: true });
    const later = header({ openAi: "claude-code", aiTab: "Models" });
    expect(band()).toBe("Claude Code");
    fireEvent.click(screen.getByRole("button", { name: "Claude Code" }));
    expect(later.nav).toMatchObject({ openAi: "claude-code", aiTab: null });
  });

  it("shows an AI's state, action and facts, and its menu", () => {
    const props = spies();
    const status = sampleStatus({ runtimes: [claude({ running: false }), ollama()] });
    header({ openAi: "claude-code", aiTab: "Permissions" }, { ...props, status });
    expect(screen.getByText("Installed, but not running right now.")).toBeTruthy();
    expect(screen.getByText("Stopped")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Start Claude Code" }));
    expect(props.onStartRuntime).toHaveBeenCalledWith("claude-code");
    fireEvent.click(screen.getByRole("button", { name: "More for Claude Code" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Open claude.com" }));
    expect(props.onOpenListing).toHaveBeenCalledWith("https://claude.com/product/claude-code");
  });

  it("keeps to its band and menu while the AI is being set up", () => {
    header({ openAi: "grok" });
    expect(screen.queryByRole("heading")).toBeNull();
    expect(screen.getByRole("button", { name: "More for Grok" })).toBeTruthy();
  });

  it("lets allowed models be switched, but not the default or the last one", () => {
    const props = spies();
    const policy = { defaultModels: { "claude-code": "opus" }, allowModels: { "claude-code": ["opus", "haiku"] } };
    render(<AiPage view={aisView(withPolicy(policy, props), { openAi: "claude-code", aiTab: "Models" })} />);
    const group = screen.getByRole("region", { name: "Allowed models" });
    const box = (name: RegExp) => within(group).getByRole("checkbox", { name });
    expect(box(/Opus/).hasAttribute("disabled")).toBe(true);
    expect(within(group).getByText("Your default")).toBeTruthy();
    fireEvent.click(box(/Sonnet/));
    expect(props.onSetAllowedModels).toHaveBeenCalledWith("claude-code", []);
    fireEvent.click(box(/Haiku/));
    expect(props.onSetAllowedModels).toHaveBeenLastCalledWith("claude-code", ["opus"]);
    expect(
      screen.getByText("An app that asks for a model you haven't allowed gets your default model instead."),
    ).toBeTruthy();
  });

  it("with Auto for default, shows every model allowed and fixed", () => {
    render(<AiPage view={aisView({}, { openAi: "claude-code", aiTab: "Models" })} />);
    const boxes = screen.getAllByRole("checkbox");
    expect(boxes.every((box) => box.getAttribute("aria-checked") === "true" && box.hasAttribute("disabled"))).toBe(
      true,
    );
  });

  it("picks a cloud AI's one model, its long form and its effort on the models card", () => {
    const props = spies();
    const one = claude({ models: ["opus", "opus[1m]"] });
    const status = sampleStatus({
      runtimes: [one],
      policy: samplePolicy({ defaultModels: { "claude-code": "opus" } }),
    });
    render(<AiPage view={aisView({ ...props, status }, { openAi: "claude-code", aiTab: "Models" })} />);
    const models = screen.getByRole("radiogroup", { name: "Default model" });
    expect(
      within(models)
        .getByRole("radio", { name: /^Opus 4.1/ })
        .getAttribute("aria-checked"),
    ).toBe("true");
    fireEvent.click(within(models).getByRole("radio", { name: /Auto/ }));
    expect(props.onSetDefaultModel).toHaveBeenLastCalledWith("claude-code", "");
    fireEvent.click(screen.getByRole("switch", { name: "1M context" }));
    expect(props.onSetDefaultModel).toHaveBeenLastCalledWith("claude-code", "opus[1m]");
    fireEvent.click(within(screen.getByRole("radiogroup", { name: "Effort" })).getByRole("radio", { name: "High" }));
    expect(props.onSetDefaultEffort).toHaveBeenCalledWith("claude-code", "high");
  });

  it("offers a local runtime's pulled models, or says it has none", () => {
    const props = spies();
    const { unmount } = render(<AiPage view={aisView(props, { openAi: "ollama", aiTab: "Models" })} />);
    fireEvent.click(screen.getByRole("radio", { name: /Qwen 3/ }));
    expect(props.onSetDefaultModel).toHaveBeenCalledWith("ollama", "qwen3:8b");
    unmount();
    const status = sampleStatus({
      runtimes: [ollama({ models: ["one"], modelInfo: [] }), ollama({ id: "ollama@box", models: [] })],
    });
    render(<AiPage view={aisView({ status }, { openAi: "ollama@box", aiTab: "Models" })} />);
    expect(screen.getByText(/None pulled yet/)).toBeTruthy();
  });

  it("puts the grant card on the Permissions tab, and leads from the first tab to the others", () => {
    const { unmount } = render(<AiPage view={aisView({}, { openAi: "claude-code", aiTab: "Permissions" })} />);
    expect(screen.getByRole("heading", { name: "Permissions" })).toBeTruthy();
    expect(screen.getByRole("region", { name: "What it may do here" })).toBeTruthy();
    expect(screen.getByText("Only you can change these. Apps can only ask for less.")).toBeTruthy();
    unmount();
    const view = aisView({}, { openAi: "codex", aiTab: "Overview" });
    render(<AiPage view={view} />);
    fireEvent.click(screen.getByRole("button", { name: "Permissions" }));
    expect(view.nav.aiTab).toBe("Permissions");
  });

  it("tells of an AI that Korvi can't run yet", () => {
    const view = aisView({}, { openAi: "grok" });
    view.model.missing = view.model.missing.map((ai) =>
      ai.id === "grok" && ai.known ? { ...ai, known: { ...ai.known, supported: false } } : ai,
    );
    render(
      <>
        <AiHeader view={view} />
        <AiPage view={view} />
      </>,
    );
    expect(screen.getByRole("heading", { name: "Grok" })).toBeTruthy();
    expect(document.querySelector(".aic-line")?.textContent).toBe("Grok plan");
    expect(screen.getByRole("heading", { name: "Coming to Korvi" })).toBeTruthy();
    expect(screen.getByText("Korvi can't run apps on Grok yet.")).toBeTruthy();
  });
});

describe("the set-up wizard", () => {
  const page = (view: ReturnType<typeof aisView>) => (
    <>
      <AiHeader view={view} />
      <AiPage view={view} />
    </>
  );

  it("shows how to get an AI that is not here, and what it will run, and stays for it once it is ready", () => {
    const props = { ...spies(), status: sampleStatus({ runtimes: [] }) };
    const view = aisView(props, { openAi: "claude-code" });
    const { rerender } = render(page(view));
    expect(screen.getByRole("heading", { name: "How to get it" })).toBeTruthy();
    expect(document.querySelector(".signin-cmd code")?.textContent).toMatch(/^curl -fsSL \S+ \| bash$/);
    expect(view.nav.setupAi).toBe("claude-code");
    fireEvent.click(screen.getByRole("button", { name: "Install" }));
    expect(props.onInstall).toHaveBeenCalledWith("claude-code");
    expect(document.querySelector(".signin-cmd code")?.textContent).toBe("claude auth login");

    const ready = aisView({ ...props, status: sampleStatus({ runtimes: [claude()] }) }, view.nav);
    expect(aiOverlay(ready)).toBe(false);
    rerender(page(ready));
    expect(screen.getByRole("heading", { name: "Finish setting it up" })).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Signed in to Claude Code" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Check again" }));
    expect(props.onRefresh).toHaveBeenCalledOnce();
  });

  it("finishes setting up an AI that is here, with its sign-in, and leads to its other tabs", () => {
    const props = spies();
    const view = aisView(props, { openAi: "gemini" });
    render(page(view));
    expect(screen.getByRole("heading", { name: "Finish setting it up" })).toBeTruthy();
    expect(document.querySelector(".signin-cmd code")?.textContent).toBe("gemini");
    fireEvent.click(screen.getByRole("button", { name: "Sign in" }));
    expect(props.onSignIn).toHaveBeenCalledWith("gemini");
    fireEvent.click(screen.getByRole("button", { name: "Permissions" }));
    expect(view.nav.aiTab).toBe("Permissions");
  });
});

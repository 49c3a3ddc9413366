import { fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, it, vi } from "vitest";
import { MoreAiPane } from "./MoreAiPane.tsx";
import { aisView } from "./sampleAis.ts";

it("lists the AIs here with their plans and troubles, and opens one in place of More AI", () => {
  const view = aisView({}, { addingAi: true, addingTab: "yours" });
  render(<MoreAiPane view={view} />);
  expect(screen.getByText("Used this week")).toBeTruthy();
  expect(screen.getByText("4 AIs")).toBeTruthy();
  const claude = screen.getByRole("button", { name: /Claude Code/ });
  expect(within(claude).getByText("Max plan · Default")).toBeTruthy();
  expect(within(claude).getByText("62%")).toBeTruthy();
  expect(within(screen.getByRole("button", { name: /Codex/ })).getByText("Out of date")).toBeTruthy();
  expect(within(screen.getByRole("button", { name: /Ollama/ })).getByText("Free")).toBeTruthy();
  fireEvent.click(claude);
  expect(view.nav).toMatchObject({ addingAi: false, openAi: "claude-code" });
});

it("sets up an available AI on its page, keeping More AI beneath for the page's Back", () => {
  const view = aisView({}, { addingAi: true });
  render(<MoreAiPane view={view} />);
  fireEvent.click(screen.getByRole("button", { name: /OpenCode/ }));
  expect(screen.queryByRole("dialog")).toBeNull();
  expect(view.nav).toMatchObject({ addingAi: true, openAi: "opencode" });
});

it("opens the usage of every AI from yours, and reads it", () => {
  const onReadUsage = vi.fn();
  render(<MoreAiPane view={aisView({ onReadUsage, usage: [] }, { addingAi: true, addingTab: "yours" })} />);
  fireEvent.click(screen.getByRole("button", { name: "Usage" }));
  expect(onReadUsage).toHaveBeenCalledOnce();
  expect(screen.getByRole("heading", { name: "Usage" })).toBeTruthy();
});

it("switches between what can be added and the AIs here", () => {
  const view = aisView({}, { addingAi: true });
  render(<MoreAiPane view={view} />);
  fireEvent.click(screen.getByRole("tab", { name: /Yours/ }));
  expect(view.nav.addingTab).toBe("yours");
});

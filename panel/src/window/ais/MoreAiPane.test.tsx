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

it("sets up an available AI through the add sheet, and goes back", () => {
  const onInstall = vi.fn(() => Promise.resolve(true));
  const view = aisView({ onInstall }, { addingAi: true });
  render(<MoreAiPane view={view} />);
  fireEvent.click(screen.getByRole("button", { name: /OpenCode/ }));
  const sheet = screen.getByRole("dialog", { name: "Connecting OpenCode" });
  fireEvent.click(within(sheet).getByRole("button", { name: "Open Terminal" }));
  expect(onInstall).toHaveBeenCalledWith("opencode");
  fireEvent.click(screen.getAllByRole("button", { name: "Back" })[0] as HTMLElement);
  expect(view.nav.addingAi).toBe(false);
});

it("switches between what can be added and the AIs here", () => {
  const view = aisView({}, { addingAi: true });
  render(<MoreAiPane view={view} />);
  fireEvent.click(screen.getByRole("tab", { name: /Yours/ }));
  expect(view.nav.addingTab).toBe("yours");
});

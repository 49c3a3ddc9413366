import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, onTestFinished, test, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { type AiView, missingAis } from "../lib/ais.ts";
import { RuntimeSetupSheet } from "./RuntimeSetupSheet.tsx";

test("the sheet follows an install, rechecks while it waits, and moves on by itself", () => {
  vi.useFakeTimers();
  onTestFinished(() => void vi.useRealTimers());
  const ai = missingAis(sampleStatus({ runtimes: [] }))[0] as AiView;
  const calls = { onInstall: vi.fn(), onSignIn: vi.fn(), onOpenListing: vi.fn(), onRecheck: vi.fn(), onClose: vi.fn() };
  const view = render(<RuntimeSetupSheet {...calls} ai={ai} />);
  fireEvent.click(screen.getByText("Install"));
  expect(calls.onInstall).toHaveBeenCalledWith(ai.id);
  vi.advanceTimersByTime(5000);

  const install = { done: false, step: "Fetching", completed: 50, total: 200 };
  view.rerender(<RuntimeSetupSheet {...calls} ai={ai} install={install} />);
  screen.getByText("Fetching · 25%");
  view.rerender(<RuntimeSetupSheet {...calls} ai={ai} install={{ ...install, done: true, error: "No room" }} />);
  screen.getByText("No room");
  view.rerender(<RuntimeSetupSheet {...calls} ai={{ ...ai, installed: true, authenticated: false }} />);
  screen.getByText("Use your Claude plan in Terminal. Korvi never sees your login.");
  vi.advanceTimersByTime(5000);
  expect(calls.onRecheck).toHaveBeenCalledOnce();
});

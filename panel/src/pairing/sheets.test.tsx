import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, expect, test, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { loadTables, translateText } from "../i18n/tables.ts";
import { isolated } from "../lib/words.ts";
import { ConnectedSheet } from "./ConnectedSheet.tsx";
import { ConnectingSheet } from "./ConnectingSheet.tsx";
import { EncryptionKeyRow } from "./EncryptionKeyRow.tsx";
import { PairingCodeSheet } from "./PairingCodeSheet.tsx";
import { PairingFailedSheet } from "./PairingFailedSheet.tsx";
import { PairingOverlay } from "./PairingOverlay.tsx";
import { PairingRequestSheet } from "./PairingRequestSheet.tsx";
import { wantSummary } from "./request.ts";

const answers = { onApprove: () => {}, onDismiss: () => {} };
const buttons = () => screen.getAllByRole<HTMLButtonElement>("button");
const labels = () => buttons().map((button) => button.textContent);

afterEach(() => vi.restoreAllMocks());

test("an unconfirmed app gets a warning, and a busy sheet takes no answer", () => {
  const { rerender } = render(<PairingRequestSheet {...answers} app={null} />);
  screen.getByText(/couldn’t confirm who is asking/);
  expect(labels()).toEqual(["Continue anyway", "Cancel"]);
  rerender(<PairingRequestSheet {...answers} app={null} busy />);
  expect(buttons().map((button) => button.disabled)).toEqual([true, true]);
});

test("an app named like a text of the panel keeps its name in another language", async () => {
  await loadTables("de");
  const app = { name: "Settings" };
  const { rerender } = render(<PairingFailedSheet app={app} onCancel={() => {}} />);
  const said = () => translateText(screen.getByRole("heading").textContent ?? "", "de");
  expect(said()).toBe(`${isolated("Settings")} hat das Koppeln nicht abgeschlossen`);
  rerender(<ConnectedSheet app={app} onBack={() => {}} onStay={() => {}} />);
  expect(said()).toBe(`${isolated("Settings")} ist verbunden`);
  expect(translateText(screen.getAllByRole("button")[0]?.textContent ?? "", "de")).toContain(isolated("Settings"));
});

test("a request says that the wanted AI is missing, and counts the others", () => {
  render(<PairingRequestSheet {...answers} app={{ name: "Notes" }} wants={wantSummary(sampleStatus(), "gemini")} />);
  screen.getByText(`It asked for ${isolated("Gemini")}, which isn’t on this computer.`);
  screen.getByText("Your 3 AIs on this computer");
});

test("the overlay is named by its sheet and holds the focus itself, from sheet to sheet", () => {
  const { rerender } = render(
    <PairingOverlay>
      <PairingRequestSheet {...answers} app={{ name: "Notes" }} sheet />
    </PairingOverlay>,
  );
  expect(document.activeElement).toBe(screen.getByRole("dialog", { name: `Let ${isolated("Notes")} use your AI?` }));
  screen.getByText("Allow").focus();
  rerender(
    <PairingOverlay>
      <ConnectingSheet app={{ name: "Notes" }} sheet />
    </PairingOverlay>,
  );
  expect(document.activeElement).toBe(screen.getByRole("dialog", { name: `Connecting ${isolated("Notes")}` }));
});

test("while checking, the first step is done and three AIs are named", () => {
  render(<ConnectingSheet stage="checking" ais={[..."ABCD"].map((id) => ({ id, name: id }))} />);
  expect(screen.getByRole("listitem", { current: "step" }).textContent).toBe(
    `Checking your AIs${["A", "B", "C"].map(isolated).join(", ")} and more`,
  );
  expect(screen.getAllByRole("listitem").map((step) => "done" in step.dataset)).toEqual([true, false, false]);
});

test("a code is copied whole and its page opened, until it expires", async () => {
  vi.useFakeTimers();
  const copy = vi
    .spyOn(navigator.clipboard, "writeText")
    .mockRejectedValueOnce(new Error("refused"))
    .mockResolvedValue();
  const props = { code: "WDJB-MJHT", url: "https://www.korvi.example/pair/", onOpenUrl: vi.fn(), onNewCode: vi.fn() };
  const { rerender } = render(<PairingCodeSheet {...props} />);
  const pressCopy = () => act(async () => void fireEvent.click(screen.getByText("Copy")));

  await pressCopy();
  expect(labels()).toEqual(["Copy", "korvi.example/pair"]);
  await pressCopy();
  expect(copy).toHaveBeenLastCalledWith("WDJB-MJHT");
  screen.getByText("Copied");
  act(() => void vi.advanceTimersByTime(1600));
  screen.getByText("Copy");

  fireEvent.click(screen.getByText("korvi.example/pair"));
  expect(props.onOpenUrl).toHaveBeenCalledWith(props.url);
  rerender(<PairingCodeSheet {...props} expired />);
  expect(labels()).toEqual(["Get a new code"]);
});

test("a full-window sheet reports its height with what is scrolled away, and its going", () => {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockReturnValue(new DOMRect(0, 0, 400, 300.2));
  vi.spyOn(Element.prototype, "scrollHeight", "get").mockReturnValue(40);
  const heights: (number | null)[] = [];
  const record = ({ detail }: CustomEvent<number | null>) => heights.push(detail);
  addEventListener("korvi-ask-size", record);
  render(<PairingFailedSheet onCancel={() => {}} />).unmount();
  removeEventListener("korvi-ask-size", record);
  expect(heights).toEqual([341, null]);
});

test("the key row shows a fingerprint, and never an old one for a key that cannot be read", async () => {
  const { container, rerender } = render(<EncryptionKeyRow publicKey={"A".repeat(43)} />);
  await screen.findByText("6668 7aad f862 bd77 6c8f c18b 8e9f 8e20");
  await act(async () => rerender(<EncryptionKeyRow publicKey="not a key!" />));
  expect(container.innerHTML).toBe("");
});

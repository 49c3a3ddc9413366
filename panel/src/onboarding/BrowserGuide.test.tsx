import { act, fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { sampleEntry } from "../../gallery/samples.ts";
import { isolated } from "../lib/words.ts";
import { BrowserGuide, type BrowserGuideProps } from "./BrowserGuide.tsx";

function open(first: Partial<BrowserGuideProps> = {}) {
  vi.useFakeTimers({ now: Date.parse("2026-03-02T09:05:00Z") });
  const props: BrowserGuideProps = {
    from: "get",
    activity: [],
    request: null,
    connecting: false,
    paired: false,
    onCheckExtension: async () => false,
    onOpenPage: vi.fn(),
    onAuthorize: vi.fn(),
    onRefuse: vi.fn(),
    onDone: vi.fn(),
    ...first,
  };
  const { rerender } = render(<BrowserGuide {...props} />);
  return { ...props, show: (more: Partial<BrowserGuideProps>) => rerender(<BrowserGuide {...props} {...more} />) };
}

const pass = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
const entry = (kind: string, runId: string, minute: number) =>
  sampleEntry({ kind, runId, at: `2026-03-02T09:0${minute}:00Z` });

test("the first screen can open the page again, or be skipped", () => {
  const { onOpenPage, onDone } = open();
  fireEvent.click(screen.getByText("Open the page again"));
  fireEvent.click(screen.getByText("Skip"));
  expect(onOpenPage).toHaveBeenCalledOnce();
  expect(onDone).toHaveBeenCalledOnce();
});

test("it looks for the extension, through failures, until it is there", async () => {
  const onCheckExtension = vi.fn().mockRejectedValueOnce("no").mockResolvedValue(true);
  open({ onCheckExtension });
  await pass(1999);
  screen.getByText(/^Add \u2068Tarnel\u2069 to Chrome/);
  await pass(1);
  screen.getByText(/^Press Connect to Korvi/);
  await pass(10_000);
  expect(onCheckExtension).toHaveBeenCalledTimes(2);
});

test("it goes from the request to the end of the first new run, under the app's own name", () => {
  const { show, onAuthorize, onDone } = open({ request: { app: { name: "Tarnel Beta" }, look: null } });
  fireEvent.click(screen.getByText("Allow"));
  expect(onAuthorize).toHaveBeenCalledOnce();
  show({ request: null, connecting: true });
  screen.getByText(`Connecting ${isolated("Tarnel Beta")}`);

  const earlier = [entry("run_end", "old", 6), entry("run", "old", 4)];
  show({ request: null, paired: true, activity: earlier });
  screen.getByText(/ask \u2068Tarnel Beta\u2069 something/);
  const going = [entry("run_end", "second", 8), entry("run", "second", 7), entry("run", "first", 6), ...earlier];
  show({ request: null, activity: going });
  screen.getByText(`${isolated("Tarnel Beta")} is working`);
  show({ request: null, activity: [entry("run_end", "first", 9), ...going] });
  fireEvent.click(screen.getByText("Go to Home"));
  expect(onDone).toHaveBeenCalledOnce();
});

import { fireEvent, render, screen } from "@testing-library/preact";
import { beforeEach, expect, test, vi } from "vitest";
import { type Answers, fakeBridge, refusing, settle } from "../../fakeBridge.ts";
import { sampleOwner, sampleRuntime, sampleStatus } from "../../gallery/samples.ts";
import { isolated } from "../lib/words.ts";
import { signInPortOf } from "../root/signInPort.ts";
import { BootSplash } from "./BootSplash.tsx";
import { OnboardingFlow, type OnboardingFlowProps } from "./OnboardingFlow.tsx";
import { signInScreenOpen } from "./signInPort.ts";

beforeEach(() => void vi.useFakeTimers());

const heading = () => screen.getByRole("heading").textContent;
const alert = () => screen.queryByRole("alert")?.textContent;
const button = (name: string) => screen.getByRole<HTMLButtonElement>("button", { name });
const digit = (number: number) => screen.getByLabelText<HTMLInputElement>(`Digit ${number}`);
const digits = () => [1, 2, 3, 4, 5, 6].map((number) => digit(number).value || "_").join("");
const type = (field: Element, value: string) => fireEvent.input(field, { target: { value } });

async function press(name: string, ms = 0) {
  fireEvent.click(button(name));
  await settle(ms);
}

async function onboard(props: Partial<OnboardingFlowProps> = {}, answers: Answers = {}) {
  const program = fakeBridge({ web_sign_in: refusing("unsupported"), ...answers });
  const onDone = vi.fn();
  const flow = (more = {}) => (
    <OnboardingFlow
      status={sampleStatus({ owner: null })}
      signInPort={signInPortOf(program.bridge)}
      setPolicy={async () => true}
      onRefresh={async () => {}}
      applySettings={() => {}}
      onDone={onDone}
      {...props}
      {...more}
    />
  );
  const { rerender, unmount } = render(flow());
  await settle();
  return {
    ...program,
    onDone,
    unmount,
    async signIn(createdAt?: string) {
      rerender(flow({ status: sampleStatus({ owner: sampleOwner({ createdAt }) }) }));
      await settle();
    },
  };
}

async function reachCodeScreen() {
  const program = await onboard();
  await press("Other ways");
  type(screen.getByLabelText("Email"), "ada@example");
  expect(button("Continue with email").disabled).toBe(true);
  type(screen.getByLabelText("Email"), " ada@example.com ");
  await press("Continue with email");
  await program.emit("korvi://signin", { emailSent: true });
  return program;
}

test.each([
  { ready: true, wait: 1599, gone: 0 },
  { ready: true, wait: 1600, gone: 1 },
  { ready: false, wait: 9000, gone: 0 },
])("the splash goes once it has played and all is ready: %o", async ({ ready, wait, gone }) => {
  const onGone = vi.fn();
  render(<BootSplash ready={ready} onGone={onGone} />);
  await settle(wait);
  expect(onGone).toHaveBeenCalledTimes(gone);
});

test.each([
  { minutes: 29, signInOnly: true, leaves: false },
  { minutes: 30, signInOnly: false, leaves: true },
  { minutes: null, signInOnly: false, leaves: false },
  { minutes: null, signInOnly: true, leaves: true },
])("only a fresh account is shown its AIs: %o", async ({ minutes, signInOnly, leaves }) => {
  const { signIn, onDone } = await onboard({ signInOnly });
  await signIn(minutes ? new Date(Date.now() - minutes * 60_000).toISOString() : undefined);
  expect(onDone).toHaveBeenCalledTimes(leaves ? 1 : 0);
  expect(heading() === "Bring your AI with you").toBe(!leaves);
});

test("a replay for an app runs from the welcome to the end, naming only AIs that are ready", async () => {
  const runtimes = [
    sampleRuntime("shell", "Shell"),
    sampleRuntime("codex", "Codex"),
    sampleRuntime("grok", "Grok", { authenticated: false }),
  ];
  const { onDone, sent } = await onboard({
    replay: true,
    source: { name: "Notes" },
    status: sampleStatus({ runtimes }),
  });
  await settle(1600);
  expect(heading()).toBe(`${isolated("Notes")}\nruns on your AI`);
  await press("Continue", 320);
  await press("Continue");
  screen.getByText(
    (_, element) =>
      element?.matches("p") === true && element.textContent === `${isolated("Codex")} is ready for your apps`,
  );
  await press(`Continue to ${isolated("Notes")}`, 420);
  expect(onDone).toHaveBeenCalledOnce();
  expect(sent("sign_in_korvi")).toEqual([]);
});

test("a worker that signs in at once is heard and left alone, and the flow goes on without a status", async () => {
  const { bridge, emit, sent } = fakeBridge({ sign_in_korvi: () => void emit("korvi://signin", { signedIn: true }) });
  const slowToListen: typeof bridge.on = (event, handler) =>
    new Promise((listening) => setTimeout(() => listening(bridge.on(event, handler)), 50));
  await onboard({ signInPort: signInPortOf({ ...bridge, on: slowToListen }) });
  await settle(50);
  await settle(7900);
  expect(heading()).toBe("Create your account");
  await settle(100);
  expect(heading()).toBe("Bring your AI with you");
  expect(sent("sign_in_korvi")).toEqual([{ here: true }]);
  expect(sent("cancel_sign_in")).toEqual([]);
});

test("a sign-in still running goes with the step, and the root has the events again", async () => {
  const { unmount, sent } = await onboard();
  await press("Continue with Google");
  expect(signInScreenOpen.on).toBe(true);
  unmount();
  await settle();
  expect(sent("cancel_sign_in")).toHaveLength(1);
  expect(signInScreenOpen.on).toBe(false);
});

test("by e-mail: a pasted code is sent at once, and after a failure a fresh sign-in takes over", async () => {
  const { emit, sent } = await reachCodeScreen();
  fireEvent.paste(digit(1), { clipboardData: { getData: () => "Your code is 123 456." } });
  await settle();
  await emit("korvi://signin", { answerError: "Wrong code." });
  expect([digits(), alert(), button("Verify").disabled]).toEqual(["123456", "Wrong code.", false]);
  expect(sent("sign_in_korvi")).toHaveLength(1);

  await emit("korvi://signin", { done: true });
  await press("Send a new code");
  const email = "ada@example.com";
  expect(sent("sign_in_answer")).toEqual([{ email }, { email, code: "123456" }, { email }].map((line) => ({ line })));
  expect(sent("sign_in_korvi")).toHaveLength(2);
  expect(alert()).toBeUndefined();
});

test("the code's fields hold digits, and the focus follows them", async () => {
  await reachCodeScreen();
  expect(document.activeElement).toBe(digit(1));
  type(digit(1), "x");
  type(digit(3), "7");
  expect([digits(), document.activeElement]).toEqual(["__7___", digit(4)]);
  type(digit(3), "78");
  expect(digits()).toBe("78____");
  fireEvent.keyDown(digit(6), { key: "Backspace" });
  expect(document.activeElement).toBe(digit(5));
});

test("by provider: the browser opens, and only the link with this window's state is answered, once", async () => {
  const { emit, sent } = await onboard();
  await press("Continue with Google", 500);
  await emit("korvi://signin", { userCode: "A/B 1", site: "https://korvi.example" });
  await settle(100);
  const [address, state = ""] = (sent("open_url")[0] as { url: string }).url.split("&state=");
  expect(address).toBe("https://korvi.example/machines/signin/A%2FB%201/oauth?provider=google");
  expect(state).toMatch(/^[0-9a-f]{36}$/);
  expect(button("Continue with Google").disabled).toBe(true);
  await settle(4000);
  expect(button("Continue with Google").disabled).toBe(false);

  await emit("korvi://signed-in", { state: "other", proof: "forged" });
  await emit("korvi://signed-in", { state, proof: "true" });
  await emit("korvi://signed-in", { state, proof: "again" });
  expect(sent("sign_in_answer")).toEqual([{ line: { proof: "true" } }]);
});

test.each<[Answers, string | undefined]>([
  [{ sign_in_korvi: refusing("No worker.") }, "No worker."],
  [{ open_url: refusing("No browser.") }, "No browser."],
  [{ web_sign_in: refusing("That is not a link.") }, "That is not a link."],
  [{ web_sign_in: refusing("It was cancelled.") }, undefined],
  [{ web_sign_in: "korvi://signed-in?state=other&proof=p" }, "That sign-in was for another window. Try again."],
])("a provider's failure leaves the person free to try again (%#)", async (answers, sentence) => {
  const { emit, sent } = await onboard({}, answers);
  await emit("korvi://signin", { userCode: "A", site: "https://korvi.example" });
  await press("Continue with Google");
  expect([alert(), button("Continue with Google").disabled]).toEqual([sentence, false]);
  expect(sent("sign_in_answer")).toEqual([]);
});

test("a worker with no site to sign in on refuses each provider at once, and takes an e-mail address", async () => {
  const { emit, sent } = await onboard();
  await emit("korvi://signin", { site: null });
  await press("Continue with Google");
  expect(alert()).toBe("Signing in with Google needs the Korvi service, which this build doesn't connect to.");
  expect(sent("open_url")).toEqual([]);
  await press("Other ways");
  await press("GitHub");
  expect(alert()).toBe("Signing in with GitHub needs the Korvi service, which this build doesn't connect to.");

  type(screen.getByLabelText("Email"), "ada@example.com");
  await press("Continue with email");
  expect(sent("sign_in_answer")).toEqual([{ line: { email: "ada@example.com" } }]);
  expect(alert()).toBeUndefined();
});

test("a silent worker is given up on, and one that gives a reason keeps it", async () => {
  const { emit } = await onboard();
  await press("Continue with Google", 20_000);
  expect(alert()).toBe("Korvi couldn't start the sign-in. Check your connection and try again.");
  await press("Continue with Google");
  await emit("korvi://signin", { error: "Offline." });
  await settle(20_000);
  expect(alert()).toBe("Offline.");
});

import { type QuickAskProps, QuickAskView } from "../../src/ask/QuickAskView.tsx";
import type { AskAi, AskSend } from "../../src/ask/quickAsk.ts";
import type { Runtime } from "../../src/lib/status.ts";
import { sampleRuntime, sampleRuntimes } from "../samples.ts";
import type { Stories } from "../stories.ts";

const aisOf = (runtimes: readonly Runtime[]): AskAi[] =>
  runtimes.map(({ id, displayName }) => ({ id, name: displayName, installed: true }));

const answer = [
  "You have about 40% of today's Claude Code allowance left, ",
  "and it resets at 6 pm.\n\n",
  "Codex has barely been used this week, ",
  "so longer jobs can go there.\n\n",
  "Ollama runs on this machine ",
  "and costs nothing but power.",
];

/** Hands over one piece of an answer every `every` ms; a stop ends it at once. */
const streaming =
  (pieces: readonly string[], every = 140): AskSend =>
  (_route, _turns, onText, signal) =>
    new Promise((done, fail) => {
      let next = 0;
      const timer = setInterval(() => {
        const piece = pieces[next++];
        if (piece === undefined) {
          clearInterval(timer);
          done();
        } else onText(piece);
      }, every);
      signal.addEventListener("abort", () => {
        clearInterval(timer);
        fail(new Error("stopped"));
      });
    });

const failing: AskSend = (_route, _turns, _onText, signal) =>
  new Promise((_done, fail) => {
    const timer = setTimeout(() => fail(new Error("Claude Code has used this week's allowance.")), 400);
    signal.addEventListener("abort", () => {
      clearTimeout(timer);
      fail(new Error("stopped"));
    });
  });

const waiting: AskSend = (_route, _turns, _onText, signal) =>
  new Promise((_done, fail) => signal.addEventListener("abort", () => fail(new Error("stopped"))));

/** The screen as the main window holds it, inside the page's scrolling body. */
function Screen({ runtimes = sampleRuntimes, ...props }: Partial<QuickAskProps> & { runtimes?: readonly Runtime[] }) {
  return (
    <div class="app" data-clean-ui>
      <div class="body">
        <QuickAskView
          ais={aisOf(runtimes)}
          runtimes={runtimes}
          onSend={streaming(answer)}
          onTerminal={() => {}}
          {...props}
        />
      </div>
    </div>
  );
}

const withModels = [
  sampleRuntime("claude-code", "Claude Code", { models: ["sonnet", "opus", "haiku"] }),
  sampleRuntime("codex", "Codex", { models: ["gpt-5", "gpt-5-codex"] }),
  sampleRuntime("ollama", "Ollama", { costClass: "user-hardware", models: ["qwen3:8b", "llama3.2:3b"] }),
];

export default {
  empty: () => <Screen />,
  streamed: () => <Screen first="How much do I have left today?" />,
  failed: () => <Screen first="Summarise my week" onSend={failing} />,
  running: () => <Screen first="Which apps used my AI this week?" onSend={waiting} />,
  "long answer": () => (
    <Screen
      first="Tell me everything"
      onSend={streaming(Array.from({ length: 5 }, () => [...answer, "\n\n"]).flat(), 30)}
    />
  ),
  "several models": () => <Screen runtimes={withModels} first="Write a haiku about folders" />,
  "one AI": () => <Screen runtimes={[sampleRuntime("codex", "Codex")]} />,
} satisfies Stories;

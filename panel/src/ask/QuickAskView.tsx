// The "Ask" screen: a short conversation with one of this machine's AIs, its answers streamed in as they come.
import { ArrowUp } from "lucide";
import { Component } from "preact";
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { baseId } from "../lib/ais.ts";
import type { AskTurn } from "../lib/ask.ts";
import { useFrameState, useLatest } from "../lib/timers.ts";
import { ChartIcon, ClockIcon, PlusIcon, SettingsIcon, TerminalIcon } from "../ui/icons.tsx";
import { LogoTile, ProductTile } from "../ui/tiles.tsx";
import "../ui/cleanParts.css";
import { ModelPicker } from "./ModelPicker.tsx";
import {
  type AskAi,
  type AskRuntime,
  type AskSend,
  answeringAi,
  askChoice,
  askOptions,
  changeTurns,
  failureText,
  opensInTerminal,
  paragraphs,
  type QuickTurn,
  suggestions,
  type TurnChange,
  turnsToSend,
} from "./quickAsk.ts";
import "./QuickAskView.css";

export interface CarryOn {
  label: string;
  onPick(conversation: AskTurn[]): void;
}

export interface QuickAskProps {
  /** The installed AIs that are signed in and up to date. */
  ais: readonly AskAi[];
  runtimes: readonly AskRuntime[];
  /** Sent as soon as the view opens. */
  first?: string | null;
  onSend: AskSend;
  /** Opens an AI's own command line in a terminal. */
  onTerminal?: (ai: string) => void;
  carryOn?: readonly CarryOn[];
}

const suggestionIcons = [ClockIcon, PlusIcon, ChartIcon];
const tallest = 120;

interface TurnProps {
  turn: QuickTurn;
  /** The answering AI's name, or "AI" once it is no longer offered. */
  name: string;
}

/** A finished turn stays as it is while the next answer streams in. */
class Turn extends Component<TurnProps> {
  override shouldComponentUpdate(next: TurnProps) {
    return next.turn !== this.props.turn || next.name !== this.props.name;
  }

  override render({ turn, name }: TurnProps) {
    if (turn.role === "you") return <p class="qa-you">{turn.text}</p>;
    return (
      <div class="qa-ai">
        <p class="qa-by">
          <span class="qa-by-tile">
            <LogoTile id={baseId(turn.ai ?? "")} name={name} />
          </span>
          {name}
        </p>
        {turn.failed ? (
          <p class="qa-failed">{turn.failed}</p>
        ) : turn.text ? (
          paragraphs(turn.text).map((part, at) => <p key={at}>{part}</p>)
        ) : (
          <span class="qa-wait" role="status" aria-label="Thinking">
            {[0, 1, 2].map((at) => (
              <i key={at} style={{ "--i": at }} />
            ))}
          </span>
        )}
      </div>
    );
  }
}

function EmptyHead({ ais }: { ais: readonly AskAi[] }) {
  const [left, right] = ais.filter(({ installed }) => installed);
  const tile = (ai: AskAi | undefined, side: string) =>
    ai && (
      <span class={`qa-head-ai qa-head-${side}`}>
        <LogoTile id={baseId(ai.id)} name={ai.name} />
      </span>
    );
  return (
    <header class="qa-head">
      <div class="qa-head-tiles">
        {tile(left, "left")}
        <ProductTile className="qa-head-mark" />
        {tile(right, "right")}
      </div>
      <h2 class="qa-title">Ask anything</h2>
      <p class="qa-lede">
        {ais.length > 0 ? "On the plan you have." : "None of the AIs on this computer can answer a quick ask."}
      </p>
    </header>
  );
}

export function QuickAskView({ ais, runtimes, first, onSend, onTerminal, carryOn = [] }: QuickAskProps) {
  const root = useRef<HTMLDivElement>(null);
  const input = useRef<HTMLTextAreaElement>(null);
  // The conversation as it stands; what is drawn catches up with it at most once a frame.
  const held = useRef<QuickTurn[]>([]);
  const [turns, draw] = useFrameState<readonly QuickTurn[]>([]);
  const running = useRef<AbortController | null>(null);
  const alive = useRef(true);
  const [busy, setBusy] = useState(false);
  const [typed, setTyped] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);

  const options = useMemo(() => askOptions(runtimes, ais), [runtimes, ais]);
  const { selected, route } = askChoice(options, chosen);
  const answering = answeringAi(ais, route);

  const change = (what: TurnChange, when: "now" | "later" = "now") => {
    held.current = changeTurns(held.current, what);
    draw[when](held.current);
  };

  const send = (raw: string) => {
    const text = raw.trim();
    if (!text || running.current || !answering) return;
    change({ kind: "ask", text, ai: answering.id });
    setTyped("");
    const stop = new AbortController();
    running.current = stop;
    setBusy(true);
    onSend(
      { runtime: answering.id, model: route.model },
      turnsToSend(held.current),
      (piece) => alive.current && change({ kind: "text", text: piece }, "later"),
      stop.signal,
    )
      .catch((failure: unknown) => {
        if (!stop.signal.aborted && alive.current) change({ kind: "failed", message: failureText(failure) });
      })
      .finally(() => {
        if (!alive.current) return;
        running.current = null;
        setBusy(false);
        if (stop.signal.aborted) change({ kind: "stopped" });
        input.current?.focus({ preventScroll: true });
      });
  };

  const opening = useLatest({ first, send });
  useEffect(() => {
    const { first, send } = opening.current;
    if (first) send(first);
    else input.current?.focus({ preventScroll: true });
    return () => {
      alive.current = false;
      running.current?.abort();
    };
  }, [opening]);

  // Also when an ask ends, since the follow-ups come after its last text.
  useLayoutEffect(() => {
    const body = root.current?.closest(".body");
    if (body && (turns.length > 0 || busy)) body.scrollTop = body.scrollHeight;
  }, [turns, busy]);

  // A sent question leaves the box one line high again.
  useLayoutEffect(() => {
    if (typed === "" && input.current) input.current.style.height = "";
  }, [typed]);

  const onInput = ({ currentTarget: box }: { currentTarget: HTMLTextAreaElement }) => {
    setTyped(box.value);
    box.style.height = "auto";
    box.style.height = `${Math.min(box.scrollHeight, tallest)}px`;
  };
  const onKeyDown = (event: KeyboardEvent) => {
    // WebKit marks the key that ends a composition by its code alone.
    if (event.key !== "Enter" || event.shiftKey || event.isComposing || event.keyCode === 229) return;
    event.preventDefault();
    send(typed);
  };

  const names = new Map(ais.map(({ id, name }) => [id, name]));
  const last = turns.at(-1);
  const answered = !busy && last?.role === "ai" && last.text !== "" ? last : null;
  const terminal = answered && onTerminal && opensInTerminal(answered.ai) ? onTerminal : null;
  const empty = turns.length === 0;

  return (
    <div ref={root} class="qa">
      {!empty && (
        <div class="qa-talk">
          {turns.map((turn, at) => (
            <Turn key={at} turn={turn} name={names.get(turn.ai ?? "") ?? "AI"} />
          ))}
          {answered && (carryOn.length > 0 || terminal) && (
            <div class="qa-follow">
              {carryOn.map((action) => (
                <button
                  key={action.label}
                  type="button"
                  class="qa-pill"
                  onClick={() => action.onPick(turnsToSend(turns))}
                >
                  {action.label}
                </button>
              ))}
              {terminal && (
                <button type="button" class="qa-pill" onClick={() => terminal(answered.ai ?? "")}>
                  <TerminalIcon />
                  Open in Terminal
                </button>
              )}
            </div>
          )}
        </div>
      )}
      <form
        class="qa-form"
        onSubmit={(event) => {
          event.preventDefault();
          send(typed);
        }}
      >
        {empty && (
          <div class="qa-start">
            <EmptyHead ais={ais} />
            {answering && (
              <div class="qa-suggest">
                {suggestions.map((suggestion, at) => {
                  const Icon = suggestionIcons[at] ?? PlusIcon;
                  return (
                    <button
                      key={suggestion}
                      type="button"
                      class="qa-suggestion"
                      style={{ "--i": at }}
                      onClick={() => send(suggestion)}
                    >
                      <span class="ce-disc qa-disc">
                        <Icon />
                      </span>
                      {suggestion}
                    </button>
                  );
                })}
              </div>
            )}
          </div>
        )}
        <div class="qa-bar">
          <textarea
            ref={input}
            class="qa-input"
            rows={1}
            value={typed}
            placeholder={empty ? "Ask anything" : "Ask a follow-up"}
            aria-label="Your question"
            disabled={!answering}
            onInput={onInput}
            onKeyDown={onKeyDown}
          />
          <ModelPicker options={options} selected={selected} onPick={setChosen} disabled={busy} />
          {busy ? (
            <button type="button" class="ce-disc qa-go" aria-label="Stop" onClick={() => running.current?.abort()}>
              <span class="qa-stop" />
            </button>
          ) : (
            <button type="submit" class="ce-disc qa-go" aria-label="Send" disabled={typed.trim() === ""}>
              <SettingsIcon d={ArrowUp} />
            </button>
          )}
        </div>
      </form>
    </div>
  );
}

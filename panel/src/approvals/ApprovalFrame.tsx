// The frame of every approval sheet: the question scrolls, the answers stay.
import type { ComponentChildren } from "preact";
import { useId, useLayoutEffect, useRef } from "preact/hooks";
import type { AnswerOptions, ApprovalQueue, ApprovalRequest, Decision } from "../lib/approvals.ts";
import { useDarkMode } from "../lib/stores.ts";
import { isolated } from "../lib/words.ts";
import { StateGlyph } from "../ui/StateGlyph.tsx";
import { nameOf } from "./requestInput.ts";
import "./approvals.css";

export interface SheetProps {
  request: ApprovalRequest;
  queue?: ApprovalQueue;
  onAnswer: (decision: Decision, options?: AnswerOptions) => void;
}

interface Answer {
  label: ComponentChildren;
  onPress: () => void;
}

interface Props {
  queue?: ApprovalQueue;
  figure: ComponentChildren;
  title: ComponentChildren;
  children?: ComponentChildren;
  /** A choice that changes what the answers mean, and so stays in sight with them. */
  option?: ComponentChildren;
  yes: Answer;
  also?: Answer;
  no: Answer;
}

function QueueLine({ position, total, next }: ApprovalQueue) {
  const name = nameOf(next);
  return (
    <p class="apv-queue">{name ? `${position} of ${total} · ${isolated(name)} is next` : `${position} of ${total}`}</p>
  );
}

export function ApprovalFrame({ queue, figure, title, children, option, yes, also, no }: Props) {
  const titleId = useId();
  const body = useRef<HTMLDivElement>(null);
  // It covers the window from outside it, so it takes the window's look itself.
  const dark = useDarkMode();

  // The text takes the focus, so a key meant for something else answers nothing, and the arrows scroll.
  useLayoutEffect(() => body.current?.focus({ preventScroll: true }), []);

  return (
    <div class="apv apv-asking" data-theme={dark ? "dark" : undefined}>
      <div class="apv-scrim" />
      <section class="apv-sheet" role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <header class="apv-top">
          <i class="apv-grab" />
          {queue && queue.total > 1 && <QueueLine {...queue} />}
        </header>
        {/* biome-ignore lint/a11y/noNoninteractiveTabindex: a long command must scroll by keyboard */}
        <div class="apv-body" tabIndex={0} ref={body}>
          <div class="fr-handoff" aria-hidden="true">
            <span class="apv-tile is-ours">
              <StateGlyph kind="attention" size={30} />
            </span>
            <span class="apv-dots">
              <i />
              <i />
              <i />
            </span>
            <span class="apv-tile">{figure}</span>
          </div>
          <h1 class="fr-title fr-title-sm" id={titleId}>
            {title}
          </h1>
          {children}
        </div>
        <footer class="fr-foot apv-foot">
          {option}
          {[yes, also, no].map(
            (answer, at) =>
              answer && (
                <button key={at} type="button" class={answer === yes ? "fr-go" : "fr-alt"} onClick={answer.onPress}>
                  <span>{answer.label}</span>
                </button>
              ),
          )}
        </footer>
      </section>
    </div>
  );
}

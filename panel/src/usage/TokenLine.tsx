// The week's tokens in one line above the chats, with a bar for each day; it may open the usage view.
import { useId } from "preact/hooks";
import type { ChatTokens } from "../lib/chats.ts";
import { ChevronRightIcon } from "../ui/icons.tsx";
import { barHeights, tokenFigure } from "./usage.ts";
import "./TokenLine.css";

export interface TokenLineProps {
  /** Seven days, today last. */
  tokens: ChatTokens;
  onOpen?: (() => void) | null;
}

/** Seven amounts, today last, from whatever the worker sent. */
export function weekOf(days: unknown): number[] {
  const given = Array.isArray(days) ? days.slice(-7) : [];
  const amounts = given.map((day) => (typeof day === "number" && Number.isFinite(day) && day > 0 ? day : 0));
  return [...Array<number>(7 - amounts.length).fill(0), ...amounts];
}

export function TokenLine({ tokens, onOpen }: TokenLineProps) {
  const id = useId();
  const days = weekOf(tokens?.days);
  const heights = barHeights(days, 25, 1);
  const inside = (
    <>
      <span class="tl-said" id={id}>
        <b>{tokenFigure(days.reduce((sum, day) => sum + day, 0))}</b> tokens this week
      </span>
      <span class="tl-spark" aria-hidden="true">
        {heights.map((height, at) => (
          <i key={at} style={{ height: `${height}%` }} data-now={at === 6 ? "" : undefined} />
        ))}
      </span>
      {onOpen && (
        <span class="tl-go" aria-hidden="true">
          <ChevronRightIcon />
        </span>
      )}
    </>
  );
  return onOpen ? (
    <button type="button" class="tl" aria-label="Show usage" aria-describedby={id} onClick={() => onOpen()}>
      {inside}
    </button>
  ) : (
    <p class="tl">{inside}</p>
  );
}

// The opened wallet of several AIs: their card stack, and one row for each.
import type { ComponentChildren } from "preact";
import { classes } from "../lib/classes.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { ChartIcon, PlusIcon } from "../ui/icons.tsx";
import { type HomeAi, percent } from "./cleanFigure.ts";
import "../ui/cleanParts.css";
import "./cleanWallet.css";

function WalletRow({ ai, onOpen }: { ai: HomeAi; onOpen: (id: string) => void }) {
  // An AI in trouble is not "Ready": its value already says what is wrong.
  const sub = ai.plan || (ai.free ? "On this computer" : ai.trouble ? null : "Ready");
  const metered = ai.week != null && !ai.trouble;
  const word = ai.trouble || (ai.free ? "Free" : "Ready");
  return (
    <li>
      <button type="button" class="ch-row" onClick={() => onOpen(ai.id)}>
        <AiMark kind={ai.kind} name={ai.name} size={36} />
        <span class="ch-row-words">
          <b translate={false}>{ai.name}</b>
          {sub && <small>{sub}</small>}
        </span>
        {metered ? (
          <span class="ch-meter">
            <span>{percent(ai.week ?? 0)}</span>
            <span class="ce-track ch-meter-bar" aria-hidden="true">
              <i style={{ width: `${Math.min(100, Math.max(0, ai.week ?? 0))}%` }} />
            </span>
          </span>
        ) : (
          <span class="ch-row-value" data-tone={ai.trouble ? "warn" : undefined}>
            {word}
          </span>
        )}
      </button>
    </li>
  );
}

interface Props {
  ais: readonly HomeAi[];
  stack: () => ComponentChildren;
  /** Still drawn for a moment after it closed, while it goes. */
  leaving: boolean;
  onViewAll: () => void;
  onUsage?: (() => void) | null;
  onAddAi: () => void;
  onOpenAi: (id: string) => void;
}

export function Wallet({ ais, stack, leaving, onViewAll, onUsage, onAddAi, onOpenAi }: Props) {
  return (
    <section
      class={classes("ch-wallet", leaving && "is-leaving")}
      aria-label="Your AIs"
      inert={leaving || undefined}
      aria-hidden={leaving || undefined}
    >
      <div class="ch-stack">{stack()}</div>
      <div class="ch-wallet-acts">
        <button type="button" class="ch-soft-btn" onClick={onViewAll}>
          View all
        </button>
        {onUsage && (
          <button type="button" class="ch-soft-btn" onClick={onUsage}>
            <ChartIcon />
            Usage
          </button>
        )}
        <button type="button" class="ch-round ch-more" aria-label="Get more" title="Get more" onClick={onAddAi}>
          <PlusIcon />
        </button>
      </div>
      <ul class="ch-rows">
        {ais.map((ai) => (
          <WalletRow key={ai.id} ai={ai} onOpen={onOpenAi} />
        ))}
      </ul>
    </section>
  );
}

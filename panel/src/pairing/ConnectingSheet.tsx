// The steps of a pairing that is under way.
import type { PairingStage } from "../lib/pairing.ts";
import { isolated } from "../lib/words.ts";
import { CheckIcon } from "../ui/icons.tsx";
import { PathDots, ProductTile } from "../ui/tiles.tsx";
import { AppFigure } from "./AppFigure.tsx";
import { type AiChoice, type AskingApp, nameOf } from "./request.ts";
import { SheetFrame } from "./SheetFrame.tsx";
import "./ConnectingSheet.css";

interface Props {
  app?: AskingApp | null;
  stage?: PairingStage | null;
  ais?: readonly AiChoice[];
  sheet?: boolean;
}

const stepOfStage: Partial<Record<PairingStage, number>> = { approved: 1, checking: 1, ready: 2 };

function namesLine(ais: readonly AiChoice[]): string {
  const names = ais
    .slice(0, 3)
    .map(({ name }) => isolated(name))
    .join(", ");
  return ais.length > 3 ? `${names} and more` : names;
}

export function ConnectingSheet({ app, stage, ais = [], sheet }: Props) {
  const name = nameOf(app, "the app");
  const current = stepOfStage[stage ?? "starting"] ?? 0;
  const steps = [
    { label: "Approved" },
    { label: "Checking your AIs", line: namesLine(ais) },
    { label: `Connecting to ${name}` },
  ];
  return (
    <SheetFrame
      sheet={sheet}
      art={
        <span class="fr-handoff ask-handoff">
          <AppFigure app={app} state="waiting" />
          <PathDots count={2} moving />
          <ProductTile kind="connecting" />
        </span>
      }
      title={app ? `Connecting ${name}` : "Connecting"}
      note="A few seconds. You can close this."
    >
      <ol class="fr-rows ask-rows" aria-live="polite">
        {steps.map(({ label, line }, step) => (
          <li
            key={label}
            class="fr-row ask-step"
            data-done={step < current ? "" : undefined}
            aria-current={step === current ? "step" : undefined}
          >
            <span class={step === current ? "dia-spin" : "ask-step-mark"} aria-hidden="true">
              {step < current && <CheckIcon />}
            </span>
            <span class="fr-row-main">
              {label}
              {step === current && line && <small>{line}</small>}
            </span>
          </li>
        ))}
      </ol>
    </SheetFrame>
  );
}

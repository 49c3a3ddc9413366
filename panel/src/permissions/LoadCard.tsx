// How much the machine takes on: runs at once, and whether one request may run in parts.
import type { Policy, ToolBucket } from "../lib/policy.ts";
import { toolRows } from "../lib/toolRows.ts";
import { Card, LevelControl, Row, useOneOpen } from "./parts.tsx";
import "./LoadCard.css";

interface StepperProps {
  value: number;
  min: number;
  max: number;
  label: string;
  disabled: boolean;
  onSet?: ((value: number) => void) | undefined;
}

export function CountStepper({ value, min, max, label, disabled, onSet }: StepperProps) {
  const off = disabled || !onSet;
  return (
    <fieldset class="pp-stepper" aria-label={label}>
      <button
        type="button"
        class="pp-step"
        aria-label="Fewer"
        disabled={off || value <= min}
        onClick={() => onSet?.(value - 1)}
      >
        −
      </button>
      <output class="pp-count" aria-live="polite">
        {value}
      </output>
      <button
        type="button"
        class="pp-step"
        aria-label="More"
        disabled={off || value >= max}
        onClick={() => onSet?.(value + 1)}
      >
        +
      </button>
    </fieldset>
  );
}

interface Props {
  grant: Policy | null;
  busy: boolean;
  onSetTools?: (tools: string[], level: ToolBucket) => void;
  onSetConcurrency?: (count: number) => void;
  pick?: boolean;
  quiet?: boolean;
}

export function LoadCard({ grant, busy, onSetTools, onSetConcurrency, pick = false, quiet = false }: Props) {
  const picker = useOneOpen();
  if (!grant) return null;
  const count = grant.maxConcurrency;
  return (
    <Card>
      <Row
        title="Tasks at once"
        line={!quiet && "However many apps ask"}
        control={
          <CountStepper
            value={count}
            min={1}
            max={Math.max(16, count)}
            label="How many runs at a time"
            disabled={busy}
            onSet={onSetConcurrency}
          />
        }
      />
      {toolRows(grant)
        .filter(({ kind }) => kind === "effort")
        .map((group) => (
          <Row
            key={group.said}
            title="Split big requests"
            line={!quiet && "Lets one request run in parts"}
            stacked={!pick}
            control={
              <LevelControl
                label="Split big requests"
                value={group.bucket}
                pick={pick}
                {...picker(group.said)}
                busy={busy}
                onPick={onSetTools && ((level) => onSetTools(group.tools, level))}
              />
            }
          />
        ))}
    </Card>
  );
}

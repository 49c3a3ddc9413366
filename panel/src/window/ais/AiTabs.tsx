// The AI screen's tabs: setting it up, its overview, its models, what it may do here, and one Korvi can't run yet.
import type { ComponentChildren } from "preact";
import { useEffect, useId } from "preact/hooks";
import { InstallWizard } from "../../ais/InstallWizard.tsx";
import { type AiView, baseId, effortLevels } from "../../lib/ais.ts";
import { CheckIcon } from "../../ui/icons.tsx";
import { rove } from "../../ui/roving.ts";
import { SegmentedChoice } from "../../ui/SegmentedChoice.tsx";
import { LogoTile } from "../../ui/tiles.tsx";
import { MayDoGroup } from "../activity/AppTabs.tsx";
import { PageGroup, PressRow, SwitchRow } from "../settings/parts.tsx";
import type { WindowView } from "../view.ts";
import {
  type AiModels,
  aiModels,
  allowedRows,
  cloudRows,
  localRows,
  longContext,
  type RadioRow,
  toggledAllowed,
} from "./aiModels.ts";
import { type AiPage, type AiTab, isLocal, stoppedNote } from "./aiPage.ts";

/** Rows that lead to the AI's other tabs. */
function TabRows({ view, ai, tabs }: { view: WindowView; ai: AiView; tabs: readonly AiTab[] }) {
  const models = aiModels(ai, view.props.status?.policy);
  const value = (name: AiTab) => {
    if (name !== "Models") return null;
    return isLocal(ai) ? `${ai.models.length}` : (models.chosen?.label ?? "Auto");
  };
  if (tabs.length === 0) return null;
  return (
    <PageGroup>
      {tabs.map((name) => (
        <PressRow key={name} name={name} value={value(name)} onPress={() => view.go({ set: { aiTab: name } })} />
      ))}
    </PageGroup>
  );
}

/** The first tab, or Overview as a later one: where the AI's other tabs lead from. */
export function OverviewTab({ view, page }: { view: WindowView; page: AiPage }) {
  const { ai, tabs, tab } = page;
  const note = stoppedNote(ai, view.model.installed);
  return (
    <>
      {note && <p class="aic-note">{note}</p>}
      <TabRows view={view} ai={ai} tabs={tabs.filter((name) => name !== tab && name !== tabs[0])} />
    </>
  );
}

/** An AI Korvi can use once it is got or set up: the wizard that walks through it, and shows what will run. */
export function SetUpTab({ view, page }: { view: WindowView; page: AiPage }) {
  const { props, nav } = view;
  const { ai, tabs } = page;
  const id = useId();
  // Remembered, so that the wizard stays for its AI once that is set up, until the page closes.
  useEffect(() => {
    if (nav.setupAi !== ai.id) view.go({ set: { setupAi: ai.id } });
  }, [ai.id, nav.setupAi]);
  return (
    <>
      <section class="aic-setup" aria-labelledby={id}>
        <h2 id={id} class="aic-title">
          {ai.installed ? "Finish setting it up" : "How to get it"}
        </h2>
        <InstallWizard
          ai={ai}
          busy={props.busy}
          onInstall={(runtime) => void props.onInstall(runtime)}
          onSignIn={(runtime) => void props.onSignIn(runtime)}
          onRefresh={props.onRefresh}
          onOpenListing={(url) => void props.onOpenListing(url)}
        />
      </section>
      <TabRows view={view} ai={ai} tabs={tabs.slice(1).filter((name) => name !== "Overview")} />
    </>
  );
}

export function ComingSoonTab({ ai }: { ai: AiView }) {
  const id = useId();
  const here = ai.installed || ai.foundHere !== null;
  return (
    <section class="aic-soon" aria-labelledby={id}>
      <h2 id={id} class="aic-soon-title">
        Coming to Korvi
      </h2>
      {ai.known?.blurb && <p class="aic-soon-blurb">{ai.known.blurb}</p>}
      <p class="aic-soon-line">
        {here
          ? "Already on this computer. Your apps can use it the day Korvi can."
          : `Korvi can't run apps on ${ai.name} yet.`}
      </p>
    </section>
  );
}

export function PermissionsTab({ view }: { view: WindowView }) {
  return <MayDoGroup view={view} title="What it may do here" />;
}

interface CheckProps {
  name: string;
  line: string | null;
  on: boolean;
  disabled: boolean;
  onToggle: () => void;
}

function CheckRow({ name, line, on, disabled, onToggle }: CheckProps) {
  return (
    <li>
      {/* biome-ignore lint/a11y/useSemanticElements: a row holds a name over a line, as every row of these pages does. */}
      <button
        type="button"
        role="checkbox"
        aria-checked={on}
        class="page-row page-press"
        disabled={disabled}
        onClick={onToggle}
      >
        <span class="aic-box" aria-hidden="true">
          {on && <CheckIcon />}
        </span>
        <span class="page-words">
          <span class="page-name" translate={false}>
            {name}
          </span>
          {line && <small class="page-line">{line}</small>}
        </span>
      </button>
    </li>
  );
}

function AllowedModels({ view, ai, models }: { view: WindowView; ai: AiView; models: AiModels }) {
  const { props } = view;
  const note = models.chosen
    ? "An app that asks for a model you haven't allowed gets your default model instead."
    : "Your default model is Auto, which can be any of them, so all are allowed. Pick a default model to limit them.";
  return (
    <PageGroup title="Allowed models" note={note}>
      {allowedRows(models).map((row) => (
        <CheckRow
          key={row.key}
          name={row.label}
          line={row.isDefault ? "Your default" : null}
          on={row.on}
          disabled={row.disabled || props.busy}
          onToggle={() => {
            const list = toggledAllowed(models, row.key);
            if (list) void props.onSetAllowedModels(ai.id, list);
          }}
        />
      ))}
    </PageGroup>
  );
}

interface Radio extends RadioRow {
  lead?: ComponentChildren;
  /** A model's name, which a translator leaves alone. */
  literal: boolean;
}

function RadioRows({
  label,
  rows,
  disabled,
  onPick,
}: {
  label: string;
  rows: Radio[];
  disabled: boolean;
  onPick?: (value: string) => void;
}) {
  const off = disabled || !onPick;
  const reachable = Math.max(
    rows.findIndex((row) => row.on),
    0,
  );
  const pick = (row: Radio) => {
    if (!row.on) onPick?.(row.value);
  };
  const onKey = (event: KeyboardEvent, at: number) => {
    const to =
      rove(event.key, ["ArrowUp", "ArrowDown"], at, rows.length) ??
      rove(event.key, ["ArrowLeft", "ArrowRight"], at, rows.length);
    const row = rows[to ?? -1];
    if (off || !row || to === undefined) return;
    event.preventDefault();
    pick(row);
    (event.currentTarget as HTMLElement).parentElement?.querySelectorAll<HTMLElement>("[role=radio]")[to]?.focus();
  };
  return (
    <div class="aic-radios" role="radiogroup" aria-label={label}>
      {rows.map((row, at) => (
        // biome-ignore lint/a11y/useSemanticElements: a row holds a name over a line, as every row of these pages does.
        <button
          key={row.value}
          type="button"
          role="radio"
          aria-checked={row.on}
          class="page-row page-press"
          tabIndex={at === reachable ? 0 : -1}
          disabled={off}
          onClick={() => pick(row)}
          onKeyDown={(event) => onKey(event, at)}
        >
          {row.lead}
          <span class="page-words">
            <span class="page-name" translate={row.literal ? false : undefined}>
              {row.label}
            </span>
            {row.sub && <small class="page-line">{row.sub}</small>}
          </span>
          <span class="aic-dot" aria-hidden="true" />
        </button>
      ))}
    </div>
  );
}

function ModelsCard({ view, ai, models }: { view: WindowView; ai: AiView; models: AiModels }) {
  const { props } = view;
  const busy = props.busy;
  const local = isLocal(ai);
  const setModel = (value: string) => void props.onSetDefaultModel(ai.id, value);
  const rows: Radio[] = local
    ? localRows(ai).map((row) => ({
        value: row.id,
        label: row.name,
        sub: row.line,
        on: row.on,
        literal: true,
        lead: (
          <span class="aic-model-logo">
            <LogoTile id={row.family ?? baseId(ai.id)} name={row.name} />
          </span>
        ),
      }))
    : cloudRows(ai, models).map((row) => ({ ...row, literal: row.value !== "" }));
  const long = local ? null : longContext(models);
  const levels = effortLevels(baseId(ai.id));
  const effort = props.status?.policy?.defaultEfforts?.[ai.id] ?? "";
  return (
    <PageGroup title="Default model" note="For apps that don't pick a model. Effort applies to every run.">
      <li>
        {rows.length > 0 ? (
          <RadioRows label="Default model" rows={rows} disabled={busy} onPick={setModel} />
        ) : (
          <p class="page-row aic-none">
            None pulled yet. Get one and it can answer runs here, on this computer, without anything leaving it.
          </p>
        )}
      </li>
      {long && (
        <SwitchRow
          name="1M context"
          line="Remembers more, uses more of your plan"
          on={long.on}
          disabled={busy || !long.to}
          onSet={() => long.to && setModel(long.to)}
        />
      )}
      {levels.length > 0 && (
        <li class="page-row aic-effort">
          <span class="page-words">
            <span class="page-name">Effort</span>
            <small class="page-line">higher uses more of your plan</small>
          </span>
          <SegmentedChoice
            label="Effort"
            value={effort}
            options={[{ value: "", label: "Auto" }, ...levels.map(({ id, short }) => ({ value: id, label: short }))]}
            disabled={busy}
            onPick={(value) => void props.onSetDefaultEffort(ai.id, value)}
          />
        </li>
      )}
    </PageGroup>
  );
}

export function ModelsTab({ view, ai }: { view: WindowView; ai: AiView }) {
  const models = aiModels(ai, view.props.status?.policy);
  const chooses = !isLocal(ai) && models.groups.length > 1 && !!view.props.onSetAllowedModels;
  return chooses ? (
    <AllowedModels view={view} ai={ai} models={models} />
  ) : (
    <ModelsCard view={view} ai={ai} models={models} />
  );
}

// Drawn only in the gallery: the head of an app's page, with its picture, name and maker, an open button, and the
// page's own rows.
import type { ComponentChildren } from "preact";
import { classes } from "../lib/classes.ts";
import { avatarHue } from "../lib/words.ts";
import { ChevronRightIcon } from "./icons.tsx";
import { AppIcon } from "./tiles.tsx";
import "./AppHead.css";

interface HeadPart {
  id: string;
  label: string;
  value?: ComponentChildren;
  onPick: () => void;
}

interface HeadFact {
  label: string;
  value: ComponentChildren;
  sub?: ComponentChildren;
}

interface Props {
  name: string;
  icon?: string | null;
  /** The line under the name. */
  maker?: ComponentChildren;
  /** The colour of the stage behind the picture. */
  tint?: string | null;
  openLabel?: string | null;
  onOpen?: () => void;
  parts?: readonly HeadPart[];
  compact?: boolean;
  extra?: ComponentChildren;
  backdrop?: string | null;
  facts?: readonly HeadFact[] | null;
  /** Placed beside the open button. */
  menu?: ComponentChildren;
}

function Parts({ parts }: { parts: readonly HeadPart[] }) {
  if (parts.length === 0) return null;
  return (
    <div class="ms-rows ai-head-parts">
      {parts.map((part) => (
        <button key={part.id} type="button" class="ai-head-part" onClick={part.onPick}>
          <span class="ai-head-part-label">{part.label}</span>
          {part.value != null && part.value !== "" && <span class="ai-head-part-value">{part.value}</span>}
          <ChevronRightIcon />
        </button>
      ))}
    </div>
  );
}

export function AppHead(props: Props) {
  const {
    name,
    icon,
    maker,
    tint,
    openLabel,
    onOpen,
    parts = [],
    compact = false,
    extra,
    backdrop,
    facts,
    menu,
  } = props;
  const mark = (
    <span class="ai-head-mark" style={avatarHue(name)}>
      <AppIcon app={{ name, icon }} />
    </span>
  );
  const who = (
    <div class="ai-head-who">
      <h1 class="ai-head-name" translate={false}>
        {name}
      </h1>
      {maker && <p class="ai-head-maker">{maker}</p>}
      {extra}
    </div>
  );
  const open = openLabel && onOpen && (
    <button type="button" class="btn btn-go ai-head-open" onClick={onOpen}>
      {openLabel}
    </button>
  );
  const acts = (open || menu) && (
    <div class="ai-head-acts">
      {open}
      {menu}
    </div>
  );
  const tinted = tint ? { "--ah-tint": tint } : undefined;

  if (!compact)
    return (
      <section class="ai-head is-sky" style={tinted}>
        <div class="ai-head-stage">{mark}</div>
        <div class="ai-head-sheet">
          {who}
          {acts}
          <Parts parts={parts} />
        </div>
      </section>
    );
  return (
    <section class={classes("ai-head is-compact", backdrop && "has-backdrop")} style={tinted}>
      {backdrop && (
        <div class="ai-head-backdrop">
          <img src={backdrop} alt="" />
        </div>
      )}
      <div class="ai-head-top">
        {mark}
        {who}
      </div>
      {acts}
      {facts && facts.length > 0 && (
        <dl class="ai-head-facts" style={{ "--count": facts.length }}>
          {facts.map((fact) => (
            <div key={fact.label} class="ai-head-fact">
              <dt>{fact.label}</dt>
              <dd>
                {fact.value}
                {fact.sub != null && fact.sub !== "" && <small>{fact.sub}</small>}
              </dd>
            </div>
          ))}
        </dl>
      )}
      <Parts parts={parts} />
    </section>
  );
}

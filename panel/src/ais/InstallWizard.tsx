// Walks the person through getting one AI ready: install, sign in or update, ready. It runs nothing itself.
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { type AiView, otherHint, signInCommand } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { CopyButton } from "../ui/CopyButton.tsx";
import { CheckIcon, DownloadIcon, GlobeIcon, TerminalIcon } from "../ui/icons.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { setupOf } from "./setupStep.ts";
import "./InstallWizard.css";

export interface InstallWizardProps {
  ai: AiView;
  busy: boolean;
  onInstall: (id: string) => void;
  onSignIn: (id: string) => void;
  onRefresh: () => void;
  onOpenListing: (address: string) => void;
}

type Calls = Pick<InstallWizardProps, "onInstall" | "onSignIn" | "onOpenListing">;

const icons = { terminal: TerminalIcon, globe: GlobeIcon, download: DownloadIcon };

export interface WizardStep {
  word: string;
  done: boolean;
  title: string;
  command: string | null;
  note: string | null;
  action: { label: string; icon: keyof typeof icons; run: () => void } | null;
}

const hostOf = (url: string) => {
  try {
    return new URL(url).hostname.replace(/^www\./, "");
  } catch {
    return url;
  }
};

function wizardSteps(ai: AiView, { onInstall, onSignIn, onOpenListing }: Calls): WizardStep[] {
  const { id, name, installed, known, updateTo } = ai;
  const signedIn = ai.authenticated === true;
  const command = installed ? signInCommand(ai) : (known?.signIn ?? null);
  const ready = setupOf(ai).step === "ready";
  const byBrowser = !!known?.signInBrowser && !updateTo;

  const found = `Found ${ai.viaApp ? `in the ${ai.viaApp} app` : "on this machine"}`;
  const installNote = installed
    ? `${found}${ai.version ? `, version ${ai.version}` : ""}.`
    : known?.install
      ? null
      : known?.download
        ? `Downloaded from ${hostOf(known.url)} and checked before it's installed.`
        : `${name} installs from its own site.`;
  const installAction =
    installed || !known
      ? null
      : known.install
        ? { label: "Install", icon: "terminal" as const, run: () => onInstall(id) }
        : known.url
          ? { label: "Open the site", icon: "globe" as const, run: () => onOpenListing(known.url) }
          : null;

  const signInNote = signedIn
    ? ai.plan
      ? `On ${ai.plan}.`
      : "Its own login, and this app never saw it."
    : byBrowser && command
      ? "Opens your browser. Korvi never sees your login."
      : updateTo
        ? `Needs ${updateTo} or newer.`
        : command
          ? otherHint(ai, command)
          : (ai.authHint ?? known?.signInNote ?? null);

  return [
    {
      word: "Install",
      done: installed,
      title: installed ? `${name} is installed` : `Install ${name}`,
      command: installed ? null : (known?.install ?? null),
      note: installNote,
      action: installAction,
    },
    {
      word: updateTo ? "Update" : "Sign in",
      done: signedIn || ready,
      title: signedIn ? `Signed in to ${name}` : updateTo ? `Update ${name}` : `Sign in to ${name}`,
      command: signedIn || byBrowser ? null : command,
      note: signInNote,
      action:
        signedIn || !command
          ? null
          : {
              label: updateTo ? "Update" : "Sign in",
              icon: byBrowser ? "globe" : "terminal",
              run: () => onSignIn(id),
            },
    },
    {
      word: "Ready",
      done: ready,
      title: ready ? "Ready to use" : "Then it's ready",
      command: null,
      note: ready
        ? `Apps you pair can be served by ${name}.`
        : `${name} appears on Home by itself, and apps you pair can be served by it.`,
      action: null,
    },
  ];
}

const firstOpen = (steps: WizardStep[]) => {
  const open = steps.findIndex(({ done }) => !done);
  return open < 0 ? steps.length - 1 : open;
};

/** Every part between backquotes is a command, shown as code and never translated. */
function Note({ text }: { text: string }) {
  const parts: ComponentChildren[] = text.split("`").map((part, index) =>
    index % 2 ? (
      <code key={index} translate={false}>
        {part}
      </code>
    ) : (
      part
    ),
  );
  return <p class="wiz-note">{parts}</p>;
}

export function InstallWizard({ ai, busy, onRefresh, ...calls }: InstallWizardProps) {
  const steps = wizardSteps(ai, calls);
  // Chosen once for this AI, and kept while its state changes; another AI starts afresh.
  const [place, setPlace] = useState(() => ({ id: ai.id, at: firstOpen(steps) }));
  const at = place.id === ai.id ? place.at : firstOpen(steps);
  if (place.id !== ai.id) setPlace({ id: ai.id, at });
  const go = (next: number) => setPlace({ id: ai.id, at: Math.min(next, steps.length - 1) });
  const step = steps[at] as WizardStep;
  const last = at === steps.length - 1;
  const Icon = step.action && icons[step.action.icon];

  return (
    <section class="wiz" aria-label={`Setting up ${ai.name}`}>
      <ol class="wiz-track">
        {steps.map(({ word, done }, index) => (
          <li key={word} class="wiz-stop">
            <button
              type="button"
              class={classes("wiz-node", done && "is-done", index === at && "is-at")}
              aria-label={`Step ${index + 1}: ${word}${done ? ", done" : ""}`}
              aria-current={index === at ? "step" : undefined}
              onClick={() => go(index)}
            >
              <span class="wiz-dot" aria-hidden="true">
                {done ? <CheckIcon /> : index + 1}
              </span>
              <span class="wiz-word">{word}</span>
            </button>
          </li>
        ))}
      </ol>
      <div class="wiz-body" key={at}>
        <div class="wiz-head">
          <span class="wiz-logo">
            <LogoTile id={ai.id} name={ai.name} />
          </span>
          <h3 class="wiz-title">{step.title}</h3>
        </div>
        {step.command && (
          <div class="signin-cmd">
            <code translate={false}>{step.command}</code>
            <CopyButton what={step.command} />
          </div>
        )}
        {step.note && <Note text={step.note} />}
      </div>
      <div class="wiz-acts">
        {step.action && Icon ? (
          <button
            type="button"
            class="btn btn-go wiz-go"
            disabled={busy}
            onClick={() => {
              step.action?.run();
              go(at + 1);
            }}
          >
            <Icon />
            {step.action.label}
          </button>
        ) : (
          !last && (
            <button type="button" class="btn btn-go wiz-go" onClick={() => go(at + 1)}>
              Next
            </button>
          )
        )}
        <button type="button" class="btn wiz-again" disabled={busy} onClick={onRefresh}>
          {busy ? "Checking…" : "Check again"}
        </button>
      </div>
    </section>
  );
}

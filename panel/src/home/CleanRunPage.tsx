// The clean design's page of one run: what was asked, which AI did it, how long it took, and what it did here.
import type { ComponentChildren } from "preact";
import { AiMark } from "../ui/AiMark.tsx";
import {
  ChatIcon,
  CheckIcon,
  ChevronIcon,
  CrossIcon,
  FolderIcon,
  GlobeIcon,
  OutwardIcon,
  WarningIcon,
} from "../ui/cleanIcons.tsx";
import { CleanBar, CleanPage, CleanRow, CleanSection } from "../ui/cleanParts.tsx";
import { AppIcon } from "../ui/tiles.tsx";
import "./CleanRunPage.css";

export interface RunAttachment {
  title: string;
  sub?: string | null;
  /** A page or a tab, not a file. */
  web: boolean;
  open?: (() => void) | null;
}

export interface RunAction {
  key: string;
  said: string;
  /** The time, or "Refused". */
  sub?: string | null;
  refused: boolean;
  icon?: ComponentChildren;
  open?: (() => void) | null;
}

export type RunState = "running" | "failed" | "done";

export interface CleanRunPageProps {
  title: string;
  /** The title is the task as the app sent it, not words of ours. */
  literalTitle?: boolean;
  appName?: string | null;
  appIcon?: string | null;
  aiKind?: string | null;
  aiName?: string | null;
  state: RunState;
  when: string;
  /** A running clock, or the time it took. */
  took: ComponentChildren;
  error?: string | null;
  asked?: string | null;
  attachments: readonly RunAttachment[];
  actions: readonly RunAction[];
  onBack: () => void;
  onStop?: (() => void) | null;
  stopping?: boolean;
}

const chips = {
  done: { said: "Done", icon: <CheckIcon size={14} /> },
  failed: { said: "Failed", icon: <CrossIcon size={14} /> },
  running: { said: "Running", icon: <span class="cr-pulse" /> },
};

export function CleanRunPage(props: CleanRunPageProps) {
  const { title, appName, appIcon, aiKind, aiName, state, when, error, asked, attachments, actions } = props;
  const ai = aiKind && aiName ? { kind: aiKind, name: aiName } : null;
  const chip = chips[state];
  const stop = state === "running" && props.onStop;
  return (
    <CleanPage
      className="cr"
      bar={<CleanBar onBack={props.onBack} />}
      foot={
        stop && (
          <button type="button" class="cr-stop" disabled={props.stopping} onClick={stop}>
            {props.stopping ? "Stopping…" : "Stop"}
          </button>
        )
      }
    >
      <header class="cr-head">
        <span class="cr-faces">
          <AppIcon app={{ name: appName ?? "", icon: appIcon ?? null }} />
          {ai && <AiMark kind={ai.kind} name={ai.name} size={26} />}
        </span>
        <h1 class="cr-title" translate={props.literalTitle ? false : undefined}>
          {title}
        </h1>
        <p class="cr-when">
          <span class="cr-chip" data-state={state}>
            {chip.icon}
            {chip.said}
          </span>
          <span>{when}</span>
        </p>
      </header>
      {state === "failed" && error && (
        <div class="cr-alert">
          <WarningIcon size={18} />
          <p>
            <b>What went wrong</b>
            <span class="cr-error">{error}</span>
          </p>
        </div>
      )}
      <dl class="ce-card cr-facts">
        {appName && (
          <Fact label="App">
            <AppIcon app={{ name: appName, icon: appIcon ?? null }} />
            <span translate={false}>{appName}</span>
          </Fact>
        )}
        {ai && (
          <Fact label="AI">
            <AiMark kind={ai.kind} name={ai.name} size={20} />
            <span translate={false}>{ai.name}</span>
          </Fact>
        )}
        <Fact label={state === "running" ? "Running for" : "Took"}>
          <span class="cr-took">{props.took}</span>
        </Fact>
      </dl>
      {(asked || attachments.length > 0) && (
        <CleanSection title="Asked">
          <div class="ce-card">
            {asked && (
              <div class="ce-row cr-asked">
                <span class="ce-lead">
                  <ChatIcon size={18} />
                </span>
                <q class="cr-quote" translate={false}>
                  {asked}
                </q>
              </div>
            )}
            {attachments.map((attachment, at) => (
              <CleanRow
                // Attachments carry no key of their own, and their order does not change.
                key={at}
                className="cr-attachment"
                lead={
                  <span class="ce-icon">{attachment.web ? <GlobeIcon size={18} /> : <FolderIcon size={18} />}</span>
                }
                said={attachment.title}
                translate={false}
                sub={attachment.sub && <span translate={false}>{attachment.sub}</span>}
                end={attachment.open && <OutwardIcon size={16} />}
                onPick={attachment.open}
              />
            ))}
          </div>
        </CleanSection>
      )}
      {actions.length > 0 && (
        <CleanSection title="On your computer">
          <div class="ce-card">
            {actions.map((action) => (
              <button
                key={action.key}
                type="button"
                class="ce-row cr-action"
                data-refused={action.refused || undefined}
                disabled={!action.open}
                onClick={action.open ?? undefined}
              >
                <span class="ce-icon">{action.icon}</span>
                <span class="ce-words">
                  <span class="ce-said">{action.said}</span>
                </span>
                <span class="ce-end">
                  <span class="cr-action-when">{action.sub}</span>
                  {action.open && <ChevronIcon size={16} />}
                </span>
              </button>
            ))}
          </div>
        </CleanSection>
      )}
    </CleanPage>
  );
}

function Fact({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <div class="ce-row cr-fact">
      <dt>{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}

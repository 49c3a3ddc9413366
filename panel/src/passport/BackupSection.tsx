// The encrypted backup: its switch, the recovery code shown once, chats too, and a restore.
import type { ComponentChildren } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useLatest } from "../lib/timers.ts";
import { type Time, whenText } from "../lib/times.ts";
import { CopyButton } from "../ui/CopyButton.tsx";
import { CleanRow, CleanSwitchRow } from "../ui/cleanParts.tsx";
import "./passport.css";

const replacing = (error: string | null) => !!error?.includes("already has");

/** The worker's refusal of a restore, as the person reads it. */
function restoreNote(error: string): string {
  const said = error.replace(/^Error:\s*/, "").replace(/\s+Restore with --replace[\s\S]*$/, "");
  return replacing(error) ? `${said} Replace them with the backup?` : said;
}

function backedUpLine(on: boolean | null, at: Time | null) {
  const when = at == null ? "" : whenText(at).toLowerCase();
  if (when) return `Last backed up ${when}`;
  if (on === true) return "Not backed up yet";
  return on === false ? "Off" : null;
}

interface CodeFieldProps {
  verb: string;
  busy: boolean;
  failed?: string | null;
  onGo: (code: string, asked: "button" | "enter") => void;
  onClose: () => void;
  onEdit?: () => void;
}

/** A field for a recovery code, which no completion or spell checker may read. */
function CodeField({ verb, busy, failed, onGo, onClose, onEdit }: CodeFieldProps) {
  const [code, setCode] = useState("");
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => field.current?.focus(), []);
  const empty = code.trim() === "";
  const onKey = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      onClose();
    } else if (event.key === "Enter" && !empty && !busy) {
      event.preventDefault();
      onGo(code, "enter");
    }
  };
  return (
    <div class="ce-row">
      <div class="pa-code-field">
        <div class="pa-code-line">
          <input
            ref={field}
            class="pa-field"
            type="text"
            aria-label="Recovery code"
            placeholder="Recovery code"
            autocomplete="off"
            autocapitalize="off"
            spellcheck={false}
            translate={false}
            value={code}
            aria-invalid={failed ? true : undefined}
            onInput={({ currentTarget }) => {
              setCode(currentTarget.value);
              onEdit?.();
            }}
            onKeyDown={onKey}
          />
          <button type="button" class="btn btn-go" disabled={empty || busy} onClick={() => onGo(code, "button")}>
            {verb}
          </button>
        </div>
        {failed && (
          <p class="pa-failed" role="alert">
            {failed}
          </p>
        )}
      </div>
    </div>
  );
}

interface Props {
  /** Null while it is not known. */
  on: boolean | null;
  /** The recovery code, shown once and never kept. */
  code: string | null;
  at: Time | null;
  note: string | null;
  onNow?: (() => void) | null;
  restoreError: string | null;
  busy: boolean;
  onSet: (on: boolean) => void;
  onDismissCode: () => void;
  onRestore: (code: string, replace: boolean) => Promise<boolean>;
  /** Whether chats are backed up too; absent while not known. */
  threads?: boolean | null;
  onSetThreads?: ((on: boolean, code?: string) => Promise<boolean>) | null;
}

export function BackupSection(props: Props) {
  const { on, code, at, note, onNow, restoreError, busy, onSet, onDismissCode, onRestore, threads, onSetThreads } =
    props;
  const [restoring, setRestoring] = useState(false);
  const [askingCode, setAskingCode] = useState(false);
  const [codeFailed, setCodeFailed] = useState(false);

  // A code left on screen goes with the view.
  const held = useLatest({ code, onDismissCode });
  useLayoutEffect(
    () => () => {
      if (held.current.code) held.current.onDismissCode();
    },
    [held],
  );

  const setThreads = async (next: boolean, given?: string) => {
    if (!onSetThreads) return;
    if (next && on !== true && given === undefined) return setAskingCode(!askingCode);
    const done = await onSetThreads(next, given);
    if (given === undefined) return;
    if (done) setAskingCode(false);
    setCodeFailed(!done);
  };
  const restore = async (entered: string, replace: boolean) => {
    if (await onRestore(entered.trim(), replace)) setRestoring(false);
  };

  const failedRestore = restoring && restoreError ? restoreNote(restoreError) : null;
  const shownNote: ComponentChildren =
    failedRestore ??
    note ??
    "Locked on this computer before it leaves. Only your recovery code opens it. Korvi carries your Passport and never reads it.";
  return (
    <div class="pa-block">
      <div class="ce-card">
        <CleanSwitchRow
          said="Encrypted backup"
          sub={backedUpLine(on, at)}
          on={on === true}
          disabled={busy || on === null}
          onSet={onSet}
        />
        {code && (
          <div class="ce-row">
            <div class="pa-recovery">
              <b class="pa-recovery-head">Your recovery code</b>
              <div class="pa-recovery-box">
                <code translate={false}>{code}</code>
                <CopyButton what={code} />
              </div>
              <p class="pa-recovery-line">
                Keep it somewhere safe, like your password manager. It is shown once, and nobody can open the backup
                without it.
              </p>
              <button type="button" class="btn" onClick={onDismissCode}>
                I've saved it
              </button>
            </div>
          </div>
        )}
        {onSetThreads && typeof threads === "boolean" && on !== null && (
          <>
            <CleanSwitchRow said="Chats too" on={threads} disabled={busy} onSet={(next) => void setThreads(next)} />
            {askingCode && !threads && (
              <CodeField
                verb="Turn on"
                busy={busy}
                failed={codeFailed ? "That code doesn't work." : null}
                onGo={(entered) => void setThreads(true, entered.trim())}
                onClose={() => setAskingCode(false)}
                onEdit={() => setCodeFailed(false)}
              />
            )}
          </>
        )}
        {on === true && onNow && <CleanRow said="Back Up Now" disabled={busy} onPick={onNow} className="pa-act" />}
        <CleanRow
          said="Restore from Backup…"
          disabled={busy}
          onPick={() => setRestoring(!restoring)}
          className="pa-act"
        />
        {restoring && (
          <CodeField
            verb={replacing(restoreError) ? "Replace" : "Restore"}
            busy={busy}
            onGo={(entered, asked) => void restore(entered, asked === "button" && replacing(restoreError))}
            onClose={() => setRestoring(false)}
          />
        )}
      </div>
      <p class={classes("pa-note", failedRestore && "is-failed")} role={failedRestore ? "alert" : undefined}>
        {shownNote}
      </p>
    </div>
  );
}

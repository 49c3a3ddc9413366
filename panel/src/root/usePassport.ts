// The passport: its review, its backup, and the chats shared from it.
import { useCallback, useEffect, useState } from "preact/hooks";
import { deployment } from "../lib/deployment.ts";
import { hasFeature } from "../lib/machine.ts";
import type { PassportReview, ThreadApp, ThreadShare } from "../lib/passport.ts";
import type { Status } from "../lib/status.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { backupNote } from "../passport/backupNote.ts";
import type { PassportProps } from "../passport/props.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { recordsOf } from "./workerAnswers.ts";

function useReview(bridge: Bridge, { setError }: Calls, status: Status | null) {
  const [review, setReview] = useState<PassportReview>({});
  const [shares, setShares] = useState<ThreadShare[]>();
  const offered = hasFeature(status, "passport");
  const pending = status?.passport?.pending;

  const loadPassportReview = useCallback(async () => {
    try {
      const answer = (await bridge.invoke("passport_review")) ?? {};
      setReview(answer);
      const hasThreads = answer.enabled && answer.threadsLocked !== undefined;
      const shared = hasThreads ? await bridge.invoke("thread_shares").catch(() => null) : null;
      setShares(shared ? recordsOf(shared.shares) : undefined);
    } catch (refusal) {
      setError(String(refusal));
    }
  }, [bridge, setError]);

  const reload = () => void (offered && loadPassportReview());
  useEffect(reload, [loadPassportReview, offered, pending]);
  useWindowEvent("korvi-window-back", reload);

  const inUse = review.enabled ? review : undefined;
  return {
    loadPassportReview,
    reload,
    props: {
      passport: offered && inUse ? recordsOf(inUse.pending) : null,
      passportAgents: inUse?.agents ? recordsOf(inUse.agents) : null,
      passportBackup: inUse ? inUse.backup === true : null,
      resumeLists: review.resumeLists !== false,
      liveSync: review.liveSync !== false,
      backupAt: review.backupAt ?? null,
      threadsSync: inUse?.threadsSync,
      threadsLocked: inUse?.threadsLocked,
      threadShares: inUse && shares,
    },
  };
}

export function usePassport(bridge: Bridge, calls: Calls, status: Status | null) {
  const review = useReview(bridge, calls, status);
  const [backupCode, setBackupCode] = useState<string | null>(null);
  const [note, setNote] = useState<string | null>(null);
  const [restoreError, setRestoreError] = useState<string | null>(null);
  const [sharingError, setSharingError] = useState<string | null>(null);
  const [chatApps, setChatApps] = useState<ThreadApp[]>();

  /** Stays busy until the review is back, so that no switch is offered in its old position. */
  async function change(action: () => Promise<unknown>, onRefused: (sentence: string) => void = calls.setError) {
    calls.setError(null);
    try {
      await calls.whileBusy(() => action().then(review.loadPassportReview));
      return true;
    } catch (refusal) {
      onRefused(String(refusal));
      return false;
    }
  }

  /** A sharing switch says why it would not move beside itself, not at the foot of the window. */
  function share(action: () => Promise<unknown>) {
    setSharingError(null);
    return change(action, setSharingError);
  }

  const loadChatApps = () =>
    bridge.invoke("thread_apps").then((answer) => setChatApps(recordsOf(answer?.apps)), ignore);

  const props: PassportProps = {
    ...review.props,
    onSettleFact: (id, accept, text) => change(() => bridge.invoke("passport_settle", { id, accept, text })),
    onOpenPassport: () => calls.reported(() => bridge.invoke("open_passport")),
    onOpenPassportOnline: () =>
      calls.reported(() =>
        bridge.invoke("open_url", { url: new URL("/account/passport", deployment.serviceOrigin).href }),
      ),
    sharingError,
    onSetPassportAgent: (runtime, on) => share(() => bridge.invoke("passport_agent", { runtime, on })),
    onSetResumeLists: (on) => share(() => bridge.invoke("passport_resume_lists", { on })),
    onSetLiveSync: (on) => share(() => bridge.invoke("passport_live_sync", { on })),

    backupCode,
    backupNote: note,
    restoreError,
    onSetBackup(on) {
      setNote(null);
      // Said under the switch, as what Backup Now came to is.
      return change(async () => {
        const answer = await bridge.invoke("passport_backup", { on });
        setBackupCode(on ? (answer?.code ?? null) : null);
      }, setNote);
    },
    onBackupNow() {
      setNote(null);
      return change(async () => setNote(backupNote((await bridge.invoke("passport_backup_now")) ?? {})), setNote);
    },
    onRestoreBackup(code, replace) {
      setRestoreError(null);
      return change(() => bridge.invoke("passport_restore", { code, replace }), setRestoreError);
    },
    onDismissBackupCode: () => setBackupCode(null),

    chatApps,
    onSetThreadsSync: (on, code) =>
      code === undefined
        ? change(() => bridge.invoke("threads_sync", { on }))
        : change(() => bridge.invoke("threads_sync", { on, code }), ignore),
    onSetThreadsLocked: (on) => change(() => bridge.invoke("threads_lock", { on })),
    onShareThread: (thread, to, access) => change(() => bridge.invoke("thread_share", { thread, to, access })),
    onReadChatApps: loadChatApps,
    onRemoveChatApp: (key) => calls.busily(() => bridge.invoke("thread_app_remove", { key }).then(loadChatApps)),
  };
  return { props, reload: review.reload };
}

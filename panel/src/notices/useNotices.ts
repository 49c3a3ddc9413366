// The notices engine as the root runs it: it watches what the root holds, and posts while the window is away.
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import type { ActivityEntry } from "../lib/activity.ts";
import type { ApprovalRequest } from "../lib/approvals.ts";
import type { NoticePress } from "../lib/notices.ts";
import type { Status } from "../lib/status.ts";
import { useInterval, useLatest } from "../lib/timers.ts";
import { approvalNotice } from "./approvalNotice.ts";
import { diffNotices, unreachableAfterMs, type Watch } from "./diffNotices.ts";
import {
  type ChosenKind,
  type NoticePrefs,
  noticeCategories,
  type PanelNotice,
  programNotice,
  readNoticePrefs,
  writeNoticePref,
} from "./kinds.ts";
import type { NoticePort } from "./noticePort.ts";

export type Permission = "granted" | "denied" | "unavailable";

export interface NoticesInput {
  status: Status | null;
  activity: readonly ActivityEntry[];
  activityLoaded: boolean;
  /** The first request in the queue. */
  approval: ApprovalRequest | null | undefined;
  loadActivity: () => unknown;
  onAction: (press: NoticePress) => void;
  update: string | null;
}

export const activityReloadMs = 30_000;

const readPermission = (answer: unknown): Permission =>
  answer === "granted" || answer === "denied" ? answer : "unavailable";

const inFront = () => !document.hidden && document.hasFocus();

const ignore = () => {};

export function useNotices(port: NoticePort, input: NoticesInput) {
  const [prefs, setPrefs] = useState(readNoticePrefs);
  const [permission, setPermission] = useState<Permission | null>(null);
  const watch = useRef<Watch | null>(null);
  const downTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const latest = useLatest({ input, prefs, permission });

  function post(notice: PanelNotice) {
    if (latest.current.permission !== "granted" || inFront()) return;
    port.post(programNotice(notice)).catch(ignore);
  }

  function check() {
    const { input, prefs } = latest.current;
    // Until the machine's state is known there is nothing to compare with.
    if (!input.status) return;
    const activity = input.activityLoaded ? input.activity : null;
    const change = diffNotices(watch.current, { status: input.status, activity, update: input.update }, prefs);
    watch.current = change.watch;
    for (const notice of change.post) post(notice);
    if (change.withdraw.length > 0) port.withdraw(change.withdraw).catch(ignore);

    // The machine can stay cut off without a word from the program: look again when the wait is over.
    clearTimeout(downTimer.current);
    const { downSince, downSent } = change.watch;
    if (downSince !== null && !downSent)
      downTimer.current = setTimeout(check, Math.max(0, downSince + unreachableAfterMs - Date.now()));
  }

  useLayoutEffect(() => {
    const subscription = port.onPress((press) => latest.current.input.onAction(press)).catch(() => null);
    port.setup([...noticeCategories]).then(
      (answer) => setPermission(readPermission(answer)),
      () => setPermission("unavailable"),
    );
    return () => {
      clearTimeout(downTimer.current);
      void subscription.then((unsubscribe) => unsubscribe?.());
    };
  }, [port, latest]);

  const { status, activity, activityLoaded, update, approval } = input;
  // What a check reads, through `latest`.
  useEffect(check, [status, activity, activityLoaded, update, permission]);

  useInterval(
    () => {
      const loaded = Promise.resolve(latest.current.input.loadActivity());
      loaded.then(check, check);
    },
    activityReloadMs,
    prefs.finished,
  );

  // A request is announced once, when it reaches the front.
  useEffect(() => {
    if (approval) post(approvalNotice(approval));
  }, [approval]);

  return {
    prefs,
    permission,
    set(kind: ChosenKind, on: boolean) {
      setPrefs((now: NoticePrefs) => writeNoticePref(now, kind, on));
    },
  };
}

export type Notices = ReturnType<typeof useNotices>;

// Moves the update sheet from the check to the restart.
import { useEffect, useRef, useState } from "preact/hooks";
import { useLatest } from "../lib/timers.ts";
import type { UpdateProgress } from "../lib/updates.ts";

export interface UpdateCheck {
  at: "checking" | "current" | "downloading" | "ready" | "updating" | "failed";
  version?: string;
  done?: number;
  total?: number | null;
  /** Why a check failed, in the program's words. */
  reason?: string;
}

interface Updates {
  /** The version that is downloaded and waiting. */
  update?: string | null;
  updateDownload?: UpdateProgress | null;
  onCheckUpdate: () => Promise<string | null>;
  onRestartToUpdate?: () => void;
}

/** An answer that came at once would only make the sheet flash. */
const shortestCheck = 1100;

export function useUpdateCheck(updates: Updates) {
  const { update, updateDownload, onCheckUpdate, onRestartToUpdate } = updates;
  const latest = useLatest(updates);
  const [check, setCheck] = useState<UpdateCheck | null>(null);
  const shown = useRef(new Set<string>());
  const canRestart = !!onRestartToUpdate;

  /** Only a sheet that still waits moves on: a closed one stays closed. */
  const advance = (next: UpdateCheck) =>
    setCheck((now) => (now?.at === "checking" || now?.at === "downloading" ? next : now));

  useEffect(() => {
    if (updateDownload) advance({ at: "downloading", ...updateDownload });
  }, [updateDownload]);

  useEffect(() => {
    if (!update || !canRestart || shown.current.has(update)) return;
    shown.current.add(update);
    // The program announces what a check found before the check answers: the check still keeps its pause.
    setCheck((now) => (now?.at === "checking" ? now : { at: "ready", version: update }));
  }, [update, canRestart]);

  const checkNow = async () => {
    setCheck({ at: "checking" });
    const asked = onCheckUpdate();
    // Read at once: a failed download is soon forgotten.
    const failed = asked.then(
      () => undefined,
      () => latest.current.updateDownload?.version,
    );
    const [answer] = await Promise.allSettled([asked, new Promise((done) => setTimeout(done, shortestCheck))]);
    if (answer.status === "rejected") {
      const reason = String(answer.reason).trim();
      return advance({ at: "failed", version: await failed, ...(reason && { reason }) });
    }
    const version = answer.value ?? latest.current.update;
    advance(version ? { at: "ready", version } : { at: "current" });
  };
  const restart = () => {
    setCheck((now) => ({ at: "updating", version: now?.version }));
    onRestartToUpdate?.();
  };
  /** For the update row and card: shows an update that is ready, or a download under way, else checks. */
  const open = () => {
    if (update && canRestart) return setCheck({ at: "ready", version: update });
    if (updateDownload && !update) return setCheck({ at: "downloading", ...updateDownload });
    void checkNow();
  };

  return { check, open, onRetry: checkNow, onRestart: canRestart ? restart : undefined, onClose: () => setCheck(null) };
}

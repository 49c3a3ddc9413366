// The queue of requests that wait for the person.
import { useLayoutEffect, useState } from "preact/hooks";
import type { ApprovalRequest, Decision } from "../lib/approvals.ts";
import { useLatest } from "../lib/timers.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

interface Burst {
  queue: ApprovalRequest[];
  answered: number;
}

function without({ queue, answered }: Burst, id: string): Burst {
  const left = queue.filter(({ approvalId }) => approvalId !== id);
  return { queue: left, answered: left.length > 0 ? answered : 0 };
}

/** `onEmpty` runs at the start, and whenever the last request has gone. */
export function useApprovals(bridge: Bridge, onEmpty: () => unknown) {
  const [{ queue, answered }, setBurst] = useState<Burst>({ queue: [], answered: 0 });
  const [first, second] = queue;

  function answerApproval(decision: Decision, options?: { remember?: boolean; folder?: boolean }) {
    if (!first) return;
    const { approvalId } = first;
    setBurst((burst) => without({ ...burst, answered: answered + 1 }, approvalId));
    const [remember, folder] = [options?.remember === true, options?.folder === true];
    bridge.invoke("answer_approval", { approvalId, decision, remember, folder }).catch(ignore);
  }

  useProgramEvent(bridge, "korvi://approval", (request) =>
    setBurst((burst) =>
      burst.queue.some(({ approvalId }) => approvalId === request.approvalId)
        ? burst
        : { ...burst, queue: [...burst.queue, request] },
    ),
  );
  useProgramEvent(bridge, "korvi://approval-gone", (id) => setBurst((burst) => without(burst, id)));
  useProgramEvent(bridge, "korvi-dismissed", () => answerApproval("deny"));

  const isEmpty = !first;
  const latestOnEmpty = useLatest(onEmpty);
  // In the drawing, so that the first activity is asked with the first status.
  useLayoutEffect(() => {
    if (isEmpty) latestOnEmpty.current();
  }, [isEmpty, latestOnEmpty]);

  const total = answered + queue.length;
  return {
    first,
    place: total > 1 ? { position: answered + 1, total, next: second?.app ?? null } : undefined,
    answerApproval,
    props: { waiting: queue.map(({ app }) => app.trim() || "An app") },
  };
}

// Asking on the approval socket from a test, without a worker.
import { onTestFinished } from "vitest";
import { type Desktop, until } from "./desktop.ts";
import { sendRequest, socketPath } from "./scripted-worker/approvals.mjs";

/** Sends one request. `reply` is the program's answer, or null when it hangs up without one. */
export async function askApproval(desktop: Desktop, request: Record<string, unknown>) {
  const { socket, reply } = await until(() => sendRequest(socketPath(desktop.korviHome), request));
  onTestFinished(() => void socket.destroy());
  return { reply, withdraw: () => socket.end() };
}

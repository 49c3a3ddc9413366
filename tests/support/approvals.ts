// The worker's end of the approval socket.
import { once } from "node:events";
import { connect } from "node:net";
import { join } from "node:path";
import { onTestFinished } from "vitest";
import { type Desktop, until } from "./desktop.ts";

/** Sends one request. `reply` is the program's answer, or null when it hangs up without one. */
export async function askApproval(desktop: Desktop, request: Record<string, unknown>) {
  const socket = await until(async () => {
    const attempt = connect(join(desktop.korviHome, "approver.sock"));
    await once(attempt, "connect");
    return attempt;
  });
  onTestFinished(() => void socket.destroy());
  socket.write(`${JSON.stringify({ tool: "Bash", ...request })}\n`);

  let text = "";
  socket.setEncoding("utf8").on("data", (piece) => {
    text += piece;
  });
  const reply = once(socket, "close").then((): Record<string, unknown> | null => JSON.parse(text || "null"));
  return { reply, withdraw: () => socket.end() };
}

// The worker's end of the approval socket, and the record of the replies that it got.
import { once } from "node:events";
import { connect } from "node:net";
import { join } from "node:path";
import { text } from "node:stream/consumers";
import { nextCue } from "./cues.mjs";
import { homeFolder, readJson, writeJson } from "./home.mjs";

const repliesFile = "approval-replies.json";

export const socketPath = (home) => join(home, "approver.sock");

/** Sends one request. `reply` is the program's answer, or null when it hangs up without one. */
export async function sendRequest(path, request) {
  const socket = connect(path);
  await once(socket, "connect");
  socket.write(`${JSON.stringify({ tool: "Bash", ...request })}\n`);
  /** @type {Promise<Record<string, unknown> | null>} */
  const reply = text(socket).then(
    (line) => JSON.parse(line || "null"),
    () => null,
  );
  return { socket, reply };
}

/** In the order in which they came. */
export const readReplies = (home) => readJson(repliesFile, home) ?? [];

/** Asks whatever it is cued to, without waiting for the replies to earlier requests. */
export async function askOnCue() {
  const path = process.env.KORVI_APPROVER_SOCKET ?? socketPath(homeFolder());
  for (;;) {
    for (const request of await nextCue("approvals")) {
      const { reply } = await sendRequest(path, request);
      reply.then((answer) => writeJson(repliesFile, [...readReplies(homeFolder()), answer]));
    }
  }
}

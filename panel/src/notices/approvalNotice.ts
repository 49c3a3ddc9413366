// The notice for a request that waits for the person's yes, in the words of its sheet.
import {
  appName,
  cut,
  fieldsOf,
  inputDetail,
  placeText,
  proseOf,
  splitServiceTool,
  textOf,
} from "../approvals/requestInput.ts";
import type { ApprovalRequest } from "../lib/approvals.ts";
import type { Time } from "../lib/times.ts";
import { toolQuestion } from "../lib/toolWords.ts";
import { serviceName } from "../lib/words.ts";
import type { CategoryId, PanelNotice } from "./kinds.ts";

const ignoring = "Ignoring this counts as a no.";

/** A command or path, short enough for a notice's one line. */
const shown = (text: string) => (text.trim() ? cut(placeText(text.trim()), 140) : null);

const inFolder = (cwd: string) => (cwd ? `In ${placeText(cwd)}. ${ignoring}` : ignoring);

type Words = { category: CategoryId; title: string; body: string; code?: string | null };

function wordsOf(request: ApprovalRequest, app: string): Words {
  const input = fieldsOf(request.input);
  const cwd = proseOf(request.cwd);
  switch (request.kind) {
    case "consent":
      return {
        category: "ask",
        title: `${app} wants to use your skills and connections`,
        body: `A yes lasts until you turn it off. ${ignoring}`,
      };
    case "connection": {
      const { service } = splitServiceTool(proseOf(request.tool));
      return { category: "ask", title: `${app} wants to change something in ${serviceName(service)}`, body: ignoring };
    }
    case "threads":
      return {
        category: "plain",
        title: `Let ${appName(request) || "an app"} read and continue your chats?`,
        body: ignoring,
      };
    case "terminal": {
      const command = textOf(input.run);
      if (!command)
        return {
          category: "plain",
          title: `${app} wants to stop asking before terminal commands`,
          body: `A yes lasts until you switch back. ${ignoring}`,
        };
      return {
        category: "ask",
        title: `${app} wants to run a command in your terminal`,
        body: inFolder(cwd),
        code: shown(command),
      };
    }
    case "grant":
      return {
        category: "ask",
        title: input.auto === true ? `${app} wants to run everything in a folder` : `${app} wants to work in a folder`,
        body: `A yes is remembered. ${ignoring}`,
        code: shown(textOf(input.path) || cwd),
      };
    default:
      return {
        category: "ask",
        title: toolQuestion(proseOf(request.tool), app),
        body: inFolder(cwd),
        code: shown(inputDetail(request.input) ?? ""),
      };
  }
}

export function approvalNotice(request: ApprovalRequest, time: Time = Date.now()): PanelNotice {
  const app = appName(request);
  const { code = null, ...words } = wordsOf(request, app || "An app you paired");
  return {
    id: `ask:${request.approvalId}`,
    kind: "ask",
    ...words,
    code,
    thread: app || "korvi",
    at: new Date(time).toISOString(),
    pose: "attention",
    ref: request.approvalId,
  };
}

// Reading a request's input, which may be any JSON at all.
import type { ApprovalRequest } from "../lib/approvals.ts";
import { isolated, shortPath } from "../lib/words.ts";

export type Fields = Readonly<Record<string, unknown>>;

export const fieldsOf = (value: unknown): Fields =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Fields) : {};

export const listOf = (value: unknown): Fields[] => (Array.isArray(value) ? value.map(fieldsOf) : []);

export const textOf = (value: unknown) => (typeof value === "string" ? value : "");

export const valueText = (value: unknown) => (typeof value === "string" ? value : (JSON.stringify(value) ?? ""));

/** Text that goes into a sentence of ours, without the characters that would turn the sentence around. */
export const proseOf = (value: unknown) =>
  textOf(value)
    .replace(/\p{Bidi_Control}/gu, "")
    .trim();

export const cut = (text: string, length: number) =>
  text.length > length ? `${text.slice(0, length).replace(/[\ud800-\udbff]$/, "")}…` : text;

/** Bounded, so that a name cannot push what is asked for out of sight. */
export const nameOf = (value: unknown) => cut(proseOf(value), 60);

export const appName = (request: ApprovalRequest) => nameOf(request.app);

/** The app's name set apart for a sentence of ours, or empty when it sent none. */
export const askerOf = (request: ApprovalRequest) => {
  const name = appName(request);
  return name && isolated(name);
};

/** Writes the home folder as "~" only where that hides nothing: "/home/../etc" is not "~/etc". */
export const placeText = (path: string) => (/^\/\w+\/\w[\w.@-]*(\/|$)/.test(path) ? shortPath(path) : path);

const detailKeys = ["command", "file_path", "path", "pattern", "url", "query"];

export function inputDetail(input: unknown): string | null {
  const fields = fieldsOf(input);
  return detailKeys.map((key) => textOf(fields[key])).find((text) => text.trim()) ?? null;
}

export function splitServiceTool(tool: string): { service: string; action: string } {
  const at = tool.indexOf("_");
  if (at < 0) return { service: tool, action: tool };
  return { service: tool.slice(0, at), action: tool.slice(at + 1).replace(/[_-]+/g, " ") };
}
